#!/usr/bin/python3
"""The known case with a real screen reader, as a blind user with speech does it.

Usage: orca_e2e.py <Orca's debug log>

Only Orca's own key commands reach the program, sent as XTEST key events (desktop layout,
Insert as the Orca key): flat review to the card of slot 0, Orca's commands that move the
pointer there and left-click it, flat review on to the card of slot 14, the same two
commands again; then Tab to 计算职业倾向分值 and Space. Every step waits on what Orca speaks, read from its debug log. AT-SPI then tells
the board and the six scores. Orca's flat review keeps the text of what it reviews from
the moment the review starts, so the exchanged card is reviewed afresh after leaving and
re-entering flat review.
"""
import os
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import Atspi

from atspi_e2e import (ADVICE, CHOSEN, COUNT, EXCHANGED, ITEM_0, ITEM_14, SCORES, VALUES,
                       Failure, descendants, only, wait_for)

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'[\[{]")
# Card origins in the window: column c, row r at (24 + 160 c, 128 + 112 r).
CARD_X, CARD_Y, COLUMN_STEP, ROW_STEP = 24, 128, 160, 112


class Orca:
    """What Orca speaks, read from its debug log as it grows."""

    def __init__(self, log):
        self.log = log
        self.read = 0
        self.unheard = []  # spoken lines not yet looked at
        self.recent = []   # the lines looked at by the last wait, for a failure's message

    def _catch_up(self):
        with open(self.log, "rb") as f:
            f.seek(self.read)
            chunk = f.read()
        chunk = chunk[:chunk.rfind(b"\n") + 1]  # a line still being written waits
        self.read += len(chunk)
        for line in chunk.decode("utf-8", errors="replace").splitlines():
            match = SPOKEN.search(line)
            if match:
                self.unheard.append(match.group(1))

    def next_line(self, what, seconds=20):
        """The next line Orca speaks; fails after seconds of silence."""
        deadline = time.monotonic() + seconds
        while not self.unheard:
            if time.monotonic() > deadline:
                raise Failure("Orca did not speak %s; it last spoke %s" % (what, self.recent))
            time.sleep(0.05)
            self._catch_up()
        line = self.unheard.pop(0)
        self.recent = (self.recent + [line])[-8:]
        return line

    def hear(self, what, matches, seconds=20):
        """Waits until Orca speaks a line that matches."""
        deadline = time.monotonic() + seconds
        while not matches(self.next_line(what, deadline - time.monotonic())):
            pass

    def settle(self, quiet=0.3, seconds=20):
        """Waits until Orca has written nothing for quiet seconds: a key that comes while
        Orca is still busy may reach the program instead, once the registry tires of
        waiting for Orca's answer."""
        deadline = time.monotonic() + seconds
        size = -1
        while time.monotonic() < deadline:
            now = os.path.getsize(self.log)
            if now == size:
                return
            size = now
            time.sleep(quiet)
        raise Failure("Orca never fell quiet")

    def send(self, keys):
        self.settle()
        self._catch_up()
        self.unheard.clear()
        subprocess.run(["xdotool", "key", keys], check=True)

    def key(self, keys, what, matches):
        """Sends keys through XTEST; waits until Orca speaks a line that matches."""
        self.send(keys)
        self.hear(what, matches)

    def key_until(self, keys, what, matches, tries):
        """Sends keys, again and again, until the line Orca speaks after them matches."""
        for _ in range(tries):
            self.send(keys)
            # The key's own name comes first ("tab"), then what it moved to.
            line = self.next_line(what)
            if line.strip() == keys.lower():
                line = self.next_line(what)
            if matches(line):
                return
        raise Failure("%s not reached after %d presses of %s; Orca last spoke %s" % (
            what, tries, keys, self.recent))


def pointer():
    out = subprocess.run(["xdotool", "getmouselocation"], check=True, capture_output=True,
                         text=True).stdout
    return tuple(int(part.split(":")[1]) for part in out.split()[:2])


def route_pointer(orca, what):
    """Orca's command that moves the pointer to the reviewed item; waits until it has.

    Orca 43 judges its left click failed when the pointer has not yet reached the point
    as it checks, and then clicks again and invokes the item's press action too: one
    command then reaches the card two or three times. With the pointer already on the
    item, its click is one click."""
    before = pointer()
    orca.send("Insert+KP_Divide")
    wait_for("the pointer on " + what, lambda: pointer() != before)


def board(window):
    """The statement on each slot's card, read from AT-SPI by the cards' places."""
    found = {}
    for card in descendants(window, pyatspi.ROLE_IMAGE):
        if not card.getState().contains(pyatspi.STATE_SELECTABLE):
            continue
        extents = card.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        column = round((extents.x - CARD_X) / COLUMN_STEP)
        row = round((extents.y - CARD_Y) / ROW_STEP)
        found[column * 4 + row] = card.name
    return [found.get(slot) for slot in range(20)]


def main(log):
    orca = Orca(log)
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("the application Corvantis on the accessibility bus", lambda: next(
        (a for a in desktop if a is not None and a.name == "Corvantis"), None), 30)
    app.set_cache_mask(Atspi.Cache.NONE)
    window = only([w for w in app if w is not None and w.name == "Corvantis"],
                  "the main window")
    start = wait_for("the twenty cards", lambda: None not in board(window) and board(window))

    # Orca is ready once it has told of the window and the focused button.
    orca.hear("the focused button", lambda s: s.startswith(COUNT))
    orca.key("KP_Subtract", "the start of flat review", lambda s: s == "Entering flat review.")
    orca.key("Insert+KP_Home", "the top line", lambda s: s.startswith(ITEM_0))
    orca.key("KP_Begin", "the card of slot 0", lambda s: s == ITEM_0)
    route_pointer(orca, "the card of slot 0")
    orca.key("KP_Divide", "the choice", lambda s: s == "notification " + CHOSEN)
    orca.key_until("KP_Right", "the card of slot 14", lambda s: s == ITEM_14, 30)
    route_pointer(orca, "the card of slot 14")
    orca.key("KP_Divide", "the exchange", lambda s: s == "notification " + EXCHANGED)

    expected = list(start)
    expected[0], expected[14] = start[14], start[0]
    wait_for("the exchanged board on AT-SPI", lambda: board(window) == expected)

    # Reviewed afresh, the card of slot 0 tells its new statement.
    orca.key("KP_Subtract", "the end of flat review", lambda s: s == "Leaving flat review.")
    orca.key("KP_Subtract", "the start of flat review", lambda s: s == "Entering flat review.")
    orca.key("Insert+KP_Home", "the top line", lambda s: s.startswith(ITEM_14))
    orca.key("KP_Begin", "the card of slot 0 after the exchange", lambda s: s == ITEM_14)
    orca.key("KP_Subtract", "the end of flat review", lambda s: s == "Leaving flat review.")

    orca.key_until("Tab", COUNT, lambda s: s.startswith(COUNT + " push button"), 5)
    orca.key("space", "the advice", lambda s: ADVICE in s)

    labels = descendants(window, pyatspi.ROLE_LABEL)
    read = {label.name.split(" ")[0]: label.name.split(" ")[-1] for label in labels}
    scores = [read.get(value) for value in VALUES]
    if scores != SCORES:
        raise Failure("the score labels read %s" % scores)
    print("heard the choice, the exchange and the advice; scores %s" % " ".join(scores))


if __name__ == "__main__":
    try:
        main(sys.argv[1])
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
