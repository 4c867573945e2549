#!/usr/bin/python3
"""The harness of the checks that drive the built program from outside.

A check runs inside one Desk: an X server of its own (Xvfb, one 1280x1024 screen), and on
request openbox, a session bus of its own (dbus-run-session) with the AT-SPI accessibility
bus, a home folder of its own, and fresh Wine prefixes. The harness makes itself the child
subreaper, so that every process the check starts, and every daemon those leave behind (the
speech server, Wine's wineserver, the accessibility registry), stays its descendant; closing
the desk ends all of them, first with SIGTERM, then with SIGKILL. A CTest timeout (SIGTERM)
closes the desk too.

The desk reads the screen through one X connection of its own (python3-xlib), open while
the desk is: it finds windows by their title (_NET_WM_NAME, in UTF-8 whatever the locale),
reads their properties, their client area and the frame the window manager put around them.
It sends real input through XTEST (xdotool), and takes screenshots as Pillow images. Its
waits poll, bounded.

Run as a program, it runs a command on a desk of its own and exits with its status:
    harness.py [--wine-prefix <name>] -- <command> [<argument>...]
"""
import contextlib
import ctypes
import os
import select
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import zipfile
from collections import namedtuple

import PIL.ImageGrab

# What every desk needs besides the standard library; require() tells when one is missing.
DESK_MODULES = ("Xlib", "psutil")
try:
    import psutil
    import Xlib.display
    import Xlib.error
    import Xlib.X
    import Xlib.Xutil
except ImportError:
    pass

# How long one step may take: long enough for a loaded machine, short enough that a broken
# step fails well inside CTest's timeout.
STEP = 15
SCREEN = (1280, 1024)
# CTest's SKIP_RETURN_CODE for the checks.
SKIPPED = 77
A11Y_LAUNCHER = "/usr/libexec/at-spi-bus-launcher"
# The variables of the caller that would change how the program shows itself.
FOREIGN = ("QT_QPA_PLATFORM", "QT_QPA_FONTDIR", "QT_SCALE_FACTOR", "WAYLAND_DISPLAY",
           "AT_SPI_BUS_ADDRESS")

Rect = namedtuple("Rect", "x y width height")


class Failure(Exception):
    """A check that does not hold, or a step that could not go on."""


def read_until(probe, ready, seconds=STEP, interval=0.1, ignore=()):
    """Reads probe() every interval seconds until ready(reading) holds or seconds have
    passed, and returns the last reading either way: the caller judges it, so that what
    never came right fails with the caller's own finding. An exception of a type in ignore
    reads as None."""
    deadline = time.monotonic() + seconds
    while True:
        try:
            reading = probe()
        except ignore:
            reading = None
        if ready(reading) or time.monotonic() > deadline:
            return reading
        time.sleep(interval)


def wait_for(what, probe, seconds=STEP, interval=0.1, ignore=()):
    """Returns probe()'s first true result, asking every interval seconds; an exception of a
    type in ignore counts as not yet. Raises Failure after seconds."""
    found = read_until(probe, bool, seconds, interval, ignore)
    if not found:
        raise Failure("timed out waiting for " + what)
    return found


def require(*tools, modules=(), purpose="this check"):
    """Exits with SKIPPED when a tool (a command on PATH or an absolute path) or a Python
    module (the desk's own, DESK_MODULES, and modules) is missing; where the environment
    variable CI is set, a missing tool fails, since a skip shows green."""
    missing = [t for t in tools if not shutil.which(t)]
    for module in DESK_MODULES + tuple(modules):
        try:
            __import__(module)
        except ImportError:
            missing.append("python3-" + module.lower())
    if missing:
        print("not installed: %s; %s needs them" % (", ".join(missing), purpose),
              file=sys.stderr)
        sys.exit(1 if os.environ.get("CI") else SKIPPED)


def centred(rect, over):
    """Whether rect's centre lies within a pixel of over's."""
    return (abs(2 * rect.x + rect.width - 2 * over.x - over.width) <= 2 and
            abs(2 * rect.y + rect.height - 2 * over.y - over.height) <= 2)


def framed(client, extents):
    """The frame around a client area: the area grown by the window manager's extents,
    (left, right, top, bottom)."""
    left, right, top, bottom = extents
    return Rect(client.x - left, client.y - top, client.width + left + right,
                client.height + top + bottom)


def _descendants():
    """The processes below this one that still run."""
    found = []
    for process in psutil.Process().children(recursive=True):
        # A zombie is gone already; it waits to be reaped.
        with contextlib.suppress(psutil.NoSuchProcess):
            if process.status() != psutil.STATUS_ZOMBIE:
                found.append(process)
    return found


def _reap():
    while True:
        try:
            pid, _ = os.waitpid(-1, os.WNOHANG)
        except ChildProcessError:
            return
        if pid == 0:
            return


