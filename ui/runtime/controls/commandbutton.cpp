#include "commandbutton.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

namespace corvantis::runtime {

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
    p.setPen(palette().color(QPalette::ButtonText));
    p.setFont(font());
    p.drawText(isDown() ? r.translated(1, 1) : r, Qt::AlignCenter, text());
    if (hasFocus()) {
        QStyleOptionFocusRect opt;
        opt.initFrom(this);
        opt.rect = r.adjusted(3, 3, -3, -3);
        opt.backgroundColor = face_;
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &opt, &p, this);
    }
}

} // namespace corvantis::runtime
