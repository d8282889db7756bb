// The About window: a fixed dialog that names the program, explains how to
// use the main window and how public and private keys relate, and offers two
// sample key sets. Everything it does is its controls' own behaviour: it has
// no handlers. The main window shows it; the application creates and owns it.
#pragma once

#include "vcl/BitBtn.h"
#include "vcl/Form.h"
#include "vcl/Image.h"
#include "vcl/Label.h"
#include "vcl/Memo.h"

class TForm_About : public TForm {
public:
    explicit TForm_About(TComponent *AOwner);

    TImage *Image1 = nullptr;
    TMemo *Memo1 = nullptr;
    TBitBtn *BitBtn1 = nullptr;
    TLabel *Label1 = nullptr;
    TLabel *Label2 = nullptr;
    TImage *Image2 = nullptr;

private:
    void Load_Layout();
};

extern TForm_About *Form_About;
