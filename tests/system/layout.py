"""Where things stand in the program's windows, and the known case, for the checks that look
at the program from outside: each stated here once.

Points and rectangles are in pixels of a window's client area (at 96 dpi), x then y.
"""
from collections import namedtuple

# A window: a short name, its title, its client size, the button of the main window that
# opens it (None for the main window), and the frame it stands centred over: the screen's or
# the main window's.
Window = namedtuple("Window", "short title client button over")

# The buttons on the main window's right, by their centres.
COUNT_BUTTON = (902, 444)    # 计算职业倾向分值
MEANING_BUTTON = (902, 484)  # 含义
NOTICE_BUTTON = (902, 524)   # 说明
ABOUT_BUTTON = (902, 564)    # 关于

MAIN = Window("main", "Corvantis", (987, 599), None, "screen")
WINDOWS = (
    MAIN,
    Window("meaning", "含义", (600, 626), MEANING_BUTTON, "main"),
    Window("notice", "说明", (500, 426), NOTICE_BUTTON, "main"),
    Window("about", "关于 Corvantis", (576, 265), ABOUT_BUTTON, "main"),
)
# The advice box is titled as the main window is.
ADVICE_TITLE = MAIN.title

CARD = (128, 102)
SLOTS = 20


def card_origin(slot):
    """The top-left corner of the card in slot (column slot / 4, row slot % 4)."""
    return (24 + 160 * (slot // 4), 128 + 112 * (slot % 4))


def card_centre(slot):
    """The centre of the card in slot."""
    x, y = card_origin(slot)
    return (x + CARD[0] // 2, y + CARD[1] // 2)


def score_cell(row):
    """(x, y, width, height) of the cell that shows the score of row 1 .. 6."""
    return (923, 126 + 37 * row, 47, 35)


# A point of the main window that only its painted background has, the banner's brown, and
# how far off each channel may be.
BANNER_POINT = (500, 20)
BANNER_COLOUR = (0xA2, 0x4E, 0x12)
BANNER_TOLERANCE = 40

# The About window's web link (Label2), a point inside its text, and where it leads.
WEB_LINK = (136 + 30, 96 + 10)
MAKER_URL = "http://www.corvantis.example.com"

# The known case: the card of slot 0 onto the card of slot 14 from the starting board (slot k
# holds item k), then 计算职业倾向分值. The board then scores 18 12 24 24 16 16 and the advice
# is that of 他人认同.
DRAG = (0, 14)
ITEM_0 = "我在工作中能够施展自己的才能"
ITEM_14 = "我能为他人提供帮助"
HEADING_0 = "最重要"   # the column of slot 0
HEADING_14 = "不重要"  # the column of slot 14
VALUES = ("成就感", "独立性", "他人认同", "人际关系", "帮助支持", "工作环境")
SCORES = (18, 12, 24, 24, 16, 16)
ADVICE = ("他人认同是您得分最高的一项工作价值观，建议您从事具有较好的晋升可能的工作，"
          "那些有声望的工作或者有望领导他人的工作。")
COUNT = "计算职业倾向分值"
OK = "确定"
# What the main window announces of the choice of slot 0 and of the exchange.
CHOSEN = "已选择：%s（%s）" % (ITEM_0, HEADING_0)
EXCHANGED = "已交换：%s（%s）与%s（%s）" % (ITEM_0, HEADING_14, ITEM_14, HEADING_0)


def start_board():
    return list(range(SLOTS))


def known_board():
    """The items by slot after the known case's exchange."""
    board = start_board()
    board[DRAG[0]], board[DRAG[1]] = board[DRAG[1]], board[DRAG[0]]
    return board


# The keyboard route. The buttons in tab order, then the cards as one stop, a list named with
# what it holds and how the keys sort it.
BUTTONS = (COUNT, "职业倾向分值的含义", "说明", "关于")
BOARD = "工作因素卡片，方向键移动，空格键选择和交换"
HEADINGS = ("最重要", "重要", "一般", "不重要", "最不重要")
# From slot 0 to slot 14 (column 3, row 2): each key and the slot it reaches.
KEY_PATH = (("Right", 4), ("Right", 8), ("Right", 12), ("Down", 13), ("Down", 14))
# The focus ring around the focused card, outside it: the colour of each pixel from the card
# outwards.
FOCUS_RING = ((255, 255, 255),) * 2 + ((0, 0, 0),) * 2 + ((255, 255, 255),) * 2
