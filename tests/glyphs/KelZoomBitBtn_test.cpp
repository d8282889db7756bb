// The zoom glyph button: its writers' limits, the glyph and font they set,
// the glyph count, and what the button shows enabled and disabled.
#include "glyphs/KelZoomBitBtn.h"

#include "vcl/Form.h"
#include "vcl/Stream.h"

#include <QIcon>
#include <QImage>
#include <QPushButton>
#include <gtest/gtest.h>

#include <memory>

namespace {

// Drives one button on a form through its writers, then reads the results back from its properties
// and from the Qt push button underneath. Zoom, resource and base font size are stored separately
// and combined: a new zoom reloads the glyph and resizes the font, and a new resource is loaded at
// the zoom already stored. The form is built first because the button is created on it, and the
// plain pointer to the button is not deleted here.
class KelZoomBitBtnTest : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm>(nullptr);
        form->SetClientSize(620, 100);
        button = TComponent::Create<TKelZoomBitBtn>(form.get());
        button->SetBounds(8, 8, 601, 49);
        button->SetCaption("Encode / Decode");
    }
    // The cast is unchecked and relies on the button's widget being a QPushButton; the tests use
    // it to see what Qt really received.
    QPushButton *Push() const { return static_cast<QPushButton *>(button->Widget()); }

    std::unique_ptr<TForm> form;
    TKelZoomBitBtn *button = nullptr;
};

TEST_F(KelZoomBitBtnTest, NewButtonShowsTheEmptyGlyphWithOneImage) {
    EXPECT_EQ(button->Resource(), BMP_None);
    EXPECT_EQ(button->Zoom(), 100);
    EXPECT_EQ(button->NumGlyphs(), 1);
    EXPECT_EQ(button->Glyph()->Width(), 2);
    // Rescaling must not turn the empty glyph into a pair, though BMP_None at 200 is no longer 2
    // wide.
    button->WriteZoom(200);
    button->WriteBaseFontSize(8);
    EXPECT_EQ(button->NumGlyphs(), 1);
}

TEST_F(KelZoomBitBtnTest, WritersHoldTheirLowerLimits) {
    struct Write {
        const char *Name;
        int written, stored;
    };
    // The row with -7 comes after 250, so a result of 100 shows that a low value is raised to the
    // limit and not just ignored, which would leave 250.
    const Write zooms[] = {{"zoom half", 50, 100},
                           {"zoom just below the limit", 99, 100},
                           {"zoom at the limit", 100, 100},
                           {"zoom above the limit", 250, 250},
                           {"zoom negative", -7, 100}};
    for (const Write &w : zooms) {
        SCOPED_TRACE(w.Name);
        button->WriteZoom(w.written);
        EXPECT_EQ(button->Zoom(), w.stored) << w.written;
    }
    const Write sizes[] = {{"font size just below the limit", 4, 5},
                           {"font size 0", 0, 5},
                           {"font size negative", -3, 5},
                           {"font size at the limit", 5, 5},
                           {"font size above the limit", 12, 12}};
    for (const Write &w : sizes) {
        SCOPED_TRACE(w.Name);
        button->WriteBaseFontSize(w.written);
        EXPECT_EQ(button->BaseFontSize(), w.stored) << w.written;
    }
}

// Points are base * zoom / 100 with the fraction dropped: 9 at 150 gives 13.5 and so 13, unlike
// the glyph sizes, which are rounded.
TEST_F(KelZoomBitBtnTest, FontSizeIsBaseTimesZoomTruncated) {
    const struct {
        const char *Name;
        int base, zoom, points;
    } cases[] = {{"unzoomed", 12, 100, 12},
                 {"doubled", 10, 200, 20},
                 {"13.5 truncated", 9, 150, 13},
                 {"7.7 truncated", 7, 110, 7}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        button->WriteBaseFontSize(c.base);
        // Written last, so the font must be worked out again from the stored base size when the
        // zoom changes.
        button->WriteZoom(c.zoom);
        EXPECT_EQ(button->Font()->Size(), c.points) << c.base << " at " << c.zoom;
        EXPECT_EQ(Push()->font().pointSize(), c.points);
    }
}

