// Bitmaps: loaded from a stream holding a BMP file, sized, given a pixel
// format, stretch-drawn onto one another and copied. A bitmap of 1, 4 or 8 bits
// per pixel keeps a colour table; setting 4 bits per pixel takes the standard
// 16-colour palette.
#pragma once

#include "vcl/Classes.h"
#include "vcl/Rect.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QImage;
class TStream;

class EInvalidGraphic : public Exception {
public:
    EInvalidGraphic() : Exception("Bitmap image is not valid") {}
};

class EOutOfResources : public Exception {
public:
    EOutOfResources() : Exception("Out of system resources") {}
};

enum class TPixelFormat { pfDevice, pf1bit, pf4bit, pf8bit, pf24bit, pf32bit };

// Colours as 0xRRGGBB.
using TRGB = std::uint32_t;

// The 16 standard colours in palette order: black, maroon, green, olive,
// navy, purple, teal, grey, silver, red, lime, yellow, blue, fuchsia, aqua, white.
extern const TRGB Standard_Palette[16];

class TBitmap;

class TCanvas {
public:
    explicit TCanvas(TBitmap &Owner) : owner_(Owner) {}
    // Fills Rect with Source: every target pixel takes the colour of the
    // source pixel it falls on, with no blending and no transparency.
    void StretchDraw(const TRect &Rect, const TBitmap &Source);

private:
    TBitmap &owner_;
};

class TBitmap : public TObject {
public:
    TBitmap();
    ~TBitmap() override;

    // Raises EInvalidGraphic unless the stream holds a valid BMP file.
    void LoadFromStream(TStream &Stream);
    // Makes this bitmap an independent copy of Source.
    void Assign(const TBitmap &Source);

    int Width() const;
    int Height() const;
    void SetWidth(int Value);
    void SetHeight(int Value);
    TPixelFormat PixelFormat() const { return format_; }
    void SetPixelFormat(TPixelFormat Value);
    bool Empty() const { return Width() == 0 || Height() == 0; }

    TRGB Pixel(int X, int Y) const;
    // The colour table of an indexed bitmap; empty for others.
    std::vector<TRGB> ColorTable() const;
    TCanvas *Canvas() { return &canvas_; }

    // The picture itself, for the platform layer.
    const QImage &Image() const { return *image_; }

    // Runs after every change of the picture.
    std::function<void()> OnChange;

private:
    friend class TCanvas;
    void Resize(int AWidth, int AHeight);
    void Changed();

    std::unique_ptr<QImage> image_;
    TPixelFormat format_ = TPixelFormat::pfDevice;
    int width_ = 0;
    int height_ = 0;
    TCanvas canvas_{*this};
};
