// Icons read from ico resources: the program's own icon, and icons of every
// form with a colour table, come out exactly as Qt's own ico reader makes
// them; other forms are still read; a missing icon is an error.
#include "vcl/Icon.h"

#include "vcl/Stream.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPixmap>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds ico files byte by byte and checks that Load_Icon makes the same picture of them as Qt's
// own ico reader. Numbers are written low byte first, and Make_Icon assembles a whole file from
// them, random but repeatable through its seed. The Icon_Files fixture stores such a file where
// the resource streams look and hands the same bytes back for Qt to read. Both readings end as a
// QImage that has passed through a pixmap, so they can be compared directly.
void Put16(Bytes &out, std::uint32_t value) {
    out.push_back(value & 0xFF);
    out.push_back((value >> 8) & 0xFF);
}

// The low half goes first, so 22 becomes the bytes 16 00 00 00 in hexadecimal.
void Put32(Bytes &out, std::uint32_t value) {
    Put16(out, value & 0xFFFF);
    Put16(out, value >> 16);
}

// An ico file of one picture with random colours, pixels and mask; 24 bits a
// pixel has no colour table.
Bytes Make_Icon(int width, int height, int bits, int colours_used, unsigned seed) {
    std::mt19937 random(seed);
    // A count of 0 stands for a full table, so 4 bits give 16 entries, while a given count such as
    // 7 is kept.
    const int colours = bits > 8 ? 0 : colours_used == 0 ? 1 << bits : colours_used;
    // Rows are padded to whole groups of four bytes: 9 pixels of 4 bits are 36 bits, which take 8
    // bytes.
    const int stride = (width * bits + 31) / 32 * 4;
    const int mask_stride = (width + 31) / 32 * 4;
    Bytes picture;
    Put32(picture, 40);
    Put32(picture, width);
    // The height is stored doubled, because it counts the rows of the mask as well as those of the
    // colours.
    Put32(picture, 2 * height);
    Put16(picture, 1);
    Put16(picture, bits);
    for (int i = 0; i < 4; ++i) {
        Put32(picture, 0); // compression, image size, resolution
    }
    Put32(picture, colours_used);
    Put32(picture, 0);
    for (int i = 0; i < colours; ++i) {
        Put32(picture, random() & 0xFFFFFF);
    }
    for (int row = 0; row < height; ++row) {
        Bytes line(stride, 0);
        for (int x = 0; x < width; ++x) {
            if (bits > 8) {
                for (int byte = 0; byte < bits / 8; ++byte) {
                    line[x * bits / 8 + byte] = random() & 0xFF;
                }
            } else {
                // Kept below the table's size, so a short table is never indexed past its end.
                const unsigned index = random() % colours;
                // The leftmost pixel takes the highest bits. With 4 bits, pixel 3 starts at bit
                // 12, so it goes into byte 1 with a shift of 8 - 4 - 4 = 0, the low half.
                line[x * bits / 8] |= index << (8 - bits - x * bits % 8);
            }
        }
        picture.insert(picture.end(), line.begin(), line.end());
    }
    for (int row = 0; row < height; ++row) {
        Bytes line(mask_stride, 0);
        for (int x = 0; x < width; ++x) {
            if (random() % 3 == 0) {
                // A set bit makes the pixel transparent. Pixel 10 is bit 0x20 of byte 1.
                line[x / 8] |= 0x80 >> (x % 8);
            }
        }
        picture.insert(picture.end(), line.begin(), line.end());
    }
    Bytes file;
    Put16(file, 0);
    Put16(file, 1);
    Put16(file, 1);
    file.push_back(width & 0xFF);
    file.push_back(height & 0xFF);
    // The field is one byte wide and cannot hold 256, so from 8 bits upwards it is 0.
    file.push_back(bits < 8 ? colours : 0);
    file.push_back(0);
    Put16(file, 1);
    Put16(file, bits);
    Put32(file, static_cast<std::uint32_t>(picture.size()));
    // Where the picture starts: 6 bytes of file header and 16 bytes for the single entry come
    // before it.
    Put32(file, 22);
    file.insert(file.end(), picture.begin(), picture.end());
    return file;
}

