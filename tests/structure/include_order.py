#!/usr/bin/env python3
"""Fails when a file of src/ includes a header from a room above its own.

The core's rooms stand in one order, each free to include itself and the rooms
below it, never one above: common, board, players, scoring, rules, shell. Our widget
layer, ui, stands on the whole core. Each room's windows (its `qt` folder) stand on
ui and follow the rooms' order among themselves, so board/qt may include board,
common and ui, and rules/qt also players, scoring, board/qt and players/qt...
app stands on everything and nothing includes it. Tests, benchmarks and tools are
built on top of it all and are not checked.
"""
import re
import sys
from pathlib import Path

CORE_ORDER = ["common", "board", "players", "scoring", "rules", "shell"]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def allowed(source_room, source_windows, target_room, target_windows):
    if source_room == "app":
        return True
    if target_room == "app":
        return False
    if source_room == "ui":
        return target_room == "ui" or not target_windows
    if target_room == "ui":
        return source_windows
    if target_windows and not source_windows:
        return False
    return CORE_ORDER.index(target_room) <= CORE_ORDER.index(source_room)


def room_of(path):
    parts = Path(path).parts
    return parts[0], "qt" in parts[1:-1]


def main(source_root):
    root = Path(source_root)
    known = set(CORE_ORDER) | {"ui", "app"}
    wrong = []
    for file in sorted(root.rglob("*")):
        if file.suffix not in (".h", ".cpp"):
            continue
        relative = file.relative_to(root)
        source_room, source_windows = room_of(relative)
        if source_room not in known:
            wrong.append(f"{relative}: in no room of the order")
            continue
        for number, line in enumerate(file.read_text(encoding="utf-8").splitlines(), 1):
            match = INCLUDE.match(line)
            if not match or not (root / match.group(1)).exists():
                continue
            target_room, target_windows = room_of(match.group(1))
            if target_room not in known:
                continue
            if not allowed(source_room, source_windows, target_room, target_windows):
                wrong.append(f"{relative}:{number}: includes {match.group(1)}")
    for line in wrong:
        print(line)
    if wrong:
        print(f"{len(wrong)} includes go against the order "
              f"{' <- '.join(CORE_ORDER)} <- ui <- each room's windows, in the same order, <- app")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1] if len(sys.argv) > 1 else "src"))
