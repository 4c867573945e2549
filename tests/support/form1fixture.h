#pragma once
// Form1 as the program shows it, with helpers that name its controls and drag its cards
// through the window.

#include "form1.h"
#include "forminstance.h"
#include "imagebox.h"
#include "label.h"

#include <QAbstractButton>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <memory>

struct Form1Fixture
{
    std::unique_ptr<corvantis::runtime::FormInstance> instance;
    corvantis::Form1 *form = nullptr;

    // Shows Form1 as the program does; true once it is the active window. From then on,
    // dragLog holds the drag events the cards raise.
    bool open();
    // Closes Form1 and every window opened from it.
    void close();

    corvantis::runtime::ImageBox *card(int slot) const;
    // The card's rectangle in Form1's coordinates.
    QRect cardRect(int slot) const;
    corvantis::runtime::ImageBox *image2() const;
    QAbstractButton *button(const char *name) const;
    corvantis::runtime::Label *label(const QString &name) const;
    // A visible top-level window by object name (e.g. "frmAbout"), or nullptr.
    static QWidget *window(const char *name);

    static QString cardPath(int item);

    // A drop place in Form1's coordinates: a slot number, "background", "label",
    // "button" or "outside".
    QPoint place(const QString &where) const;

    // "a>b" drags the card of slot a onto place b; "a>b:c,d" passes over places c and d.
    // The gesture goes to Form1's window, as the window system sends it to the window
    // that took the press, whatever other windows cover the points on the way.
    void drag(const QString &move) const;

    void click(const char *name) const;
    // A click of button on the card in slot, through the window; with doubled, a
    // double-click (two clicks, the second reported as a double-click).
    void clickCard(int slot, Qt::MouseButton button = Qt::LeftButton, bool doubled = false) const;

    // The press action of the card in slot, as an assistive tool invokes it.
    void pressAction(int slot) const;

    // Form1 as the screen shows it now (Shown).
    QImage shown(const QRect &area = QRect()) const;
    // OutlineRing of the card in slot in shot (a shot of the whole window), against the
    // card's own picture.
    QString ringOf(const QImage &shot, int slot, int step = 1) const;

    // The drag events of the cards since open(), as "over 3 enter from 3", "drop 14 from 0"
    // and "ended 0 dropped" (the card indices; the states enter, leave and over).
    QStringList dragLog;
};
