// The system clipboard, as text, in UTF-8 like every text of the platform
// layer.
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
