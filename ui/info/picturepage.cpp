/*
 * Builds the full form layout from a page's five values, adding the border, taskbar button, start
 * position and background that every picture page shares.
 */
#include "picturepage.h"

namespace corvantis {

namespace {

runtime::FormLayout FormLayoutOf(const PicturePage::Layout &page)
{
    return {
        page.name,
        page.caption,
        page.clientWidth,
        page.clientHeight,
        runtime::BorderStyle::FixedSingle,
        true,
        runtime::StartUpPosition::CenterOwner,
        runtime::kSysButtonFace,
        QString::fromLatin1(page.picture),
    };
}

} // namespace

// The base form is constructed directly from the converted layout.
PicturePage::PicturePage(const Layout &layout) : runtime::Form(FormLayoutOf(layout)) {}

} // namespace corvantis
