#!/usr/bin/python3
"""The Windows packages end to end under Wine, on a desk with no window manager.

First the portable zip: unpacked, its program started in an empty prefix of its own, it must
show all twenty cards (the folder holds everything the program loads), and it plays the known
case with the keyboard alone (Tab, Space, the arrows, Enter), read from the screen. Then the NSIS
installer: installed silently into another empty prefix, the installed program is started
from its folder and checked with real X input: the window and its client size, the cards
against the build machine's own pictures, a real drag, the scores and the advice box, the
About window's web link (which Wine's shell hands to the host's xdg-open, replaced here by a
recorder); finally the uninstaller removes it all.

usage: installer_e2e.py <installer.exe> <zip> <corvantis-art> <embedded pictures folder>
                        <version> <card file name pattern>

The card file name pattern is the file name of item k's card with %02d in place of k.
corvantis-art is the build machine's picture generator, the one the Linux build runs: its
pictures must equal, byte for byte, those the Windows build embedded, and they are what the
screen must show. CORVANTIS_E2E_QPA, when set, becomes the program's QT_QPA_PLATFORM (to
choose a font engine for a test run).
"""
import filecmp
import os
import subprocess
import time

import harness
import layout
import screen
from harness import wait_for

ADVICE_START = layout.ADVICE[:layout.ADVICE.index("，")]
UNINSTALL_KEY = r"HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Corvantis"


def record_opener(desk):
    """Puts an xdg-open on PATH that writes the address it is given down instead of starting
    a browser; returns the file it writes."""
    tools = os.path.join(desk.scratch, "bin")
    opened = os.path.join(desk.scratch, "opened.txt")
    os.makedirs(tools)
    recorder = os.path.join(tools, "xdg-open")
    with open(recorder, "w") as f:
        f.write('#!/bin/sh\nprintf "%%s\\n" "$*" >> "%s"\n' % opened)
    os.chmod(recorder, 0o755)
    os.environ["PATH"] = tools + os.pathsep + os.environ["PATH"]
    return opened


def run(*args, timeout=120):
    return subprocess.run(args, capture_output=True, text=True, errors="replace",
                          timeout=timeout).stdout


