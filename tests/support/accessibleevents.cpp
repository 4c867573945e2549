/*
 * Routes accessibility updates through Record while an AccessibleEventRecorder lives, turning each
 * into a short string on that recorder, which is reached through a file-level pointer. The
 * constructor sets the pointer, installs the handler and switches platform accessibility on when
 * the platform integration offers it; the destructor undoes these steps in reverse, so only one
 * recorder may exist at a time. Record files shown notifications under announcements and passes
 * other events on named objects through Describe into events.
 */
#include "accessibleevents.h"

#include <QAccessible>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace {

AccessibleEventRecorder *recorder = nullptr;

QPlatformAccessibility *PlatformAccessibility()
{
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

QString Describe(QAccessibleEvent *event)
{
    switch (event->type()) {
    case QAccessible::NameChanged:
        return QStringLiteral("name");
    case QAccessible::DescriptionChanged:
        return QStringLiteral("description");
    case QAccessible::Focus:
        return QStringLiteral("focus");
    case QAccessible::SelectionAdd:
        return QStringLiteral("selection+");
    case QAccessible::SelectionRemove:
        return QStringLiteral("selection-");
    // Counts only changes that include the selected flag, and reads the new value from the
    // interface at that moment rather than from the event; with no interface the change reads as
    // unselected.
    case QAccessible::StateChanged: {
        const auto *change = static_cast<QAccessibleStateChangeEvent *>(event);
        if (!change->changedStates().selected)
            return QString();
        QAccessibleInterface *iface = event->accessibleInterface();
        return iface && iface->state().selected ? QStringLiteral("selected")
                                                : QStringLiteral("unselected");
    }
    default:
        return QString();
    }
}

void Record(QAccessibleEvent *event)
{
    QObject *object = event->object();
    if (!recorder || !object)
        return;
    // Notifications are taken before the name check, so an announcement counts even when its
    // object has no objectName.
    if (event->type() == QAccessible::ObjectShow) {
        QAccessibleInterface *iface = event->accessibleInterface();
        if (iface && iface->role() == QAccessible::Notification)
            recorder->announcements << iface->text(QAccessible::Name);
        return;
    }
    if (object->objectName().isEmpty())
        return;
    const QString what = Describe(event);
    if (!what.isEmpty())
        recorder->events << object->objectName() + QLatin1Char(':') + what;
}

} // namespace

AccessibleEventRecorder::AccessibleEventRecorder()
{
    Q_ASSERT(!recorder);
    recorder = this;
    QAccessible::installUpdateHandler(Record);
    if (QPlatformAccessibility *platform = PlatformAccessibility())
        platform->setActive(true);
}

AccessibleEventRecorder::~AccessibleEventRecorder()
{
    if (QPlatformAccessibility *platform = PlatformAccessibility())
        platform->setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    recorder = nullptr;
}
