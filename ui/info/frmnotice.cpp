#include "frmnotice.h"

#include "pictures.h"

namespace corvantis {

namespace {

// 500 x 426 pixels; the 500 x 425 picture leaves a strip of button face below.
const PicturePage::Layout kLayout = {
    "FrmNotice", "说明", 7500, 6390, pictures::kNoticePage,
};

} // namespace

FrmNotice::FrmNotice() : PicturePage(kLayout) {}

} // namespace corvantis
