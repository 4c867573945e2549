#include "announcement.h"

#include "platformannounce.h"

namespace corvantis::runtime {

Announcement::Announcement(QWidget *window) : QWidget(window)
{
    setObjectName(QStringLiteral("Announcement"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    setGeometry(0, 0, 0, 0); // draws nothing: the window looks as before
}

Announcement *Announcement::Of(QWidget *window)
{
    if (auto *existing = window->findChild<Announcement *>(QString(), Qt::FindDirectChildrenOnly))
        return existing;
    return new Announcement(window);
}

void Announce(QWidget *window, const QString &text)
{
    if (!window || text.isEmpty() || !window->isVisible())
        return;
    Announcement *announcement = Announcement::Of(window);
    // Hidden first, so that showing it again tells the tools of the new message even when
    // it is the same as the last one.
    announcement->hide();
    announcement->setAccessibleName(text);
    announcement->show();
    PlatformAnnounce(window, text);
}

QString LabelOf(const QWidget *control)
{
    const QString description = control->accessibleDescription();
    if (description.isEmpty())
        return control->accessibleName();
    return control->accessibleName() + QStringLiteral("（") + description + QStringLiteral("）");
}

} // namespace corvantis::runtime
