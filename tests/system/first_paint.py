#!/usr/bin/python3
"""A program starts and paints its main window: the banner's brown shows where only the
painted background has it, and the program keeps running.

usage: first_paint.py <corvantis>
Run on the program unpacked from the Debian package, it shows that the package holds, or
depends on, everything the program loads to show itself.
"""

import harness
import layout
from harness import Failure


def close_to(colour, expected, tolerance):
    return all(abs(a - b) <= tolerance for a, b in zip(colour, expected))


def main(program):
    harness.require("Xvfb", purpose="the first-paint check")
    check = harness.Checks()
    with harness.Desk() as desk:
        app = desk.start([program], "corvantis")
        window = desk.window(layout.MAIN.title, 2 * harness.STEP)
        client = desk.client(window)
        print("main window %dx%d at %d,%d" % (client.width, client.height, client.x, client.y))
        point = (client.x + layout.BANNER_POINT[0], client.y + layout.BANNER_POINT[1])
        if client.width <= layout.BANNER_POINT[0] or client.height <= layout.BANNER_POINT[1]:
            raise Failure("the window is too small to hold %s" % (layout.BANNER_POINT,))
        # The window may be mapped before its first paint: look again until the colour shows.
        shot = harness.read_until(desk.screenshot, lambda shot: close_to(
            shot.getpixel(point), layout.BANNER_COLOUR, layout.BANNER_TOLERANCE), interval=0.2)
        colour = "#%02X%02X%02X" % shot.getpixel(point)
        if not check(close_to(shot.getpixel(point), layout.BANNER_COLOUR,
                              layout.BANNER_TOLERANCE),
                     "the window's point %s shows the banner's brown, about #%02X%02X%02X "
                     "(%s)" % ((layout.BANNER_POINT,) + layout.BANNER_COLOUR + (colour,))):
            shot.save("first_paint_screen.png")
            print("screenshot kept as first_paint_screen.png in the working folder")
        check(app.poll() is None, "the program runs on")
    return check.status()


if __name__ == "__main__":
    harness.run_check(main, 1)
