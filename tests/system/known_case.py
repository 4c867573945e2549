#!/usr/bin/python3
"""The known case on the built program, on a desk with no window manager, driven by XTEST
input and checked from screenshots: with a real pointer (a drag, then a click on
计算职业倾向分值), or with the keyboard alone (Tab, Space, the arrows and Enter).

usage: known_case.py pointer|keys <corvantis> <pictures folder> <card file name pattern>

The pattern is the file name of item k's card with %02d in place of k; the folder holds the
pictures the build embedded.
"""
import harness
import layout
import screen
from harness import wait_for


def main(route, program, pictures, pattern):
    harness.require("Xvfb", "xdotool", purpose="the known case")
    cards = screen.load_cards(pictures, pattern)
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

        start = layout.start_board()
        shot = screen.showing(desk, origin, start, cards, harness.STEP)
        found = screen.board_mismatch(shot, origin, start, cards)
        check(found == [0] * layout.SLOTS, "slot k shows item k's card pixel for pixel "
              "(differing pixels per slot: %s)" % found)
        ink = [len(screen.score_ink(shot, origin, row)) for row in range(1, 7)]
        check(ink == [0] * 6, "the score cells start empty (dark pixels: %s)" % ink)

        if route == "keys":
            screen.play_known_case_by_keys(desk, window, origin, cards, check)
        else:
            screen.play_known_case(desk, origin, cards, check)
        # Return closes the box; the program runs on with its one window.
        desk.xdotool("key", "Return")
        wait_for("the advice box to close",
                 lambda: len(desk.windows(layout.ADVICE_TITLE)) == 1)
        check(app.poll() is None, "the program runs on after the box closed")
    return check.status()


if __name__ == "__main__":
    harness.run_check(main, 4)
