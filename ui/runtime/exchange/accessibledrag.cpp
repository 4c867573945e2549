#include "accessibledrag.h"

#include "announcement.h"
#include "automaticdrag.h"
#include "imagebox.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>

namespace corvantis::runtime {

namespace {

QPointer<ImageBox> chosen;

// Tells assistive tools that image was chosen or let go. Qt's Linux bridge passes a change
// of the selected state on only as a selection event, so both are raised; the description
// changes with the state.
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
    QAccessibleEvent description(image, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&description);
}

// Ends the choice; says so when announce is true and the window is shown.
void Release(bool announce)
{
    const QPointer<ImageBox> image = chosen;
    chosen = nullptr;
    if (!image)
        return;
    AnnounceSelection(image);
    if (announce)
        Announce(image->window(), QStringLiteral("已取消选择"));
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
    const QPointer<ImageBox> target = image;
    AutomaticDrag::CancelCurrent();
    if (!target)
        return;
    const QPointer<ImageBox> source = chosen;
    if (!source || source->window() != target->window()) {
        Release(false);
        chosen = target;
        AnnounceSelection(target);
        Announce(target->window(), QStringLiteral("已选择：") + Label(target));
        return;
    }
    if (source == target) {
        Release(true);
        return;
    }
    Release(false); // the exchange is told by the window's own handlers
    if (source && target)
        AutomaticDrag::Exchange(source, target);
}

ImageBox *AccessibleDrag::Chosen()
{
    return chosen;
}

void AccessibleDrag::Clear()
{
    Release(true);
}

QString AccessibleDrag::Label(const ImageBox *image)
{
    const QString description = image->accessibleDescription();
    if (description.isEmpty())
        return image->accessibleName();
    return image->accessibleName() + QStringLiteral("（") + description + QStringLiteral("）");
}

void AccessibleDrag::Forget(ImageBox *image)
{
    if (chosen == image)
        chosen = nullptr;
}

} // namespace corvantis::runtime
