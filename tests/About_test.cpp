// The About window: its layout, its text and pictures, the sample key sets it
// offers, and how it behaves as a modal dialog under real key presses.
#include "about/RSA_Encrypt_AboutUnit.h"

#include "arithmetic/StandardUnit.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Red, green and blue with no alpha byte, so a QRgb must be masked with 0xFFFFFF before it is
// compared with this.
constexpr std::uint32_t Silver = 0xC0C0C0;

// How many digits follow in Text from At on.
std::size_t Digits_At(const std::string &text, std::size_t at) {
    // Gives 0 when At is at or past the end, so callers may probe beyond the text. The cast is
    // needed because isdigit is undefined for a negative char.
    std::size_t count = 0;
    while (at + count < text.size() && std::isdigit(static_cast<unsigned char>(text[at + count]))) {
        ++count;
    }
    return count;
}

// Whether Text names a year of four digits, 19xx or 20xx.
bool Has_Year(const std::string &text) {
    // Steps over a whole run of digits at once, so a year is never found inside a longer number:
    // in "12005" the run of five is skipped, where single steps would reach "2005". The minimum of
    // 1 keeps the loop moving over other characters.
    for (std::size_t at = 0; at < text.size();
         at += std::max<std::size_t>(1, Digits_At(text, at))) {
        if (Digits_At(text, at) == 4 &&
            (text.compare(at, 2, "19") == 0 || text.compare(at, 2, "20") == 0)) {
            return true;
        }
    }
    return false;
}

// Each test gets a window of its own, made without an owner and freed by the unique_ptr. Tests
// that need the modal loop pass their key presses to Show_Modal as a function; the others look at
// the window directly or through Show and Hide.
class AboutTest : public testing::Test {
public:
    void SetUp() override { about = std::make_unique<TForm_About>(nullptr); }

    // This cast and the one in Ok() are unchecked: they hold only while the memo is built on a
    // QPlainTextEdit and the button on a QPushButton.
    QPlainTextEdit *Memo() const { return static_cast<QPlainTextEdit *>(about->Memo1->Widget()); }
    QPushButton *Ok() const { return static_cast<QPushButton *>(about->BitBtn1->Widget()); }
    // Asks the window, not the application, so it gives the control that has the focus within this
    // window, or null if none has had it.
    QWidget *Focused() const { return about->Widget()->focusWidget(); }

    // A key pressed by the user goes to the control that has the focus.
    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        // Looked up afresh for each key, because the key before may have moved the focus. The
        // assertion leaves only this function; the calling test goes on.
        QWidget *target = Focused();
        ASSERT_NE(target, nullptr) << "nothing has the focus";
        QTest::keyClick(target, key, modifiers);
    }
    void Type(const char *text) { QTest::keyClicks(Focused(), text); }

    // Shows the window modally and runs While inside its modal loop. A window
    // still open afterwards is closed by its close box, so that a test whose
    // keys fail to close it ends (with the result mrCancel) instead of hanging.
    TModalResult Show_Modal(const std::function<void()> &While) {
        // Queued before ShowModal blocks, so it fires once the modal loop runs. The window is made
        // active first so that its controls can take the focus before While sends keys. If While
        // has already closed the window, Close is skipped and the result of that closing stands.
        QTimer::singleShot(0, about->Widget(), [this, While] {
            QApplication::setActiveWindow(about->Widget());
            While();
            if (about->Widget()->isVisible()) {
                about->Close();
            }
        });
        return about->ShowModal();
    }

    std::unique_ptr<TForm_About> about;
};

// What one control is expected to look like; the position in the table is also its place in the
// creation order.
struct Place {
    const char *name;
    int left, top, width, height;
    int font_pixels; // 0: no font of its own, the window's is used
    // -1 stands for a control that is not in the tab order and must refuse the focus.
    int tab_order;
};

