// The BMP reader accepts the header variations the pictures use and refuses
// anything whose sizes and offsets do not hold, before reading a pixel.
#include "vcl/Bitmap.h"
#include "vcl/Stream.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace {

void Put32(std::vector<std::uint8_t> &d, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) {
        d[at + i] = static_cast<std::uint8_t>(v >> (8 * i));
    }
}
void Put16(std::vector<std::uint8_t> &d, std::size_t at, std::uint16_t v) {
    d[at] = static_cast<std::uint8_t>(v);
    d[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

// A 3 x 2 picture, 4 bits per pixel: bottom row indexes 1 2 3, top row 4 5 6,
// with a table whose entry n is the colour 0x0n0n0n.
std::vector<std::uint8_t> Small_Bmp() {
    std::vector<std::uint8_t> d(118 + 8, 0);
    d[0] = 'B';
    d[1] = 'M';
    Put32(d, 2, static_cast<std::uint32_t>(d.size()));
    Put32(d, 10, 118);
    Put32(d, 14, 40);
    Put32(d, 18, 3);
    Put32(d, 22, 2);
    Put16(d, 26, 1);
    Put16(d, 28, 4);
    Put32(d, 34, 8);
    for (int i = 0; i < 16; ++i) {
        d[54 + 4 * i] = d[55 + 4 * i] = d[56 + 4 * i] = static_cast<std::uint8_t>(i);
    }
    d[118] = 0x12;
    d[119] = 0x30;
    d[122] = 0x45;
    d[123] = 0x60;
    return d;
}

std::unique_ptr<TBitmap> Load(std::vector<std::uint8_t> bytes) {
    auto bitmap = std::make_unique<TBitmap>();
    TMemoryStream stream(std::move(bytes));
    bitmap->LoadFromStream(stream);
    return bitmap;
}

TEST(Bitmap, ReadsRowsBottomUpWithTheirOwnColourTable) {
    const auto bitmap = Load(Small_Bmp());
    EXPECT_EQ(bitmap->Width(), 3);
    EXPECT_EQ(bitmap->Height(), 2);
    EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf4bit);
    EXPECT_EQ(bitmap->Pixel(0, 1), 0x010101U);
    EXPECT_EQ(bitmap->Pixel(2, 1), 0x030303U);
    EXPECT_EQ(bitmap->Pixel(0, 0), 0x040404U);
    EXPECT_EQ(bitmap->Pixel(2, 0), 0x060606U);
    EXPECT_EQ(bitmap->ColorTable().at(9), 0x090909U);
}

TEST(Bitmap, AcceptsTheHeaderVariationsOfTheStoredPictures) {
    const std::function<void(std::vector<std::uint8_t> &)> variations[] = {
        [](auto &d) {
            Put32(d, 34, 0);
            d.push_back(0);
            d.push_back(0);
        }, // no image size, spare bytes
        [](auto &d) {
            Put32(d, 46, 16);
            Put32(d, 50, 16);
        }, // colour counts 16
        [](auto &d) {
            Put32(d, 38, 3780);
            Put32(d, 42, 2834);
        },                               // resolutions
        [](auto &d) { Put32(d, 2, 0); }, // size field not needed
    };
    for (const auto &vary : variations) {
        std::vector<std::uint8_t> bytes = Small_Bmp();
        vary(bytes);
        EXPECT_EQ(Load(bytes)->Pixel(1, 0), 0x050505U);
    }
}

TEST(Bitmap, RefusesDataThatIsNotAValidBitmap) {
    const std::function<void(std::vector<std::uint8_t> &)> faults[] = {
        [](auto &d) { d.resize(40); },              // shorter than the headers
        [](auto &d) { d[0] = 'X'; },                // not "BM"
        [](auto &d) { d.pop_back(); },              // truncated pixel data
        [](auto &d) { d.resize(80); },              // ends inside the colour table
        [](auto &d) { Put32(d, 10, 4000); },        // pixels past the end
        [](auto &d) { Put32(d, 10, 60); },          // pixels inside the colour table
        [](auto &d) { Put32(d, 14, 12); },          // unknown header
        [](auto &d) { Put32(d, 18, 0); },           // no width
        [](auto &d) { Put32(d, 18, 0xFFFFFFFDU); }, // negative width
        [](auto &d) { Put32(d, 22, 0); },           // no height
        [](auto &d) { Put32(d, 22, 0x80000000U); }, // most negative height
        [](auto &d) {
            Put32(d, 18, 60000);
            Put32(d, 22, 60000);
        },                                 // too many pixels
        [](auto &d) { Put16(d, 26, 2); },  // two planes
        [](auto &d) { Put16(d, 28, 3); },  // unknown depth
        [](auto &d) { Put32(d, 30, 2); },  // run-length compressed
        [](auto &d) { Put32(d, 46, 17); }, // more colours than 4 bits hold
    };
    int index = 0;
    for (const auto &fault : faults) {
        std::vector<std::uint8_t> bytes = Small_Bmp();
        fault(bytes);
        TBitmap bitmap;
        TMemoryStream stream(bytes);
        try {
            bitmap.LoadFromStream(stream);
            ADD_FAILURE() << "fault " << index << " was accepted";
        } catch (const EInvalidGraphic &error) {
            EXPECT_STREQ(error.what(), "Bitmap image is not valid");
        }
        EXPECT_TRUE(bitmap.Empty()) << index;
        ++index;
    }
}

TEST(Bitmap, FourBitsPerPixelTakesTheStandardPaletteAndKeepsColours) {
    const auto bitmap = Load(Small_Bmp());
    TBitmap target;
    target.SetWidth(6);
    target.SetHeight(4);
    target.SetPixelFormat(TPixelFormat::pf4bit);
    ASSERT_EQ(target.ColorTable(),
              std::vector<TRGB>(std::begin(Standard_Palette), std::end(Standard_Palette)));
    // Colours missing from the standard palette take the nearest entry.
    target.Canvas()->StretchDraw({0, 0, 6, 4}, *bitmap);
    EXPECT_EQ(target.Pixel(5, 3), 0x000000U);
    EXPECT_THROW(target.SetWidth(1 << 30), EOutOfResources);
    EXPECT_EQ(target.Width(), 6);
}

} // namespace
