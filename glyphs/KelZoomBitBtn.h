// Push button showing a glyph of the library stretched by a zoom percentage,
// beside a caption whose font grows by the same percentage. Layouts set
// Resource, BaseFontSize and Zoom; every write reloads the glyph.
#pragma once

#include "glyphs/Embedded_Resources.h"
#include "vcl/BitBtn.h"

#include <cstdint>

class TKelZoomBitBtn : public TBitBtn {
public:
    explicit TKelZoomBitBtn(TComponent *AOwner);
    ~TKelZoomBitBtn() override;

    Defined_Resource Resource() const { return resource_; }
    void WriteResource(Defined_Resource Value);
    std::int32_t BaseFontSize() const { return baseFontSize_; }
    void WriteBaseFontSize(std::int32_t Value);
    std::int32_t Zoom() const { return zoomPercent_; }
    void WriteZoom(std::int32_t Value);

private:
    void ApplyZoom();

    std::int32_t zoomPercent_;
    Defined_Resource resource_;
    std::int32_t baseFontSize_;
};
