#!/usr/bin/python3
"""End to end on Windows, run under Wine on the X display in DISPLAY, one of its own: CTest
starts it through tests/support/with-xvfb.sh.

Installs the NSIS installer silently into a fresh Wine prefix, starts the installed program
from its Start-menu shortcut's target, and checks it from outside with X tools: the window and
its client size, the twenty cards against the build machine's own pictures, a real drag, the
scores and the advice box, the About window's web link (which Wine's shell hands to the host's
xdg-open, replaced here by a recorder), and finally the uninstaller.

Before that, the portable zip is unpacked and its program started in an empty prefix of its
own: the folder must hold everything the program loads.

usage: installer_e2e.py <installer.exe> <zip> <corvantis-art> <embedded pictures folder>
                        <version> <card file name pattern>

The card file name pattern is the file name of item k's card with %02d in place of k.

corvantis-art is the build machine's picture generator, the one the Linux build runs: its
pictures must equal, byte for byte, those the Windows build embedded, and they are what the
screen must show. CORVANTIS_E2E_QPA, when set, becomes the program's QT_QPA_PLATFORM (to
choose a font engine for a test run).
"""

import io
import os
import shutil
import subprocess
import sys
import tempfile
import time

import PIL.Image
import PIL.ImageChops

CLIENT = (987, 599)
CARD = (128, 102)
# Client-area centres of CmdCount ("计算职业倾向分值") and CmdCopyright ("关于"), and the
# About window's Label2 (the web link).
COUNT_BUTTON = (902, 444)
ABOUT_BUTTON = (902, 564)
WEB_LINK = (136 + 30, 96 + 10)
ABOUT_CLIENT = (576, 265)
MAKER_URL = "http://www.corvantis.example.com"
EXPECTED_SCORES = (18, 12, 24, 24, 16, 16)
ADVICE_START = "他人认同是您得分最高的一项工作价值观"

# The X tools that read window titles and the clipboard run in a UTF-8 locale of their own,
# whatever the caller's; the program keeps the environment the test was started with.
X_TOOLS = ("xdotool", "xprop", "xwininfo", "xclip")

failures = []


def check(condition, message):
    print(("PASS " if condition else "FAIL ") + message, flush=True)
    if not condition:
        failures.append(message)
    return condition


