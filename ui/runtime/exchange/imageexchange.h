#pragma once
// The one owner of the exchange of images in automatic drag mode: it alone raises their drag
// events (ImageBox::DragOver, DragDrop, DragEnded) and keeps the choice. Three inputs lead to
// it and never call each other: the mouse on an image (press, moves and release, which the
// pressed image receives under the implicit grab), the image's accessible press action
// (imageboxaccessible.h) and the keys pressed while an image has the keyboard focus. Moving
// the focus among images belongs to their group (imagegroup.h), not to the exchange.
//
// What the mouse does, one gesture at a time in the whole program (state()):
//   Idle      no left button down on an image
//   Pressed   the left button went down on an image and the pointer has not left it since:
//             the gesture may still end as a click
//   Dragging  the pointer has left the pressed image: a drag, with a translucent copy of the
//             picture following the pointer
// and, besides, at most one image in the whole program is chosen (chosen()): it draws an
// outline, reports the selected state and has "已选择，" at the head of its accessible
// description. No image is chosen while Dragging.
//
// The rules, each stated here once:
//  1 Press. A left press on an image in automatic drag mode cancels a running gesture (rule
//    4) and starts one, Pressed: DragOver(Enter) on the image at once.
//  2 Moves. While a gesture lasts, DragOver goes to the image under the pointer: Enter when
//    the pointer comes onto it, Over while it stays, Leave on the one it left. The first move
//    off the pressed image makes the gesture Dragging and lets the choice go (announced).
//  3 Release. Released on the pressed image while Pressed, the gesture is a click: it ends
//    with DragEnded(false) and then presses the image (rule 5). Otherwise the choice goes
//    (announced), then DragDrop is raised on the image under the pointer, if the user can
//    see one there (no other window covers the point), and DragEnded(dropped) on the
//    dragged image. Only an image of the pressed image's window takes the drop.
//  4 Cancel. The gesture ends with DragEnded(false) and no drop when its window hides, closes
//    or is deactivated, when any other widget is pressed, when the pointer moves with the
//    button up (the release was lost), and before any press of an image (rule 5).
//  5 Press of an image: a click on it, its accessible press action, or Space, Enter or
//    Return while it has the focus. It does nothing for an image in manual drag mode, a
//    hidden one, or one whose window a modal window of another window blocks. Otherwise:
//    - with no choice, or the chosen image in another window: chooses the image and
//      announces "已选择：<label>";
//    - on the chosen image: lets it go and announces "已取消选择";
//    - on another image of the chosen one's window: lets the choice go unannounced and
//      raises the events of a drag of the chosen image onto this one: DragOver(Enter) on the
//      chosen image, DragDrop on this one, DragEnded(true) on the chosen image. The window's
//      own handlers tell of the exchange.
//  6 Escape while an image has the focus lets the choice go ("已取消选择") when the chosen
//    image is in the same window.
//  7 A chosen image that hides is let go, announced only while its window is shown; an image
//    being destroyed is forgotten, and its gesture ended, without any event.
// The labels in the announcements are LabelOf (announcement.h). A handler may close windows
// and destroy images in the middle of any of this: the exchange reads only guarded pointers
// after it raises an event.

#include <QObject>
#include <QPoint>
#include <QPointer>

class QKeyEvent;
class QMouseEvent;
class QWidget;

namespace corvantis::runtime {

class ImageBox;

class ImageExchange : public QObject
{
    Q_OBJECT

public:
    enum class State { Idle, Pressed, Dragging };

    // The program's one exchange, made on first use.
    static ImageExchange &Instance();

    // The mouse events that image receives (rules 1 to 4).
    void mousePress(ImageBox *image, QMouseEvent *event);
    void mouseMove(ImageBox *image, QMouseEvent *event);
    void mouseRelease(ImageBox *image, QMouseEvent *event);
    // The accessible press action of image (rule 5).
    void pressAction(ImageBox *image);
    // A key pressed while image has the focus. True when it is one of the exchange's keys
    // and was used (rules 5 and 6); a held key's repeats are used by nobody.
    bool keyPress(ImageBox *image, QKeyEvent *event);
    // image is hiding, or being destroyed (rules 4 and 7).
    void imageHidden(ImageBox *image);
    void imageDestroyed(ImageBox *image);
    // Lets the chosen image go, if any, as a new step of the user's does (scoring):
    // announced while its window is shown.
    void letGo();

    State state() const { return state_; }
    // The image pressed or dragged by the running gesture; nullptr while Idle.
    ImageBox *gestureSource() const { return source_; }
    // The chosen image, or nullptr.
    ImageBox *chosen() const { return chosen_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ImageExchange(QObject *parent);

    void startGesture(ImageBox *image, QPoint globalPos);
    void moveGesture(QPoint globalPos);
    // Ends the gesture: the drop on target (none when null), then DragEnded.
    void endGesture(ImageBox *target, QPoint globalPos);
    void cancelGesture() { endGesture(nullptr, QPoint()); }
    // Ends the gesture without raising anything.
    void dropGesture();
    // The image of the gesture's window under globalPos that the user can see, or nullptr.
    ImageBox *imageAt(QPoint globalPos) const;
    void press(ImageBox *image);
    void choose(ImageBox *image);
    // Ends the choice; announced when announce is true and the window is shown.
    void release(bool announce);

    State state_ = State::Idle;
    QPointer<ImageBox> source_;
    QPointer<ImageBox> over_;
    QPointer<QWidget> window_;
    QPointer<QWidget> feedback_;
    QPoint hotSpot_;
    // Counts the gestures started and ended: a handler may end or start one while an event
    // of the current one is being raised.
    quint64 gestureSerial_ = 0;
    QPointer<ImageBox> chosen_;
};

} // namespace corvantis::runtime
