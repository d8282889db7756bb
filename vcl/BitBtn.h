// Push button with a caption, a click event and a glyph strip: NumGlyphs
// images of equal width side by side, the first drawn while the button is
// enabled, the second while it is disabled. The colour of the glyph's
// bottom-left pixel is drawn transparent.
#pragma once

#include "Bitmap.h"
#include "Controls.h"

#include <string>

class TBitBtn : public TControl {
public:
    explicit TBitBtn(TComponent *AOwner);
    ~TBitBtn() override;

    std::string Caption() const;
    void SetCaption(const std::string &Value);

    // The glyph strip; written in place, the button redraws from it.
    TBitmap *Glyph() { return &glyph_; }
    int NumGlyphs() const { return numGlyphs_; }
    void SetNumGlyphs(int Value);

    TNotifyEvent OnClick;

private:
    void GlyphChanged();

    TBitmap glyph_;
    int numGlyphs_ = 1;
};