def _left():
    """The processes below this one that still run, once the ended ones are reaped."""
    _reap()
    return _descendants()


def end_descendants(grace=5):
    """Ends every process below this one: SIGTERM, then SIGKILL after grace seconds."""
    for sig in (signal.SIGTERM, signal.SIGKILL):
        for process in _descendants():
            with contextlib.suppress(psutil.NoSuchProcess):
                process.send_signal(sig)
        if not read_until(_left, lambda left: not left, grace):
            return


class Desk:
    """An X server of the check's own and what runs on it; a context manager.

    window_manager: openbox manages the screen. accessibility: a session bus of the desk's
    own and the AT-SPI bus on it run. own_home: HOME and the XDG configuration and cache
    folders lie on the desk, empty, for programs that keep settings there. Child processes
    get os.environ, which the desk sets: DISPLAY, DBUS_SESSION_BUS_ADDRESS, and none of
    FOREIGN."""

    def __init__(self, window_manager=False, accessibility=False, own_home=False):
        self.window_manager = window_manager
        self.accessibility = accessibility
        self.own_home = own_home
        self.scratch = None
        self.prefix = None
        self.display = None
        self._atom_names = {}

    def __enter__(self):
        libc = ctypes.CDLL(None, use_errno=True)
        libc.prctl(36, 1, 0, 0, 0)  # PR_SET_CHILD_SUBREAPER
        signal.signal(signal.SIGTERM, lambda *_: sys.exit(143))
        self.scratch = tempfile.mkdtemp(prefix="corvantis-desk-")
        try:
            for name in FOREIGN:
                os.environ.pop(name, None)
            if self.own_home:
                home = os.path.join(self.scratch, "home")
                os.environ.update(HOME=home, XDG_CONFIG_HOME=os.path.join(home, ".config"),
                                  XDG_CACHE_HOME=os.path.join(home, ".cache"))
                os.makedirs(os.environ["XDG_CONFIG_HOME"])
            self._start_xvfb()
            if self.window_manager:
                self.start(["openbox", "--sm-disable"], "openbox")
                wait_for("openbox to manage the screen", lambda: self.prop(
                    self.display.screen().root.id, "_NET_SUPPORTING_WM_CHECK"))
            if self.accessibility:
                os.environ["XDG_RUNTIME_DIR"] = self.scratch
                self._start_session_bus()
                self.start([A11Y_LAUNCHER, "--launch-immediately"], "a11y-launcher")
                wait_for("the accessibility bus", self._a11y_bus_up)
        except BaseException:
            self.__exit__(*sys.exc_info())
            raise
        return self

    def __exit__(self, kind, error, trace):
        if kind is not None and not (kind is SystemExit and error.code in (0, None)):
            self.show_logs()
        if self.display is not None:
            with contextlib.suppress(Xlib.error.ConnectionClosedError, OSError):
                self.display.close()
        end_descendants()
        shutil.rmtree(self.scratch, ignore_errors=True)
        return False

    def _reported(self, args, name, what):
        """Starts args with a pipe's write end in place of {fd}, and returns the line the
        process writes there: what it reports once it is ready."""
        read, write = os.pipe()
        self.start([a.format(fd=write) for a in args], name, pass_fds=(write,))
        os.close(write)
        line = b""
        deadline = time.monotonic() + 30
        while not line.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([read], [], [], 0.5)
            if ready:
                chunk = os.read(read, 256)
                if not chunk:
                    break
                line += chunk
        os.close(read)
        if not line.strip():
            raise Failure(what + " did not start")
        return line.decode().strip()

    def _start_xvfb(self):
        # -displayfd reports the display's number only once the server takes clients.
        # -noreset: an X server resets when its last client leaves, refusing connections
        # meanwhile and dropping the root window's properties (the accessibility bus's
        # address among them). The desk's own connection is one client from here on, but
        # the server does not lean on it: the programs and tools come and go all the time,
        # and a connection that breaks on an X error must not take the screen along.
        number = self._reported(["Xvfb", "-displayfd", "{fd}", "-screen", "0",
                                 "%dx%dx24" % SCREEN, "-nolisten", "tcp", "-noreset"],
                                "xvfb", "Xvfb")
        os.environ["DISPLAY"] = ":" + number
        try:
            self.display = Xlib.display.Display(os.environ["DISPLAY"])
        except Xlib.error.DisplayError as error:
            raise Failure("no connection to Xvfb: %s" % error) from error

    def _start_session_bus(self):
        # dbus-run-session runs the bus while its command runs: here one that reports the
        # bus's address and waits to be ended with the desk.
        os.environ["DBUS_SESSION_BUS_ADDRESS"] = self._reported(
            ["dbus-run-session", "--", "sh", "-c",
             'echo "$DBUS_SESSION_BUS_ADDRESS" >&{fd}; exec sleep infinity'],
            "session-bus", "the session bus")

    def _a11y_bus_up(self):
        # Asked of the session bus itself, so that bus activation starts no second launcher.
        return "boolean true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
             "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner",
             "string:org.a11y.Bus"], capture_output=True, text=True).stdout

    def log(self, name):
        return os.path.join(self.scratch, name + ".log")

    def show_logs(self, lines=40):
        """Prints the end of every log the desk's processes wrote."""
        for entry in sorted(os.listdir(self.scratch or ".")):
            path = os.path.join(self.scratch, entry)
            if entry.endswith(".log") and os.path.getsize(path):
                with open(path, errors="replace") as f:
                    tail = f.readlines()[-lines:]
                print("--- %s\n%s" % (entry, "".join(tail)), file=sys.stderr)

    def start(self, args, name, **options):
        """Starts a process on the desk, its output going to the log <name>.log."""
        with open(self.log(name), "ab") as out:
            return subprocess.Popen(args, stdout=out, stderr=subprocess.STDOUT,
                                    stdin=subprocess.DEVNULL, **options)

    # --- Wine -----------------------------------------------------------------------------

    def wine_prefix(self, name, search_path=None):
        """Boots a fresh, empty Wine prefix, without Mono or Gecko, and makes it the one
        Wine uses; the last one's Wine processes end first. search_path becomes WINEPATH:
        by default none, so that a program finds its DLLs beside itself only."""
        if self.prefix:
            subprocess.run(["wineserver", "-k"], capture_output=True)
            subprocess.run(["wineserver", "-w"], capture_output=True)
        self.prefix = os.path.join(self.scratch, name)
        os.environ.update(WINEPREFIX=self.prefix, WINEDEBUG="-all",
                          WINEDLLOVERRIDES="mscoree,mshtml=")
        if search_path:
            os.environ["WINEPATH"] = search_path
        else:
            os.environ.pop("WINEPATH", None)
        booted = subprocess.run(["wineboot", "-i"], capture_output=True, timeout=300)
        if booted.returncode != 0:
            raise Failure("the Wine prefix %s did not boot" % name)
        return self.prefix

    def unpack(self, archive, name, program):
        """Unpacks the zip archive into the desk's folder name; returns the paths of the
        files called program in it."""
        folder = os.path.join(self.scratch, name)
        with zipfile.ZipFile(archive) as unzipping:
            unzipping.extractall(folder)
        return [os.path.join(d, f) for d, _, fs in os.walk(folder) for f in fs if f == program]

    # --- the X tools ----------------------------------------------------------------------

    def x(self, *args, check=True, timeout=STEP):
        """Runs an X tool (xdotool, xclip) and returns its output, in the C.UTF-8 locale
        whatever the caller's."""
        done = subprocess.run([str(a) for a in args], env=dict(os.environ, LC_ALL="C.UTF-8"),
                              capture_output=True, text=True, errors="replace",
                              timeout=timeout)
        if check and done.returncode != 0:
            raise Failure("%s failed (%d): %s" % (" ".join(map(str, args)),
                                                  done.returncode, done.stderr.strip()))
        return done.stdout

    def xdotool(self, *args):
        self.x("xdotool", *args)

    # --- windows, read on the desk's X connection -----------------------------------------
    # A window is its X id. A window that goes while it is read reads as unset (or, for its
    # client area, fails the step).

    def _xwindow(self, window):
        return self.display.create_resource_object("window", window)

    def _atom_name(self, atom):
        if atom not in self._atom_names:
            self._atom_names[atom] = self.display.get_atom_name(atom)
        return self._atom_names[atom]

    def prop(self, window, name):
        """The value of the window's property name: the text of a string (UTF8_STRING read
        as UTF-8, STRING as Latin-1), the names of atoms, else the list of numbers (window
        ids among them); None when unset."""
        try:
            found = self._xwindow(window).get_full_property(
                self.display.get_atom(name), Xlib.X.AnyPropertyType, 1024)
        except Xlib.error.XError:
            return None
        if found is None:
            return None
        kind = self._atom_name(found.property_type)
        if found.format == 8:
            return bytes(found.value).decode("utf-8" if kind == "UTF8_STRING" else "latin-1",
                                             errors="replace")
        if kind == "ATOM":
            return [self._atom_name(atom) for atom in found.value]
        return list(found.value)

    def windows(self, title):
        """The viewable windows titled title, at any depth below the root. The title is read
        from _NET_WM_NAME, which Qt and Wine write in UTF-8; WM_NAME goes through the
        program's locale and garbles Chinese in the C locale."""
        found = []
        pending = [self.display.screen().root]
        while pending:
            window = pending.pop()
            try:
                pending.extend(reversed(window.query_tree().children))
                if (self.prop(window.id, "_NET_WM_NAME") == title and
                        window.get_attributes().map_state == Xlib.X.IsViewable):
                    found.append(window.id)
            except Xlib.error.XError:
                continue
        return found

    def window(self, title, seconds=30):
        """The first viewable window titled title, waited for."""
        return wait_for("a window titled " + title, lambda: self.windows(title), seconds)[0]

    def client(self, window):
        """The window's client area, on the screen."""
        xwindow = self._xwindow(window)
        try:
            size = xwindow.get_geometry()
            at = self.display.screen().root.translate_coords(xwindow, 0, 0)
        except Xlib.error.XError as error:
            raise Failure("the window %#x could not be read: %s" % (window, error)) from error
        return Rect(at.x, at.y, size.width, size.height)

    def viewable(self, window):
        try:
            return self._xwindow(window).get_attributes().map_state == Xlib.X.IsViewable
        except Xlib.error.XError:
            return False

    def extents(self, window):
        """(left, right, top, bottom) of the frame the window manager put around the window;
        None until it has announced them."""
        value = self.prop(window, "_NET_FRAME_EXTENTS")
        return tuple(value) if value else None

    def size_hints(self, window):
        """(min width, min height, max width, max height) from WM_NORMAL_HINTS; None for a
        field the window leaves out."""
        try:
            hints = self._xwindow(window).get_wm_normal_hints()
        except Xlib.error.XError:
            hints = None
        if hints is None:
            return (None,) * 4
        minimum = maximum = (None, None)
        if hints.flags & Xlib.Xutil.PMinSize:
            minimum = (hints.min_width, hints.min_height)
        if hints.flags & Xlib.Xutil.PMaxSize:
            maximum = (hints.max_width, hints.max_height)
        return minimum + maximum

    # --- input and the screen -------------------------------------------------------------

    def click(self, point):
        self.xdotool("mousemove", point[0], point[1], "sleep", "0.2", "click", "1")

    def drag(self, source, target, steps=10):
        """A real drag in small steps, as a hand moves."""
        args = ["mousemove", source[0], source[1], "sleep", "0.2", "mousedown", "1"]
        for step in range(1, steps + 1):
            args += ["sleep", "0.05", "mousemove",
                     source[0] + (target[0] - source[0]) * step // steps,
                     source[1] + (target[1] - source[1]) * step // steps]
        self.xdotool(*(args + ["sleep", "0.2", "mouseup", "1"]))

    def screenshot(self):
        """The whole screen, as an RGB image."""
        return PIL.ImageGrab.grab(xdisplay=os.environ["DISPLAY"]).convert("RGB")


class Checks:
    """Findings of a check that goes on after one fails: each printed as PASS or FAIL."""

    def __init__(self):
        self.failed = []

    def __call__(self, condition, message):
        print(("PASS " if condition else "FAIL ") + message, flush=True)
        if not condition:
            self.failed.append(message)
        return condition

    def status(self):
        print("%d check(s) failed" % len(self.failed) if self.failed else "all checks passed")
        return 1 if self.failed else 0


def run_check(main, count):
    """Runs main with the script's first count arguments as the script's body, exiting with
    its status; a Failure, or a tool that could not run, prints FAIL and exits 1."""
    if len(sys.argv) - 1 < count:
        print(sys.modules["__main__"].__doc__, file=sys.stderr)
        sys.exit(2)
    try:
        sys.exit(main(*sys.argv[1:1 + count]))
    except (Failure, OSError, subprocess.SubprocessError) as failure:
        print("FAIL %s" % failure, file=sys.stderr)
        sys.exit(1)


def main(argv):
    """harness.py [--wine-prefix <name>] -- <command>...: the command on a desk of its own,
    with the caller's environment (WINEPATH and the QT_ variables included), DISPLAY and,
    with --wine-prefix, WINEPREFIX set."""
    prefix = None
    if argv[:1] == ["--wine-prefix"]:
        prefix, argv = argv[1], argv[2:]
    if argv[:1] == ["--"]:
        argv = argv[1:]
    if not argv:
        print(main.__doc__, file=sys.stderr)
        return 2
    require("Xvfb", purpose=argv[0])
    caller = dict(os.environ)
    with Desk() as desk:
        if prefix:
            started = time.monotonic()
            desk.wine_prefix(prefix, search_path=caller.get("WINEPATH"))
            print("Wine prefix booted in %.0f s" % (time.monotonic() - started), flush=True)
        env = dict(caller, DISPLAY=os.environ["DISPLAY"])
        if prefix:
            env.update((k, os.environ[k]) for k in ("WINEPREFIX", "WINEDEBUG",
                                                    "WINEDLLOVERRIDES"))
        return subprocess.run(argv, env=env).returncode


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
