/*
 * Registers a Qt accessibility factory that gives each ImageBox an ImageBoxAccessible; for any
 * other object it returns nullptr, so Qt looks elsewhere.
 */
#include "accessibleroles.h"

#include "imagebox.h"
#include "imageboxaccessible.h"

namespace corvantis::runtime {

namespace {

QAccessibleInterface *ImageBoxFactory(const QString &, QObject *object)
{
    if (auto *image = qobject_cast<ImageBox *>(object))
        return new ImageBoxAccessible(image);
    return nullptr;
}

} // namespace

void InstallAccessibleRoles()
{
    QAccessible::installFactory(ImageBoxFactory);
}

} // namespace corvantis::runtime
