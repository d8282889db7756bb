// Whether a field that shows a copy of another value (its leader, such as
// the coded blocks that a decoding row starts from) still takes that value
// when it changes. The field follows until the user types or pastes into it;
// from then on it keeps the user's text, until the user empties it: an
// emptied field follows again from the leader's next change. The window
// asks Follows() when its leader changes, writes the field itself only then
// (with its handler gate closed), and tells User_Changed every change that
// the field's own change handler sees with the gate open. No toolkit here.
#pragma once

#include <string_view>

class Following_Field {
public:
    bool Follows() const { return follows_; }
    // The user changed the field; Text is what it holds now.
    void User_Changed(std::string_view Text) { follows_ = Text.empty(); }

private:
    bool follows_ = true;
};
