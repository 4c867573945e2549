#pragma once
// FrmNotice ("说明"): the instructions page, one picture.

#include "picturepage.h"

namespace corvantis {

class FrmNotice : public PicturePage
{
    Q_OBJECT

public:
    FrmNotice();
};

} // namespace corvantis
