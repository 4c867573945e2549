// Elsewhere than on Windows the Announcement's notification is the whole route: AT-SPI
// screen readers speak a notification when it shows.
#include "announcement.h"

namespace corvantis::runtime {

bool PlatformAnnounce(QWidget *, const QString &)
{
    return false;
}

} // namespace corvantis::runtime
