#include "accessibledrag.h"

#include "automaticdrag.h"
#include "imagebox.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>

namespace corvantis::runtime {

namespace {

QPointer<ImageBox> chosen;

// Tells assistive tools that image was chosen or released. Qt's Linux bridge passes a
// change of the selected state on only as a selection event, so both are raised.
void AnnounceSelection(ImageBox *image)
{
    image->update();
    QAccessible::State changed;
    changed.selected = true;
    QAccessibleStateChangeEvent stateChange(image, changed);
    QAccessible::updateAccessibility(&stateChange);
    QAccessibleEvent selection(image, chosen == image ? QAccessible::SelectionAdd
                                                      : QAccessible::SelectionRemove);
    QAccessible::updateAccessibility(&selection);
}

bool TakesAction(ImageBox *image)
{
    if (image->dragMode() != DragMode::Automatic || !image->isVisible())
        return false;
    QWidget *modal = QApplication::activeModalWidget();
    return !modal || modal == image->window();
}

} // namespace

void AccessibleDrag::Press(ImageBox *image)
{
    if (!image || !TakesAction(image))
        return;
    AutomaticDrag::CancelCurrent();
    QPointer<ImageBox> source = chosen;
    if (!source || source->window() != image->window()) {
        Clear();
        chosen = image;
        AnnounceSelection(image);
        return;
    }
    Clear();
    if (source == image)
        return;
    // The events a mouse drag from source onto image raises, in that order.
    QPointer<ImageBox> target = image;
    emit source->DragOver(source, source->rect().center(), DragState::Enter);
    if (source && target)
        emit target->DragDrop(source, target->rect().center());
    if (source)
        emit source->DragEnded(target != nullptr);
}

ImageBox *AccessibleDrag::Chosen()
{
    return chosen;
}

void AccessibleDrag::Clear()
{
    QPointer<ImageBox> image = chosen;
    chosen = nullptr;
    if (image)
        AnnounceSelection(image);
}

void AccessibleDrag::Forget(ImageBox *image)
{
    if (chosen == image)
        chosen = nullptr;
}

} // namespace corvantis::runtime
