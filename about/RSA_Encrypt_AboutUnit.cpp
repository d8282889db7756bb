#include "RSA_Encrypt_AboutUnit.h"

TForm_About *Form_About = nullptr;

TForm_About::TForm_About(TComponent *AOwner) : TForm(AOwner) {
    SetName("Form_About");
    SetCaption("About Corvane's RSA Encrypter/Decrypter Program V1.0");
    SetBorderStyle(TBorderStyle::bsDialog);
    SetClientSize(392, 246);
    SetPosition(TPosition::poScreenCenter);
    DoCreate();
}
