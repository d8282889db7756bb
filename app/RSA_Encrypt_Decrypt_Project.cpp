// Entry point: sets up the application, creates the main window and then the
// About window, and runs until the main window is closed.
#include "Application.h"
#include "RSA_Encrypt_AboutUnit.h"
#include "RSA_Encrypt_Decrypt_Unit.h"

int main(int argc, char **argv) {
    TApplication application(argc, argv);
    Application->Initialize();
    Application->SetTitle("Corvane's RSA Encrypter/Decrypter Program");
    Application->CreateForm(Form_Main_Encrypt_Decrypt);
    Application->CreateForm(Form_About);
    Application->Run();
    return 0;
}
