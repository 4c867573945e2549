#!/usr/bin/python3
"""The known case with a real screen reader, as a blind user with speech does it: the built
program on a desk with openbox and its own session and accessibility buses, speech-dispatcher
with espeak-ng writing to libao's null device, and Debian's Orca with settings of its own.

Only Orca's own key commands reach the program, sent as XTEST key events (desktop layout,
Insert as the Orca key): flat review to the card of slot 0, Orca's commands that move the
pointer there and left-click it, flat review on to the card of slot 14, the same two
commands again; then Tab to 计算职业倾向分值 and Space. Every step waits on what Orca speaks,
read from its debug log (written line by line by orca_lines.py). AT-SPI then tells the board
and the six scores. Orca's flat review keeps the text of what it reviews from the moment the
review starts, so the exchanged card is reviewed afresh after leaving and re-entering flat
review.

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
        while its messages lay unread Orca's synthesized click stalled for seconds and the
        keys after it reached the program as well."""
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
    import a11y
    before = pointer()
    orca.send("Insert+KP_Divide")
    a11y.wait_for("the pointer on " + what, lambda: pointer() != before)


def review_to(orca, item, what, tries=5):
    """Moves flat review onto the card that shows item: from the top line down, line by line
    (KP_Page_Up, Orca's next line), to the line that holds it, then along that line item by
    item (KP_Right).

    Qt's accessibility bridge waits 100 ms for Orca to take a key; later, on a loaded
    machine, the key reaches the program too. Of the keys sent here only the arrow KP_Right
    does anything there: it moves the focus among the buttons, and Orca's review with it.
    When the review strays from the line, or the focus moves once it has arrived, it starts
    again from the top."""
    for _ in range(tries):
        orca.key("Insert+KP_Home", "the top line", lambda s: True)
        line = orca.recent[-1]
        for _ in range(12):
            if item in line.split(" "):
                break
            orca.send("KP_Page_Up")
            line = orca.next_line("the next line")
        words = line.split(" ")
        if item not in words:
            continue
        word = words[0]
        for _ in range(len(words)):
            if word == item:
                orca.settle()
                orca._catch_up()
                if not any(s.endswith(" push button.") for s in orca.unheard):
                    return
                break  # a late key moved the focus
            if word not in words:
                break  # strayed
            orca.send("KP_Right")
            word = orca.next_line("the next item on the line")
    raise Failure("flat review did not reach %s in %d tries; Orca last spoke %s" % (
        what, tries, orca.recent))


def drive(orca):
    import a11y

    app = a11y.application()
    window = a11y.main_window(app)
    start = a11y.wait_for("the twenty cards",
                          lambda: None not in a11y.board(window) and a11y.board(window))
    item_a, item_b = layout.ITEM_0, layout.ITEM_14

    # Orca is ready once it has told of the window and the focused button.
    orca.hear("the focused button", lambda s: s.startswith(layout.COUNT))
    orca.key("KP_Subtract", "the start of flat review", lambda s: s == "Entering flat review.")
    orca.key("Insert+KP_Home", "the top line", lambda s: s.startswith(item_a))
    orca.key("KP_Begin", "the card of slot 0", lambda s: s == item_a)
    route_pointer(orca, "the card of slot 0")
    orca.key("KP_Divide", "the choice", lambda s: s == "notification " + layout.CHOSEN)
    review_to(orca, item_b, "the card of slot 14")
    route_pointer(orca, "the card of slot 14")
    orca.key("KP_Divide", "the exchange", lambda s: s == "notification " + layout.EXCHANGED)

    expected = [start[item] for item in layout.known_board()]
    a11y.wait_for("the exchanged board on AT-SPI", lambda: a11y.board(window) == expected)

    # Reviewed afresh, the card of slot 0 tells its new statement.
    orca.key("KP_Subtract", "the end of flat review", lambda s: s == "Leaving flat review.")
    orca.key("KP_Subtract", "the start of flat review", lambda s: s == "Entering flat review.")
    orca.key("Insert+KP_Home", "the top line", lambda s: s.startswith(item_b))
    orca.key("KP_Begin", "the card of slot 0 after the exchange", lambda s: s == item_b)
    orca.key("KP_Subtract", "the end of flat review", lambda s: s == "Leaving flat review.")

    orca.key_until("Tab", layout.COUNT,
                   lambda s: s.startswith(layout.COUNT + " push button"), 5)
    orca.key("space", "the advice", lambda s: layout.ADVICE in s)

    scores = a11y.scores(window)
    if scores != tuple(map(str, layout.SCORES)):
        raise Failure("the score labels read %s" % (scores,))
    print("heard the choice, the exchange and the advice; scores %s" % " ".join(scores))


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
    print("PASS: the known case with Orca's own commands, every step heard")
    return 0


if __name__ == "__main__":
    harness.run_check(main, 1)
