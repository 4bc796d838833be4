#!/usr/bin/env python3
"""A short game played by keyboard with Orca itself running, and what Orca said.

    orca_game.py GAME HOME PART

GAME is the game on a fixed shuffle (zandrel_fixed_deal); HOME a folder for Orca's
settings and its debug log; PART "opening", "ending" or "dialogs", each a test of
its own so that each stays short. Runs on a virtual screen inside a private session bus
(run_orca_test.sh). Orca speaks through speech-dispatcher's dummy output; what it
said is read back from its debug log once Orca has stopped, as a blind player
would have heard it: the opening moves the frame down a row and across a
column, and has a mark and an unmark, a refused play, a play, its undo and
the score key, with the live status on, whose answer must wait its turn and cut
none of them short; the ending plays the deal on to the end of the game; the
dialogs part has the title screen, a hint, the marked cards read by their key, the
quick start's links and a new deal given up for another, each heard once and nothing
else in its place. The keys are timed from the
accessibility bus, as in the screen reader's own test, never from Orca's speech.
Exits 0 when Orca said all of it, 1 when it did not, 77 (skipped) when Orca
cannot start here.
"""
import json
import os
import pty
import re
import signal
import subprocess
import sys
import time
import tty

import pyatspi

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from screen_reader_game import (Failed, Game, check, descendants, expected_deal,  # noqa: E402
                                find_refused_pair, is_hand, pump, touching_sets, wait_for)

SEED = "7"
KEY_S = 0x73
LIVE_STATUS = "This deal can still be won"
# How long a listener lets Orca speak a result before the next key: Orca drops a
# notification that a newer one overtakes in its queue, as a player's next key
# would cut it short.
LISTEN = 0.25


def spoken(log):
    """Every line Orca gave its speech server, in order; a text that breaks lines
    (a message box's) is joined into one."""
    said = []
    pending = None
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            if pending is None:
                start = line.find("SPEECH OUTPUT: '")
                if start < 0:
                    continue
                pending = line[start + len("SPEECH OUTPUT: '"):]
            else:
                pending += " " + line
            found = re.match(r"(.*)' ?\{'established", pending, re.DOTALL)
            if found:
                said.append(" ".join(found.group(1).split()))
                pending = None
    return said


def largest_play(cards):
    """The biggest hand on the board first, so the game is over in a few plays; a
    joker once no hand is left."""
    for size in (5, 4, 3, 2):
        for group in sorted(touching_sets(cards, size), key=sorted):
            if is_hand([cards[w] for w in group]):
                return sorted(group)
    for where, name in sorted(cards.items()):
        if name == "Joker":
            return [where]
    return None


def quick_play(game, cells):
    """Marks the cells and plays them with Enter, waiting once for all the marks, not
    for each; returns what was announced."""
    for where in cells:
        game.frame_to(where)
        game.press("space")
    count = f"{len(cells)} card" if len(cells) == 1 else f"{len(cells)} cards"
    wait_for("the marks", lambda: game.table().description.startswith(count + " marked"), 10)
    heard = len(game.announced)
    game.press("Return")
    wait_for("an announcement", lambda: len(game.announced) > heard, 30)
    return game.announced[heard]


def wait_for_orca_to_catch_up(orca, seconds=20):
    """Waits until Orca has used no processor time for a while: it has then dealt with
    every event it was sent, and asked the game all it needed to say them. Orca falls
    behind on a loaded machine, and the live status's line comes last of all."""
    def busy_time():
        with open(f"/proc/{orca.pid}/stat", encoding="ascii") as stat:
            fields = stat.read().rsplit(")", 1)[1].split()
        return int(fields[11]) + int(fields[12])
    end = time.monotonic() + seconds
    last = busy_time()
    quiet_since = time.monotonic()
    while time.monotonic() < end and time.monotonic() - quiet_since < 1.0:
        pump(0.1)
        now = busy_time()
        if now != last:
            last, quiet_since = now, time.monotonic()


def orca_running():
    desktop = pyatspi.Registry.getDesktop(0)
    return any(app is not None and app.name == "orca"
               for app in (desktop.getChildAtIndex(i) for i in range(desktop.childCount)))


def in_order(said, expected):
    """Finds each expected line (a pattern) in what was said, each after the last,
    Orca's own word for a notification before it or not, and the full stop Orca
    may end a line with; returns the first that was
    not found."""
    at = 0
    for pattern in expected:
        while at < len(said) and not re.fullmatch(f"(notification )?{pattern}\\.?", said[at]):
            at += 1
        if at == len(said):
            return pattern
        at += 1
    return None


