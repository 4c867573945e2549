#pragma once
// A reading page whose whole content is one picture: a fixed-size window with a title bar, a
// thin frame and a taskbar button, on button face, centred over its owner, the picture drawn
// from its top-left corner. It has no controls and handles no events. FrmJiazhiguan and
// FrmNotice are such pages.

#include "form.h"

namespace corvantis {

class PicturePage : public runtime::Form
{
    Q_OBJECT

public:
    struct Layout
    {
        const char *name;    // objectName, e.g. "FrmNotice"
        const char *caption; // UTF-8
        int clientWidth;     // twips
        int clientHeight;    // twips
        const char *picture; // resource path (pictures.h)
    };

protected:
    explicit PicturePage(const Layout &layout);
};

} // namespace corvantis
