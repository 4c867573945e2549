#pragma once
// What assistive tools see of an image control, with the name and description its window
// gives it: an item of a list (QAccessible::ListItem) when it stands in an image group, which
// they see as the list (imagegroup.h), and then focusable; a picture (QAccessible::Graphic)
// otherwise. An image in automatic drag mode is selectable, selected while chosen (its
// description then starts with "已选择，", for the readers that do not read the state), and
// offers one action, the press action, which presses it in the exchange (imageexchange.h);
// the action has no key binding of its own: Space and Enter act on the focused image. An
// image in manual drag mode offers no action at all.

#include <QAccessibleWidget>

namespace corvantis::runtime {

class ImageBox;

class ImageBoxAccessible : public QAccessibleWidget
{
public:
    explicit ImageBoxAccessible(ImageBox *image);

    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void *interface_cast(QAccessible::InterfaceType type) override;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;
    QString localizedActionName(const QString &actionName) const override;
    QString localizedActionDescription(const QString &actionName) const override;
    QStringList keyBindingsForAction(const QString &actionName) const override;

private:
    // Whether image stands in an image group.
    static bool InGroup(const ImageBox *image);
    ImageBox *image() const;
    bool exchangeable() const;
};

} // namespace corvantis::runtime
