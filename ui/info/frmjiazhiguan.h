#pragma once
// FrmJiazhiguan ("含义"): the page that explains the six work-value scores. Its whole
// content is one picture; it has no controls and handles no events.

#include "form.h"

namespace corvantis {

class FrmJiazhiguan : public runtime::Form
{
    Q_OBJECT

public:
    FrmJiazhiguan();
};

} // namespace corvantis
