#!/usr/bin/env python3
"""A whole game as a blind player has it: read and played through the desktop's
accessibility bus (AT-SPI) alone, the way a screen reader reads it.

    screen_reader_game.py GAME

GAME is the game on a fixed shuffle (zandrel_fixed_deal). Runs on a virtual
screen inside a private session bus (run_screen_reader_test.sh). Reads the 56
cards of the deal, the game score, the timer bonus and the nine hand panels;
plays a pair with the keyboard and hears its announcement; plays a refused set
and hears why; plays on to the end and finds the window of the finished game.
Exits 0 when all of it held, 1 at the first thing that did not, and 77 (skipped)
only when the accessibility bus cannot be reached.
"""
import itertools
import os
import subprocess
import sys
import tempfile
import time

import pyatspi
from gi.repository import GLib

SEED = "7"
HANDS = [("1 Pair", "$50"), ("2 Pairs", "$125"), ("3 of a Kind", "$175"),
         ("Straight", "$200"), ("Flush", "$200"), ("Full House", "$250"),
         ("4 of a Kind", "$500"), ("Straight Flush", "$1,000"), ("Royal Flush", "$2,000")]
RANKS = {"Ace": 1, "Two": 2, "Three": 3, "Four": 4, "Five": 5, "Six": 6, "Seven": 7,
         "Eight": 8, "Nine": 9, "Ten": 10, "Jack": 11, "Queen": 12, "King": 13}
KEYS = {"Left": 0xff51, "Up": 0xff52, "Right": 0xff53, "Down": 0xff54,
        "space": 0x20, "Return": 0xff0d}
COLUMNS, ROWS = 8, 7


class Failed(Exception):
    pass


def check(condition, message):
    if not condition:
        raise Failed(message)


def pump(seconds):
    """Lets the bus deliver what it holds for a while."""
    context = GLib.MainContext.default()
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(what, probe, seconds=30):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        try:
            found = probe()
        except Exception:  # an object that went away while it was read
            found = None
        if found:
            return found
        pump(0.02)
    raise Failed(f"waited {seconds} s for {what}")


def children(node):
    return [node.getChildAtIndex(i) for i in range(node.childCount)]


def descendants(node, depth=8):
    for child in children(node):
        if child is None:
            continue
        yield child
        if depth > 0:
            yield from descendants(child, depth - 1)


