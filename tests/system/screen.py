"""What the main window shows on the screen, read from screenshots: the cards against their
pictures, the ink in the score cells, the focus ring; and the known case played with a real
pointer and with the keyboard alone."""
import os

import PIL.Image
import PIL.ImageChops

import layout
from harness import Failure, read_until, wait_for


def load_card(path, size):
    """A card picture, its transparent palette entry as alpha 0."""
    card = PIL.Image.open(path).convert("RGBA")
    if card.size != tuple(size):
        raise Failure("%s is %dx%d, not %dx%d" % ((path,) + card.size + tuple(size)))
    return card


def mismatch(shot, at, picture):
    """The opaque pixels of picture that differ from the screenshot at at; 0 when it shows
    there exactly."""
    region = shot.crop((at[0], at[1], at[0] + picture.width, at[1] + picture.height))
    channels = PIL.ImageChops.difference(region, picture.convert("RGB")).split()
    changed = PIL.ImageChops.lighter(PIL.ImageChops.lighter(channels[0], channels[1]),
                                     channels[2]).point(lambda v: 255 if v else 0)
    opaque = picture.getchannel("A").point(lambda a: 255 if a == 255 else 0)
    return PIL.ImageChops.multiply(changed, opaque).histogram()[255]


def dark_points(shot, rect, below=40):
    """The points of rect whose grey is under below: the ink of text."""
    grey = shot.crop((rect[0], rect[1], rect[0] + rect[2], rect[1] + rect[3])).convert("L")
    width = grey.width
    return {(i % width + rect[0], i // width + rect[1])
            for i, v in enumerate(grey.getdata()) if v < below}


def glyphs(points, count):
    """The ink points split into count glyphs, left to right, each as the set of its points'
    offsets from its own top-left corner; fewer when there is less ink."""
    columns = sorted({x for x, _ in points})
    runs, current = [], []
    for x in columns:
        if current and x != current[-1] + 1:
            runs.append(current)
            current = []
        current.append(x)
    if current:
        runs.append(current)
    # A thin serif or a light stroke can leave a gap inside one glyph: join the closest
    # neighbours until count remain.
    while len(runs) > count:
        gaps = [runs[i + 1][0] - runs[i][-1] for i in range(len(runs) - 1)]
        i = gaps.index(min(gaps))
        runs[i:i + 2] = [runs[i] + list(range(runs[i][-1] + 1, runs[i + 1][0])) + runs[i + 1]]
    found = []
    for run in runs:
        ink = [(x, y) for x, y in points if run[0] <= x <= run[-1]]
        top = min(y for _, y in ink)
        found.append(frozenset((x - run[0], y - top) for x, y in ink))
    return found


def load_cards(folder, pattern):
    """The twenty cards, item k's from folder/(pattern % k)."""
    return [load_card(os.path.join(folder, pattern % k), layout.CARD)
            for k in range(layout.SLOTS)]


def board_mismatch(shot, origin, board, cards):
    """For each slot, the pixels of the card of item board[slot] that the screenshot does not
    show there, with the main window's client area at origin."""
    return [mismatch(shot, (origin[0] + layout.card_origin(slot)[0],
                            origin[1] + layout.card_origin(slot)[1]), cards[item])
            for slot, item in enumerate(board)]


def score_ink(shot, origin, row):
    """The ink in the score cell of row 1 .. 6."""
    x, y, width, height = layout.score_cell(row)
    return dark_points(shot, (origin[0] + x, origin[1] + y, width, height))


def check_scores(shot, origin, check):
    """The six cells show two digits each, drawn exactly alike where the known case's scores
    are equal (24 24, 16 16) and differently where they differ; check(condition, message)
    records each finding. The window tests read the numbers through Qt; this reads what
    reaches the screen."""
    cells = [glyphs(score_ink(shot, origin, row), 2) for row in range(1, 7)]
    check(all(len(c) == 2 for c in cells),
          "every score cell shows two digits (%s)" % [len(c) for c in cells])
    scores = layout.SCORES
    wrong = ["%d/%d" % (scores[i], scores[j]) for i in range(6) for j in range(i + 1, 6)
             if (cells[i] == cells[j]) != (scores[i] == scores[j])]
    check(not wrong, "equal scores look alike and different ones differ, as in %s "
          "(mismatches: %s)" % (" ".join(map(str, scores)), ", ".join(wrong) or "none"))


def showing(desk, origin, board, cards, seconds):
    """The first screenshot within seconds in which slot 0 shows the card of board[0], with
    the main window's client area at origin; else the last one taken."""
    return read_until(desk.screenshot,
                      lambda shot: board_mismatch(shot, origin, board[:1], cards)[0] == 0,
                      seconds, interval=0.25)


def play_known_case(desk, origin, cards, check):
    """The known case by pointer, on the main window whose client area is at origin: a real
    drag of slot 0 onto slot 14, then 计算职业倾向分值. Checks the board and the scores that
    reach the screen; returns once the advice box has opened."""
    source = layout.card_centre(layout.DRAG[0])
    target = layout.card_origin(layout.DRAG[1])
    desk.drag((origin[0] + source[0], origin[1] + source[1]),
              (origin[0] + target[0] + 40, origin[1] + target[1] + 30))
    swapped = layout.known_board()
    found = board_mismatch(showing(desk, origin, swapped, cards, 15), origin, swapped, cards)
    check(found == [0] * layout.SLOTS, "the drag exchanged exactly slots %d and %d "
          "(differing pixels per slot: %s)" % (layout.DRAG + (found,)))

    desk.click((origin[0] + layout.COUNT_BUTTON[0], origin[1] + layout.COUNT_BUTTON[1]))
    check_advice(desk, origin, check)


def ring_sides(shot, origin, slot):
    """The pixels across the middle of each side of the card in slot, from the card
    outwards, as far as the focus ring reaches: four tuples of colours."""
    x, y = layout.card_origin(slot)
    x, y = origin[0] + x, origin[1] + y
    width, height = layout.CARD
    reach = range(1, len(layout.FOCUS_RING) + 1)
    middle = (x + width // 2, y + height // 2)
    return [tuple(shot.getpixel(p) for p in side) for side in (
        [(middle[0], y - d) for d in reach], [(middle[0], y + height - 1 + d) for d in reach],
        [(x - d, middle[1]) for d in reach], [(x + width - 1 + d, middle[1]) for d in reach])]


def ringed(shot, origin, slot):
    """Whether the focus ring stands around the card in slot."""
    return all(side == layout.FOCUS_RING for side in ring_sides(shot, origin, slot))


def play_known_case_by_keys(desk, window, origin, cards, check):
    """The known case with the keyboard alone, on the main window whose client area is at
    origin and which has the keyboard focus on 计算职业倾向分值: Tab through the buttons to
    the cards, Space on slot 0, the arrows to slot 14, Enter, then Tab back to
    计算职业倾向分值 and Space. Checks where the focus ring stands on the way, that the cards
    show the exchanged board pixel for pixel once the focus has left them and that the ring
    has gone, and the scores; returns once the advice box has opened."""
    start = desk.screenshot()
    source, target = layout.DRAG
    # A window manager would give the window the focus; with none, it is given here.
    desk.x("xdotool", "windowfocus", window, check=False)
    desk.xdotool("key", "--delay", "100", *["Tab"] * len(layout.BUTTONS))
    shot = read_until(desk.screenshot, lambda shot: ringed(shot, origin, source), 15,
                      interval=0.25)
    check(ringed(shot, origin, source), "Tab through the buttons reaches the card of slot %d, "
          "which the focus ring surrounds" % source)
    desk.xdotool("key", "--delay", "100", "space", *[key for key, _ in layout.KEY_PATH])
    shot = read_until(desk.screenshot, lambda shot: ringed(shot, origin, target), 15,
                      interval=0.25)
    check(ringed(shot, origin, target) and not ringed(shot, origin, source),
          "Space and the arrows move the focus ring to the card of slot %d" % target)
    desk.xdotool("key", "--delay", "100", "Return", "Tab")
    swapped = layout.known_board()
    shot = read_until(desk.screenshot, lambda shot: not ringed(shot, origin, target) and
                      board_mismatch(shot, origin, swapped, cards) == [0] * layout.SLOTS, 15,
                      interval=0.25)
    found = board_mismatch(shot, origin, swapped, cards)
    check(found == [0] * layout.SLOTS, "Enter exchanged exactly slots %d and %d, read once the "
          "focus has left the cards (differing pixels per slot: %s)" % (source, target, found))
    check(ring_sides(shot, origin, target) == ring_sides(start, origin, target),
          "with the focus off the cards, no ring is left around them")
    desk.xdotool("key", "space")
    check_advice(desk, origin, check)


def check_advice(desk, origin, check):
    """Once 计算职业倾向分值 has been pressed: the advice box opens, and the six score cells
    show the known case's scores."""
    wait_for("the advice box", lambda: len(desk.windows(layout.ADVICE_TITLE)) == 2)
    # On a busy machine the main window may paint its score cells after the box shows:
    # judge the first screenshot in which all six hold ink.
    shot = read_until(desk.screenshot, lambda shot: all(
        len(score_ink(shot, origin, row)) > 10 for row in range(1, 7)), 10, interval=0.25)
    ink = [len(score_ink(shot, origin, row)) for row in range(1, 7)]
    check(all(n > 10 for n in ink), "every score cell holds ink (%s)" % ink)
    check_scores(shot, origin, check)
