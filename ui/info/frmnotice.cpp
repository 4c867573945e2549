#include "frmnotice.h"

#include "pictures.h"

namespace corvantis {

namespace {

// 500 x 426 pixels; the 500 x 425 picture leaves a strip of button face below.
const runtime::FormLayout kLayout = {
    "FrmNotice",
    "说明",
    7500,
    6390,
    runtime::BorderStyle::FixedSingle,
    true,
    runtime::StartUpPosition::CenterOwner,
    runtime::kSysButtonFace,
    QString::fromLatin1(pictures::kNoticePage),
};

} // namespace

FrmNotice::FrmNotice() : runtime::Form(kLayout) {}

} // namespace corvantis
