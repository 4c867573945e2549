#pragma once
// One automatic drag of an image control: the feedback that follows the pointer, the
// drag events on the images under the pointer, and the end of the drag. At most one
// drag exists at a time; starting one ends the one before and the choice of an image by
// its accessible action (accessibledrag.h).

#include <QObject>
#include <QPoint>
#include <QPointer>

class QWidget;

namespace corvantis::runtime {

class ImageBox;

class AutomaticDrag : public QObject
{
    Q_OBJECT

public:
    // Starts dragging source with the pointer at globalPos and raises the first DragOver
    // on source.
    static AutomaticDrag *Start(ImageBox *source, QPoint globalPos);
    // Cancels the running drag, if any (see cancel()).
    static void CancelCurrent();
    ~AutomaticDrag() override;

    void moveTo(QPoint globalPos);
    // Ends the drag: DragDrop on the image under globalPos, if any, then DragEnded.
    void release(QPoint globalPos);
    // Ends the drag without a drop; raises DragEnded(false).
    void cancel();
    // False once the drag has ended.
    bool isActive() const { return !finished_; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    AutomaticDrag(ImageBox *source, QPoint globalPos);
    // The image of the source's window under globalPos, or nullptr; also nullptr where
    // another window covers that point on the screen.
    ImageBox *imageAt(QPoint globalPos) const;
    void finish(ImageBox *target, QPoint globalPos);

    QPointer<ImageBox> source_;
    QPointer<ImageBox> over_;
    QPointer<QWidget> window_;
    QPointer<QWidget> feedback_;
    QPoint hotSpot_;
    bool finished_ = false;
};

} // namespace corvantis::runtime
