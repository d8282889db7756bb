// Push button that will show a library glyph stretched by a zoom percentage
// beside a caption whose font grows by the same percentage.
#pragma once

#include "BitBtn.h"

class TKelZoomBitBtn : public TBitBtn {
public:
    explicit TKelZoomBitBtn(TComponent *AOwner) : TBitBtn(AOwner) {}
};
