#pragma once
// Mouse gestures sent through the top-level window, as the window system delivers them:
// Qt finds the widget under the pointer, keeps the implicit grab of the pressed widget
// and blocks windows under a modal box.

#include <QTest>
#include <QWidget>
#include <QWindow>

namespace testmouse {

inline void Press(QWidget *window, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mousePress(window->windowHandle(), button, {}, pos);
}

inline void Move(QWidget *window, QPoint pos)
{
    QTest::mouseMove(window->windowHandle(), pos);
}

inline void Release(QWidget *window, QPoint pos, Qt::MouseButton button = Qt::LeftButton)
{
    QTest::mouseRelease(window->windowHandle(), button, {}, pos);
}

// The centre of a control in its window's coordinates.
inline QPoint CentreOf(QWidget *control)
{
    return control->mapTo(control->window(), control->rect().center());
}

// Press at from, move through each of via, release at to.
inline void Drag(QWidget *window, QPoint from, const QList<QPoint> &via, QPoint to)
{
    Press(window, from);
    for (QPoint p : via)
        Move(window, p);
    Move(window, to);
    Release(window, to);
}

} // namespace testmouse
