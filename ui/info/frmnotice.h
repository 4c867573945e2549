#pragma once
// FrmNotice ("说明"): the instructions page. Its whole content is one picture; it has no
// controls and handles no events.

#include "form.h"

namespace corvantis {

class FrmNotice : public runtime::Form
{
    Q_OBJECT

public:
    FrmNotice();
};

} // namespace corvantis
