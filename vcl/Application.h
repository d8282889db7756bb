// The application object: the Qt application underneath, the title that
// names the program to the desktop and captions its error box, the windows it
// owns, the main window and the message loop.
#pragma once

#include "Classes.h"

#include <exception>
#include <memory>
#include <string>

class QApplication;
class TForm;

class TApplication : public TComponent {
public:
    // Creates the Qt application; argc and argv must outlive this object.
    TApplication(int &argc, char **argv);
    ~TApplication() override;

    void Initialize() {}
    const std::string &Title() const { return title_; }
    void SetTitle(const std::string &Value);
    // The desktop entry that the windows belong to, by its file name.
    void SetDesktopFileName(const std::string &Value);
    // The program's icon, from an icon resource of the executable.
    void SetIcon(const std::string &ResName);

    // Creates a window owned by the application. The first one created
    // becomes the main window. On failure Reference is left empty.
    template <class T> void CreateForm(T *&Reference) {
        Reference = nullptr;
        Reference = TComponent::Create<T>(this);
        if (mainForm_ == nullptr) {
            mainForm_ = Reference;
        }
    }
    TForm *MainForm() const { return mainForm_; }

    // Shows the main window and runs the message loop until it is closed.
    void Run();
    void Terminate();

    // Reports an error that escaped an event handler in a message box
    // captioned with the title, then lets the program go on.
    static void HandleException(const std::exception_ptr &Error);

private:
    std::unique_ptr<QApplication> qt_;
    std::string title_;
    TForm *mainForm_ = nullptr;
};

// The one application object of the process, while it exists.
extern TApplication *Application;
