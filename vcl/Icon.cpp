#include "vcl/Icon.h"

#include "vcl/Stream.h"

#include <QImage>
#include <QPixmap>

#include <cstdint>
#include <vector>

namespace {

std::uint32_t U16(const std::vector<std::uint8_t> &data, std::size_t at) {
    return data[at] | (data[at + 1] << 8);
}

std::uint32_t U32(const std::vector<std::uint8_t> &data, std::size_t at) {
    return U16(data, at) | (U16(data, at + 2) << 16);
}

// Reads the first picture of an ico file when it is a bitmap with a colour
// table and a transparency mask, the form of the program's icon, into what
// Qt's own ico reader makes of it. Qt's reader is a plugin whose search and
// loading cost more than the main window's first paint can spare; any other
// form is still left to it.
bool Read_Palette_Icon(const std::vector<std::uint8_t> &data, QImage &image) {
    if (data.size() < 6 + 16 || U16(data, 0) != 0 || U16(data, 2) != 1 || U16(data, 4) == 0) {
        return false;
    }
    const std::uint64_t length = U32(data, 6 + 8), header = U32(data, 6 + 12);
    if (length < 40 || header + length > data.size() || U32(data, header) != 40) {
        return false;
    }
    const auto width = static_cast<std::int32_t>(U32(data, header + 4));
    const auto both_heights = static_cast<std::int32_t>(U32(data, header + 8));
    const int planes = U16(data, header + 12), bits = U16(data, header + 14);
    const std::uint32_t compression = U32(data, header + 16), colours_used = U32(data, header + 32);
    if (width <= 0 || width > 256 || both_heights <= 0 || both_heights % 2 != 0 ||
        both_heights > 512 || planes != 1 || compression != 0 ||
        (bits != 1 && bits != 4 && bits != 8)) {
        return false;
    }
    const int height = both_heights / 2;
    const std::uint64_t full = std::uint64_t{1} << bits;
    const std::uint64_t colours = colours_used == 0 ? full : colours_used;
    const std::uint64_t table = header + 40, pixels = table + 4 * colours;
    const std::uint64_t stride = (static_cast<std::uint64_t>(width) * bits + 31) / 32 * 4;
    const std::uint64_t mask_stride = (static_cast<std::uint64_t>(width) + 31) / 32 * 4;
    const std::uint64_t mask = pixels + stride * height;
    if (colours > full || mask + mask_stride * height > header + length) {
        return false;
    }
    std::vector<QRgb> palette(full, qRgb(0, 0, 0));
    for (std::uint64_t i = 0; i < colours; ++i) {
        palette[i] = qRgb(data[table + 4 * i + 2], data[table + 4 * i + 1], data[table + 4 * i]);
    }
    image = QImage(width, height, QImage::Format_ARGB32_Premultiplied);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t *colour_row = data.data() + pixels + stride * row;
        const std::uint8_t *mask_row = data.data() + mask + mask_stride * row;
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(height - 1 - row));
        for (int x = 0; x < width; ++x) {
            const int shift = 8 - bits - x * bits % 8;
            const int index = (colour_row[x * bits / 8] >> shift) & (full - 1);
            const bool clear = (mask_row[x / 8] >> (7 - x % 8)) & 1U;
            line[x] = clear ? 0 : palette[index];
        }
    }
    return true;
}

} // namespace

QIcon Load_Icon(const std::string &ResName) {
    TResourceStream stream(ResName, "ICON");
    std::vector<std::uint8_t> bytes(stream.Size());
    stream.Read(bytes.data(), bytes.size());
    QImage image;
    if (Read_Palette_Icon(bytes, image)) {
        return QIcon(QPixmap::fromImage(image));
    }
    // The ico reader keeps the transparent areas of the picture.
    QPixmap pixmap;
    pixmap.loadFromData(bytes.data(), static_cast<uint>(bytes.size()), "ICO");
    return QIcon(pixmap);
}
