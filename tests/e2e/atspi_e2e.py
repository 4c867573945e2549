#!/usr/bin/python3
"""The known case through AT-SPI alone, as a screen reader or voice control would do it.

Finds the running Corvantis on the accessibility bus, chooses the card of slot 0 and
then the card of slot 14 through their press action, presses CmdCount through its
action, reads the six score labels and the advice box, and closes the box through its
OK button's action. No pointer or key event is sent. Every wait is bounded; any failure
exits non-zero with the reason.
"""
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

STEP_SECONDS = 15

# The known case: the cards of items 0 and 14 exchange slots 0 and 14, and the board
# then scores 18 12 24 24 16 16, with the advice of 他人认同.
ITEM_0 = "我在工作中能够施展自己的才能"
ITEM_14 = "我能为他人提供帮助"
HEADING_0 = "最重要"  # the column of slot 0
HEADING_3 = "不重要"  # the column of slot 14
VALUES = ["成就感", "独立性", "他人认同", "人际关系", "帮助支持", "工作环境"]
SCORES = ["18", "12", "24", "24", "16", "16"]
ADVICE = ("他人认同是您得分最高的一项工作价值观，建议您从事具有较好的晋升可能的工作，"
          "那些有声望的工作或者有望领导他人的工作。")
CARD_ACTION_DESCRIPTION = "选择这张卡片，再选择另一张卡片与之交换"
# What the window announces of the choice and the exchange.
CHOSEN = "已选择：%s（%s）" % (ITEM_0, HEADING_0)
EXCHANGED = "已交换：%s（%s）与%s（%s）" % (ITEM_0, HEADING_3, ITEM_14, HEADING_0)
COUNT = "计算职业倾向分值"
OK = "确定"


class Failure(Exception):
    pass


def pump():
    """Delivers the events that have arrived to the listeners."""
    context = GLib.MainContext.default()
    while context.pending():
        context.iteration(False)


def wait_for(what, probe, seconds=STEP_SECONDS):
    """Returns probe()'s first true result; fails after seconds."""
    deadline = time.monotonic() + seconds
    while True:
        pump()
        try:
            found = probe()
        except GLib.Error:
            found = None  # an object went away between two calls
        if found:
            return found
        if time.monotonic() > deadline:
            raise Failure("timed out waiting for " + what)
        time.sleep(0.1)


def descendants(root, role, name=None):
    return pyatspi.findAllDescendants(
        root, lambda o: o is not None and o.getRole() == role
        and (name is None or o.name == name))


def only(items, what):
    if len(items) != 1:
        raise Failure("%d objects for %s" % (len(items), what))
    return items[0]


def press(obj, what):
    """Invokes the object's press action, as assistive tools do."""
    action = obj.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    if "Press" not in names:
        raise Failure("%s offers no press action, only %s" % (what, names))
    if not action.doAction(names.index("Press")):
        raise Failure("the press action of %s failed" % what)


def selected(obj):
    return obj.getState().contains(pyatspi.STATE_SELECTED)


def main():
    heard = []
    notified = []  # the notifications shown, as screen readers speak them

    def listen(event):
        heard.append((event.type, event.source.name if event.source else None,
                      event.detail1))
        if (event.type == "object:state-changed:showing" and event.detail1
                and event.source and event.source.getRole() == pyatspi.ROLE_NOTIFICATION):
            notified.append(event.source.name)

    desktop = pyatspi.Registry.getDesktop(0)
    app = wait_for("the application Corvantis on the accessibility bus", lambda: next(
        (a for a in desktop if a is not None and a.name == "Corvantis"), None), 30)
    # Read every property afresh: the test is about what the program says now.
    app.set_cache_mask(Atspi.Cache.NONE)
    # Only now: Qt asks the registry which events have listeners as its bridge starts, and
    # subscribes to later registrations only after that, so a listener registered in
    # between would go unheard. Once the program is on the bus it hears every one, and
    # the calls below reach it after the registry's notice of them.
    pyatspi.Registry.registerEventListener(
        listen, "object:state-changed:selected", "object:property-change:accessible-name",
        "object:state-changed:showing")
    window = only([w for w in app if w is not None and w.name == "Corvantis"],
                  "the main window")
    if window.getRole() != pyatspi.ROLE_FRAME:
        raise Failure("the main window is a %s, not a frame" % window.getRoleName())

    card_a = wait_for("the card " + ITEM_0, lambda: only(
        descendants(window, pyatspi.ROLE_IMAGE, ITEM_0), ITEM_0))
    card_b = only(descendants(window, pyatspi.ROLE_IMAGE, ITEM_14), ITEM_14)
    for card, heading in ((card_a, HEADING_0), (card_b, HEADING_3)):
        if card.description != heading:
            raise Failure("%s stands in %r, not %r" % (card.name, card.description, heading))
        action = card.queryAction()
        if action.nActions != 1 or action.getDescription(0) != CARD_ACTION_DESCRIPTION:
            raise Failure("%s offers %d actions, the first described as %r" % (
                card.name, action.nActions, action.getDescription(0)))
        if not card.getState().contains(pyatspi.STATE_SELECTABLE):
            raise Failure(card.name + " is not selectable")

    press(card_a, "the card of slot 0")
    wait_for("the card of slot 0 to be selected", lambda: selected(card_a))
    wait_for("the event that it was selected",
             lambda: ("object:state-changed:selected", ITEM_0, 1) in heard)
    if not card_a.description.startswith("已选择，"):
        raise Failure("the chosen card is described as %r" % card_a.description)
    wait_for("the notification of the choice", lambda: notified == [CHOSEN])
    press(card_b, "the card of slot 14")
    wait_for("the two cards to exchange", lambda: card_a.name == ITEM_14
             and card_b.name == ITEM_0)
    if selected(card_a) or selected(card_b):
        raise Failure("a card is still selected after the exchange")
    if (card_a.description, card_b.description) != (HEADING_0, HEADING_3):
        raise Failure("the cards left their columns")
    wait_for("the notification of the exchange", lambda: notified == [CHOSEN, EXCHANGED])
    wait_for("the name-change events of both cards", lambda: all(
        ("object:property-change:accessible-name", name, 0) in heard
        for name in (ITEM_14, ITEM_0)))

    count = only(descendants(window, pyatspi.ROLE_PUSH_BUTTON, COUNT), COUNT)
    press(count, COUNT)
    alert = wait_for("the advice box", lambda: next(
        (w for w in app if w is not None and w.getRole() == pyatspi.ROLE_ALERT), None))
    if alert.name != "Corvantis":
        raise Failure("the advice box is titled %r" % alert.name)
    wait_for("the advice text in the box",
             lambda: descendants(alert, pyatspi.ROLE_LABEL, ADVICE))

    labels = descendants(window, pyatspi.ROLE_LABEL)
    read = {label.name.split(" ")[0]: label.name.split(" ")[-1] for label in labels}
    scores = [read.get(value) for value in VALUES]
    if scores != SCORES:
        raise Failure("the score labels read %s" % scores)

    press(only(descendants(alert, pyatspi.ROLE_PUSH_BUTTON, OK), OK), "the OK button")
    wait_for("the advice box to close", lambda: not any(
        w is not None and w.getRole() == pyatspi.ROLE_ALERT for w in app))
    print("scores %s, advice of %s, events heard: %d" % (" ".join(scores), VALUES[2],
                                                        len(heard)))


if __name__ == "__main__":
    try:
        main()
    except Failure as failure:
        print("FAIL: %s" % failure, file=sys.stderr)
        sys.exit(1)
