// Radio button: a caption beside a round mark. The radio buttons of one
// window form one group, so checking one unchecks the others. A click
// anywhere in the button's box chooses it. OnClick runs when the user
// chooses the button, by mouse or keyboard, and when the program checks a
// button that was not checked.
#pragma once

#include "vcl/Controls.h"

#include <string>

class TRadioButton : public TControl {
public:
    explicit TRadioButton(TComponent *AOwner);

    std::string Caption() const;
    void SetCaption(const std::string &Value);

    bool Checked() const;
    // Checking unchecks the group's other button and runs OnClick once the
    // change is made; unchecking leaves the group with none checked.
    void SetChecked(bool Value);

    TNotifyEvent OnClick;
};