def card_origin(slot):
    return (24 + 160 * (slot // 4), 128 + 112 * (slot % 4))


class Session:
    def __init__(self, work):
        self.work = work
        self.env = dict(os.environ)
        self.program = None

    def run(self, *args, check_rc=True, timeout=120, capture=True):
        env = dict(self.env, LC_ALL="C.UTF-8") if args[0] in X_TOOLS else self.env
        done = subprocess.run(args, env=env, timeout=timeout, capture_output=capture,
                              encoding="utf-8", errors="replace")
        if check_rc and done.returncode != 0:
            raise RuntimeError("%s failed (%d): %s" % (" ".join(args), done.returncode,
                                                        done.stderr))
        return done.stdout if capture else ""

    def start_wine(self, prefix):
        """Boots a new, empty Wine prefix; the Wine processes of the last one end first."""
        if "WINEPREFIX" in self.env:
            subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)
            subprocess.run(["wineserver", "-w"], env=self.env, capture_output=True)
        self.env["WINEPREFIX"] = os.path.join(self.work, prefix)
        self.env["WINEDEBUG"] = "-all"
        # No Mono or Gecko: the prefix boots without asking to download them.
        self.env["WINEDLLOVERRIDES"] = "mscoree,mshtml="
        # What Wine's shell does with a web address ends at the host's xdg-open: this one
        # writes the address down instead of starting a browser.
        tools = os.path.join(self.work, "bin")
        os.makedirs(tools, exist_ok=True)
        recorder = os.path.join(tools, "xdg-open")
        with open(recorder, "w") as f:
            f.write('#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' % self.opened_log())
        os.chmod(recorder, 0o755)
        self.env["PATH"] = tools + os.pathsep + self.env["PATH"]
        self.env.pop("WINEPATH", None)
        self.env.pop("QT_QPA_PLATFORM", None)
        self.env.pop("QT_QPA_FONTDIR", None)
        if os.environ.get("CORVANTIS_E2E_QPA"):
            # Wine passes QT_* variables on only with a WINE prefix.
            self.env["WINEQT_QPA_PLATFORM"] = os.environ["CORVANTIS_E2E_QPA"]
        self.run("wineboot", "-i", timeout=300)

    def opened_log(self):
        return os.path.join(self.work, "opened.txt")

    def stop(self):
        if self.program and self.program.poll() is None:
            self.program.kill()
        if "WINEPREFIX" in self.env:
            subprocess.run(["wineserver", "-k"], env=self.env, capture_output=True)

    def windows(self, title):
        """The visible windows titled title, read from _NET_WM_NAME, which Wine writes in
        UTF-8 whatever the program's locale; WM_NAME, which xdotool's --name matches, goes
        through that locale and garbles Chinese in the C locale."""
        found = []
        for window in self.run("xdotool", "search", "--onlyvisible", "--class", ".",
                               check_rc=False).split():
            name = self.run("xprop", "-id", window, "-notype", "_NET_WM_NAME", check_rc=False)
            if name.strip() == '_NET_WM_NAME = "%s"' % title:
                found.append(window)
        return found

    def wait_for(self, what, predicate, timeout=30):
        deadline = time.time() + timeout
        while time.time() < deadline:
            value = predicate()
            if value:
                return value
            time.sleep(0.25)
        raise RuntimeError("timed out waiting for " + what)

    def geometry(self, window):
        out = self.run("xwininfo", "-id", window)
        info = {}
        for line in out.splitlines():
            key, _, value = line.strip().partition(":")
            info[key] = value.strip()
        return (int(info["Absolute upper-left X"]), int(info["Absolute upper-left Y"]),
                int(info["Width"]), int(info["Height"]))

    def screenshot(self):
        png = subprocess.run(["/usr/bin/import", "-window", "root", "png:-"], env=self.env,
                             check=True, capture_output=True).stdout
        return PIL.Image.open(io.BytesIO(png)).convert("RGB")

    def xdotool(self, *args):
        self.run("xdotool", *[str(a) for a in args])

    def click(self, point):
        self.xdotool("mousemove", point[0], point[1], "sleep", "0.2", "click", "1")


def load_card(path):
    """A card picture, its transparent palette entry as alpha 0."""
    card = PIL.Image.open(path).convert("RGBA")
    if card.size != CARD:
        raise RuntimeError("%s is not %dx%d" % ((path,) + CARD))
    return card


def card_mismatch(shot, at, card):
    """Opaque card pixels that differ from the screenshot at at; 0 when identical."""
    region = shot.crop((at[0], at[1], at[0] + card.width, at[1] + card.height))
    # Per pixel: any channel different, where the card is opaque.
    channels = PIL.ImageChops.difference(region, card.convert("RGB")).split()
    changed = PIL.ImageChops.lighter(PIL.ImageChops.lighter(channels[0], channels[1]),
                                     channels[2]).point(lambda v: 255 if v else 0)
    opaque = card.getchannel("A").point(lambda a: 255 if a == 255 else 0)
    return PIL.ImageChops.multiply(changed, opaque).histogram()[255]


def gray(shot, x, y):
    r, g, b = shot.getpixel((x, y))
    return (11 * r + 16 * g + 5 * b) // 32


def glyphs_in_cell(shot, origin, row):
    """The dark glyphs in score cell row (1..6), each as a tuple of dark (x, y) offsets from
    its own top-left corner, left to right."""
    left, top = origin[0] + 923, origin[1] + 126 + 37 * row
    dark = {(x, y) for y in range(top, top + 35) for x in range(left, left + 47)
            if gray(shot, x, y) < 40}
    columns = sorted({x for x, _ in dark})
    runs, current = [], []
    for x in columns:
        if current and x != current[-1] + 1:
            runs.append(current)
            current = []
        current.append(x)
    if current:
        runs.append(current)
    # A thin serif or a light stroke can leave a gap inside one digit: join the closest
    # neighbours until two glyphs remain.
    while len(runs) > 2:
        gaps = [runs[i + 1][0] - runs[i][-1] for i in range(len(runs) - 1)]
        i = gaps.index(min(gaps))
        runs[i:i + 2] = [runs[i] + list(range(runs[i][-1] + 1, runs[i + 1][0])) + runs[i + 1]]
    glyphs = []
    for run in runs:
        points = [(x, y) for x, y in dark if run[0] <= x <= run[-1]]
        y0 = min(y for _, y in points)
        glyphs.append(frozenset((x - run[0], y - y0) for x, y in points))
    return glyphs


def check_scores(shot, origin):
    """The six cells show two digits each, drawn exactly alike where the numbers are equal
    (24 24, 16 16) and differently where they differ: the pattern of 18 12 24 24 16 16. The
    window tests check the numbers themselves through Qt; this checks what reaches the
    screen."""
    cells = [glyphs_in_cell(shot, origin, row) for row in range(1, 7)]
    check(all(len(c) == 2 for c in cells),
          "every score cell shows two digits (%s)" % [len(c) for c in cells])
    wrong = []
    for i in range(6):
        for j in range(i + 1, 6):
            if (cells[i] == cells[j]) != (EXPECTED_SCORES[i] == EXPECTED_SCORES[j]):
                wrong.append("%d/%d" % (EXPECTED_SCORES[i], EXPECTED_SCORES[j]))
    check(not wrong, "equal scores look alike and different ones differ, as in %s "
          "(mismatches: %s)" % (" ".join(map(str, EXPECTED_SCORES)), ", ".join(wrong) or "none"))


def main():
    installer, portable, art, embedded, version, card_name = sys.argv[1:7]
    if not os.environ.get("DISPLAY"):
        print("FAIL no DISPLAY: run the test through tests/support/with-xvfb.sh")
        return 1
    for tool in ("wine", "wineboot", "wineserver", "xdotool", "xprop", "xwininfo", "xclip",
                 "unzip", "/usr/bin/import", "/usr/bin/convert"):
        if not shutil.which(tool):
            print("FAIL %s is not installed" % tool)
            return 1
    work = tempfile.mkdtemp(prefix="corvantis-wine-e2e-")
    session = Session(work)
    try:
        pictures = os.path.join(work, "pictures")
        subprocess.run([art, pictures], check=True, env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        made = sorted(os.listdir(pictures))
        differing = [f for f in made if open(os.path.join(pictures, f), "rb").read() !=
                     open(os.path.join(embedded, f), "rb").read()]
        check(len(made) >= 25 and not differing, "the Windows build embeds the %d pictures of "
              "the build machine's generator byte for byte (differing: %s)" % (len(made), differing))
        cards = [load_card(os.path.join(pictures, card_name % k)) for k in range(20)]

        def start_program(exe):
            """Starts exe; returns its main window's X id and the client area's origin."""
            session.program = subprocess.Popen(["wine", exe], cwd=work, env=session.env)
            window = session.wait_for("the main window",
                                      lambda: session.windows("Corvantis"), 60)[0]
            x, y, width, height = session.geometry(window)
            check((width, height) == CLIENT,
                  "the window's client area is %dx%d (%dx%d)" % (CLIENT + (width, height)))
            return window, (x, y)

        def mismatches(shot, origin, arrangement):
            return [card_mismatch(shot, (origin[0] + card_origin(s)[0],
                                         origin[1] + card_origin(s)[1]), cards[item])
                    for s, item in enumerate(arrangement)]

        def shows(origin, arrangement, timeout):
            """The first screenshot within timeout whose slot 0 shows arrangement[0]."""
            try:
                return session.wait_for("the cards", lambda: (lambda s: s if mismatches(
                    s, origin, arrangement)[0] == 0 else None)(session.screenshot()), timeout)
            except RuntimeError:
                return session.screenshot()

        start = list(range(20))

        # The portable zip, unpacked into an empty prefix: it must run with what it holds.
        started = time.time()
        session.start_wine("zip-prefix")
        print("Wine prefix ready in %.1f s" % (time.time() - started), flush=True)
        unpacked = os.path.join(work, "unpacked")
        subprocess.run(["unzip", "-q", portable, "-d", unpacked], check=True)
        exes = [os.path.join(d, f) for d, _, fs in os.walk(unpacked) for f in fs
                if f == "corvantis.exe"]
        check(len(exes) == 1, "the zip holds corvantis.exe")
        window, origin = start_program(exes[0])
        found = mismatches(shows(origin, start, 30), origin, start)
        check(found == [0] * 20, "the program from the zip shows all 20 cards (differing "
              "pixels per slot: %s)" % found)
        session.program.kill()

        # The installer, into another empty prefix.
        session.start_wine("prefix")

        # Silent install into Program Files, with a Start-menu shortcut and an uninstaller
        # entry that names the publisher and the version.
        session.run("wine", installer, "/S", timeout=300)
        drive_c = os.path.join(session.env["WINEPREFIX"], "drive_c")
        app = os.path.join(drive_c, "Program Files", "Corvantis")
        check(os.path.isfile(os.path.join(app, "corvantis.exe")),
              "the installer put corvantis.exe under Program Files\\Corvantis")
        def start_menu_entries():
            """The shortcuts under the Start menu, and any folder named Corvantis there."""
            return [os.path.relpath(os.path.join(d, f), drive_c) for d, ds, fs in os.walk(drive_c)
                    if "Start Menu" in d for f in fs + ds
                    if f.lower().endswith(".lnk") or f == "Corvantis"]
        entries = start_menu_entries()
        check(len(entries) == 1 and entries[0].endswith(os.path.join(
            "Start Menu", "Programs", "Corvantis.lnk")), "the Start menu holds one shortcut, "
            "Programs\\Corvantis.lnk, and no folder (%s)" % entries)
        key = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvantis"
        entry = session.run("wine", "reg", "query", key, check_rc=False)
        check("DisplayVersion" in entry and version in entry and "Publisher" in entry and
              "Corvantis" in entry and "UninstallString" in entry,
              "Add/Remove Programs lists Corvantis with its publisher and version %s" % version)

        # The installed program, from its own folder, with nothing else on the DLL path.
        window, origin = start_program(os.path.join(app, "corvantis.exe"))
        found = mismatches(shows(origin, start, 30), origin, start)
        check(found == [0] * 20, "all 20 cards show the build's pictures pixel for pixel "
              "(differing pixels per slot: %s)" % found)

        # A real drag of slot 0 onto slot 14, in small steps as a hand would move.
        source = (origin[0] + card_origin(0)[0] + 64, origin[1] + card_origin(0)[1] + 51)
        target = (origin[0] + card_origin(14)[0] + 40, origin[1] + card_origin(14)[1] + 30)
        steps = ["mousemove", source[0], source[1], "sleep", "0.2", "mousedown", "1"]
        for step in range(1, 11):
            steps += ["sleep", "0.05", "mousemove",
                      source[0] + (target[0] - source[0]) * step // 10,
                      source[1] + (target[1] - source[1]) * step // 10]
        steps += ["sleep", "0.2", "mouseup", "1"]
        session.xdotool(*steps)
        swapped = list(range(20))
        swapped[0], swapped[14] = 14, 0
        found = mismatches(shows(origin, swapped, 15), origin, swapped)
        check(found == [0] * 20,
              "the drag exchanged exactly slots 0 and 14 (differing pixels per slot: %s)" % found)

        # 计算职业倾向分值: the scores appear and the advice box of 他人认同 opens.
        session.click((origin[0] + COUNT_BUTTON[0], origin[1] + COUNT_BUTTON[1]))
        session.wait_for("the advice box", lambda: len(session.windows("Corvantis")) == 2, 15)
        # On a busy machine the main window may repaint its score cells after the box shows:
        # check the first screenshot within 10 s in which all six cells hold ink.
        def scored():
            shot = session.screenshot()
            return shot if all(glyphs_in_cell(shot, origin, row) for row in range(1, 7)) else None
        try:
            shot = session.wait_for("the scores", scored, 10)
        except RuntimeError:
            shot = session.screenshot()
        check_scores(shot, origin)
        # A Windows message box copies its caption and text with Ctrl+C; Wine hands the
        # clipboard to X.
        box = [w for w in session.windows("Corvantis") if w != window][0]
        # No window manager: focus the box directly (it normally has the focus already).
        session.run("xdotool", "windowfocus", box, check_rc=False)
        session.xdotool("key", "ctrl+c")
        copied = session.wait_for("the copied advice", lambda: session.run(
            "xclip", "-o", "-selection", "clipboard", check_rc=False, timeout=10), 10)
        check(ADVICE_START in copied and "Corvantis" in copied,
              "the advice box, titled Corvantis, gives the advice of 他人认同")
        session.xdotool("key", "Return")
        session.wait_for("the advice box to close",
                         lambda: len(session.windows("Corvantis")) == 1, 10)

        # The About window's web link goes through shell32's ShellExecuteA.
        session.click((origin[0] + ABOUT_BUTTON[0], origin[1] + ABOUT_BUTTON[1]))
        about = session.wait_for("the About window",
                                 lambda: session.windows("关于 Corvantis"), 15)[0]
        # Without a window manager Wine draws this dialog's frame inside its X window: the
        # client area sits one border in from the sides and the bottom.
        ax, ay, width, height = session.geometry(about)
        border = (width - ABOUT_CLIENT[0]) // 2
        client = (ax + border, ay + height - border - ABOUT_CLIENT[1])
        time.sleep(1)  # mapped is not yet painted and taking input
        session.click((client[0] + WEB_LINK[0], client[1] + WEB_LINK[1]))
        opened = session.wait_for("the web link", lambda: os.path.exists(
            session.opened_log()) and open(session.opened_log()).read(), 30)
        time.sleep(2)  # a second request, if the click sent one, would arrive by now
        opened = open(session.opened_log()).read()
        check(opened.split() in ([MAKER_URL], [MAKER_URL + "/"]),
              "the web link reached the desktop's opener with %s (%r)" % (MAKER_URL, opened))

        # Uninstall: the program goes, and so do its shortcut and its entry.
        session.program.kill()
        session.run("wineserver", "-k", check_rc=False)
        session.run("wine", os.path.join(app, "Uninstall.exe"), "/S", timeout=120)
        # The uninstaller runs from a copy of itself and returns at once.
        try:
            session.wait_for("the uninstaller", lambda: not os.path.exists(app), 60)
        except RuntimeError:
            pass
        check(not os.path.exists(os.path.join(app, "corvantis.exe")),
              "the uninstaller removed the program")
        check(not start_menu_entries(), "the uninstaller removed the shortcut (left: %s)" %
              start_menu_entries())
        entry = session.run("wine", "reg", "query", key, check_rc=False)
        check("DisplayVersion" not in entry, "the uninstaller removed its Add/Remove entry")
    except Exception as error:  # a step that could not go on counts as a failure
        check(False, str(error))
    finally:
        session.stop()
        shutil.rmtree(work, ignore_errors=True)

    print("%d check(s) failed" % len(failures) if failures else "all checks passed")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
