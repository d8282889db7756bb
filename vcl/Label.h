// Static caption, left-aligned and centred vertically in its fixed box.
#pragma once

#include "vcl/Controls.h"

#include <string>

enum class TAlignment { taLeftJustify, taRightJustify, taCenter };
enum class TTextLayout { tlTop, tlCenter, tlBottom };
// How a line reads from afar: plain, or in green for a success and in red
// for a failure, bold; its words say which too. A tone that ends gives the
// caption back its plain colour and weight.
enum class TTone { Plain, Success, Failure };

class TLabel : public TControl {
public:
    explicit TLabel(TComponent *AOwner);

    std::string Caption() const;
    void SetCaption(const std::string &Value);

    // Where the caption sits in the label's fixed box.
    void SetAlignment(TAlignment Value);
    void SetLayout(TTextLayout Value);
    // A wrapped caption breaks between words to fit the box's width.
    void SetWordWrap(bool Value);
    TTone Tone() const { return tone_; }
    void SetTone(TTone Value);

    // A line that the window writes as it works (a message, a verdict), as
    // against a fixed caption that names a field.
    bool MessageLine() const { return messageLine_; }
    void SetMessageLine(bool Value) { messageLine_ = Value; }

private:
    bool messageLine_ = false;
    TTone tone_ = TTone::Plain;
    // Whether the caption is bold when plain, for a tone that ends.
    bool plainBold_ = false;
};