TEST_F(KelZoomBitBtnTest, ResourceLoadsTheZoomedGlyphPair) {
    const struct {
        const char *Name;
        Defined_Resource resource;
        int zoom, width, height;
    } cases[] = {
        {"Edit_Paste unzoomed", BMP_Edit_Paste, 100, 40, 20},
        {"Shazam doubled", BMP_Shazam, 200, 72, 36},
        {"WideMulti, four times as wide as high", BMP_WideMulti, 100, 64, 16},
        {"Shazam at 250 percent", BMP_Shazam, 250, 90, 45},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        // The zoom goes first, so WriteResource has to apply the stored value by itself.
        button->WriteZoom(c.zoom);
        button->WriteResource(c.resource);
        EXPECT_EQ(button->Glyph()->Width(), c.width);
        EXPECT_EQ(button->Glyph()->Height(), c.height);
        // WideMulti is 64 by 16; a count taken from width / height would be 4 and cut the pair
        // into quarters.
        EXPECT_EQ(button->NumGlyphs(), 2) << "two images, whatever the proportions";
        // The icon is one image of the pair: a glyph of 72 by 36 gives an icon of 36 by 36.
        EXPECT_EQ(Push()->iconSize(), QSize(c.width / 2, c.height));
        // Passed through the zoomer, so the standard palette: grey at 7.
        EXPECT_EQ(button->Glyph()->ColorTable().at(7), 0x808080U);
    }
    button->WriteResource(BMP_WideMulti);
    EXPECT_EQ(button->NumGlyphs(), 2);
}

// Colours in a rendering of the button.
bool Shows(const QImage &image, QRgb colour) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // The mask drops the alpha byte. The match is exact, so a blended shade of the colour
            // does not count.
            if ((image.pixel(x, y) & 0xFFFFFFU) == (colour & 0xFFFFFFU)) {
                return true;
            }
        }
    }
    return false;
}

TEST_F(KelZoomBitBtnTest, EnabledShowsTheLeftImageDisabledTheRightOneNeverTheBackground) {
    button->WriteResource(BMP_Shazam);
    button->WriteBaseFontSize(10);
    button->WriteZoom(200);
    form->Show();
    // Yellow occurs in the left image alone, which tells the two images apart; olive is the
    // background of this glyph.
    const QRgb yellow = qRgb(255, 255, 0), olive = qRgb(128, 128, 0);
    const QImage enabled = button->Widget()->grab().toImage();
    EXPECT_TRUE(Shows(enabled, yellow)) << "the bolt is drawn";
    EXPECT_FALSE(Shows(enabled, olive)) << "the background is transparent";

    button->SetEnabled(false);
    const QImage disabled = button->Widget()->grab().toImage();
    EXPECT_FALSE(Shows(disabled, yellow)) << "the greyed twin has no yellow";
    EXPECT_FALSE(Shows(disabled, olive));
    const QImage right_half = Push()->icon().pixmap(QSize(36, 36), QIcon::Disabled).toImage();
    const auto zoomed = button->Glyph();
    for (int y = 0; y < 36; ++y) {
        for (int x = 0; x < 36; ++x) {
            // The right image starts at column 36 of the 72 wide glyph.
            const TRGB expected = zoomed->Pixel(36 + x, y);
            // Background pixels are left out because they are transparent in the icon and have no
            // colour to compare.
            if (expected != 0x808000U) {
                ASSERT_EQ(right_half.pixel(x, y) & 0xFFFFFFU, expected) << x << "," << y;
            }
        }
    }
}

TEST_F(KelZoomBitBtnTest, MissingResourceLeavesTheButtonAsItWas) {
    button->WriteResource(BMP_Shazam);
    button->WriteBaseFontSize(10);
    button->WriteZoom(200);
    // From here no resource can be found, so both writers below fail while loading.
    TResourceStream::SetSearchRoot(":/nowhere");
    EXPECT_THROW(button->WriteResource(BMP_Edit_Copy), EResNotFound);
    EXPECT_THROW(button->WriteZoom(300), EResNotFound);
    // Put back before the checks, since the root is shared with the tests that follow.
    TResourceStream::SetSearchRoot(":/resources");
    EXPECT_EQ(button->Resource(), BMP_Shazam);
    EXPECT_EQ(button->Glyph()->Width(), 72);
    EXPECT_EQ(button->NumGlyphs(), 2);
    // Still 10 * 200 / 100 = 20 and not 30: the failed zoom to 300 changed neither font nor glyph,
    // though the number itself was stored.
    EXPECT_EQ(button->Font()->Size(), 20);
    EXPECT_EQ(button->Zoom(), 300) << "the new zoom stays stored";
}

} // namespace
