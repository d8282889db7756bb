// Check box: a caption beside a square mark that is ticked or not. A click
// anywhere in the box, or Space, ticks or unticks it. OnClick runs when the
// user changes it and when the program writes a different state.
#pragma once

#include "vcl/Controls.h"

#include <string>

class TCheckBox : public TControl {
public:
    explicit TCheckBox(TComponent *AOwner);

    std::string Caption() const;
    void SetCaption(const std::string &Value);

    bool Checked() const;
    // A different state runs OnClick once the change is made; the same state
    // does nothing.
    void SetChecked(bool Value);

    TNotifyEvent OnClick;
};
