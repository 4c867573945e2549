#!/usr/bin/python3
"""The known case with a real screen reader, as a blind user with speech does it: the built
program on a desk with openbox and its own session and accessibility buses, speech-dispatcher
with espeak-ng writing to libao's null device, and Debian's Orca with settings of its own.

Only the keys of the keyboard route reach the program, sent as XTEST key events, each once
Orca has fallen quiet: Tab through the buttons to the cards, Space on the card of slot 0, the
arrows to the card of slot 14, Enter, then Tab to 计算职业倾向分值 and Space. No flat review
and no command of Orca's own. Every step waits on what Orca speaks, read from its debug log
(written line by line by orca_lines.py): the list of cards and how to use it on the way in,
each card it arrives on (its statement, then its column), the choice, the exchange and the
advice. A key that Orca kept for itself, or that reached the program twice, would leave the
focus on another card and fail the step. AT-SPI then tells the board and the six scores.

usage: orca_e2e.py <corvantis>
CORVANTIS_KEEP_ORCA_LOG, when set, names a file to keep Orca's whole debug log in.
"""
import os
import re
import shutil
import subprocess
import sys
import time

import harness
import layout
from harness import Failure

SPOKEN = re.compile(r"SPEECH OUTPUT: '(.*)'[\[{]")
ORCA = "/usr/bin/orca"
ESPEAK = "/usr/lib/speech-dispatcher-modules/sd_espeak-ng"


class Orca:
    """What Orca speaks, read from its debug log as it grows."""

    def __init__(self, log):
        import a11y
        self.log = log
        self.pump = a11y.pump
        self.read = 0
        self.unheard = []  # spoken lines not yet looked at
        self.recent = []   # the lines looked at by the last wait, for a failure's message

    def _pause(self, seconds):
        """Waits, answering the accessibility bus first: this process is a client of it, and
        messages left unread there have stalled Orca for seconds."""
        self.pump()
        time.sleep(seconds)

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
            self._pause(0.05)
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
            self._pause(quiet)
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


def arrive(orca, keys, statement, heading, what):
    """Sends keys; Orca must speak the card it arrives on: its statement, then its column."""
    orca.key(keys, what, lambda s: s == statement + ".")
    orca.hear("the column of " + what, lambda s: s == heading + ".")


def drive(orca):
    import a11y

    app = a11y.application()
    window = a11y.main_window(app)
    start = a11y.wait_for("the twenty cards",
                          lambda: None not in a11y.board(window) and a11y.board(window))

    # Orca is ready once it has told of the window and the focused button.
    orca.hear("the focused button", lambda s: s.startswith(layout.COUNT))
    for name in layout.BUTTONS[1:]:
        orca.key("Tab", name, lambda s, name=name: s == name + " push button.")
    # Into the cards: the list and how to use it, then the card of slot 0.
    orca.key("Tab", "the list of cards", lambda s: s == layout.BOARD + ".")
    orca.hear("the size of the list", lambda s: s == "List with %d items." % layout.SLOTS)
    orca.hear("the card of slot 0", lambda s: s == start[0] + ".")
    orca.hear("the column of slot 0", lambda s: s == layout.HEADINGS[0] + ".")
    orca.key("space", "the choice", lambda s: s == "notification " + layout.CHOSEN)
    for key, slot in layout.KEY_PATH:
        arrive(orca, key, start[slot], layout.HEADINGS[slot // 4], "the card of slot %d" % slot)
    orca.key("Return", "the exchange", lambda s: s == "notification " + layout.EXCHANGED)

    expected = [start[item] for item in layout.known_board()]
    a11y.wait_for("the exchanged board on AT-SPI", lambda: a11y.board(window) == expected)

    orca.key("Tab", layout.COUNT, lambda s: s == layout.COUNT + " push button.")
    orca.key("space", "the advice", lambda s: layout.ADVICE in s)

    scores = a11y.scores(window)
    if scores != tuple(map(str, layout.SCORES)):
        raise Failure("the score labels read %s" % (scores,))
    print("heard the list, every card on the way, the choice, the exchange and the advice; "
          "scores %s" % " ".join(scores))


def main(program):
    harness.require("Xvfb", "openbox", "dbus-run-session", "dbus-send", "xdotool",
                    harness.A11Y_LAUNCHER, ORCA, "speech-dispatcher", ESPEAK,
                    modules=("pyatspi",), purpose="the Orca check")
    os.environ["LC_ALL"] = "C.UTF-8"
    with harness.Desk(window_manager=True, accessibility=True, own_home=True) as desk:
        # Orca's own settings and the speech server's, on the desk: espeak-ng through
        # libao's null driver, since a test machine has no sound.
        speechd = os.path.join(os.environ["XDG_CONFIG_HOME"], "speech-dispatcher")
        os.makedirs(speechd)
        os.makedirs(os.path.join(desk.scratch, "orca"))
        with open(os.path.join(speechd, "speechd.conf"), "w") as f:
            f.write('AudioOutputMethod "libao"\n'
                    'AddModule "espeak-ng" "sd_espeak-ng" "espeak-ng.conf"\n'
                    'DefaultModule espeak-ng\n')
        with open(os.path.join(os.environ["HOME"], ".libao"), "w") as f:
            f.write("default_driver=null\n")
        spoken = os.path.join(desk.scratch, "orca.debug")
        open(spoken, "w").close()
        desk.start([sys.executable, os.path.join(os.path.dirname(__file__), "orca_lines.py"),
                    spoken, "--user-prefs=" + os.path.join(desk.scratch, "orca"), "--replace"],
                   "orca")
        orca = Orca(spoken)
        try:
            # The program comes once Orca listens, so that Orca hears its window open.
            orca.hear("that it is on", lambda s: s == "Screen reader on.", 30)
            desk.start([program], "corvantis",
                       env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
            drive(orca)
        except Failure:
            with open(spoken, errors="replace") as f:
                print("--- spoken\n" + "".join(line for line in f if "SPEECH OUTPUT" in line),
                      file=sys.stderr)
            raise
        finally:
            keep = os.environ.get("CORVANTIS_KEEP_ORCA_LOG")
            if keep:
                shutil.copy(spoken, keep)
    print("PASS: the known case with Orca and the keyboard alone, every step heard")
    return 0


if __name__ == "__main__":
    harness.run_check(main, 1)
