#include "frmjiazhiguan.h"

#include "pictures.h"

namespace corvantis {

namespace {

// 600 x 626 pixels; the 597 x 624 picture leaves strips of button face right and below.
const PicturePage::Layout kLayout = {
    "FrmJiazhiguan", "含义", 9000, 9390, pictures::kMeaningPage,
};

} // namespace

FrmJiazhiguan::FrmJiazhiguan() : PicturePage(kLayout) {}

} // namespace corvantis
