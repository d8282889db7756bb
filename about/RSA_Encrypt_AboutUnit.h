// The About window: a fixed dialog naming the program, explaining its use and
// offering two sample key sets. It has no handlers of its own.
#pragma once

#include "Form.h"

class TForm_About : public TForm {
public:
    explicit TForm_About(TComponent *AOwner);
};

extern TForm_About *Form_About;
