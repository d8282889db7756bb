#include "app/Program.h"

#include "about/RSA_Encrypt_AboutUnit.h"
#include "app/Zoom.h"
#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "vcl/Application.h"

void Start_Program() {
    Application->SetTitle("Corvane's RSA Encrypter/Decrypter Program");
    // Ties the windows to the installed desktop entry and its icon.
    Application->SetDesktopFileName("org.corvane.rsa_encrypt_decrypt");
    Application->SetIcon("MAINICON");
    // The zoom the user left, read once: every window opens at it.
    Zoom::Set_Percent(Zoom::Kept_Percent());
    Application->CreateForm(Form_Main_Encrypt_Decrypt);
    Application->CreateFormAfterShow(Form_About);
}
