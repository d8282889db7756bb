/*
 * Parses BMP data into a QImage, and resizes, converts and stretch-draws the result. Pixels are
 * held in two layouts: one index byte per pixel with a colour table for the 1, 4 and 8 bit
 * formats, and 32-bit colours for the others, while format_ keeps the nominal depth. Loading,
 * resizing and converting build a new image in a local and then move it into the bitmap, so an
 * error thrown on the way leaves the old picture. StretchDraw instead writes into the target's
 * image in place, through Pixel_Writer and Pixel_Reader. Changed() runs last, once the fields
 * agree with the image.
 */
#include "vcl/Bitmap.h"

#include "vcl/Stream.h"

#include <QImage>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <unordered_map>

const TRGB Standard_Palette[16] = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                   0x008080, 0x808080, 0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00,
                                   0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

namespace {

// No picture of this program comes near this; larger requests are refused
// before any memory is taken.
constexpr std::int64_t Max_Pixels = std::int64_t{1} << 28;
// Bounds each side of a BMP being loaded, 65536 pixels; Resize allows 1024 times as much per side
// and relies on Max_Pixels for the area.
constexpr int Max_Side = 1 << 16;

// Starting table for an indexed bitmap that has none of its own. The 8-bit format gets the same 16
// colours as the 4-bit one, so its table is shorter than 256 entries.
QList<QRgb> Palette_Of(TPixelFormat format) {
    QList<QRgb> table;
    if (format == TPixelFormat::pf1bit) {
        table = {qRgb(0, 0, 0), qRgb(255, 255, 255)};
    } else {
        for (TRGB colour : Standard_Palette) {
            table.push_back(0xFF000000U | colour);
        }
    }
    return table;
}

bool Is_Indexed(TPixelFormat format) {
    return format == TPixelFormat::pf1bit || format == TPixelFormat::pf4bit ||
           format == TPixelFormat::pf8bit;
}

// The palette entry closest to a colour; exact matches come first.
int Nearest_Index(const QList<QRgb> &table, QRgb colour) {
    // An empty table also yields 0. The largest distance is 3 * 255 * 255 = 195075, well within an
    // int.
    int best = 0;
    int best_distance = std::numeric_limits<int>::max();
    for (int i = 0; i < table.size(); ++i) {
        const int dr = qRed(table[i]) - qRed(colour);
        const int dg = qGreen(table[i]) - qGreen(colour);
        const int db = qBlue(table[i]) - qBlue(colour);
        const int distance = dr * dr + dg * dg + db * db;
        // The strict comparison makes the lowest index win a tie.
        if (distance < best_distance) {
            best = i;
            best_distance = distance;
        }
    }
    return best;
}

// Writes colours into an image of any format, caching palette lookups. The
// glyphs are zoomed while the main window is built, so the common formats
// are written straight into the image's rows.
class Pixel_Writer {
public:
    // bits() detaches the image from any copy sharing its data, so writes reach this image alone.
    // The pointer is kept for the writer's life; the image must not be replaced or resized
    // meanwhile.
    explicit Pixel_Writer(QImage &image)
        : image_(image), table_(image.colorTable()), format_(image.format()), bits_(image.bits()),
          stride_(image.bytesPerLine()) {}

    void Put(int x, int y, QRgb colour) {
        uchar *row = bits_ + y * stride_;
        if (format_ == QImage::Format_RGB32) {
            reinterpret_cast<QRgb *>(row)[x] = colour | 0xFF000000U;
        } else if (format_ == QImage::Format_Indexed8) {
            row[x] = Index_Of(colour);
        } else {
            image_.setPixel(x, y, colour | 0xFF000000U);
        }
    }

private:
    // Two caches stand before the palette search: the last colour, then a map of every colour met
    // so far. Each distinct colour is therefore searched for once per writer.
    uchar Index_Of(QRgb colour) {
        // Neighbouring pixels mostly share a colour.
        if (has_last_ && colour == last_colour_) {
            return last_index_;
        }
        auto found = cache_.find(colour);
        if (found == cache_.end()) {
            found = cache_.emplace(colour, Nearest_Index(table_, colour)).first;
        }
        has_last_ = true;
        last_colour_ = colour;
        last_index_ = static_cast<uchar>(found->second);
        return last_index_;
    }

    QImage &image_;
    QList<QRgb> table_;
    QImage::Format format_;
    uchar *bits_;
    qsizetype stride_;
    std::unordered_map<QRgb, int> cache_;
    bool has_last_ = false;
    QRgb last_colour_ = 0;
    uchar last_index_ = 0;
};

// Reads colours as QImage::pixel does, straight from the rows for the
// formats that bitmaps hold.
class Pixel_Reader {
public:
    explicit Pixel_Reader(const QImage &image)
        : image_(image), table_(image.colorTable()), format_(image.format()),
          bits_(image.constBits()), stride_(image.bytesPerLine()) {}

