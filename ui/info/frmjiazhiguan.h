#pragma once
// FrmJiazhiguan ("含义"): the page that explains the six work-value scores, one picture.
// A fixed-size window with a title bar, a thin frame and a taskbar button, on button face,
// centred over its owner, the picture drawn from its top-left corner; no controls, no
// events.

#include "form.h"

namespace corvantis {

class FrmJiazhiguan : public runtime::Form
{
    Q_OBJECT

public:
    FrmJiazhiguan();
};

} // namespace corvantis