def said_where_it_should_not_be(said, unsaid):
    """The first line said that one of the `unsaid` rules forbids, or None."""
    for after, until, pattern in unsaid:
        start = 0
        if after is not None:
            start = next((i for i, line in enumerate(said) if re.search(after, line)), len(said))
        for line in said[start:]:
            if until is not None and re.search(until, line):
                break
            if re.fullmatch(pattern, line) or (after is not None and re.search(pattern, line)):
                return line
    return None


def window_manager_running():
    return subprocess.run(["wmctrl", "-m"], stdout=subprocess.DEVNULL,
                          stderr=subprocess.DEVNULL).returncode == 0


def main_window_active(game):
    return game.main().getState().contains(pyatspi.STATE_ACTIVE)


def menu_open(game):
    menus = [node for node in descendants(game.main(), 3)
             if node.getRole() == pyatspi.ROLE_POPUP_MENU]
    return any(menu.getState().contains(pyatspi.STATE_SHOWING) for menu in menus)


def choose(game, menu, item):
    """A menu command by its access keys, the item's key once the menu shows; the
    menu's key again when a busy machine lost it."""
    for _ in range(3):
        press_keys(f"alt+{menu}")
        try:
            wait_for("the menu", lambda: menu_open(game), 3)
        except Failed:
            continue
        press_keys(item)
        return
    raise Failed(f"the menu of alt+{menu} never opened")


def press_keys(*keys):
    """Keys pressed one after the other, a chord ("alt+g") as one."""
    for key in keys:
        subprocess.run(["xdotool", "key", key], check=True)
        pump(0.3)


def write_orca_settings(folder):
    """Orca as its own settings leave it, but for one line a player reading the board
    would change (the help page says how): a move up or down reads the card, not its
    whole row, so Orca keeps up with the keys."""
    os.makedirs(folder, exist_ok=True)
    profile = {"profile": ["Default", "default"], "readFullRowInGUITable": False}
    with open(os.path.join(folder, "user-settings.conf"), "w", encoding="utf-8") as out:
        json.dump({"general": {"startingProfile": ["Default", "default"]},
                   "profiles": {"default": profile},
                   "pronunciations": {}, "keybindings": {}}, out)


def no_other_orcas(home):
    """A search path on which Orca finds no other Orca of this user: as it starts,
    Orca stops every other one it finds, or will not start beside one, and a
    player's own screen reader or another run of these tests is not this test's
    to stop. Orca looks for them with pgrep, which here finds none."""
    folder = os.path.join(home, "bin")
    os.makedirs(folder, exist_ok=True)
    finder = os.path.join(folder, "pgrep")
    with open(finder, "w", encoding="utf-8") as out:
        out.write("#!/bin/sh\nexit 1\n")
    os.chmod(finder, 0o755)
    return folder + os.pathsep + os.environ.get("PATH", "")


class TerminalLog:
    """Orca's debug log, written through a terminal of its own: Orca writes a
    terminal line by line, where it keeps a file's last lines in memory and loses
    them when a hung stop of its speech makes it kill itself. The terminal is
    emptied into the log by a program of its own, since this one blocks on the
    accessibility bus, Orca among those it asks, while Orca waits for room to
    write."""

    def __init__(self, path):
        master, self.slave = pty.openpty()
        tty.setraw(self.slave)
        self.device = os.ttyname(self.slave)
        with open(path, "wb") as out:
            self.copier = subprocess.Popen(["cat"], stdin=master, stdout=out,
                                           stderr=subprocess.DEVNULL)
        os.close(master)

    def close(self):
        # The copier stops once no one holds the terminal open.
        os.close(self.slave)
        try:
            self.copier.wait(10)
        except subprocess.TimeoutExpired:
            self.copier.kill()
            self.copier.wait()


