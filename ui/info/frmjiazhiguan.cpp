#include "frmjiazhiguan.h"

#include "pictures.h"

namespace corvantis {

namespace {

// 600 x 626 pixels; the 597 x 624 picture leaves strips of button face right and below.
const runtime::FormLayout kLayout = {
    "FrmJiazhiguan",
    "含义",
    9000,
    9390,
    runtime::BorderStyle::FixedSingle,
    true,
    runtime::StartUpPosition::CenterOwner,
    runtime::kSysButtonFace,
    QString::fromLatin1(pictures::kMeaningPage),
};

} // namespace

FrmJiazhiguan::FrmJiazhiguan() : runtime::Form(kLayout) {}

} // namespace corvantis
