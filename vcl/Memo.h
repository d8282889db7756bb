// Multi-line text box. Its text is a list of UTF-8 lines; a read-only
// memo can be scrolled, selected and copied from, by mouse and by keyboard,
// but never changed. It keeps Enter for itself, so Enter never reaches the
// window's default button, while Tab moves on to the next control.
#pragma once

#include "vcl/Colors.h"
#include "vcl/Controls.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QString;

enum class TScrollStyle { ssNone, ssHorizontal, ssVertical, ssBoth };

// Says of a line whether a memo keeps it whole (TMemo::SetWholeLines).
using TLine_Rule = bool (*)(std::string_view Line);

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
    // Which scroll bars are always shown; the others never are (but see
    // SetWholeLines).
    TScrollStyle ScrollBars() const { return scrollBars_; }
    void SetScrollBars(TScrollStyle Value);
    // Long lines wrap at the memo's width.
    bool WordWrap() const;
    void SetWordWrap(bool Value);
    // The lines for which Rule holds (a table's headings and rows, whose
    // columns must line up) never break at the memo's width, while the
    // others wrap at its width between words: the memo scrolls sideways for
    // a line it keeps whole, its horizontal scroll bar shown only while one
    // is wider than the memo. Null: WordWrap says for every line.
    void SetWholeLines(TLine_Rule Rule);
    TColor Color() const { return color_; }
    void SetColor(TColor Value);
    // The width at which the memo, in its font and with its scroll bars,
    // shows every line of Lines without scrolling sideways.
    int WidthFor(const std::vector<std::string> &Lines) const;

private:
    // Line as the memo's document holds it.
    QString Shown(const std::string &Line) const;
    void MeasureWidths();
    // Notes the lines the memo now shows, as the program wrote them.
    void Written(const std::vector<std::string> &Value);

    TLine_Rule wholeLines_ = nullptr;
    // The lines written last while the text is still theirs, and whether a
    // write is under way.
    std::optional<std::vector<std::string>> written_;
    bool writing_ = false;
    TScrollStyle scrollBars_ = TScrollStyle::ssNone;
    TColor color_ = TColor::clWindow;
};
