#include "accessibleroles.h"

#include "imagebox.h"

#include <QAccessibleWidget>

namespace corvantis::runtime {

namespace {

QAccessibleInterface *ImageBoxAccessible(const QString &, QObject *object)
{
    if (auto *image = qobject_cast<ImageBox *>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    QAccessible::installFactory(ImageBoxAccessible);
}

} // namespace corvantis::runtime
