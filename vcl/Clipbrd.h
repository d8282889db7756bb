// The system clipboard, as text. Texts are single-byte strings, as in an
// edit field: a character beyond Latin-1 reads as '?'.
#pragma once

#include <string>

class TClipboard {
public:
    // The clipboard's text; empty when it holds none.
    std::string AsText() const;
    // Puts Value on the clipboard in place of whatever it held.
    void SetAsText(const std::string &Value);
};

// The one clipboard of the program.
TClipboard *Clipboard();
