// The kinds of bitmap button, and the two roles a kind brings with it: the
// window's default button, which Enter presses wherever the focused control
// does not take Enter itself, and the modal result that a click gives the
// window the button sits on.
#pragma once

#include "BitBtn.h"
#include "Form.h"

enum class TBitBtnKind { bkCustom, bkOK };

// An OK button reads "OK", shows a green check mark (a grey outline while
// disabled), is the default button and closes a modal window with mrOk.
void SetBitBtnKind(TBitBtn *Button, TBitBtnKind Kind);

bool BitBtnDefault(const TBitBtn *Button);
void SetBitBtnDefault(TBitBtn *Button, bool Value);

// mrNone leaves the window open.
TModalResult BitBtnModalResult(const TBitBtn *Button);
void SetBitBtnModalResult(TBitBtn *Button, TModalResult Value);
