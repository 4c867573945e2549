#pragma once
// The one producer of the drag events of image controls (DragOver, DragDrop, DragEnded):
// a mouse drag with its feedback that follows the pointer, and the exchange that a click
// or an assistive tool makes without a drag (accessibledrag.h). At most one mouse drag
// exists at a time; starting one ends the one before.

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
    // Raises the events of a drag of source released on target, at once: DragOver(source,
    // Enter) on source, DragDrop(source) on target and DragEnded(true) on source. Cancels a
    // running drag first.
    static void Exchange(ImageBox *source, ImageBox *target);
    ~AutomaticDrag() override;

    // The pointer moved to globalPos. The first move off the source ends the choice of an
    // image (accessibledrag.h): the drag wins over it.
    void moveTo(QPoint globalPos);
    // True when a release at globalPos ends a click rather than a drag: the pointer is on
    // the source and never left it since the press.
    bool isClickAt(QPoint globalPos) const;
    // Ends the drag: DragDrop on the image under globalPos, if any, then DragEnded. Ends
    // the choice of an image too.
    void release(QPoint globalPos);
    // Ends the drag without a drop; raises DragEnded(false).
    void cancel();
    // False once the drag has ended.
    bool isActive() const { return !finished_; }
    // True once the pointer has left the source since the press.
    bool hasLeftSource() const { return leftSource_; }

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
    bool leftSource_ = false;
    bool finished_ = false;
};

} // namespace corvantis::runtime
