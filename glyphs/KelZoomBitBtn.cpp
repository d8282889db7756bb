#include "glyphs/KelZoomBitBtn.h"

#include <cstdint>

TKelZoomBitBtn::TKelZoomBitBtn(TComponent *AOwner)
    : TBitBtn(AOwner), FZoom(100), FResource(BMP_None), FBaseFontSize(Font()->Size()) {
    ApplyZoom();
}

TKelZoomBitBtn::~TKelZoomBitBtn() = default;

void TKelZoomBitBtn::ApplyZoom() {
    // The zoom is 100 or more here, so the picture always passes through the
    // zoomer, even at exactly 100.
    Assign_Resource_Bitmap(Glyph(), FResource, FZoom);
    // Formed in 64 bits so that no size can overflow; the result is the
    // truncated quotient, and sizes past the 32-bit range are held at its end.
    const std::int64_t size = std::int64_t{FBaseFontSize} * FZoom / 100;
    Font()->SetSize(
        static_cast<int>(size > INT32_MAX ? INT32_MAX : (size < INT32_MIN ? INT32_MIN : size)));
}

void TKelZoomBitBtn::WriteResource(Defined_Resource Value) {
    Assign_Resource_Bitmap_Unscaled(Glyph(), Value);
    SetNumGlyphs(2);
    FResource = Value;
    ApplyZoom();
}

void TKelZoomBitBtn::WriteBaseFontSize(std::int32_t Value) {
    FBaseFontSize = Value < 5 ? 5 : Value;
    ApplyZoom();
}

void TKelZoomBitBtn::WriteZoom(std::int32_t Value) {
    FZoom = Value < 100 ? 100 : Value;
    ApplyZoom();
}
