#!/usr/bin/env python3
"""Orca itself, started as `orca` would be, with two differences a test needs:

    orca_alone.py LOG [ORCA OPTIONS...]

- Its debug log LOG is written line by line, so that what Orca said is all in the
  file even when Orca cannot stop cleanly (it stops only once its own queue is
  empty, and its speech server may be gone by then).
- It keeps to its own desktop. Orca names its process "orca" and looks for every
  other process of that name of the same user on the machine, and either refuses to
  start beside one or, with --replace, kills it: on a machine where several sessions
  each run their own virtual screen and private bus, one test's Orca would end
  another's in mid-game. This one keeps the name of the interpreter that runs it and
  looks for no other.
"""
import builtins
import runpy
import sys

ORCA = "/usr/bin/orca"


def main():
    log = sys.argv[1]
    plain_open = builtins.open

    def open_line_by_line(file, mode="r", *args, **kwargs):
        if file == log and "w" in mode:
            kwargs["buffering"] = 1
        return plain_open(file, mode, *args, **kwargs)

    builtins.open = open_line_by_line
    launcher = runpy.run_path(ORCA, run_name="orca_launcher")
    shared = launcher["main"].__globals__
    shared["setProcessName"] = lambda name: sys.argv.__setitem__(0, name)
    shared["otherOrcas"] = lambda: []
    shared["cleanup"] = lambda signal_number: None
    sys.argv = [ORCA, "--debug-file", log] + sys.argv[2:]
    return shared["main"]()


if __name__ == "__main__":
    sys.exit(main())
