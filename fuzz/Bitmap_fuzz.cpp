// The BMP reader on arbitrary bytes: it either yields a bitmap whose every
// pixel can be read and stretched, or refuses with EInvalidGraphic. Any other
// outcome (a crash, an out-of-bounds read, another error) is a finding.
#include "vcl/Bitmap.h"
#include "vcl/Stream.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    TMemoryStream stream(std::vector<std::uint8_t>(data, data + size));
    TBitmap bitmap;
    try {
        bitmap.LoadFromStream(stream);
    } catch (const EInvalidGraphic &) {
        if (!bitmap.Empty()) {
            std::fprintf(stderr, "a refused picture changed the bitmap\n");
            std::abort();
        }
        return 0;
    }
    if (bitmap.Width() <= 0 || bitmap.Height() <= 0) {
        std::fprintf(stderr, "accepted a picture without pixels\n");
        std::abort();
    }
    // Read every pixel through the zoomer's path: stretched onto a small
    // 16-colour bitmap, as the glyph buttons do.
    TBitmap target;
    target.SetWidth(2 + bitmap.Width() % 64);
    target.SetHeight(2 + bitmap.Height() % 64);
    target.SetPixelFormat(TPixelFormat::pf4bit);
    target.Canvas()->StretchDraw({0, 0, target.Width(), target.Height()}, bitmap);
    TBitmap copy;
    copy.Assign(bitmap);
    if (copy.Pixel(bitmap.Width() - 1, bitmap.Height() - 1) !=
        bitmap.Pixel(bitmap.Width() - 1, bitmap.Height() - 1)) {
        std::fprintf(stderr, "a copy differs from its source\n");
        std::abort();
    }
    return 0;
}