TEST_F(AboutTest, IsAFixedDialogWithItsCaptionSizeAndFont) {
    QWidget *window = about->Widget();
    EXPECT_EQ(about->Name(), "Form_About");
    EXPECT_EQ(about->Caption(), "About Corvane's RSA Encrypter/Decrypter Program V1.0");
    // The layout names MS Sans Serif; it is drawn in Liberation Sans, its
    // substitute, which is asked for by its own name.
    EXPECT_EQ(about->Font()->Name(), "MS Sans Serif");
    EXPECT_EQ(QFontInfo(window->font()).family().toStdString(), "Liberation Sans");
    EXPECT_EQ(window->font().pixelSize(), 13);
    EXPECT_TRUE(window->font().bold());

    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Dialog);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);

    about->Show();
    EXPECT_EQ(about->ClientWidth(), 392);
    EXPECT_EQ(about->ClientHeight(), 246);
    EXPECT_EQ(window->minimumSize(), window->maximumSize()) << "the window can be resized";
    const QSize size = window->size();
    window->resize(size.width() + 100, size.height() + 80);
    QApplication::processEvents();
    EXPECT_EQ(window->size(), size) << "a resize was accepted";
    about->Hide();
}

TEST_F(AboutTest, ControlsAreCreatedInTheirStoredOrderPlacesFontsAndTabOrder) {
    const Place places[] = {
        {"Image1", 8, 8, 70, 59, 0, -1},      {"Label1", 8, 168, 377, 33, 0, -1},
        {"Label2", 96, 208, 289, 33, 11, -1}, {"Image2", 8, 72, 70, 70, 0, -1},
        {"Memo1", 88, 8, 297, 153, 11, 0},    {"BitBtn1", 8, 208, 81, 33, 13, 1},
    };
    ASSERT_EQ(about->ComponentCount(), 6);
    for (int i = 0; i < 6; ++i) {
        const Place &expected = places[i];
        auto *control = dynamic_cast<TControl *>(about->Components(i));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->Name(), expected.name) << "creation order, position " << i;
        EXPECT_EQ(control->Widget()->objectName().toStdString(), expected.name);
        EXPECT_EQ(control->Left(), expected.left) << expected.name;
        EXPECT_EQ(control->Top(), expected.top) << expected.name;
        EXPECT_EQ(control->Width(), expected.width) << expected.name;
        EXPECT_EQ(control->Height(), expected.height) << expected.name;
        EXPECT_EQ(control->TabOrder(), expected.tab_order) << expected.name;
        const QFont font = control->Widget()->font();
        EXPECT_EQ(QFontInfo(font).family().toStdString(), "Liberation Sans") << expected.name;
        EXPECT_EQ(font.pixelSize(), expected.font_pixels == 0 ? 13 : expected.font_pixels)
            << expected.name;
        EXPECT_TRUE(font.bold()) << expected.name;
        EXPECT_EQ(control->Widget()->focusPolicy() != Qt::NoFocus, expected.tab_order >= 0)
            << expected.name << " takes the focus, or does not, against its tab order";
    }
    EXPECT_EQ(about->Image1, about->Components(0));
    EXPECT_EQ(about->Memo1, about->Components(4));
    EXPECT_EQ(about->BitBtn1, about->Components(5));
}

// The lines that the memo must hold word for word; the blanks belong to them.
const std::vector<std::pair<int, std::string>> Fixed_Lines = {
    {1, "Corvane's Simple RSA Encrypter/Decrypter"},
    {4, ""},
    {5, "This program is designed as a simple "},
    {6, "demonstrator for RSA (Rivest-Shamir-Adleman) "},
    {7, "encryption and decryption.  A short numeric "},
    {8, "message (usually no more than four or five "},
    {9, "digits) is entered into the first edit box, and a "},
    {10, "key pair (separated by commas) into the second "},
    {11, "edit box.  Clicking the Encode/Decode button "},
    {12, "transforms the message according to the key, "},
    {13, "and places the result into the first Coded "},
    {14, "Message edit box.  This process can be "},
    {15, "repeated with a second key pair."},
    {16, ""},
    {17, "Using the appropriate buttons, the original "},
    {18, "message and the key pairs may be pasted into "},
    {19, "their edit boxes from the clipboard, and the "},
    {20, "transformed messages may be copied into the "},
    {21, "clipboard."},
    {22, ""},
    {23, "Here is a sample key set:"},
    {26, ""},
    {27, "Here is another key set:"},
    {30, ""},
    {31, "Person #1 encodes a message to person #2 by "},
    {32, "using the public key belonging to person #2, "},
    {33, "who can only decode the message with their "},
    {34, "corresponding private key.  Person #1 can sign "},
    {35, "the message by using their own private key; "},
    {36, "anyone can verify the message came from "},
    {37, "person #1 by using their public key."},
};

