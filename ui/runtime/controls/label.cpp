/*
 * A plain-text label built from a layout row: geometry, caption, alignment, font, colours and
 * tooltip. A left press followed by a release inside the label raises Click, and a double click
 * drops the pending press. Without word wrap QLabel paints the text. With wrap the label lays the
 * text out itself, spacing lines at least 8/7 of the font's pixel size apart and breaking inside a
 * word when it does not fit.
 */
#include "label.h"

#include <QFontInfo>
#include <QMouseEvent>
#include <QPainter>
#include <QTextLayout>

namespace corvantis::runtime {

namespace {

// The QFont for a layout font with a family.
QFont FontFromLayout(const FontLayout &layout)
{
    QFont font(QString::fromUtf8(layout.family));
    font.setPointSizeF(layout.pointSize);
    font.setWeight(QFont::Weight(layout.weight));
    return font;
}

} // namespace

Label::Label(const LabelLayout &layout, QWidget *parent) : QLabel(parent)
{
    setObjectName(QString::fromUtf8(layout.name));
    setGeometry(layout.rect.toPixels());
    setText(QString::fromUtf8(layout.caption));
    setTextFormat(Qt::PlainText);
    setAlignment(layout.alignment);
    setWordWrap(layout.wordWrap);
    setMargin(0);
    setIndent(0);
    setFocusPolicy(Qt::NoFocus);
    // A null family keeps the font the label inherits.
    if (layout.font.family)
        setFont(FontFromLayout(layout.font));
    QPalette pal = palette();
    pal.setColor(QPalette::WindowText, ColorFromCode(layout.foreColor));
    pal.setColor(QPalette::Window, ColorFromCode(layout.backColor));
    setPalette(pal);
    // A transparent label leaves the Window colour unpainted, so its parent shows through.
    setAutoFillBackground(!layout.transparent);
    if (layout.toolTip)
        setToolTip(QString::fromUtf8(layout.toolTip));
}

void Label::mousePressEvent(QMouseEvent *event)
{
    // Only a left press arms Click; a press of any other button clears it.
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void Label::mouseReleaseEvent(QMouseEvent *event)
{
    // A release outside the rectangle drops the click.
    const bool click = pressed_ && event->button() == Qt::LeftButton &&
                       rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        emit Click();
}

void Label::mouseDoubleClickEvent(QMouseEvent *event)
{
    // Not a press: the release that follows must not raise Click.
    pressed_ = false;
    event->accept();
}

void Label::paintEvent(QPaintEvent *event)
{
    if (!wordWrap()) {
        QLabel::paintEvent(event);
        return;
    }
    // For a 14-pixel font, 14 × 8 / 7 = 16, so lines are 16 pixels apart unless the font's own
    // line spacing is larger.
    const qreal pitch =
        qMax<qreal>(fontMetrics().lineSpacing(), QFontInfo(font()).pixelSize() * 8.0 / 7.0);
    QTextOption option(alignment());
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QTextLayout layout(text(), font());
    layout.setTextOption(option);
    layout.beginLayout();
    // The loop stops when createLine returns an invalid line, which happens once all the text is
    // placed.
    for (qreal y = 0;; y += pitch) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Every line is as wide as the whole label, and the alignment applies within that width.
        line.setLineWidth(width());
        line.setPosition(QPointF(0, y));
    }
    layout.endLayout();
    QPainter p(this);
    p.setPen(palette().color(QPalette::WindowText));
    layout.draw(&p, QPointF(0, 0));
}

} // namespace corvantis::runtime