class Game:
    """The running game as the accessibility bus shows it."""

    def __init__(self, process):
        self.process = process
        self.announced = []
        self.alerts = []
        self.notices = []
        self.windows_seen = set()
        self.focus = None
        pyatspi.Registry.registerEventListener(self.on_name, "object:property-change:accessible-name")
        pyatspi.Registry.registerEventListener(self.on_focus, "object:state-changed:focused")
        pyatspi.Registry.registerEventListener(self.on_showing, "object:state-changed:showing")

    def on_name(self, event):
        try:
            if event.source.getRole() == pyatspi.ROLE_NOTIFICATION and event.source.name:
                self.announced.append(event.source.name)
        except Exception:
            pass

    def on_focus(self, event):
        """Where the keyboard's frame is, as a screen reader follows it: from the bus's
        focus events, not by asking every cell."""
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_TABLE_CELL:
                index = event.source.getIndexInParent()
                self.focus = (index % COLUMNS + 1, index // COLUMNS + 1)
        except Exception:
            pass

    def on_showing(self, event):
        """Alerts as they open, and every notification shown to be spoken: results,
        remarks and polite lines alike."""
        try:
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_ALERT:
                self.alerts.append(event.source.name)
            if event.detail1 and event.source.getRole() == pyatspi.ROLE_NOTIFICATION:
                self.notices.append(event.source.name)
        except Exception:
            pass

    def app(self):
        desktop = pyatspi.Registry.getDesktop(0)
        for app in children(desktop):
            if app is not None and app.get_process_id() == self.process.pid:
                return app
        return None

    def windows(self):
        app = self.app()
        names = [w.name for w in children(app)] if app else []
        self.windows_seen.update(names)
        return names

    def window(self, name):
        for window in children(self.app()):
            if window.name == name:
                return window
        return None

    def finished_window(self):
        """The name of the window a finished game opens: the statistics of a lost
        game, which say the fee is lost, or a won game's scoreboard."""
        for name in self.windows():
            window = self.window(name)
            if name == "Final Scoreboard":
                return name
            if name == "Game Stats" and any(n.name.startswith("Sorry, no more plays.")
                                            for n in descendants(window, 2)):
                return name
        return None

    def main(self):
        """The game's own window, its caption "Zandrel - Deal N" once a deal is laid."""
        for window in children(self.app()):
            if window.name == "Zandrel" or window.name.startswith("Zandrel - Deal "):
                return window
        return None

    def client_area(self):
        return next(c for c in children(self.main()) if c.name == "Game table")

    def table(self):
        return next(c for c in children(self.client_area()) if c.getRole() == pyatspi.ROLE_TABLE)

    def panel(self, name):
        for node in descendants(self.client_area(), 2):
            if node.name == name:
                return node
        raise Failed(f"no panel named {name!r}")

    def cells(self):
        """Every cell, as (column, row) -> (name, description)."""
        table = self.table()
        check(table.childCount == COLUMNS * ROWS, f"the board has {table.childCount} cells")
        read = {}
        for index, cell in enumerate(children(table)):
            read[(index % COLUMNS + 1, index // COLUMNS + 1)] = (cell.name, cell.description)
        return read

    def cell(self, where):
        """One cell, as (name, description)."""
        column, row = where
        cell = self.table().getChildAtIndex((row - 1) * COLUMNS + column - 1)
        return cell.name, cell.description

    def cards(self):
        return {where: name for where, (name, _) in self.cells().items() if name != "Empty"}

    def focused(self):
        return self.focus

    def press(self, key):
        pyatspi.Registry.generateKeyboardEvent(KEYS[key], None, pyatspi.KEY_SYM)
        pump(0.02)

    def frame_to(self, target):
        if self.focused() is None:
            self.press("Down")
            wait_for("the focus frame", self.focused, 10)
        for _ in range(60):
            here = self.focused()
            if here == target:
                return
            if here[0] != target[0]:
                key = "Right" if target[0] > here[0] else "Left"
            else:
                key = "Down" if target[1] > here[1] else "Up"
            self.press(key)
            wait_for(f"the frame to leave {here}", lambda: self.focused() not in (None, here), 10)
        raise Failed(f"the frame never reached {target}")

    def mark(self, cells):
        for where in cells:
            self.frame_to(where)
            self.press("space")
            wait_for(f"the card at {where} to be marked",
                     lambda: self.cell(where)[1].endswith(", marked"), 10)

    def play(self, cells):
        """Marks the cells, plays them with Enter and returns what was announced."""
        self.mark(cells)
        heard = len(self.announced)
        self.press("Return")
        wait_for("an announcement", lambda: len(self.announced) > heard, 30)
        pump(0.1)
        return self.announced[heard]


def rank_and_suit(name):
    if name == "Joker":
        return None, None
    rank, _, suit = name.split(" ")
    return RANKS[rank], suit


def is_hand(names):
    """Whether the cards make one of the nine hands (cards of a joker play aside)."""
    if any(n == "Joker" for n in names):
        return False
    ranks = sorted(rank_and_suit(n)[0] for n in names)
    suits = {rank_and_suit(n)[1] for n in names}
    counts = sorted((ranks.count(r) for r in set(ranks)), reverse=True)
    if len(names) == 2:
        return counts == [2]
    if len(names) == 3:
        return counts == [3]
    if len(names) == 4:
        return counts in ([4], [2, 2])
    if len(names) != 5:
        return False
    straight = (len(set(ranks)) == 5 and ranks[4] - ranks[0] == 4) or ranks == [1, 10, 11, 12, 13]
    return straight or len(suits) == 1 or counts == [3, 2]


def neighbours(where, cards):
    column, row = where
    for step in ((1, 0), (-1, 0), (0, 1), (0, -1)):
        other = (column + step[0], row + step[1])
        if other in cards:
            yield other


def touching_sets(cards, size):
    """Every set of `size` cards joined by sides."""
    found = {frozenset([where]) for where in cards}
    for _ in range(size - 1):
        found = {group | {other} for group in found for where in group
                 for other in neighbours(where, cards) if other not in group}
    return found


def find_play(cards):
    for where, name in sorted(cards.items()):
        if name == "Joker":
            return [where]
    for size in (2, 3, 4, 5):
        for group in sorted(touching_sets(cards, size), key=sorted):
            if is_hand([cards[w] for w in group]):
                return sorted(group)
    return None


def find_refused_pair(cards):
    for where in sorted(cards):
        for other in neighbours(where, cards):
            names = [cards[where], cards[other]]
            if "Joker" not in names and rank_and_suit(names[0])[0] != rank_and_suit(names[1])[0]:
                return [where, other]
    raise Failed("no two touching cards of different ranks")


def expected_deal(deal_file):
    deal = {}
    with open(deal_file, encoding="utf-8") as lines:
        for line in lines:
            column, row, name = line.rstrip("\n").split(" ", 2)
            deal[(int(column), int(row))] = name
    return deal


def run(game_program):
    try:
        pyatspi.Registry.getDesktop(0).childCount
    except Exception as error:
        print(f"SKIPPED: the accessibility bus does not answer: {error}")
        return 77

    work = tempfile.mkdtemp()
    deal_file = os.path.join(work, "deal.txt")
    environment = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
    process = subprocess.Popen([game_program, SEED, deal_file], env=environment)
    game = Game(process)
    try:
        # The title screen, then the player list: each a window with a name.
        wait_for("the player list", lambda: "Player List: choose who plays" in game.windows(), 60)
        check("Welcome to the game Zandrel" in game.windows_seen,
              f"the title screen was not found by its name; saw {sorted(game.windows_seen)}")
        players = game.window("Player List: choose who plays")
        names = next(n for n in descendants(players) if n.getRole() == pyatspi.ROLE_LIST)
        check(children(names)[0].name.startswith("Reader"), "the player list names its player")
        # The only player: the list's first line whichever line is current.
        game.press("Down")
        pump(0.3)
        game.press("Return")

        # The deal, read cell by cell, as it lies on the board.
        wait_for("the deal", lambda: os.path.exists(deal_file), 120)
        deal = expected_deal(deal_file)
        cards = wait_for("56 cards on the board", lambda: len(game.cards()) == 56 and game.cards())
        check(cards == deal, f"the board read {cards}, the deal was {deal}")
        deck = sorted(cards.values())
        check(len(set(deck) - {"Joker"}) == 52 and deck.count("Joker") == 4,
              f"not a whole deck: {deck}")
        for (column, row), (name, description) in game.cells().items():
            check(description == f"Column {column}, row {row}, not marked",
                  f"{name} at {column},{row} reads {description!r}")
        check(game.table().description == "No cards marked", "the board's summary")
        print(f"read the 56 cards of the deal: {cards[(1, 7)]}, {cards[(2, 7)]}, ...")

        score = game.panel("Game score")
        check(score.description == "Game: $0", f"the game score reads {score.description!r}")
        timer = game.panel("Timer bonus")
        check(timer.description.strip() == "Timer Bonus: $2,000",
              f"the timer bonus reads {timer.description!r}")
        for name, points in HANDS:
            panel = game.panel(name)
            check(panel.description == f"{points}, not made",
                  f"the {name} panel reads {panel.description!r}")
        print("read the game score, the timer bonus and the nine hand panels")

        # A refused set: its reason is heard, and the marks stay to be taken off.
        refused = find_refused_pair(cards)
        said = game.play(refused)
        check(said in ("Not a poker hand", "The cards do not touch"),
              f"a refused play was announced as {said!r}")
        print(f"refused {[cards[w] for w in refused]}: heard {said!r}")
        for where in refused:
            game.frame_to(where)
            game.press("space")
            wait_for(f"the mark at {where} to come off",
                     lambda: game.cell(where)[1].endswith("not marked"), 10)

        # Plays to the end of the game, the first of them a pair.
        pair = next(sorted(g) for g in sorted(touching_sets(cards, 2), key=sorted)
                    if is_hand([cards[w] for w in g]))
        plays = [pair]
        finished = None
        while finished is None:
            cards = game.cards()
            play = plays.pop() if plays else find_play(cards)
            check(play is not None, f"no play found on a board the game goes on with: {cards}")
            said = game.play(play)
            names = [cards[w] for w in play]
            check("Game score $" in said,
                  f"the play of {names} was announced as {said!r}")
            if len(play) == 2 and "Joker" not in names:
                check(said.startswith("1 Pair, $50. Game score $"), f"a pair was heard as {said!r}")
            print(f"played {names}: heard {said!r}")
            if "No more plays." in said:
                finished = wait_for("the window of the finished game", game.finished_window, 60)
        ending = said
        print(f"the game ended: heard {ending!r}; found the window {finished!r}")
        if "won" in ending:
            check("No more plays. You Won!!!" in game.alerts,
                  f"the message of a won game was not shown as an alert: {game.alerts}")
        return 0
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


if __name__ == "__main__":
    sys.exit(run(sys.argv[1]))