def main(installer, portable, art, embedded, version, card_name):
    harness.require("Xvfb", "wine", "wineboot", "wineserver", "xdotool", "xclip",
                    purpose="the installer check")
    check = harness.Checks()
    with harness.Desk() as desk:
        pictures = os.path.join(desk.scratch, "pictures")
        subprocess.run([art, pictures], check=True,
                       env=dict(os.environ, QT_QPA_PLATFORM="offscreen"))
        made = sorted(os.listdir(pictures))
        _, differing, missing = filecmp.cmpfiles(pictures, embedded, made, shallow=False)
        check(len(made) >= 25 and not differing and not missing, "the Windows build embeds "
              "the %d pictures of the build machine's generator byte for byte (differing: "
              "%s)" % (len(made), differing + missing))
        cards = screen.load_cards(pictures, card_name)
        opened = record_opener(desk)
        qpa = os.environ.get("CORVANTIS_E2E_QPA")
        if qpa:
            # Wine passes QT_* variables on only with a WINE prefix.
            os.environ["WINEQT_QPA_PLATFORM"] = qpa
        program = None

        def start_program(exe):
            """Starts exe; returns its main window's X id and the client area's origin."""
            nonlocal program
            program = desk.start(["wine", exe], "corvantis", cwd=desk.scratch)
            window = desk.window(layout.MAIN.title, 60)
            client = desk.client(window)
            size = (client.width, client.height)
            check(size == layout.MAIN.client, "the window's client area is %dx%d (%dx%d)" % (
                layout.MAIN.client + size))
            return window, (client.x, client.y)

        start = layout.start_board()

        # The portable zip, unpacked into an empty prefix: it must run with what it holds.
        started = time.monotonic()
        desk.wine_prefix("zip-prefix")
        print("Wine prefix ready in %.1f s" % (time.monotonic() - started), flush=True)
        exes = desk.unpack(portable, "unpacked", "corvantis.exe")
        check(len(exes) == 1, "the zip holds corvantis.exe")
        window, origin = start_program(exes[0])
        found = screen.board_mismatch(screen.showing(desk, origin, start, cards, 30), origin,
                                       start, cards)
        check(found == [0] * layout.SLOTS, "the program from the zip shows all 20 cards "
              "(differing pixels per slot: %s)" % found)
        # The known case with the keyboard alone; the installed program plays it by pointer.
        screen.play_known_case_by_keys(desk, window, origin, cards, check)
        desk.xdotool("key", "Return")
        wait_for("the advice box to close",
                 lambda: len(desk.windows(layout.ADVICE_TITLE)) == 1, 10)
        program.kill()

        # The installer, into another empty prefix: silently into Program Files, with a
        # Start-menu shortcut and an uninstaller entry that names the publisher and version.
        desk.wine_prefix("prefix")
        run("wine", installer, "/S", timeout=300)
        drive_c = os.path.join(desk.prefix, "drive_c")
        app = os.path.join(drive_c, "Program Files", "Corvantis")
        check(os.path.isfile(os.path.join(app, "corvantis.exe")),
              "the installer put corvantis.exe under Program Files\\Corvantis")

        def start_menu_entries():
            """The shortcuts under the Start menu, and any folder named Corvantis there."""
            return [os.path.relpath(os.path.join(d, f), drive_c)
                    for d, ds, fs in os.walk(drive_c) if "Start Menu" in d for f in fs + ds
                    if f.lower().endswith(".lnk") or f == "Corvantis"]
        entries = start_menu_entries()
        check(len(entries) == 1 and entries[0].endswith(os.path.join(
            "Start Menu", "Programs", "Corvantis.lnk")), "the Start menu holds one shortcut, "
            "Programs\\Corvantis.lnk, and no folder (%s)" % entries)
        entry = run("wine", "reg", "query", UNINSTALL_KEY)
        check("DisplayVersion" in entry and version in entry and "Publisher" in entry and
              "Corvantis" in entry and "UninstallString" in entry,
              "Add/Remove Programs lists Corvantis with its publisher and version %s" % version)

        # The installed program, from its own folder, with nothing else on the DLL path.
        window, origin = start_program(os.path.join(app, "corvantis.exe"))
        found = screen.board_mismatch(screen.showing(desk, origin, start, cards, 30), origin,
                                       start, cards)
        check(found == [0] * layout.SLOTS, "all 20 cards show the build's pictures pixel for "
              "pixel (differing pixels per slot: %s)" % found)

        # A real drag of slot 0 onto slot 14, and 计算职业倾向分值.
        screen.play_known_case(desk, origin, cards, check)
        # A Windows message box copies its caption and text with Ctrl+C; Wine hands the
        # clipboard to X.
        box = [w for w in desk.windows(layout.ADVICE_TITLE) if w != window][0]
        # No window manager: focus the box directly (it normally has the focus already).
        desk.x("xdotool", "windowfocus", box, check=False)
        desk.xdotool("key", "ctrl+c")
        copied = wait_for("the copied advice", lambda: desk.x(
            "xclip", "-o", "-selection", "clipboard", check=False), 10, interval=0.25)
        check(ADVICE_START in copied and layout.ADVICE_TITLE in copied,
              "the advice box, titled %s, gives the advice of %s" % (layout.ADVICE_TITLE,
                                                                     layout.VALUES[2]))
        desk.xdotool("key", "Return")
        wait_for("the advice box to close",
                 lambda: len(desk.windows(layout.ADVICE_TITLE)) == 1, 10)

        # The About window's web link goes through shell32's ShellExecuteA.
        desk.click((origin[0] + layout.ABOUT_BUTTON[0], origin[1] + layout.ABOUT_BUTTON[1]))
        about_entry = layout.WINDOWS[3]
        about = desk.window(about_entry.title, harness.STEP)
        # Without a window manager Wine draws this dialog's frame inside its X window: the
        # client area sits one border in from the sides and the bottom.
        outer = desk.client(about)
        border = (outer.width - about_entry.client[0]) // 2
        client = (outer.x + border, outer.y + outer.height - border - about_entry.client[1])
        time.sleep(1)  # mapped is not yet painted and taking input
        desk.click((client[0] + layout.WEB_LINK[0], client[1] + layout.WEB_LINK[1]))
        wait_for("the web link", lambda: os.path.exists(opened), 30)
        time.sleep(2)  # a second request, if the click sent one, would arrive by now
        with open(opened) as f:
            addresses = f.read()
        check(addresses.split() in ([layout.MAKER_URL], [layout.MAKER_URL + "/"]),
              "the web link reached the desktop's opener with %s (%r)" % (layout.MAKER_URL,
                                                                           addresses))

        # Uninstall: the program goes, and so do its shortcut and its entry.
        program.kill()
        run("wineserver", "-k")
        run("wine", os.path.join(app, "Uninstall.exe"), "/S")
        # The uninstaller runs from a copy of itself and returns at once.
        harness.read_until(lambda: os.path.exists(app), lambda there: not there, 60,
                           interval=0.25)
        check(not os.path.exists(os.path.join(app, "corvantis.exe")),
              "the uninstaller removed the program")
        check(not start_menu_entries(), "the uninstaller removed the shortcut (left: %s)" %
              start_menu_entries())
        entry = run("wine", "reg", "query", UNINSTALL_KEY)
        check("DisplayVersion" not in entry, "the uninstaller removed its Add/Remove entry")
    return check.status()


if __name__ == "__main__":
    harness.run_check(main, 6)
