#include "glyphs/KelZoomBitBtn.h"

#include <cstdint>

TKelZoomBitBtn::TKelZoomBitBtn(TComponent *AOwner)
    : TBitBtn(AOwner), zoomPercent_(100), resource_(BMP_None), baseFontSize_(Font()->Size()) {
    ApplyZoom();
}

TKelZoomBitBtn::~TKelZoomBitBtn() = default;

void TKelZoomBitBtn::ApplyZoom() {
    // The zoom is 100 or more here, so the picture always passes through the
    // zoomer, even at exactly 100.
    Assign_Resource_Bitmap(Glyph(), resource_, zoomPercent_);
    // Formed in 64 bits so that no size can overflow; the result is the
    // truncated quotient, and sizes past the 32-bit range are held at its end.
    const std::int64_t size = std::int64_t{baseFontSize_} * zoomPercent_ / 100;
    Font()->SetSize(
        static_cast<int>(size > INT32_MAX ? INT32_MAX : (size < INT32_MIN ? INT32_MIN : size)));
}

void TKelZoomBitBtn::WriteResource(Defined_Resource Value) {
    Assign_Resource_Bitmap_Unscaled(Glyph(), Value);
    SetNumGlyphs(2);
    resource_ = Value;
    ApplyZoom();
}

void TKelZoomBitBtn::WriteBaseFontSize(std::int32_t Value) {
    baseFontSize_ = Value < 5 ? 5 : Value;
    ApplyZoom();
}

void TKelZoomBitBtn::WriteZoom(std::int32_t Value) {
    zoomPercent_ = Value < 100 ? 100 : Value;
    ApplyZoom();
}
