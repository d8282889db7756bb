// Picture control: draws its bitmap at its top-left corner, at the zoom. It
// takes no focus. With AutoSize it takes the picture's size; with Transparent
// the colour of the picture's bottom-left pixel is left undrawn, so whatever
// lies behind shows through.
#pragma once

#include "vcl/Bitmap.h"
#include "vcl/Controls.h"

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

protected:
    // The picture is drawn again from its own pixels at the new zoom.
    void ZoomChanged() override;

private:
    void PictureChanged();

    TBitmap picture_;
    bool autoSize_ = false;
    bool transparent_ = false;
};
