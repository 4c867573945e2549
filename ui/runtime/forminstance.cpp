#include "forminstance.h"

#include "runtimeerror.h"

#include <QGuiApplication>
#include <QScreen>

namespace corvantis::runtime {

FormInstance::FormInstance(Factory factory) : factory_(std::move(factory)) {}

void FormInstance::Show()
{
    if (!factory_)
        return;
    if (!form_) {
        Form *created = nullptr;
        const bool loaded = RunHandler([&] {
            created = factory_();
            created->Form_Load();
        });
        if (!loaded) {
            delete created;
            return;
        }
        form_ = created;
        form_->applyTabOrder();
        // Without an owner both start-up positions centre the client area on the screen.
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        QRect frame(QPoint(), form_->size());
        frame.moveCenter(screen.center());
        form_->move(frame.topLeft());
    }
    form_->show();
    form_->raise();
    form_->activateWindow();
}

} // namespace corvantis::runtime
