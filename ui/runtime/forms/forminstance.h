#pragma once
// A window instance: one per window kind. Creating it neither loads nor shows the window.
//
//   FormInstance about(MakeForm<frmAbout>);
//   about.Show(); // empty: create + Form_Load + show; open: bring to front and activate
//
// The user's close unloads the window (deletes it); the next Show loads a fresh one at
// its start-up position and runs Form_Load again. Destroying the instance leaves an open
// window open. Windows have no owner: the process ends when the last one is closed.
//
// Start-up positions place the whole window, frame included, as a Windows desktop does:
// CenterScreen centres it in the screen's available area. CenterOwner centres it over the
// instance's placement window (the window whose button shows it) while that one is
// visible, otherwise in the screen; either way it is kept inside the available area.
// Where the window system tells the frame only once the window is mapped (X11 window
// managers), the window is placed by its client size first and moved once the frame is
// known.

#include "form.h"

#include <QPointer>

#include <functional>

namespace corvantis::runtime {

// The factory that creates a window of kind T, e.g. MakeForm<Form1>.
template <typename T> Form *MakeForm()
{
    return new T;
}

class FormInstance
{
public:
    using Factory = std::function<Form *()>;

    // factory must not be empty. placeOver is the window over which a CenterOwner window
    // starts; it may be null or go away.
    explicit FormInstance(Factory factory, QWidget *placeOver = nullptr);

    // Loads the window if it is not loaded, places it at its start-up position the first
    // time, shows and activates it, modeless and without an owner; returns at once.
    // A runtime error while loading (a picture, Form_Load) is reported and the window is
    // not shown.
    void Show();

    bool isLoaded() const { return !form_.isNull(); }
    // The loaded window, or nullptr.
    Form *form() const { return form_; }

private:
    Factory factory_;
    QPointer<QWidget> placeOver_;
    QPointer<Form> form_;
};

} // namespace corvantis::runtime
