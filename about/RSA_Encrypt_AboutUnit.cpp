/*
 * Builds the About window on construction, creating its controls before ordering their tabs.
 */
#include "about/RSA_Encrypt_AboutUnit.h"

TForm_About *Form_About = nullptr;

TForm_About::TForm_About(TComponent *AOwner) : TForm(AOwner) {
    Load_Layout();
    ApplyTabOrder();
    DoCreate();
}