    // Coordinates are not checked here; callers keep x and y inside the image.
    QRgb Get(int x, int y) const {
        const uchar *row = bits_ + y * stride_;
        if (format_ == QImage::Format_Indexed8) {
            // An index past the table reads as 0, as QImage::pixel has it.
            return row[x] < table_.size() ? table_[row[x]] : 0;
        }
        if (format_ == QImage::Format_RGB32) {
            return reinterpret_cast<const QRgb *>(row)[x];
        }
        return image_.pixel(x, y);
    }

private:
    const QImage &image_;
    QList<QRgb> table_;
    QImage::Format format_;
    const uchar *bits_;
    qsizetype stride_;
};

// A strict reader for uncompressed BMP files: every size and offset is
// checked against the data before a pixel is read.
class Bmp_Reader {
public:
    explicit Bmp_Reader(const std::vector<std::uint8_t> &data) : data_(data) {}

    // Returns false on the first failed check. By then format may already be set, so the caller
    // passes locals and uses them only on success.
    bool Read(QImage &image, TPixelFormat &format) {
        // 54 bytes are the 14-byte file header plus the smallest accepted info header of 40, which
        // covers every fixed field read below.
        if (data_.size() < 54 || data_[0] != 'B' || data_[1] != 'M') {
            return false;
        }
        const std::uint64_t pixel_offset = U32(10);
        const std::uint64_t header_size = U32(14);
        if (header_size < 40 || header_size > 124 || 14 + header_size > data_.size()) {
            return false;
        }
        const std::int32_t width = static_cast<std::int32_t>(U32(18));
        const std::int32_t raw_height = static_cast<std::int32_t>(U32(22));
        const int planes = U16(26), bits = U16(28);
        const std::uint32_t compression = U32(30), colours_used = U32(46);
        // The range test comes before the sign is removed, because negating the lowest 32-bit
        // value would overflow.
        if (width <= 0 || width > Max_Side || raw_height == 0 || raw_height < -Max_Side ||
            raw_height > Max_Side || planes != 1 || compression != 0) {
            return false;
        }
        const bool bottom_up = raw_height > 0;
        const int height = bottom_up ? raw_height : -raw_height;
        // Both sides can pass alone and still be too much together: 65536 by 65536 is 2^32 pixels,
        // against a limit of 2^28.
        if (std::int64_t{width} * height > Max_Pixels) {
            return false;
        }
        switch (bits) {
        case 1:
            format = TPixelFormat::pf1bit;
            break;
        case 4:
            format = TPixelFormat::pf4bit;
            break;
        case 8:
            format = TPixelFormat::pf8bit;
            break;
        case 24:
            format = TPixelFormat::pf24bit;
            break;
        case 32:
            format = TPixelFormat::pf32bit;
            break;
        default:
            return false;
        }
        // Everything before the pixels, the colour table included, must lie
        // within the data before any of it is read.
        if (pixel_offset > data_.size()) {
            return false;
        }
        const std::uint64_t table_offset = 14 + header_size;
        QList<QRgb> table;
        if (bits <= 8) {
            const std::uint64_t full = std::uint64_t{1} << bits;
            // A colour count of zero stands for a full table: 2, 16 or 256 entries.
            const std::uint64_t count = colours_used == 0 ? full : colours_used;
            if (count > full || table_offset + 4 * count > pixel_offset) {
                return false;
            }
            for (std::uint64_t i = 0; i < full; ++i) {
                // Pixels may name entries past a short table; those show black.
                const std::uint64_t at = table_offset + 4 * i;
                table.push_back(i < count ? qRgb(data_[at + 2], data_[at + 1], data_[at])
                                          : qRgb(0, 0, 0));
            }
        } else if (table_offset > pixel_offset) {
            return false;
        }
        // File rows are padded to a multiple of 4 bytes. Five pixels of 24 bits take 15 bytes:
        // (120 + 31) / 32 = 4 words, so 16 bytes.
        const std::uint64_t stride = ((static_cast<std::uint64_t>(width) * bits + 31) / 32) * 4;
        // The subtraction cannot wrap, since pixel_offset was checked against the data size above.
        if (stride * height > data_.size() - pixel_offset) {
            return false;
        }
        image = QImage(width, height, bits <= 8 ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        if (image.isNull()) {
            return false;
        }
        if (bits <= 8) {
            image.setColorTable(table);
        }
        for (int row = 0; row < height; ++row) {
            const std::uint8_t *source = data_.data() + pixel_offset + stride * row;
            // A positive height means that the file starts with the bottom row: with height 3,
            // file row 0 goes to y = 2.
            const int y = bottom_up ? height - 1 - row : row;
            Read_Row(source, bits, width, image.scanLine(y));
        }
        return true;
    }

private:
    static void Read_Row(const std::uint8_t *source, int bits, int width, uchar *target) {
        for (int x = 0; x < width; ++x) {
            switch (bits) {
            case 1:
                // The leftmost pixel is the highest bit: x = 10 reads byte 1, shifted right by 5.
                target[x] = (source[x / 8] >> (7 - x % 8)) & 1U;
                break;
            case 4:
                // Even columns take the high half of a byte, odd ones the low half: x = 3 reads
                // the low half of byte 1.
                target[x] = (x % 2 == 0) ? source[x / 2] >> 4 : source[x / 2] & 0x0FU;
                break;
            case 8:
                target[x] = source[x];
                break;
            default: {
                // The file stores blue, green, red. The fourth byte of a 32-bit pixel is skipped,
                // and qRgb makes the result opaque.
                const std::uint8_t *pixel = source + static_cast<std::ptrdiff_t>(x) * (bits / 8);
                reinterpret_cast<QRgb *>(target)[x] = qRgb(pixel[2], pixel[1], pixel[0]);
            }
            }
        }
    }

    // Neither U16 nor U32 checks its offset; Read establishes the minimum size before calling
    // them.
    std::uint32_t U16(std::size_t at) const { return data_[at] | (data_[at + 1] << 8); }
    std::uint32_t U32(std::size_t at) const {
        return static_cast<std::uint32_t>(data_[at]) |
               (static_cast<std::uint32_t>(data_[at + 1]) << 8) |
               (static_cast<std::uint32_t>(data_[at + 2]) << 16) |
               (static_cast<std::uint32_t>(data_[at + 3]) << 24);
    }

    const std::vector<std::uint8_t> &data_;
};

} // namespace

TBitmap::TBitmap() : image_(std::make_unique<QImage>()) {}
TBitmap::~TBitmap() = default;

void TBitmap::LoadFromStream(TStream &Stream) {
    std::vector<std::uint8_t> data(Stream.Size() - Stream.Position());
    // Cuts the buffer to the bytes actually read, so the reader's size checks see real data only.
    data.resize(Stream.Read(data.data(), data.size()));
    QImage image;
    TPixelFormat format = TPixelFormat::pfDevice;
    if (!Bmp_Reader(data).Read(image, format)) {
        throw EInvalidGraphic();
    }
    *image_ = std::move(image);
    format_ = format;
    width_ = image_->width();
    height_ = image_->height();
    Changed();
}

// Copies the picture, format and size, but leaves this bitmap's own OnChange handler in place.
void TBitmap::Assign(const TBitmap &Source) {
    if (&Source == this) {
        return;
    }
    // QImage shares its data until either side writes, then copies.
    *image_ = *Source.image_;
    format_ = Source.format_;
    width_ = Source.width_;
    height_ = Source.height_;
    Changed();
}

int TBitmap::Width() const {
    return width_;
}
int TBitmap::Height() const {
    return height_;
}
void TBitmap::SetWidth(int Value) {
    Resize(Value, height_);
}
void TBitmap::SetHeight(int Value) {
    Resize(width_, Value);
}

// The size is kept apart from the image because one side may be set while the other is still 0. On
// a new bitmap SetWidth(16) only records 16 over a null image; SetHeight(16) then creates the 16
// by 16 picture. Shrinking a side to 0 discards the pixels, and growing again starts from white.
void TBitmap::Resize(int AWidth, int AHeight) {
    AWidth = std::max(AWidth, 0);
    AHeight = std::max(AHeight, 0);
    if (AWidth == width_ && AHeight == height_) {
        return;
    }
    // The side limit matters when the other side is 0, as the product is then 0 and would pass.
    if (AWidth > Max_Side * 1024 || AHeight > Max_Side * 1024 ||
        std::int64_t{AWidth} * AHeight > Max_Pixels) {
        throw EOutOfResources();
    }
    QImage resized;
    if (AWidth > 0 && AHeight > 0) {
        const bool indexed = Is_Indexed(format_);
        resized = QImage(AWidth, AHeight, indexed ? QImage::Format_Indexed8 : QImage::Format_RGB32);
        if (resized.isNull()) {
            throw EOutOfResources();
        }
        if (indexed) {
            // An existing picture keeps its own table, so the indices copied below still mean the
            // same colours.
            const QList<QRgb> table = image_->isNull() ? Palette_Of(format_) : image_->colorTable();
            resized.setColorTable(table);
            resized.fill(static_cast<uint>(Nearest_Index(table, qRgb(255, 255, 255))));
        } else {
            resized.fill(Qt::white);
        }
        const int keep_width = std::min(AWidth, image_->width());
        const int keep_height = std::min(AHeight, image_->height());
        // Rows can be copied as raw bytes because the old and new images share a layout, which
        // follows from format_. A null old image has size 0, so nothing is copied.
        const int bytes = keep_width * (indexed ? 1 : 4);
        for (int y = 0; y < keep_height; ++y) {
            std::memcpy(resized.scanLine(y), image_->constScanLine(y),
                        static_cast<std::size_t>(bytes));
        }
    }
    *image_ = std::move(resized);
    width_ = AWidth;
    height_ = AHeight;
    Changed();
}

// Changing to an indexed format replaces the colour table with the one from Palette_Of and maps
// each pixel to its nearest entry. Setting the current format returns early, so a table loaded
// from a file survives.
void TBitmap::SetPixelFormat(TPixelFormat Value) {
    if (Value == format_) {
        return;
    }
    // With no picture yet, only the format is recorded; Resize later uses it to choose layout and
    // palette.
    if (!image_->isNull()) {
        QImage converted;
        if (Is_Indexed(Value)) {
            converted = QImage(image_->size(), QImage::Format_Indexed8);
            if (converted.isNull()) {
                throw EOutOfResources();
            }
            converted.setColorTable(Palette_Of(Value));
            Pixel_Writer writer(converted);
            const Pixel_Reader reader(*image_);
            for (int y = 0; y < image_->height(); ++y) {
                for (int x = 0; x < image_->width(); ++x) {
                    writer.Put(x, y, reader.Get(x, y));
                }
            }
        } else {
            converted = image_->convertToFormat(QImage::Format_RGB32);
        }
        *image_ = std::move(converted);
    }
    format_ = Value;
    Changed();
}

// Coordinates outside the picture give 0, the same value as black. The mask removes the alpha
// byte.
TRGB TBitmap::Pixel(int X, int Y) const {
    if (!image_->valid(X, Y)) {
        return 0;
    }
    return image_->pixel(X, Y) & 0xFFFFFFU;
}

std::vector<TRGB> TBitmap::ColorTable() const {
    std::vector<TRGB> table;
    if (Is_Indexed(format_)) {
        for (QRgb entry : image_->colorTable()) {
            table.push_back(entry & 0xFFFFFFU);
        }
    }
    return table;
}

void TBitmap::Changed() {
    if (OnChange) {
        OnChange();
    }
}

void TCanvas::StretchDraw(const TRect &Rect, const TBitmap &Source) {
    QImage &target = *owner_.image_;
    const QImage &source = *Source.image_;
    // Worked out in 64 bits, because the difference of two int edges may not fit an int.
    const std::int64_t rect_width = std::int64_t{Rect.Right} - Rect.Left;
    const std::int64_t rect_height = std::int64_t{Rect.Bottom} - Rect.Top;
    if (target.isNull() || source.isNull() || rect_width <= 0 || rect_height <= 0) {
        return;
    }
    // The writer is made before the reader: its bits() call may move the target to fresh memory,
    // and a reader made earlier on the same image would keep the old address.
    Pixel_Writer writer(target);
    const Pixel_Reader reader(source);
    // Only the part of Rect inside the target is drawn, but source positions are still measured
    // from the unclipped edges, so clipping does not shift or rescale the picture.
    const int top = std::max(Rect.Top, 0), bottom = std::min(Rect.Bottom, target.height());
    const int left = std::max(Rect.Left, 0), right = std::min(Rect.Right, target.width());
    // The source column of every target column, worked out once for all rows.
    std::vector<int> columns;
    for (int x = left; x < right; ++x) {
        // Rounds down to a source column: for a source 4 wide in a Rect 8 wide, offset 5 gives 5 *
        // 4 / 8 = 2. The offset stays below rect_width, so the result stays below the source
        // width.
        columns.push_back(
            static_cast<int>((x - std::int64_t{Rect.Left}) * source.width() / rect_width));
    }
    for (int y = top; y < bottom; ++y) {
        const int sy =
            static_cast<int>((y - std::int64_t{Rect.Top}) * source.height() / rect_height);
        for (int x = left; x < right; ++x) {
            writer.Put(x, y, reader.Get(columns[x - left], sy));
        }
    }
    owner_.Changed();
}