def run(game_program, home, part):
    log = os.path.join(home, "orca-debug.log")
    write_orca_settings(os.path.join(home, "orca"))
    terminal = TerminalLog(log)
    orca = subprocess.Popen(["orca", "-u", os.path.join(home, "orca"),
                             "--debug-file", terminal.device],
                            env=dict(os.environ, PATH=no_other_orcas(home)),
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        # A machine busy with other work can hold Orca's start up for a while.
        wait_for("Orca on the accessibility bus", orca_running, 40)
    except Failed:
        orca.kill()
        orca.wait()
        terminal.close()
        print("SKIPPED: Orca did not start here")
        return 77
    # Dialogs give the keyboard back to the main window through a window manager, as
    # on a desktop; the other parts open none.
    manager = None
    if part == "dialogs":
        manager = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL,
                                   stderr=subprocess.DEVNULL)
        wait_for("the window manager", window_manager_running, 15)

    deal_file = os.path.join(home, "deal.txt")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    # The game's complaints of keys Orca was slow to answer are not what is tested.
    live_status = ["--live-status"] if part == "opening" else []
    process = subprocess.Popen([game_program, SEED, deal_file] + live_status, env=environment,
                               stderr=subprocess.DEVNULL)
    game = Game(process)
    expected = []
    # (after, until, pattern): what must not be said between the first line that
    # matches `after` and the next that matches `until`.
    unsaid = [(None, None, r"(.* )?3 of a Kind 4 of a Kind\.?")]
    try:
        wait_for("the player list", lambda: "Player List: choose who plays" in game.windows(), 60)
        game.press("Down")
        pump(0.3)
        game.press("Return")
        wait_for("the deal", lambda: os.path.exists(deal_file), 60)
        deal = expected_deal(deal_file)
        cards = wait_for("56 cards on the board", lambda: len(game.cards()) == 56 and game.cards())
        check(cards == deal, "the board is the deal")
        expected.append(r"Deal \d+, \$1,000 paid\. Bankroll \$[-\d,]+\.")

        if part == "opening":
            # The frame comes onto the board, goes down a row, then right a column: the
            # header of the row or column entered is said once, then the card alone,
            # never the other cards of its row.
            game.press("Down")
            here = wait_for("the focus frame", game.focused, 10)
            pump(LISTEN)
            expected.append(rf"Row {here[1]}( row header)? Column {here[0]}( column header)? "
                            + re.escape(cards[here]))
            expected.append(re.escape(f"Column {here[0]}, row {here[1]}, not marked"))
            for key in ("Down", "Right"):
                left = here
                game.press(key)
                wait_for(f"the frame to leave {left}",
                         lambda: game.focused() not in (None, left), 10)
                here = game.focused()
                pump(LISTEN)
                header = (f"Row {here[1]}( row header)?" if key == "Down"
                          else f"Column {here[0]}( column header)?")
                expected.append(f"{header} {re.escape(cards[here])}")
                expected.append(re.escape(f"Column {here[0]}, row {here[1]}, not marked"))

            # A mark and an unmark.
            first = sorted(cards)[0]
            game.frame_to(first)
            game.press("space")
            wait_for("the mark", lambda: game.cell(first)[1].endswith(", marked"), 10)
            pump(0.3)
            game.press("space")
            wait_for("the mark to come off", lambda: game.cell(first)[1].endswith("not marked"), 10)
            pump(0.3)
            expected += [r"Marked, 1 card marked", r"Unmarked, no cards marked"]

            # A refused play, its marks then taken off.
            refused = find_refused_pair(cards)
            said = game.play(refused)
            pump(LISTEN)
            expected.append(re.escape(said))
            for where in refused:
                game.frame_to(where)
                game.press("space")
                wait_for("the mark to come off", lambda: game.cell(where)[1].endswith("not marked"), 10)
            pump(0.3)

            # A play, taken back.
            play = largest_play(cards)
            names = [cards[w] for w in play]
            said = game.play(play)
            pump(LISTEN)
            expected.append(re.escape(said))
            check("Game score $" in said, f"the play of {names} was announced as {said!r}")
            hand = said.split(",")[0]
            heard = len(game.announced)
            subprocess.run(["xdotool", "key", "ctrl+z"], check=True)
            wait_for("the undo", lambda: len(game.announced) > heard, 30)
            pump(LISTEN)
            expected.append(re.escape(f"Play undone: {hand}. Game score $0."))

            # The score key.
            pyatspi.Registry.generateKeyboardEvent(KEY_S, None, pyatspi.KEY_SYM)
            pump(LISTEN)
            expected.append(r"Game score \$0\. Bankroll \$[-\d,]+\. Timer bonus \$[\d,]+\."
                            rf"( {LIVE_STATUS}\.)?")

            # The live status, told once, when the lines before it have been read out:
            # at some quiet moment of the opening, or after the score key's line.
            wait_for("the live status told", lambda: LIVE_STATUS in game.notices, 30)
        elif part == "dialogs":
            given_up = game.main().name
            # The hint: read once, as its box opens; then the board, as the box goes.
            press_keys("ctrl+h")
            wait_for("the hint", lambda: "Game Hint" in game.windows(), 10)
            pump(LISTEN)
            press_keys("Return")
            wait_for("the hint to close", lambda: "Game Hint" not in game.windows(), 10)
            wait_for("the game's window back", lambda: main_window_active(game), 10)
            pump(LISTEN)
            expected.insert(0, r"Welcome to the game Zandrel dialog")
            expected += [r"alert Game Hint", r"» .*NOTE: Each hint adds 9 seconds.*",
                         re.escape(f"{given_up} frame"), r"Board"]

            # The marked cards, read by their key as the help promises.
            first = sorted(cards)[0]
            game.frame_to(first)
            game.press("space")
            wait_for("the mark", lambda: game.cell(first)[1].endswith(", marked"), 10)
            press_keys("m")
            pump(LISTEN)
            game.press("space")
            wait_for("the mark to come off", lambda: game.cell(first)[1].endswith("not marked"), 10)
            pump(LISTEN)
            expected += [re.escape(f"1 card marked: {cards[first]}.")]

            # The quick start's links, reached by Tab and followed by Enter.
            choose(game, "h", "q")
            wait_for("the example", lambda: "Example" in game.windows(), 10)
            pump(LISTEN)
            press_keys("Escape")
            wait_for("the example to close", lambda: "Example" not in game.windows(), 10)
            pump(LISTEN)
            press_keys("Tab")
            pump(LISTEN)
            press_keys("Return")
            wait_for("the example again", lambda: "Example" in game.windows(), 10)
            pump(LISTEN)
            for window in ("Example", "Instructions (Quick Start)"):
                press_keys("Escape")
                wait_for(f"the window {window} to close",
                         lambda: window not in game.windows(), 10)
                pump(LISTEN)
            wait_for("the game's window back", lambda: main_window_active(game), 10)
            expected += [r"Instructions \(Quick Start\) dialog .*",
                         r"Click here to view the example screen \(again\)\. link",
                         r"Example dialog .*"]

            # A new deal: the deal given up is not named as the question closes.
            choose(game, "g", "n")
            wait_for("the question", lambda: "Exit Game?" in game.windows(), 10)
            pump(LISTEN)
            heard = len(game.announced)
            press_keys("Return")
            wait_for("the new deal", lambda: len(game.announced) > heard, 30)
            pump(LISTEN)
            new_deal = game.announced[heard]
            check(re.fullmatch(r"Deal \d+, \$1,000 paid\. Bankroll -\$1,000\.", new_deal),
                  f"the new deal was announced as {new_deal!r}")
            expected += [r"alert Exit Game\?", re.escape(new_deal)]
            unsaid += [(r"alert Exit Game\?", re.escape(new_deal), re.escape(given_up))]
        else:
            # On to the end of the game.
            while True:
                cards = game.cards()
                play = largest_play(cards)
                check(play is not None, "a play on a board the game goes on with")
                said = quick_play(game, play)
                pump(LISTEN)
                expected.append(re.escape(said))
                if "No more plays." in said:
                    break
        # Orca is stopped only once it has said all it was told: on a loaded machine
        # it is still some lines behind the game here. The end of a game goes on
        # with the scoreboard counting up, which keeps Orca busy well after the
        # line that ends it; that line, and time to say it again, is enough there.
        if part == "ending":
            wait_for("Orca to say the end of the game",
                     lambda: in_order(spoken(log), expected[-1:]) is None, 20)
            pump(0.5)
        else:
            wait_for_orca_to_catch_up(orca)
    except Failed as failure:
        print(f"FAIL: {failure}")
        print(f"announced: {game.announced}")
        return 1
    finally:
        process.terminate()
        try:
            process.wait(10)
        except subprocess.TimeoutExpired:
            process.kill()
        if manager is not None:
            manager.terminate()
            manager.wait(10)
        orca.send_signal(signal.SIGTERM)
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:
            orca.kill()
            orca.wait()
        terminal.close()

    said = spoken(log)
    print("Orca said:")
    for line in said:
        print(f"    {line}")
    missing = in_order(said, expected)
    if missing is not None:
        print(f"FAIL: Orca never said (in its turn) {missing!r}")
        return 1
    if part == "opening" and in_order(said, [re.escape(LIVE_STATUS)]) is not None:
        print(f"FAIL: Orca never said {LIVE_STATUS!r}")
        return 1
    if part == "ending":
        # The end of the game comes up over the board at once: the line that ends it
        # is still said once.
        ending = [line for line in said if re.fullmatch(f"(notification )?{expected[-1]}\\.?", line)]
        if len(ending) != 1:
            print(f"FAIL: Orca said the end of the game {len(ending)} times")
            return 1
    stray = said_where_it_should_not_be(said, unsaid)
    if stray is not None:
        print(f"FAIL: Orca said {stray!r}")
        return 1
    hints = [line for line in said if "Each hint adds 9 seconds" in line]
    if len(hints) > 1:
        print(f"FAIL: Orca read the hint {len(hints)} times")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], sys.argv[2], sys.argv[3]))
