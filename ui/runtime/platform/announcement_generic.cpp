// Elsewhere than on Windows the Announcement's notification is the whole route: AT-SPI
// screen readers speak a notification when it shows.
#include "platformannounce.h"

namespace corvantis::runtime {

void PlatformAnnounce(QWidget *, const QString &) {}

} // namespace corvantis::runtime
