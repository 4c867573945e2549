#pragma once
// FrmNotice ("说明"): the instructions page, one picture.
// A fixed-size window with a title bar, a thin frame and a taskbar button, on button face,
// centred over its owner, the picture drawn from its top-left corner; no controls, no
// events.

#include "form.h"

namespace corvantis {

class FrmNotice : public runtime::Form
{
    Q_OBJECT

public:
    FrmNotice();
};

} // namespace corvantis
