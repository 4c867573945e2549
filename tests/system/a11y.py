"""Reading the program through AT-SPI, for the checks that drive it as assistive tools do.

Import it only once the desk's accessibility bus runs: pyatspi finds the bus as it loads.
"""
import pyatspi
from gi.repository import Atspi, GLib

import harness
import layout


def pump():
    """Delivers the events that have arrived to the listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, seconds=harness.STEP):
    """harness.wait_for, delivering events meanwhile; an object that goes away between two
    calls counts as not yet."""
    def pumped():
        pump()
        return probe()
    return harness.wait_for(what, pumped, seconds, ignore=(GLib.Error,))


def application(name=layout.MAIN.title):
    """The running program on the accessibility bus, every property read afresh: the checks
    are about what the program says now."""
    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("the application %s on the accessibility bus" % name, lambda: next(
        (a for a in desktop if a is not None and a.name == name), None), 30)
    app.set_cache_mask(Atspi.Cache.NONE)
    return app


def descendants(root, role, name=None):
    return pyatspi.findAllDescendants(
        root, lambda o: o is not None and o.getRole() == role
        and (name is None or o.name == name))


def only(items, what):
    if len(items) != 1:
        raise harness.Failure("%d objects for %s" % (len(items), what))
    return items[0]


def main_window(app):
    return only([w for w in app if w is not None and w.name == layout.MAIN.title],
                "the main window")


def scores(window):
    """The six score labels' numbers, in the order of layout.VALUES: each label reads
    "<value> <score>"."""
    read = {}
    for label in descendants(window, pyatspi.ROLE_LABEL):
        words = label.name.split(" ")
        read[words[0]] = words[-1]
    return tuple(read.get(value) for value in layout.VALUES)


def board(window):
    """The statement on each slot's card, found by the cards' places."""
    found = {}
    for card in descendants(window, pyatspi.ROLE_LIST_ITEM):
        if not card.getState().contains(pyatspi.STATE_SELECTABLE):
            continue
        extents = card.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        for slot in range(layout.SLOTS):
            if (extents.x, extents.y) == layout.card_origin(slot):
                found[slot] = card.name
    return [found.get(slot) for slot in range(layout.SLOTS)]