TEST_F(AboutTest, MemoHoldsTheUsageTextReadOnlyWrappedAndInTheWindowColour) {
    const std::vector<std::string> lines = about->Memo1->Lines();
    // Must stop the test on a mismatch, since the lines below are reached by fixed index, up to
    // 36.
    ASSERT_EQ(lines.size(), 37U);
    for (const auto &[number, text] : Fixed_Lines) {
        EXPECT_EQ(lines[number - 1], text) << "line " << number;
    }
    EXPECT_NE(lines[1].find("1.0"), std::string::npos) << lines[1];
    EXPECT_TRUE(Has_Year(lines[1])) << lines[1];
    EXPECT_FALSE(lines[2].empty());

    EXPECT_TRUE(about->Memo1->ReadOnly());
    EXPECT_TRUE(Memo()->isReadOnly());
    EXPECT_EQ(about->Memo1->ScrollBars(), TScrollStyle::ssVertical);
    EXPECT_EQ(Memo()->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(Memo()->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(Memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(Memo()->palette().color(QPalette::Base),
              about->Widget()->palette().color(QPalette::Window));

    // The scroll ranges depend on the laid-out size of the memo, so the window is shown and its
    // events processed before they are read.
    about->Show();
    QApplication::processEvents();
    // The text is longer than the box, and no line runs past its width.
    EXPECT_GT(Memo()->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(Memo()->horizontalScrollBar()->maximum(), 0);
    about->Hide();
}

// One RSA key set. Both pairs share the modulus, so it is kept once, after Read_Key_Set has
// compared the two.
struct Key_Set {
    std::int64_t public_exponent, private_exponent, modulus;
};

// Reads a line of the exact form Prefix, an exponent of Exponent_Digits
// digits, ", " and a modulus of nine digits.
bool Read_Pair(const std::string &line, const std::string &prefix, std::size_t exponent_digits,
               std::int64_t &exponent, std::int64_t &modulus) {
    // Worked example: the public prefix has 16 characters, so for "   Public pair: 3, 123456789"
    // the exponent is at 16, the separator at 17 and the modulus at 19, and the length must be 17
    // + 11 = 28.
    std::size_t at = prefix.size();
    // The run of digits must have exactly the given length; a longer one is refused, not cut. A
    // line shorter than the prefix fails the comparison before any digit is read.
    if (line.compare(0, at, prefix) != 0 || Digits_At(line, at) != exponent_digits) {
        return false;
    }
    // Stored before the modulus is checked, so the exponent may already be set when the function
    // returns false.
    exponent = std::stoll(line.substr(at, exponent_digits));
    at += exponent_digits;
    // The 11 is two characters of separator and nine digits; requiring it to reach the end of the
    // line refuses trailing text.
    if (line.compare(at, 2, ", ") != 0 || Digits_At(line, at + 2) != 9 || at + 11 != line.size()) {
        return false;
    }
    modulus = std::stoll(line.substr(at + 2));
    return true;
}

// Reads a sample key set from its two memo lines, in their stored form.
Key_Set Read_Key_Set(const std::string &public_line, const std::string &private_line) {
    // Zeros stay in place when a line cannot be read, and the caller's range checks then stop the
    // test. The checks here are EXPECT because gtest's ASSERT cannot be used in a function that
    // returns a value.
    Key_Set set{0, 0, 0};
    std::int64_t private_modulus = 0;
    EXPECT_TRUE(Read_Pair(public_line, "   Public pair: ", 1, set.public_exponent, set.modulus))
        << public_line;
    EXPECT_TRUE(
        Read_Pair(private_line, "   Private pair: ", 9, set.private_exponent, private_modulus))
        << private_line;
    EXPECT_EQ(set.modulus, private_modulus) << "the two pairs name different moduli";
    return set;
}

TEST_F(AboutTest, BothSampleKeySetsEncodeAndDecodeEveryMessageBelowTheirModulus) {
    const std::vector<std::string> lines = about->Memo1->Lines();
    ASSERT_EQ(lines.size(), 37U);
    const Key_Set sets[] = {Read_Key_Set(lines[23], lines[24]), Read_Key_Set(lines[27], lines[28])};
    EXPECT_NE(sets[0].modulus, sets[1].modulus) << "the two sets are the same";
    for (const Key_Set &set : sets) {
        const std::int64_t n = set.modulus;
        // The smallest number of nine digits, so a modulus with leading zeros fails here, as does
        // the 0 of a line that was not read.
        ASSERT_GE(n, 100000000);
        ASSERT_LE(n, StandardUnit::Max_Operand);
        ASSERT_GE(set.public_exponent, 2) << "an exponent of 1 encodes nothing";
        // Every message must be below n, since PowerMod gives remainders and a larger one could
        // not come back. The list covers both ends of the range; the loop adds 200 more, making
        // 210 for each set.
        std::vector<std::int64_t> messages = {0, 1, 2, 3, 65, 1234, 99999, n / 2, n - 2, n - 1};
        // A fixed seed gives the same messages on every run, so a failure can be repeated. The
        // unsigned multiplication is meant to wrap modulo 2^64.
        std::uint64_t state = 12345;
        for (int i = 0; i < 200; ++i) {
            state = state * 6364136223846793005ULL + 1442695040888963407ULL;
            // Drops the 17 lowest bits, which repeat after short periods in a generator of this
            // kind, then reduces the rest to 0 to n - 1.
            messages.push_back(
                static_cast<std::int64_t>((state >> 17) % static_cast<std::uint64_t>(n)));
        }
        for (const std::int64_t m : messages) {
            // Both orders are tried because the memo describes both: public then private hides a
            // message, private then public signs it.
            const std::int64_t coded = StandardUnit::PowerMod(m, set.public_exponent, n);
            EXPECT_EQ(StandardUnit::PowerMod(coded, set.private_exponent, n), m)
                << "public then private, modulus " << n << ", message " << m;
            const std::int64_t signed_ = StandardUnit::PowerMod(m, set.private_exponent, n);
            EXPECT_EQ(StandardUnit::PowerMod(signed_, set.public_exponent, n), m)
                << "private then public, modulus " << n << ", message " << m;
        }
        // The round trips alone would also pass if PowerMod handed back its message unchanged;
        // this shows that encoding changes something. With an exponent of 3, for example, 2
        // becomes 8.
        EXPECT_NE(StandardUnit::PowerMod(2, set.public_exponent, n), 2);
    }
}

// The first pixel of the picture with (or without) the given colour.
QPoint Find_Pixel(const QImage &picture, std::uint32_t colour, bool equal) {
    // Goes row by row from the top left and gives (-1, -1) when no pixel fits.
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            // The mask drops the alpha byte. Comparing the outcome with the flag turns the search
            // round: with equal false, the first pixel of another colour is taken.
            if (((picture.pixel(x, y) & 0xFFFFFFU) == colour) == equal) {
                return {x, y};
            }
        }
    }
    return {-1, -1};
}

TEST_F(AboutTest, PicturesHaveTheirSizesAndDepthsAndTheMotifShowsTheFaceColourThrough) {
    const TBitmap *picture = about->Image1->Picture();
    EXPECT_EQ(picture->Width(), 70);
    EXPECT_EQ(picture->Height(), 59);
    EXPECT_EQ(picture->PixelFormat(), TPixelFormat::pf8bit);
    EXPECT_TRUE(about->Image1->AutoSize());
    EXPECT_FALSE(about->Image1->Transparent());

    const TBitmap *motif = about->Image2->Picture();
    EXPECT_EQ(motif->Width(), 70);
    EXPECT_EQ(motif->Height(), 70);
    EXPECT_EQ(motif->PixelFormat(), TPixelFormat::pf4bit);
    EXPECT_TRUE(about->Image2->AutoSize());
    EXPECT_TRUE(about->Image2->Transparent());
    // The bottom-left pixel: rows run from 0 to 69.
    EXPECT_EQ(motif->Pixel(0, 69), Silver) << "the transparent colour is the silver background";

    about->Show();
    // Grabs the client area with its controls drawn in it, so the Left and Top of a control can
    // serve directly as pixel positions in the image.
    const QImage shown = about->ClientWidget()->grab().toImage();
    about->Hide();
    const std::uint32_t face = about->Widget()->palette().color(QPalette::Window).rgb() & 0xFFFFFFU;
    // With a silver face, a motif drawn opaque would look the same as one drawn transparent, and
    // the check below would prove nothing.
    ASSERT_NE(face, Silver) << "the face colour must differ from silver for this check";

    const QImage &motif_image = motif->Image();
    const QPoint background = Find_Pixel(motif_image, Silver, true);
    const QPoint drawn = Find_Pixel(motif_image, Silver, false);
    // A motif that is silver throughout would give (-1, -1), a pixel outside the picture.
    ASSERT_GE(drawn.x(), 0);
    const QPoint motif_at(about->Image2->Left(), about->Image2->Top());
    // One silver pixel of the motif must have turned into the face colour, and one other pixel
    // must have kept its own.
    EXPECT_EQ(shown.pixel(motif_at + background) & 0xFFFFFFU, face);
    EXPECT_EQ(shown.pixel(motif_at + drawn) & 0xFFFFFFU, motif_image.pixel(drawn) & 0xFFFFFFU);
    // The picture is drawn opaque, its bottom-left corner included.
    const QPoint picture_at(about->Image1->Left(), about->Image1->Top());
    EXPECT_EQ(shown.pixel(picture_at + QPoint(0, 58)) & 0xFFFFFFU, picture->Pixel(0, 58));
}

TEST_F(AboutTest, LabelsAreCentredAtTheTopAndFitTheirBoxes) {
    auto *label1 = static_cast<QLabel *>(about->Label1->Widget());
    auto *label2 = static_cast<QLabel *>(about->Label2->Widget());
    EXPECT_EQ(label1->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_EQ(label2->alignment(), Qt::AlignHCenter | Qt::AlignTop);
    EXPECT_FALSE(label1->wordWrap());
    EXPECT_TRUE(label2->wordWrap());

    // A notice of the date and the author, on one line of the window font.
    const std::string notice = about->Label1->Caption();
    EXPECT_TRUE(Has_Year(notice)) << notice;
    EXPECT_NE(notice.find("Corvane"), std::string::npos) << notice;
    // 377 is the width of Label1. It does not wrap, so a wider text would be cut off.
    EXPECT_LE(QFontMetrics(label1->font()).horizontalAdvance(label1->text()), 377);
    // One sentence of terms, wrapped inside its box.
    const std::string terms = about->Label2->Caption();
    EXPECT_EQ(terms.back(), '.');
    // The first full stop is also the last character, so there is exactly one; an abbreviation or
    // a version number such as 1.0 would fail too.
    EXPECT_EQ(terms.find('.'), terms.size() - 1) << "more than one sentence: " << terms;
    // Label2 does wrap, so its height is measured at its own width of 289 and must fit its 33
    // pixels.
    EXPECT_LE(label2->heightForWidth(289), 33);
}

TEST_F(AboutTest, OkButtonIsTheDefaultButtonWithTheOkCaptionGlyphsAndResult) {
    EXPECT_EQ(about->BitBtn1->Caption(), "OK");
    EXPECT_TRUE(about->BitBtn1->Default());
    EXPECT_TRUE(Ok()->isDefault());
    EXPECT_EQ(about->BitBtn1->ModalResult(), mrOk);
    EXPECT_EQ(about->BitBtn1->NumGlyphs(), 2);
    EXPECT_EQ(Ok()->iconSize(), QSize(18, 18));

    const auto green_pixels = [](const QImage &image) {
        int count = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // Adds 1 for a visible pixel whose green is above 100 and more than 40 above both
                // red and blue. (0, 128, 0) counts; the grey (128, 128, 128) does not, as 128 is
                // not above 168.
                count += c.alpha() > 0 && c.green() > 100 && c.green() > c.red() + 40 &&
                         c.green() > c.blue() + 40;
            }
        }
        return count;
    };
    const QImage normal = Ok()->icon().pixmap(18, 18, QIcon::Normal).toImage();
    const QImage disabled = Ok()->icon().pixmap(18, 18, QIcon::Disabled).toImage();
    EXPECT_GT(green_pixels(normal), 10) << "no green check mark";
    EXPECT_EQ(green_pixels(disabled), 0) << "the disabled glyph is not grey";
    // Column 0 of row 17 is the bottom-left corner of the 18 by 18 glyph, which must stay
    // see-through in both states.
    EXPECT_EQ(normal.pixelColor(0, 17).alpha(), 0) << "the glyph's background is drawn";
    EXPECT_EQ(disabled.pixelColor(0, 17).alpha(), 0) << "the glyph's background is drawn";
}

TEST_F(AboutTest, FirstShowingFocusesTheMemoWhichKeepsEnterAndCannotBeChanged) {
    const std::string text = Memo()->toPlainText().toStdString();
    // Gives Ctrl+V something to paste, so that an unchanged memo shows that pasting was refused
    // and not that the clipboard was empty.
    QGuiApplication::clipboard()->setText("pasted");
    bool shown = false, focused_memo = false, open_after_keys = false;
    std::string after_keys, first_line, all;
    // The findings are stored in locals inside the modal loop and checked after it has ended.
    const TModalResult result = Show_Modal([&] {
        shown = about->Widget()->isVisible();
        focused_memo = Focused() == Memo();
        // OK is the default button, yet neither Enter key may reach it from the memo. The keys
        // after these would edit the text if the memo were not read-only.
        Press(Qt::Key_Return);
        Press(Qt::Key_Enter, Qt::KeypadModifier);
        Press(Qt::Key_Escape);
        Type("abc 123");
        Press(Qt::Key_Delete);
        Press(Qt::Key_Backspace);
        Press(Qt::Key_V, Qt::ControlModifier);
        Press(Qt::Key_X, Qt::ControlModifier);
        open_after_keys = about->Widget()->isVisible();
        after_keys = Memo()->toPlainText().toStdString();

        // Selection and copy by keyboard.
        Press(Qt::Key_Home, Qt::ControlModifier);
        // Ctrl+Home and then Shift+End select the first line as displayed, so this also relies on
        // that line fitting the memo without wrapping.
        Press(Qt::Key_End, Qt::ShiftModifier);
        Press(Qt::Key_C, Qt::ControlModifier);
        // Read before the next copy replaces it on the clipboard.
        first_line = QGuiApplication::clipboard()->text().toStdString();
        Press(Qt::Key_A, Qt::ControlModifier);
        Press(Qt::Key_C, Qt::ControlModifier);
        all = QGuiApplication::clipboard()->text().toStdString();

        // Moves the focus from the memo to OK, where Return does close the window.
        Press(Qt::Key_Tab);
        Press(Qt::Key_Return);
    });
    EXPECT_TRUE(shown);
    EXPECT_TRUE(focused_memo) << "the first showing does not start in the memo";
    EXPECT_TRUE(open_after_keys) << "a key in the memo closed the window";
    EXPECT_EQ(after_keys, text) << "the memo's text was changed";
    EXPECT_EQ(first_line, "Corvane's Simple RSA Encrypter/Decrypter");
    EXPECT_EQ(all, text);
    EXPECT_EQ(result, mrOk) << "Enter on the OK button did not close the window with OK";
    EXPECT_FALSE(about->Widget()->isVisible());
}

TEST_F(AboutTest, OkClosesWithOkByEnterSpaceOrClickAsOftenAsShown) {
    // The routes capture nothing and receive the fixture as an argument. The click goes straight
    // to the button, while the keys go to whatever has the focus.
    const struct {
        const char *how;
        std::function<void(AboutTest &)> press;
    } routes[] = {
        {"Enter", [](AboutTest &t) { t.Press(Qt::Key_Return); }},
        {"keypad Enter", [](AboutTest &t) { t.Press(Qt::Key_Enter, Qt::KeypadModifier); }},
        {"Space", [](AboutTest &t) { t.Press(Qt::Key_Space); }},
        {"click", [](AboutTest &t) { QTest::mouseClick(t.Ok(), Qt::LeftButton); }},
    };
    const QWidget *window = about->Widget();
    for (const auto &route : routes) {
        bool on_ok = false;
        const TModalResult result = Show_Modal([&] {
            // Only a showing that starts in the memo needs the Tab. Later ones start on OK, where
            // the last one ended, and a further Tab would move away from it.
            if (Focused() != Ok()) {
                Press(Qt::Key_Tab);
            }
            on_ok = Focused() == Ok();
            route.press(*this);
        });
        EXPECT_TRUE(on_ok) << route.how;
        EXPECT_EQ(result, mrOk) << route.how;
        EXPECT_EQ(about->ModalResult(), mrOk) << route.how;
        EXPECT_FALSE(window->isVisible()) << route.how;
        // The same widget must serve all four showings; closing hides it and does not destroy it.
        EXPECT_EQ(about->Widget(), window) << "the window was replaced";
    }
}

TEST_F(AboutTest, CloseBoxEndsWithCancelWhileEscapeDoesNothing) {
    bool open_after_escape = false;
    const TModalResult result = Show_Modal([&] {
        Press(Qt::Key_Escape); // in the memo
        Press(Qt::Key_Tab);
        Press(Qt::Key_Escape); // on the OK button
        open_after_escape = about->Widget()->isVisible();
        about->Widget()->close(); // the close box, Alt+F4 and the system menu take this route
    });
    EXPECT_TRUE(open_after_escape);
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(about->Widget()->isVisible());
    // Only hidden: it shows again, with its state.
    EXPECT_EQ(Show_Modal([&] { Press(Qt::Key_Space); }), mrOk) << "focus was not kept on OK";
}

TEST_F(AboutTest, LaterShowingsKeepThePlaceScrollSelectionAndFocus) {
    QPoint place;
    int scrolled = 0, selection_start = 0, selection_end = 0;
    Show_Modal([&] {
        about->Widget()->move(123, 77);
        // Read back instead of taken as (123, 77), since the test is about the next showing
        // repeating the place, not about where the move ended.
        place = about->Widget()->pos();
        // Going to the end scrolls the memo, and the two Shift+Up extend a selection backwards
        // from there, so that there is a scroll position and a selection to keep.
        Press(Qt::Key_End, Qt::ControlModifier);
        Press(Qt::Key_Up, Qt::ShiftModifier);
        Press(Qt::Key_Up, Qt::ShiftModifier);
        scrolled = Memo()->verticalScrollBar()->value();
        selection_start = Memo()->textCursor().selectionStart();
        selection_end = Memo()->textCursor().selectionEnd();
        Press(Qt::Key_Tab);
        Press(Qt::Key_Space);
    });
    // Without a scroll and a selection to begin with, the comparisons below could pass on
    // untouched defaults.
    ASSERT_GT(scrolled, 0) << "the memo did not scroll";
    ASSERT_LT(selection_start, selection_end) << "nothing was selected";

    bool focus_kept = false;
    QPoint place_again;
    // -1 can match neither a scroll value above 0 nor a text position, so values that were never
    // filled in make the test fail.
    int scrolled_again = -1, start_again = -1, end_again = -1;
    Show_Modal([&] {
        focus_kept = Focused() == Ok();
        place_again = about->Widget()->pos();
        scrolled_again = Memo()->verticalScrollBar()->value();
        start_again = Memo()->textCursor().selectionStart();
        end_again = Memo()->textCursor().selectionEnd();
        Press(Qt::Key_Tab, Qt::ShiftModifier); // back to the memo, then the close box
        about->Widget()->close();
    });
    EXPECT_TRUE(focus_kept);
    EXPECT_EQ(place_again, place);
    EXPECT_EQ(scrolled_again, scrolled);
    EXPECT_EQ(start_again, selection_start);
    EXPECT_EQ(end_again, selection_end);

    bool memo_kept = false;
    // The second showing closed with the focus in the memo, the first with it on OK. Together they
    // show that the last focus is kept, not that one fixed control is chosen.
    Show_Modal([&] {
        memo_kept = Focused() == Memo();
        Press(Qt::Key_Tab);
        Press(Qt::Key_Return);
    });
    EXPECT_TRUE(memo_kept) << "the memo lost the focus it had when the window closed";
}

} // namespace
