#pragma once
// FrmJiazhiguan ("含义"): the page that explains the six work-value scores, one picture.

#include "picturepage.h"

namespace corvantis {

class FrmJiazhiguan : public PicturePage
{
    Q_OBJECT

public:
    FrmJiazhiguan();
};

} // namespace corvantis
