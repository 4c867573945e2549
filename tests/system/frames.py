#!/usr/bin/python3
"""The four windows under a real window manager (openbox), read from outside through X: the
main window, then 含义, 说明 and 关于, each opened from its button:
  - the client area has its stated size, and the size hints fix it there (min = max);
  - the window manager frames the window (a title bar) and offers no maximise or resize;
    openbox offers minimise to every normal or dialog window whatever the program asks (it
    ignores the Motif function hints for its buttons), so the program's own request is read
    instead: its Motif hints ask for neither minimise nor maximise;
  - the frame stands centred: the main window's on the screen, the others' over the main
    window's frame;
  - the title reads as stated; the window type, the owner and whether the window is left
    off the taskbar are as the platform has them (EXPECTED);
  - a drag on the bottom-right corner of the frame changes nothing.
Then the windows are closed through the window manager (Alt+F4), as a user closes them: the
program runs on while any of its windows is open, 关于 included, and ends with the last.

usage: frames.py linux <corvantis>
       frames.py windows <the portable zip>
The Windows program runs under Wine in a fresh prefix. CORVANTIS_FRAME_SHOTS, when set, is a
path prefix: a screenshot is kept as <prefix>-<window>.png once each window has opened.
"""
import os
import time

import harness
import layout
from harness import Failure

# What each platform tells the window manager of each window: its type, whether it names an
# owner (WM_TRANSIENT_FOR; None: either), and whether it is left off the taskbar. The Windows
# program's come through Wine, which makes a tool window a dialog off the taskbar.
EXPECTED = {
    "linux": {
        "main": ("NORMAL", False, False),
        "meaning": ("NORMAL", False, False),
        "notice": ("NORMAL", False, False),
        "about": ("UTILITY", None, False),
    },
    "windows": {
        "main": ("NORMAL", False, False),
        "meaning": ("NORMAL", False, False),
        "notice": ("NORMAL", False, False),
        "about": ("DIALOG", None, True),
    },
}


def motif(desk, window):
    """The Motif functions and decorations the window asks for, as bits, with MWM_FUNC_ALL
    and MWM_DECOR_ALL turned into the bits they stand for; all of them when it sets none."""
    value = desk.prop(window, "_MOTIF_WM_HINTS")
    if not value:
        return 126, 126
    flags, functions, decorations = value[:3]
    functions = functions if flags & 1 else 0x3F
    decorations = decorations if flags & 2 else 0x7F
    if functions & 1:
        functions = ~functions & 0x3E
    if decorations & 1:
        decorations = ~decorations & 0x7E
    return functions, decorations


def first_type(desk, window):
    value = desk.prop(window, "_NET_WM_WINDOW_TYPE")
    return value[0].replace("_NET_WM_WINDOW_TYPE_", "") if value else ""


