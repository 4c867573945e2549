/*
 * Derives an image's accessible role, states, description and press action from its parent, drag
 * mode and chosen flag. The role is fixed at construction. The other methods check the drag mode
 * again on every call, so an image switched to manual mode loses its selectable state and its
 * action without a new interface. The press action is passed on to the shared image exchange.
 */
#include "imageboxaccessible.h"

#include "imagebox.h"
#include "imageexchange.h"
#include "imagegroup.h"

namespace corvantis::runtime {

ImageBoxAccessible::ImageBoxAccessible(ImageBox *image)
    : QAccessibleWidget(image, InGroup(image) ? QAccessible::ListItem : QAccessible::Graphic)
{}

bool ImageBoxAccessible::InGroup(const ImageBox *image)
{
    return qobject_cast<const ImageGroup *>(image->parentWidget()) != nullptr;
}

ImageBox *ImageBoxAccessible::image() const
{
    return static_cast<ImageBox *>(widget());
}

bool ImageBoxAccessible::exchangeable() const
{
    return image()->dragMode() == DragMode::Automatic;
}

QAccessible::State ImageBoxAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    // Every member can take the focus, though only the current one is in the tab order.
    if (InGroup(image()))
        state.focusable = true;
    // Only exchangeable images report selection, so a picture in manual mode never reads as merely
    // unselected.
    if (exchangeable()) {
        state.selectable = true;
        state.selected = image()->isChosen();
    }
    return state;
}

QString ImageBoxAccessible::text(QAccessible::Text t) const
{
    const QString text = QAccessibleWidget::text(t);
    // Only the description gets the prefix, so the name stays the item itself and the chosen mark
    // comes before the description the window set.
    if (t == QAccessible::Description && image()->isChosen())
        return QStringLiteral("已选择，") + text;
    return text;
}

void *ImageBoxAccessible::interface_cast(QAccessible::InterfaceType type)
{
    // Without an action interface the platform bridges offer no action (no UI Automation
    // Invoke pattern, no AT-SPI Action interface) on a picture that does nothing.
    if (type == QAccessible::ActionInterface && !exchangeable())
        return nullptr;
    return QAccessibleWidget::interface_cast(type);
}

QStringList ImageBoxAccessible::actionNames() const
{
    if (!exchangeable())
        return {};
    return {pressAction()};
}

void ImageBoxAccessible::doAction(const QString &actionName)
{
    if (actionName == pressAction())
        ImageExchange::Instance().pressAction(image());
}

QString ImageBoxAccessible::localizedActionName(const QString &actionName) const
{
    // Any other name, or the press action on a manual-mode image, falls back to Qt's wording.
    if (actionName == pressAction() && exchangeable())
        return QStringLiteral("选择");
    return QAccessibleWidget::localizedActionName(actionName);
}

QString ImageBoxAccessible::localizedActionDescription(const QString &actionName) const
{
    if (actionName == pressAction() && exchangeable())
        return QStringLiteral("选择这张卡片，再选择另一张卡片与之交换");
    return QAccessibleWidget::localizedActionDescription(actionName);
}

QStringList ImageBoxAccessible::keyBindingsForAction(const QString &) const
{
    return {};
}

} // namespace corvantis::runtime
