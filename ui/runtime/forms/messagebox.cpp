/*
 * Builds a fresh application-modal box on each call, with one accept-role button that is both
 * default and escape, so Enter and Esc close it. A test answerer is queued on a zero timer so that
 * it runs inside box.exec().
 */
#include "messagebox.h"

#include "application.h"

#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace corvantis::runtime {

namespace {
// Empty unless a test sets it.
MessageBox::Answerer answerer;
}

void MessageBox::Show(const QString &prompt, const QString &caption)
{
    QMessageBox box;
    box.setObjectName(QStringLiteral("MsgBox"));
    box.setWindowModality(Qt::ApplicationModal);
    box.setIcon(QMessageBox::NoIcon);
    box.setWindowTitle(caption.isEmpty() ? Application::Title() : caption);
    box.setText(prompt);
    // The prompt is shown literally, never parsed as rich text.
    box.setTextFormat(Qt::PlainText);
    QPushButton *ok = box.addButton(QStringLiteral("确定"), QMessageBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OK"));
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    if (answerer) {
        Answerer answer = answerer;
        QTimer::singleShot(0, &box, [&box, answer] { answer(&box); });
    }
    box.exec();
}

void MessageBox::SetAnswererForTests(Answerer a)
{
    answerer = std::move(a);
}

} // namespace corvantis::runtime
