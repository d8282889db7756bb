// The application object: the Qt application underneath, the title that
// names the program to the desktop and captions its error box, the windows it
// owns, the main window and the message loop.
#pragma once

#include "vcl/Classes.h"

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QApplication;
class TForm;

class TApplication : public TComponent {
public:
    // Creates the Qt application; argc and argv must outlive this object.
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    const std::string &Title() const { return title_; }
    void SetTitle(const std::string &Value);
    // The desktop entry that the windows belong to, by its file name.
    void SetDesktopFileName(const std::string &Value);
    // The program's icon, from an icon resource of the executable.
    void SetIcon(const std::string &ResName);

    // Creates a window owned by the application. Reference holds it from
    // before its construction begins, so handlers run while it is built find
    // it. The first one created becomes the main window. On failure
    // Reference is left empty and the error passes on.
    template <class T> void CreateForm(T *&Reference) {
        TComponent::CreateInto(this, Reference);
        if (mainForm_ == nullptr) {
            SetMainForm(Reference);
        }
    }
    // Creates a window as CreateForm does, as the first work of the message
    // loop once the main window has been painted, so that it does not delay
    // the main window's first showing. Nothing happens if Reference holds a
    // window by then; an error is reported like a handler's.
    template <class T> void CreateFormAfterShow(T *&Reference) {
        afterShow_.push_back([this, &Reference] {
            if (Reference == nullptr) {
                CreateForm(Reference);
            }
        });
    }
    TForm *MainForm() const { return mainForm_; }

    // Shows the main window and runs the message loop until it is closed.
    void Run();
    void Terminate();

    // Reports an error that escaped an event handler in a message box
    // captioned with the title, then lets the program go on.
    static void HandleException(const std::exception_ptr &Error);

private:
    void SetMainForm(TForm *Form);
    void RunAfterShow();

    std::unique_ptr<QApplication> qt_;
    std::vector<std::function<void()>> afterShow_;
    std::string title_;
    TForm *mainForm_ = nullptr;
};

// The one application object of the process, while it exists.
extern TApplication *Application;

// The window that Reference holds. When Chooser is the application's main
// window and Reference holds none, it is created then, on first choice, so
// that it costs the start-up nothing, and owned by the application;
// Reference is cleared when that window goes. Any other window (as in a test)
// gets only a window it was given. Null when there is none.
template <class T> T *Owned_Form(T *&Reference, const TForm *Chooser) {
    if (Reference == nullptr && Application != nullptr && Chooser != nullptr &&
        Application->MainForm() == Chooser) {
        Application->CreateForm(Reference);
        T *const made = Reference;
        made->CallWhenDestroyed([&Reference, made] {
            if (Reference == made) {
                Reference = nullptr;
            }
        });
    }
    return Reference;
}
