// Holds every committed glyph file to the stored format, reading the bytes
// directly: BMP file header, 40-byte info header, 4 bits per pixel, the 16
// standard colours, pixels at 118, rows padded to four bytes.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <vector>

namespace {

std::uint32_t U32(const std::vector<std::uint8_t> &d, std::size_t at) {
    return d[at] | (d[at + 1] << 8) | (d[at + 2] << 16) |
           (static_cast<std::uint32_t>(d[at + 3]) << 24);
}
std::uint32_t U16(const std::vector<std::uint8_t> &d, std::size_t at) {
    return d[at] | (d[at + 1] << 8);
}

TEST(Glyph_Files, EveryFileFollowsTheStoredFormat) {
    // Silver before grey, as the pictures store them.
    const std::uint32_t colours[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                       0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                       0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    int files = 0, without_image_size = 0;
    std::set<std::uint32_t> colour_counts, resolutions;
    for (const auto &entry : std::filesystem::directory_iterator(GLYPH_BITMAP_DIR)) {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream in(entry.path(), std::ios::binary);
        const std::vector<std::uint8_t> d{std::istreambuf_iterator<char>(in), {}};
        ++files;
        ASSERT_GE(d.size(), 118U);
        EXPECT_EQ(d[0], 'B');
        EXPECT_EQ(d[1], 'M');
        EXPECT_EQ(U32(d, 2), d.size());
        EXPECT_EQ(U32(d, 10), 118U);
        EXPECT_EQ(U32(d, 14), 40U);
        const std::uint32_t width = U32(d, 18), height = U32(d, 22);
        EXPECT_EQ(U16(d, 26), 1U);
        EXPECT_EQ(U16(d, 28), 4U);
        EXPECT_EQ(U32(d, 30), 0U);
        const std::uint32_t stride = (width * 4 + 31) / 32 * 4;
        const std::uint32_t pixels = stride * height;
        if (U32(d, 34) == 0) {
            ++without_image_size;
            EXPECT_EQ(d.size(), 118U + pixels + 2);
        } else {
            EXPECT_EQ(U32(d, 34), pixels);
            EXPECT_EQ(d.size(), 118U + pixels);
        }
        colour_counts.insert(U32(d, 46));
        EXPECT_TRUE(U32(d, 46) == 0 || U32(d, 46) == 16);
        resolutions.insert(U32(d, 38));
        for (int i = 0; i < 16; ++i) {
            const std::size_t at = 54 + 4 * i;
            EXPECT_EQ((d[at + 2] << 16) | (d[at + 1] << 8) | d[at], colours[i]) << "entry " << i;
        }
        // The first pixel of the file is the bottom-left one: the background.
        const int background = d[118] >> 4;
        EXPECT_TRUE(background == 3 || background == 6);
    }
    EXPECT_EQ(files, 186);
    EXPECT_EQ(without_image_size, 18);
    EXPECT_EQ(colour_counts.size(), 2U);
    EXPECT_GT(resolutions.size(), 1U);
}

} // namespace
