#!/usr/bin/python3
"""The known case through the accessibility interface alone, as a screen reader or voice
control does it: the built program on a desk with its own session and accessibility buses.

Chooses the card of slot 0 and then the card of slot 14 through their press action, hears
the notifications of the choice and the exchange, presses 计算职业倾向分值 through its
action, reads the six score labels and the advice box, and closes the box through its OK
button's action. No pointer or key event is sent.

usage: atspi_e2e.py <corvantis>
"""
import os

import harness
import layout
from harness import Failure

CARD_ACTION_DESCRIPTION = "选择这张卡片，再选择另一张卡片与之交换"


def drive():
    import pyatspi
    import a11y
    from a11y import descendants, only, wait_for

    heard = []
    notified = []  # the notifications shown, as screen readers speak them

    def listen(event):
        heard.append((event.type, event.source.name if event.source else None,
                      event.detail1))
        if (event.type == "object:state-changed:showing" and event.detail1
                and event.source and event.source.getRole() == pyatspi.ROLE_NOTIFICATION):
            notified.append(event.source.name)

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

    app = a11y.application()
    # Only now: Qt asks the registry which events have listeners as its bridge starts, and
    # subscribes to later registrations only after that, so a listener registered in
    # between would go unheard. Once the program is on the bus it hears every one, and
    # the calls below reach it after the registry's notice of them.
    pyatspi.Registry.registerEventListener(
        listen, "object:state-changed:selected", "object:property-change:accessible-name",
        "object:state-changed:showing")
    window = a11y.main_window(app)
    if window.getRole() != pyatspi.ROLE_FRAME:
        raise Failure("the main window is a %s, not a frame" % window.getRoleName())

    item_a, item_b = layout.ITEM_0, layout.ITEM_14
    card_a = wait_for("the card " + item_a, lambda: only(
        descendants(window, pyatspi.ROLE_LIST_ITEM, item_a), item_a))
    card_b = only(descendants(window, pyatspi.ROLE_LIST_ITEM, item_b), item_b)
    for card, heading in ((card_a, layout.HEADING_0), (card_b, layout.HEADING_14)):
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
             lambda: ("object:state-changed:selected", item_a, 1) in heard)
    if not card_a.description.startswith("已选择，"):
        raise Failure("the chosen card is described as %r" % card_a.description)
    wait_for("the notification of the choice", lambda: notified == [layout.CHOSEN])
    press(card_b, "the card of slot 14")
    wait_for("the two cards to exchange", lambda: card_a.name == item_b
             and card_b.name == item_a)
    if selected(card_a) or selected(card_b):
        raise Failure("a card is still selected after the exchange")
    if (card_a.description, card_b.description) != (layout.HEADING_0, layout.HEADING_14):
        raise Failure("the cards left their columns")
    wait_for("the notification of the exchange",
             lambda: notified == [layout.CHOSEN, layout.EXCHANGED])
    wait_for("the name-change events of both cards", lambda: all(
        ("object:property-change:accessible-name", name, 0) in heard
        for name in (item_b, item_a)))

    count = only(descendants(window, pyatspi.ROLE_PUSH_BUTTON, layout.COUNT), layout.COUNT)
    press(count, layout.COUNT)
    alert = wait_for("the advice box", lambda: next(
        (w for w in app if w is not None and w.getRole() == pyatspi.ROLE_ALERT), None))
    if alert.name != layout.ADVICE_TITLE:
        raise Failure("the advice box is titled %r" % alert.name)
    wait_for("the advice text in the box",
             lambda: descendants(alert, pyatspi.ROLE_LABEL, layout.ADVICE))

    scores = a11y.scores(window)
    if scores != tuple(map(str, layout.SCORES)):
        raise Failure("the score labels read %s" % (scores,))

    press(only(descendants(alert, pyatspi.ROLE_PUSH_BUTTON, layout.OK), layout.OK),
          "the OK button")
    wait_for("the advice box to close", lambda: not any(
        w is not None and w.getRole() == pyatspi.ROLE_ALERT for w in app))
    print("scores %s, advice of %s, events heard: %d" % (" ".join(scores), layout.VALUES[2],
                                                        len(heard)))


def main(program):
    harness.require("Xvfb", "dbus-run-session", "dbus-send", harness.A11Y_LAUNCHER,
                    modules=("pyatspi",), purpose="the AT-SPI check")
    os.environ["LC_ALL"] = "C.UTF-8"
    with harness.Desk(accessibility=True) as desk:
        desk.start([program], "corvantis",
                   env=dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1"))
        drive()
    print("PASS: the known case through AT-SPI alone")
    return 0


if __name__ == "__main__":
    harness.run_check(main, 1)
