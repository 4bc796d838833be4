#!/usr/bin/env python3
"""A short game played by keyboard with Orca itself running, and what Orca said.

    orca_game.py GAME HOME PART

GAME is the game on a fixed shuffle (zandrel_fixed_deal); HOME a folder for Orca's
settings and its debug log; PART "opening" or "ending", each a test of its own so
that each stays short. Runs on a virtual screen inside a private session bus
(run_orca_test.sh). Orca speaks through speech-dispatcher's dummy output; what it
said is read back from its debug log once Orca has stopped, as a blind player
would have heard it: the opening has a mark and an unmark, a refused play, a play,
its undo and the score key, with the live status on, whose answer must wait its
turn and cut none of them short; the ending plays the deal on to the end of the
game. The keys are timed from the
accessibility bus, as in the screen reader's own test, never from Orca's speech.
Exits 0 when Orca said all of it, 1 when it did not, 77 (skipped) when Orca
cannot start here.
"""
import json
import os
import re
import signal
import subprocess
import sys
import time

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from screen_reader_game import (Failed, Game, check, expected_deal, find_refused_pair,  # noqa: E402
                                is_hand, pump, touching_sets, wait_for)

SEED = "7"
KEY_S = 0x73
LIVE_STATUS = "This deal can still be won"
# How long a listener lets Orca speak a result before the next key: Orca drops a
# notification that a newer one overtakes in its queue, as a player's next key
# would cut it short.
LISTEN = 0.25


def spoken(log):
    """Every line Orca gave its speech server, in order."""
    said = []
    with open(log, encoding="utf-8", errors="replace") as lines:
        for line in lines:
            found = re.search(r"SPEECH OUTPUT: '(.*)' ?\{'established", line)
            if found:
                said.append(found.group(1).strip())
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
    every event it was sent, and asked the game all it needed to say them. The game is
    ended only then, as Orca falls behind on a loaded machine."""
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


def run(game_program, home, part):
    log = os.path.join(home, "orca-debug.log")
    write_orca_settings(os.path.join(home, "orca"))
    orca = subprocess.Popen(["orca", "--replace", "-u", os.path.join(home, "orca"),
                             "--debug-file", log],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for("Orca on the accessibility bus", orca_running, 60)
    except Failed:
        orca.kill()
        print("SKIPPED: Orca did not start here")
        return 77

    deal_file = os.path.join(home, "deal.txt")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    # The game's complaints of keys Orca was slow to answer are not what is tested.
    live_status = ["--live-status"] if part == "opening" else []
    process = subprocess.Popen([game_program, SEED, deal_file] + live_status, env=environment,
                               stderr=subprocess.DEVNULL)
    game = Game(process)
    expected = []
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
        # Orca writes its log out as it stops.
        orca.send_signal(signal.SIGTERM)
        try:
            orca.wait(10)
        except subprocess.TimeoutExpired:
            orca.kill()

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
    return 0


if __name__ == "__main__":
    sys.exit(run(sys.argv[1], sys.argv[2], sys.argv[3]))
