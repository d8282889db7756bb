// Picture control: draws its bitmap unscaled at its top-left corner. It
// takes no focus. With AutoSize it takes the picture's size; with Transparent
// the colour of the picture's bottom-left pixel is left undrawn, so whatever
// lies behind shows through.
#pragma once

#include "Bitmap.h"
#include "Controls.h"

class TImage : public TControl {
public:
    explicit TImage(TComponent *AOwner);
    ~TImage() override;

    // The picture; written in place, the control redraws from it.
    TBitmap *Picture() { return &picture_; }
    bool AutoSize() const { return autoSize_; }
    void SetAutoSize(bool Value);
    bool Transparent() const { return transparent_; }
    void SetTransparent(bool Value);

private:
    void PictureChanged();

    TBitmap picture_;
    bool autoSize_ = false;
    bool transparent_ = false;
};
