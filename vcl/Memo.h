// Multi-line text box. Its text is a list of UTF-8 lines; a read-only
// memo can be scrolled, selected and copied from, by mouse and by keyboard,
// but never changed. It keeps Enter for itself, so Enter never reaches the
// window's default button, while Tab moves on to the next control.
#pragma once

#include "vcl/Colors.h"
#include "vcl/Controls.h"

#include <string>
#include <vector>

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

class TMemo : public TControl {
public:
    explicit TMemo(TComponent *AOwner);

    // The lines, without line ends.
    std::vector<std::string> Lines() const;
    // Rewrites only the lines that differ from those shown, so the view keeps
    // its place where the lines before it stay.
    void SetLines(const std::vector<std::string> &Value);

    bool ReadOnly() const;
    void SetReadOnly(bool Value);
    // Which scroll bars are always shown; the others never are.
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle Value);
    // Long lines wrap at the memo's width.
    bool WordWrap() const;
    void SetWordWrap(bool Value);
    TColor Color() const { return color_; }
    void SetColor(TColor Value);
    // The width at which the memo, in its font and with its scroll bars,
    // shows every line of Lines without scrolling sideways.
    int WidthFor(const std::vector<std::string> &Lines) const;

private:
    TScrollStyle scrollBars_ = TScrollStyle::ssNone;
    TColor color_ = TColor::clWindow;
};
