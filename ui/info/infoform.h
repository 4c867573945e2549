#pragma once
// The common base of the information windows. They start "centred on their owner" but are
// shown without one; this platform centres them over the main window Form1 while it is
// open (so they open over the window the user is working in, even after it was moved),
// and over the screen when it is not. Each load is placed afresh; a position the user
// moved the window to is not remembered.

#include "form.h"

namespace corvantis {

// The object name of the start-up window over which the information windows open.
inline constexpr char kMainWindowName[] = "Form1";

class InfoForm : public runtime::Form
{
    Q_OBJECT

public:
    explicit InfoForm(const runtime::FormLayout &layout);

    // Where a window of this size starts: centred over the open main window, else over
    // the screen; kept inside the available area of that screen.
    static QPoint StartUpPosition(QSize size);

protected:
    void showEvent(QShowEvent *event) override;

private:
    bool placed_ = false;
};

} // namespace corvantis
