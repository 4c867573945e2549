#!/usr/bin/python3
"""The known case with a real pointer: the built program on a desk with no window manager,
driven by XTEST input and checked from screenshots.

usage: pointer_e2e.py <corvantis> <pictures folder> <card file name pattern>

The pattern is the file name of item k's card with %02d in place of k; the folder holds the
pictures the build embedded.
"""
import subprocess
import sys

import harness
import layout
from harness import Failure, wait_for


def main(program, pictures, pattern):
    harness.require("Xvfb", "xdotool", "xprop", "xwininfo", purpose="the pointer check")
    cards = harness.load_cards(pictures, pattern)
    check = harness.Checks()
    with harness.Desk() as desk:
        app = desk.start([program], "corvantis")
        # Start-up gets more time than a step: it loads fonts and decodes every picture.
        window = desk.window(layout.MAIN.title, 3 * harness.STEP)
        client = desk.client(window)
        origin = client[:2]
        check(tuple(client[2:]) == layout.MAIN.client,
              "the client area is %dx%d (%dx%d)" % (layout.MAIN.client + tuple(client[2:])))
        check(harness.centred(client, harness.Rect(0, 0, *harness.SCREEN)),
              "with no window manager, the window stands centred on the screen (%s)" %
              (client,))

        def showing(board):
            """The first screenshot whose slot 0 shows board's card; fails after a step."""
            return wait_for("slot 0 to show item %d" % board[0], lambda: (
                lambda shot: shot if harness.board_mismatch(
                    shot, origin, board[:1], cards)[0] == 0 else None)(desk.screenshot()))

        start = layout.start_board()
        shot = showing(start)
        found = harness.board_mismatch(shot, origin, start, cards)
        check(found == [0] * layout.SLOTS, "slot k shows item k's card pixel for pixel "
              "(differing pixels per slot: %s)" % found)
        ink = [len(harness.score_ink(shot, origin, row)) for row in range(1, 7)]
        check(ink == [0] * 6, "the score cells start empty (dark pixels: %s)" % ink)

        source, target = (layout.card_origin(slot) for slot in layout.DRAG)
        desk.drag((origin[0] + source[0] + 64, origin[1] + source[1] + 51),
                  (origin[0] + target[0] + 40, origin[1] + target[1] + 30))
        swapped = layout.known_board()
        try:
            shot = showing(swapped)
        except Failure:
            shot = desk.screenshot()
        found = harness.board_mismatch(shot, origin, swapped, cards)
        check(found == [0] * layout.SLOTS, "the drag exchanged exactly slots %d and %d "
              "(differing pixels per slot: %s)" % (layout.DRAG + (found,)))

        desk.click((origin[0] + layout.COUNT_BUTTON[0], origin[1] + layout.COUNT_BUTTON[1]))
        wait_for("the advice box", lambda: len(desk.windows(layout.ADVICE_TITLE)) == 2)
        # The main window may paint its score cells after the box shows.
        try:
            shot = wait_for("ink in every score cell", lambda: (lambda s: s if all(
                len(harness.score_ink(s, origin, row)) > 10 for row in range(1, 7))
                else None)(desk.screenshot()))
        except Failure:
            shot = desk.screenshot()
        ink = [len(harness.score_ink(shot, origin, row)) for row in range(1, 7)]
        check(all(n > 10 for n in ink), "every score cell holds ink (%s)" % ink)
        harness.check_scores(shot, origin, check)

        # Return closes the box; the program runs on with its one window.
        desk.xdotool("key", "Return")
        wait_for("the advice box to close",
                 lambda: len(desk.windows(layout.ADVICE_TITLE)) == 1)
        check(app.poll() is None, "the program runs on after the box closed")
    return check.status()


if __name__ == "__main__":
    try:
        sys.exit(main(*sys.argv[1:4]))
    except (Failure, subprocess.SubprocessError) as failure:
        print("FAIL %s" % failure, file=sys.stderr)
        sys.exit(1)
