#pragma once
// The message box of the forms layer: modal for the whole application, a prompt, one
// OK button ("确定"), no icon, and the application title as caption unless one is given.

#include <QString>

#include <functional>

class QMessageBox;

namespace corvantis::runtime {

class MessageBox
{
public:
    // Returns when the user has closed the box; other windows take no input meanwhile.
    static void Show(const QString &prompt, const QString &caption = QString());

    // Test seam. While an answerer is set, every box calls it once it is open and modal
    // (from inside its own event loop); the answerer may inspect the box and input to
    // other windows, and must close it (box->accept() or a click on its button).
    using Answerer = std::function<void(QMessageBox *box)>;
    static void SetAnswererForTests(Answerer answerer);
};

} // namespace corvantis::runtime
