#include "commandbutton.h"

#include <QKeyEvent>
#include <QPainter>

namespace corvantis::runtime {

namespace {

// A dotted frame along the inside of r: dot x dot squares with gaps of the same size.
void DrawDottedFrame(QPainter &p, const QRect &r, int dot, const QColor &colour)
{
    for (int x = r.left(); x + dot <= r.right() + 1; x += 2 * dot) {
        p.fillRect(QRect(x, r.top(), dot, dot), colour);
        p.fillRect(QRect(x, r.bottom() - dot + 1, dot, dot), colour);
    }
    for (int y = r.top() + 2 * dot; y + dot <= r.bottom() - dot + 1; y += 2 * dot) {
        p.fillRect(QRect(r.left(), y, dot, dot), colour);
        p.fillRect(QRect(r.right() - dot + 1, y, dot, dot), colour);
    }
}

} // namespace

CommandButton::CommandButton(const ButtonLayout &layout, QWidget *parent)
    : QAbstractButton(parent), face_(ColorFromCode(layout.backColor)), tabIndex_(layout.tabIndex)
{
    setObjectName(QString::fromUtf8(layout.name));
    setGeometry(layout.rect.toPixels());
    setText(QString::fromUtf8(layout.caption));
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QAbstractButton::clicked, this, &CommandButton::Click);
}

void CommandButton::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, face_);
    // A thin raised edge, pressed in while the button is down.
    const QColor light = isDown() ? face_.darker(150) : face_.lighter(130);
    const QColor dark = isDown() ? face_.lighter(130) : face_.darker(150);
    p.setPen(light);
    p.drawLine(r.topLeft(), r.topRight());
    p.drawLine(r.topLeft(), r.bottomLeft());
    p.setPen(dark);
    p.drawLine(r.bottomLeft(), r.bottomRight());
    p.drawLine(r.topRight(), r.bottomRight());
    const QColor caption = palette().color(QPalette::ButtonText);
    p.setPen(caption);
    p.setFont(font());
    p.drawText(isDown() ? r.translated(1, 1) : r, Qt::AlignCenter, text());
    // Drawn by the button itself, as the platform styles' own focus frames differ: one is a
    // faint line a keyboard user can hardly find, another shows only after a key.
    if (hasFocus())
        DrawDottedFrame(p, r.adjusted(kFocusInset, kFocusInset, -kFocusInset, -kFocusInset),
                        kFocusDot, caption);
}

void CommandButton::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    if (key != Qt::Key_Left && key != Qt::Key_Right && key != Qt::Key_Up && key != Qt::Key_Down) {
        QAbstractButton::keyPressEvent(event);
        return;
    }
    // As buttons do, the arrows step through the tab order, but only from button to button:
    // only Tab enters the window's other stops.
    const bool forward = key == Qt::Key_Right || key == Qt::Key_Down;
    for (QWidget *w = forward ? nextInFocusChain() : previousInFocusChain(); w != this;
         w = forward ? w->nextInFocusChain() : w->previousInFocusChain()) {
        auto *button = qobject_cast<CommandButton *>(w);
        if (button && button->window() == window() && button->isVisible() && button->isEnabled() &&
            (button->focusPolicy() & Qt::TabFocus)) {
            button->setFocus(forward ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            break;
        }
    }
    event->accept();
}

} // namespace corvantis::runtime