QImage Qt_Reading(const QByteArray &bytes) {
    QImage image;
    image.loadFromData(bytes, "ICO");
    // The detour through a pixmap matches what Loaded does; without it the two images could differ
    // in pixel format alone.
    return QPixmap::fromImage(image).toImage();
}

QImage Loaded(const std::string &name) {
    const QIcon icon = Load_Icon(name);
    // An icon without sizes gives a null image, since taking the first of an empty list is not
    // allowed.
    if (icon.availableSizes().isEmpty()) {
        return QImage();
    }
    return icon.pixmap(icon.availableSizes().first()).toImage();
}

// Icons written to a folder that the resource streams search instead of the
// executable's own resources.
class Icon_Files : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(folder_.isValid());
        ASSERT_TRUE(QDir(folder_.path()).mkdir(QStringLiteral("ICON")));
        TResourceStream::SetSearchRoot(folder_.path().toStdString());
    }
    // The search root is shared by the whole program, and the test of the built-in icon needs it
    // back at the executable's resources.
    void TearDown() override { TResourceStream::SetSearchRoot(":/resources"); }

    QByteArray Write(const std::string &name, const Bytes &bytes) {
        const QByteArray data(reinterpret_cast<const char *>(bytes.data()),
                              static_cast<qsizetype>(bytes.size()));
        QFile file(folder_.path() + "/ICON/" + QString::fromStdString(name));
        // EXPECT and not ASSERT, which would need a function that returns nothing.
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(data);
        return data;
    }

private:
    // The default name would come from the application's title, whose slash
    // is no file name.
    QTemporaryDir folder_{QDir::tempPath() + QStringLiteral("/icon_test-XXXXXX")};
};

TEST(Icon, TheProgramIconIsReadAsQtReadsIt) {
    QFile file(QStringLiteral(":/resources/ICON/MAINICON"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QImage expected = Qt_Reading(file.readAll());
    const QImage loaded = Loaded("MAINICON");
    EXPECT_EQ(loaded.size(), QSize(32, 32));
    EXPECT_TRUE(loaded.hasAlphaChannel());
    EXPECT_EQ(loaded, expected);
}

TEST_F(Icon_Files, EveryColourTableFormIsReadAsQtReadsIt) {
    unsigned seed = 1;
    for (const int bits : {1, 4, 8}) {
        // The widths lie on both sides of the byte and row limits: at 1 bit, 31 and 32 pixels fit
        // in 4 bytes, but 33 need 8.
        for (const int width : {1, 3, 7, 8, 9, 17, 31, 32, 33, 48}) {
            for (const int height : {1, 5, 32}) {
                const std::string name = "GENERATED" + std::to_string(seed);
                // The seed also numbers the name, so every combination has its own file and its
                // own random picture.
                const QByteArray bytes = Write(name, Make_Icon(width, height, bits, 0, seed++));
                EXPECT_EQ(Loaded(name), Qt_Reading(bytes))
                    << bits << " bits, " << width << " x " << height;
            }
        }
    }
    const QByteArray short_table = Write("SHORT", Make_Icon(20, 20, 8, 7, 99));
    EXPECT_EQ(Loaded("SHORT"), Qt_Reading(short_table)) << "a colour table of 7 entries";
}

TEST_F(Icon_Files, AnIconWithoutAColourTableIsStillRead) {
    const QByteArray bytes = Write("TRUE_COLOUR", Make_Icon(19, 16, 24, 0, 5));
    const QImage expected = Qt_Reading(bytes);
    // Two failed readings would compare as equal null images, so Qt's must first be known to hold
    // a picture.
    ASSERT_FALSE(expected.isNull()) << "Qt reads the 24-bit icon";
    EXPECT_EQ(Loaded("TRUE_COLOUR"), expected);
}

TEST(Icon, AMissingIconIsAnError) {
    EXPECT_THROW(Load_Icon("NO_SUCH_ICON"), EResNotFound);
}

} // namespace
