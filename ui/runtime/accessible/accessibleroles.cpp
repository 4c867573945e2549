#include "accessibleroles.h"

#include "announcement.h"
#include "form.h"
#include "imagebox.h"
#include "imageboxaccessible.h"
#include "imagegroup.h"

#include <QAccessibleWidget>

namespace corvantis::runtime {

namespace {

QAccessibleInterface *RuntimeFactory(const QString &, QObject *object)
{
    if (auto *image = qobject_cast<ImageBox *>(object))
        return new ImageBoxAccessible(image);
    // One list, named by its window, rather than twenty loose items.
    if (auto *group = qobject_cast<ImageGroup *>(object))
        return new QAccessibleWidget(group, QAccessible::List);
    // A window, not a plain client area: Qt's bridges announce a window's activation
    // and its title only for this role.
    if (auto *form = qobject_cast<Form *>(object))
        return new QAccessibleWidget(form, QAccessible::Window);
    // Spoken when it shows, wherever the focus is.
    if (auto *announcement = qobject_cast<Announcement *>(object))
        return new QAccessibleWidget(announcement, QAccessible::Notification);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    QAccessible::installFactory(RuntimeFactory);
}

} // namespace corvantis::runtime
