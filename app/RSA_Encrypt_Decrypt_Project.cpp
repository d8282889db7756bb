// Entry point: sets up the application, creates the main window and runs until
// the main window is closed. The About window is created, owned by the
// application, when it is first chosen (see About1Click): nothing of it is
// needed before the main window is first shown. None of the program's units
// keeps state that needs starting or stopping: the glyph table is constant
// data and the windows are built when they are created.
#include "Application.h"
#include "RSA_Encrypt_Decrypt_Unit.h"

#include <QGuiApplication>

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    Application->Initialize();
    Application->SetTitle("Corvane's RSA Encrypter/Decrypter Program");
    // Ties the windows to the installed desktop entry and its icon.
    QGuiApplication::setDesktopFileName("org.corvane.rsa_encrypt_decrypt");
    Application->SetIcon("MAINICON");
    Application->CreateForm(Form_Main_Encrypt_Decrypt);
    Application->Run();
    return 0;
}