def main(platform, program):
    harness.require("Xvfb", "openbox", "xdotool",
                    *(("wine", "wineboot", "wineserver") if platform == "windows" else ()),
                    purpose="the frame check")
    expected = EXPECTED[platform]
    check = harness.Checks()
    shots = os.environ.get("CORVANTIS_FRAME_SHOTS")
    with harness.Desk(window_manager=True) as desk:
        if platform == "windows":
            exes = desk.unpack(program, "unpacked", "corvantis.exe")
            if not exes:
                raise Failure("the zip holds no corvantis.exe")
            desk.wine_prefix("prefix")
            app = desk.start(["wine", exes[0]], "corvantis")
        else:
            app = desk.start([program], "corvantis")

        found = {}  # short name -> window id
        main_client = main_frame = None
        for entry in layout.WINDOWS:
            label = entry.title
            if entry.button:
                desk.click((main_client.x + entry.button[0], main_client.y + entry.button[1]))
            window = desk.window(entry.title, 60)
            found[entry.short] = window
            over = (harness.Rect(0, 0, *harness.SCREEN) if entry.over == "screen"
                    else main_frame)
            # Mapped is not yet placed: read until the frame is announced and centred, or a
            # step has passed, and judge the last reading.
            client, extents = harness.read_until(
                lambda: (desk.client(window), desk.extents(window)),
                lambda placed: placed[1] and harness.centred(harness.framed(*placed), over))
            extents = extents or (0, 0, 0, 0)
            frame = harness.framed(client, extents)
            print("%s: client %dx%d at (%d, %d), frame extents (l r t b) %s" % (
                label, client.width, client.height, client.x, client.y, extents))
            if shots:
                desk.screenshot().save("%s-%s.png" % (shots, entry.short))

            size = (client.width, client.height)
            check(size == entry.client, "%s: the client area is %dx%d (%dx%d)" % (
                (label,) + entry.client + size))
            hints = desk.size_hints(window)
            check(hints == entry.client * 2, "%s: the size hints (min w h, max w h) fix it "
                  "at %dx%d (%s)" % ((label,) + entry.client + (hints,)))
            check(extents[2] > 0, "%s: the window manager put a title bar on it" % label)
            actions = desk.prop(window, "_NET_WM_ALLOWED_ACTIONS") or []
            offered = [a for a in ("MAXIMIZE_HORZ", "MAXIMIZE_VERT", "RESIZE")
                       if "_NET_WM_ACTION_" + a in actions]
            check(not offered, "%s: the window manager offers no maximise or resize (%s)" %
                  (label, " ".join(a.replace("_NET_WM_ACTION_", "") for a in actions)))
            functions, decorations = motif(desk, window)
            # Functions 8 minimise, 16 maximise; decorations 32 minimise box, 64 maximise
            # box. (Resizing is what the size hints forbid.)
            check(not functions & 24 and not decorations & 96,
                  "%s: the program asks for no minimise or maximise (Motif functions %d, "
                  "decorations %d)" % (label, functions, decorations))
            name = desk.prop(window, "_NET_WM_NAME")
            check(name == entry.title, '%s: the title reads "%s"' % (label, name))

            kind, owned, off_taskbar = expected[entry.short]
            got = first_type(desk, window)
            owner = desk.prop(window, "WM_TRANSIENT_FOR")
            shown_owner = " ".join("%#x" % w for w in owner) if owner else "unset"
            state = desk.prop(window, "_NET_WM_STATE") or []
            shown_state = " ".join(state)
            print("%s: window type %s, WM_TRANSIENT_FOR %s, state %s" % (
                label, got, shown_owner, shown_state or "none"))
            if kind is not None:
                check(got == kind, "%s: the window type is %s (%s)" % (label, kind, got))
            if owned is not None:
                check(bool(owner) == owned, "%s: %s (WM_TRANSIENT_FOR %s)" % (
                    label, "owned by another window" if owned else "owned by no window",
                    shown_owner))
            check(("_NET_WM_STATE_SKIP_TASKBAR" in state) == off_taskbar, "%s: %s the "
                  "taskbar (%s)" % (label, "left off" if off_taskbar else "on", shown_state))
            check(harness.centred(frame, over), "%s: the frame %s stands centred over the "
                  "%s %s" % (label, tuple(frame), entry.over, tuple(over)))
            if entry.over == "screen":
                main_client, main_frame = client, frame

            # A drag on the frame's bottom-right corner, as a hand would try to resize.
            corner = (frame.x + frame.width - 1, frame.y + frame.height - 1)
            desk.drag(corner, (corner[0] + 90, corner[1] + 70))
            # Nothing to wait for when nothing may change: give a resize a second to land.
            time.sleep(1)
            after = desk.client(window)
            check(after == client, "%s: the corner drag left the client area %s (%s)" % (
                label, tuple(client), tuple(after)))
            check(desk.size_hints(window) == hints,
                  "%s: the corner drag left the size hints" % label)
        if check.failed:
            return check.status()

        def close(short):
            """Closes the window as a user does and waits until it is gone."""
            window = found[short]
            desk.xdotool("windowactivate", "--sync", window, "sleep", "0.2", "key",
                         "--clearmodifiers", "alt+F4")
            shown = harness.read_until(lambda: desk.viewable(window), lambda shown: not shown)
            check(not shown, "%s closed on Alt+F4" % short)

        def running(after):
            # Nothing to wait for while the program keeps running: give it a second to end.
            time.sleep(1)
            check(app.poll() is None, "the program runs on after %s" % after)

        about = layout.WINDOWS[3]
        close("about")
        running("关于 was closed")
        desk.click((main_client.x + about.button[0], main_client.y + about.button[1]))
        found["about"] = desk.window(about.title)
        close("main")
        running("the main window was closed")
        close("meaning")
        close("notice")
        running("含义 and 说明 were closed, 关于 still open")
        close("about")
        ended = harness.read_until(app.poll, lambda status: status is not None, 20)
        check(ended is not None, "the program ran while any window was open and ended "
              "within 20 s of the last closing")
    return check.status()


if __name__ == "__main__":
    harness.run_check(main, 2)
