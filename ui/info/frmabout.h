#pragma once
// frmAbout: the application's title and version, the maker's credit and contact lines, a
// description of the maker's services and the maker's logo. Label2 and Label3 are links:
// a click asks the desktop to open the maker's website or to start a mail to the maker.
// The window's default font is 宋体 9 pt. No buttons and no keys: the window closes only
// through its frame.

#include "form.h"
#include "label.h"
#include "maker.h"

namespace corvantis {

class frmAbout : public runtime::Form
{
    Q_OBJECT

public:
    frmAbout();

    // Sets the caption "关于 " + title, lblVersion "版本 major.minor.revision" and lblTitle
    // from the application object. Runs once per load, before the first show.
    void Form_Load() override;

private:
    void Label2_Click();
    void Label3_Click();
    // Hands target to the shell on behalf of this window; the result is not examined.
    void openWithShell(const QString &target);

    runtime::Label *lblTitle = nullptr;
    runtime::Label *lblVersion = nullptr;
};

} // namespace corvantis
