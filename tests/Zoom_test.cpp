// The program's zoom, on a screen large enough for every window at 150
// percent: every window's client size, places, fonts and pictures follow the
// factor, Actual Size brings back exactly the geometry at 100 percent, a
// modal window zooms while it is shown, the menu's items follow the steps,
// Qt's own windows (message boxes, the file dialog, menus, tooltips) open at
// the zoom, menus show whole captions at every zoom, and the zoom is kept in
// the settings, where anything unreadable means 100 percent.
#include "app/Zoom.h"

#include "Zoom_Windows.h"
#include "vcl/Application.h"
#include "vcl/Label.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFontInfo>
#include <QFontMetrics>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QStandardPaths>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <gtest/gtest.h>

#include <cmath>
#include <exception>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

// What is compared of a window at a zoom.
struct Geometry {
    // The client area without the window's frame, in pixels.
    QSize Client;
    // Relative to the control's parent, as QWidget::geometry gives it, not to the window or the
    // screen.
    QRect Control;
    // The pixel size of the font that Qt really uses, from QFontInfo, so it holds even where the
    // font was set in points.
    int Control_Font;
    int Window_Font;
    // An icon's size for a button, otherwise the size of the whole widget; -1 x -1 where the
    // window has no picture to compare.
    QSize Picture;
};

// Searches the whole tree of widgets by object name and gives null when none matches. The callers
// use the result at once, so each name in Zoom_Windows must be that of a real widget.
QWidget *Child(const TForm *Window, const char *Name) {
    return Window->Widget()->findChild<QWidget *>(QString::fromLatin1(Name));
}

// A null Name gives a default QSize, which is -1 x -1 and not 0 x 0.
QSize Picture_Size(const TForm *Window, const char *Name) {
    if (Name == nullptr) {
        return {};
    }
    QWidget *picture = Child(Window, Name);
    // A button is larger than the glyph on it, so its icon size is what has to follow the zoom.
    if (auto *button = qobject_cast<QAbstractButton *>(picture)) {
        return button->iconSize();
    }
    return picture->size();
}

// The values stand in the order of Geometry's fields. Both fonts are plain ints, so swapping them
// would still compile.
Geometry Measure(const TForm *Window, const Zoom_Window &Case) {
    const QWidget *control = Child(Window, Case.Control);
    return {{Window->ClientWidth(), Window->ClientHeight()},
            control->geometry(),
            QFontInfo(control->font()).pixelSize(),
            QFontInfo(Window->Widget()->font()).pixelSize(),
            Picture_Size(Window, Case.Picture)};
}

// Within Slack of Factor times Base: each edge is rounded on its own.
void Expect_Scaled(int Zoomed, int Base, double Factor, int Slack, const char *What) {
    // With Base 13 and Factor 1.5 the exact value is 19.5, so a Slack of 1 takes both 19 and 20. A
    // Slack of 0 asks for the exact product and suits only whole factors.
    EXPECT_LE(std::abs(Zoomed - Base * Factor), Slack)
        << What << ": " << Zoomed << " is not " << Factor << " times " << Base;
}

// The zoom belongs to the whole process, not to a window, so a test that left it changed would
// spoil the 100 percent measurements of the next. It is reset on both sides; TearDown also runs
// after an ASSERT has ended a test early.
class ZoomTest : public testing::Test {
protected:
    void SetUp() override { Zoom::Set_Percent(100); }
    void TearDown() override { Zoom::Set_Percent(100); }

    // Must name the same file that Zoom reads and writes. On Linux the location follows
    // XDG_CONFIG_HOME, which decides whose settings the tests below overwrite and remove.
    static QString Settings_File() {
        return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
               QStringLiteral("/corvane/rsa-encrypt-decrypt.conf");
    }
};

// ZoomTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ZoomWindowTest : public ZoomTest, public testing::WithParamInterface<Zoom_Window> {};

TEST_P(ZoomWindowTest, At150PercentEverythingIsHalfAgainAsLargeAndActualSizeRestoresIt) {
    const Zoom_Window &window_case = GetParam();
    const std::unique_ptr<TForm> window = window_case.Make();
    window->Show();
    // Measured after Show, when the layout has given the controls their places.
    const Geometry at_100 = Measure(window.get(), window_case);

    Zoom::Set_Percent(150);
    const Geometry at_150 = Measure(window.get(), window_case);
    EXPECT_FALSE(window->Scrolled());
    Expect_Scaled(at_150.Control_Font, at_100.Control_Font, 1.5, 1, "control font");
    Expect_Scaled(at_150.Window_Font, at_100.Window_Font, 1.5, 1, "window font");
    // A layout hands out room by what the texts need, not by a fixed product, so for these windows
    // only growth can be asked for.
    if (window_case.Reflows) {
        // Its rows take the room that their zoomed texts need.
        EXPECT_GT(at_150.Client.width(), at_100.Client.width());
        EXPECT_GT(at_150.Client.height(), at_100.Client.height());
        EXPECT_GT(at_150.Control.width(), at_100.Control.width());
        EXPECT_GT(at_150.Control.height(), at_100.Control.height());
    } else {
        Expect_Scaled(at_150.Client.width(), at_100.Client.width(), 1.5, 1, "client width");
        Expect_Scaled(at_150.Client.height(), at_100.Client.height(), 1.5, 1, "client height");
        Expect_Scaled(at_150.Control.left(), at_100.Control.left(), 1.5, 1, "control left");
        Expect_Scaled(at_150.Control.top(), at_100.Control.top(), 1.5, 1, "control top");
        // A width lies between two edges that are each rounded, so it is allowed one pixel more
        // than a single edge.
        Expect_Scaled(at_150.Control.width(), at_100.Control.width(), 1.5, 2, "control width");
        Expect_Scaled(at_150.Control.height(), at_100.Control.height(), 1.5, 2, "control height");
    }
    // Without a picture both sizes are -1: -1 against -1.5 is half a pixel off and passes, so such
    // windows need no branch here.
    Expect_Scaled(at_150.Picture.width(), at_100.Picture.width(), 1.5, 1, "picture width");
    Expect_Scaled(at_150.Picture.height(), at_100.Picture.height(), 1.5, 1, "picture height");

    // No slack from here on: a zoom computed from the sizes last shown, and not from those at 100
    // percent, would let rounding pile up and fail these checks.
    Zoom::Actual_Size();
    const Geometry back = Measure(window.get(), window_case);
    EXPECT_EQ(back.Client, at_100.Client);
    EXPECT_EQ(back.Control, at_100.Control);
    EXPECT_EQ(back.Control_Font, at_100.Control_Font);
    EXPECT_EQ(back.Window_Font, at_100.Window_Font);
    EXPECT_EQ(back.Picture, at_100.Picture);
}

TEST_P(ZoomWindowTest, AWindowOpenedLaterOpensAtTheZoom) {
    const Zoom_Window &window_case = GetParam();
    const std::unique_ptr<TForm> at_100 = window_case.Make();
    at_100->Show();
    const Geometry expected = Measure(at_100.get(), window_case);
    Zoom::Set_Percent(200);
    // The window that was open during the zoom is the model for the one opened after it: both ways
    // must lead to the same geometry.
    const Geometry zoomed = Measure(at_100.get(), window_case);

    const std::unique_ptr<TForm> later = window_case.Make();
    later->Show();
    const Geometry opened = Measure(later.get(), window_case);
    EXPECT_EQ(opened.Client, zoomed.Client);
    EXPECT_EQ(opened.Control, zoomed.Control);
    EXPECT_EQ(opened.Control_Font, zoomed.Control_Font);
    EXPECT_EQ(opened.Picture, zoomed.Picture);
    if (!window_case.Reflows) {
        // Doubling a whole number needs no rounding, so the slack is 0: a client 301 wide must
        // become exactly 602.
        Expect_Scaled(opened.Client.width(), expected.Client.width(), 2, 0, "client width");
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, ZoomWindowTest, testing::ValuesIn(Zoom_Windows),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// A fixture of its own, because an instantiation runs every test of its suite: on ZoomWindowTest
// this test would also run for the windows that do not reflow.
class RowsAt100Test : public ZoomTest, public testing::WithParamInterface<Zoom_Window> {};

// At 100 percent a window of rows shows as it always has: with a line in
// every place that the window writes one, it does not scroll, and each
// label reads on one line beside its field.
TEST_P(RowsAt100Test, ItScrollsNotAndEachLabelReadsOnOneLineBesideItsField) {
    const std::unique_ptr<TForm> window = GetParam().Make();
    window->Show();
    for (int index = 0; index < window->ComponentCount(); ++index) {
        auto *line = dynamic_cast<TLabel *>(window->Components(index));
        // The cast gives null for components that are not labels. Message lines are filled and
        // shown all at once, so the window is measured with the most text it has to hold.
        if (line != nullptr && line->MessageLine()) {
            line->SetCaption("Not valid: the signature to the power e is 820, but the fingerprint "
                             "of the message received is 558.");
            line->SetVisible(true);
        }
    }
    // Qt posts its layout requests as events; until they are handled, the sizes would still be
    // those from before the captions were set.
    QApplication::processEvents();
    EXPECT_FALSE(window->Scrolled());
    int labels = 0;
    for (const QLabel *label : window->Widget()->findChildren<QLabel *>()) {
        // The buddy ties a label to its field. A label without one, such as a message line that
        // names no field, has nothing to stand beside and is passed over.
        const QWidget *field = label->buddy();
        if (field == nullptr) {
            continue;
        }
        ++labels;
        SCOPED_TRACE(label->objectName().toStdString());
        // With a line spacing of 16, a height of 31 still counts as one line and 32 as two.
        EXPECT_LT(label->height(), 2 * QFontMetrics(label->font()).lineSpacing());
        // A label and its field may have different parents, so both are brought into the window's
        // coordinates before they are compared.
        const QRect here(label->mapTo(window->Widget(), QPoint(0, 0)), label->size());
        const QRect there(field->mapTo(window->Widget(), QPoint(0, 0)), field->size());
        // The label ends left of where the field begins, and the next two checks ask that their
        // rows overlap: a label on rows 10 to 25 and a field on rows 5 to 30 pass, as 10 < 30 and
        // 5 < 25.
        EXPECT_LT(here.right(), there.left());
        EXPECT_LT(here.top(), there.bottom());
        EXPECT_LT(there.top(), here.bottom());
    }
    // Only a window with no label at all is skipped. One that has labels but no buddies goes on
    // and fails below, so a lost buddy does not go unseen.
    if (labels == 0 && window->Widget()->findChildren<QLabel *>().isEmpty()) {
        GTEST_SKIP() << "the window has no labels";
    }
    EXPECT_GT(labels, 0);
}

// Leaves out Main and About, whose Reflows stays false, and copies the other seven.
std::vector<Zoom_Window> Windows_Of_Rows() {
    std::vector<Zoom_Window> windows;
    for (const Zoom_Window &window : Zoom_Windows) {
        if (window.Reflows) {
            windows.push_back(window);
        }
    }
    return windows;
}

INSTANTIATE_TEST_SUITE_P(EveryWindowOfRows, RowsAt100Test, testing::ValuesIn(Windows_Of_Rows()),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST_F(ZoomTest, GlyphsAndPicturesStayCrispAt200Percent) {
    // Every pixel of the picture at 100 percent is a 2 x 2 block at 200.
    const std::unique_ptr<TForm> main = Make_Window<TForm_Main_Encrypt_Decrypt>();
    const std::unique_ptr<TForm> about = Make_Window<TForm_About>();
    main->Show();
    about->Show();
    // Both lambdas read the window anew at each call, so the same code gives the small image
    // before the zoom and the large one after it.
    const auto glyph = [&main] {
        auto *button =
            qobject_cast<QAbstractButton *>(Child(main.get(), "KelZoomBitBtn_Paste_Key_1"));
        return button->icon().pixmap(button->iconSize()).toImage();
    };
    // The picture is grabbed as the widget paints it, so scaling done while painting is tested
    // too.
    const auto picture = [&about] { return Child(about.get(), "Image1")->grab().toImage(); };
    const QImage glyph_100 = glyph(), picture_100 = picture();
    Zoom::Set_Percent(200);
    // The second glyph() and picture() run here, after the zoom. The first pair is spelled out so
    // that the list's type can be deduced; the second then needs only braces.
    for (const auto &[small, large] : {std::pair{glyph_100, glyph()}, {picture_100, picture()}}) {
        // Fatal on purpose: the loops read the large image at twice the small one's coordinates,
        // which would run outside it if the sizes did not match.
        ASSERT_EQ(large.size(), small.size() * 2);
        for (int y = 0; y < small.height(); ++y) {
            for (int x = 0; x < small.width(); ++x) {
                for (const QPoint corner :
                     {QPoint(0, 0), QPoint(1, 0), QPoint(0, 1), QPoint(1, 1)}) {
                    // Pixel 3, 5 of the small image must fill 6 to 7 by 10 to 11 of the large one;
                    // smoothing would blend neighbours and fail. ASSERT stops at the first wrong
                    // pixel instead of reporting thousands.
                    ASSERT_EQ(large.pixel(2 * x + corner.x(), 2 * y + corner.y()),
                              small.pixel(x, y))
                        << "at " << x << ", " << y;
                }
            }
        }
    }
}

TEST_F(ZoomTest, TheMenusFollowTheZoom) {
    TForm_Main_Encrypt_Decrypt main(nullptr);
    // The pointer is kept across the zoom, so this menu itself has to change its font; building a
    // new one would not do.
    QMenu *options = main.Options1->Action()->menu();
    const int at_100 = QFontInfo(options->font()).pixelSize();
    Zoom::Set_Percent(200);
    Expect_Scaled(QFontInfo(options->font()).pixelSize(), at_100, 2, 1, "menu font");
    // A window made after the zoom must reach the same menu font as the one that lived through it.
    TForm_Main_Encrypt_Decrypt opened_later(nullptr);
    EXPECT_EQ(QFontInfo(opened_later.Options1->Action()->menu()->font()).pixelSize(),
              QFontInfo(options->font()).pixelSize());
}

TEST_F(ZoomTest, TheMenuItemsStepThroughTheZoomsAndAreEnabledWhereTheyChangeIt) {
    TForm_Main_Encrypt_Decrypt main(nullptr);
    const int steps[] = {100, 125, 150, 175, 200, 250, 300};
    // Each pass checks the state at one step and then moves on. The last pass triggers Zoom In at
    // 300, so the check after the loop shows that the zoom stops there.
    for (std::size_t step = 0; step < std::size(steps); ++step) {
        EXPECT_EQ(Zoom::Percent(), steps[step]);
        EXPECT_EQ(main.ZoomIn1->Enabled(), steps[step] < 300);
        EXPECT_EQ(main.ZoomOut1->Enabled(), steps[step] > 100);
        EXPECT_EQ(main.ActualSize1->Enabled(), steps[step] > 100);
        main.ZoomIn1->Action()->trigger();
    }
    EXPECT_EQ(Zoom::Percent(), 300) << "Zoom In went past the largest step";
    main.ZoomOut1->Action()->trigger();
    EXPECT_EQ(Zoom::Percent(), 250);
    main.ActualSize1->Action()->trigger();
    EXPECT_EQ(Zoom::Percent(), 100);
}

TEST_F(ZoomTest, AModalWindowZoomsWhileShownAndEveryOpenWindowWithIt) {
    TForm_Main_Encrypt_Decrypt main(nullptr);
    main.Show();
    // Both widths are taken at 100 percent, before any key is pressed, as the base for every later
    // comparison.
    const int main_width = main.ClientWidth();
    TForm_Key_Set key_set(nullptr);
    const int key_set_width = key_set.ClientWidth();
    struct Press {
        Qt::Key Key;
        int Percent;
    };
    // Ctrl++ and Ctrl+= zoom in, Ctrl+- out, Ctrl+0 back to 100 percent.
    const Press presses[] = {{Qt::Key_Plus, 125},
                             {Qt::Key_Equal, 150},
                             {Qt::Key_Minus, 125},
                             {Qt::Key_Equal, 150},
                             {Qt::Key_0, 100}};
    std::vector<std::pair<int, int>> seen;
    // ShowModal does not return until the window closes, so the key presses are queued beforehand
    // and run inside its event loop.
    QTimer::singleShot(0, [&] {
        // The keys go to whichever widget has the focus, so the modal window has to be the active
        // one.
        QApplication::setActiveWindow(key_set.Widget());
        for (const Press &press : presses) {
            QTest::keyClick(QApplication::focusWidget(), press.Key, Qt::ControlModifier);
            EXPECT_EQ(Zoom::Percent(), press.Percent) << "after key " << press.Key;
            // Both widths are noted while the windows are open and compared after the modal loop
            // has ended.
            seen.emplace_back(key_set.ClientWidth(), main.ClientWidth());
        }
        // Ends ShowModal; without it the test would never finish.
        key_set.Close();
    });
    key_set.ShowModal();
    // Fatal, because seen and presses are walked with one index. An empty list would mean that the
    // queued presses never ran.
    ASSERT_EQ(seen.size(), std::size(presses));
    for (std::size_t index = 0; index < seen.size(); ++index) {
        const double factor = presses[index].Percent / 100.0;
        Expect_Scaled(seen[index].first, key_set_width, factor, 1, "the modal window");
        Expect_Scaled(seen[index].second, main_width, factor, 1, "the main window");
    }
}

TEST_F(ZoomTest, TheMainWindowsKeysZoomToo) {
    TForm_Main_Encrypt_Decrypt main(nullptr);
    main.Show();
    QApplication::setActiveWindow(main.Widget());
    // The focus is in a text field on purpose: the zoom has to take the key before the field types
    // it, which the last check confirms.
    main.Edit_Message->SetFocus();
    for (const auto &[key, percent] : {std::pair{Qt::Key_Plus, 125},
                                       {Qt::Key_Equal, 150},
                                       {Qt::Key_Minus, 125},
                                       {Qt::Key_0, 100}}) {
        QTest::keyClick(main.Edit_Message->Widget(), key, Qt::ControlModifier);
        EXPECT_EQ(Zoom::Percent(), percent) << "after key " << key;
    }
    EXPECT_EQ(main.Edit_Message->Text(), "") << "a zoom key was typed";
}

TEST_F(ZoomTest, TheZoomIsKeptAtOnceAndReadBackAtTheNextStart) {
    // Earlier tests may have left a file behind; without one the default must be 100.
    QFile::remove(Settings_File());
    EXPECT_EQ(Zoom::Kept_Percent(), 100) << "with no settings";
    // Three steps from 100: 125, 150, 175.
    Zoom::Zoom_In();
    Zoom::Zoom_In();
    Zoom::Zoom_In();
    ASSERT_EQ(Zoom::Percent(), 175);
    QFile file(Settings_File());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << "the zoom was not written at once";
    EXPECT_TRUE(file.readAll().contains("175"));
    // The next start reads it back.
    Zoom::Set_Percent(100);
    // Set_Percent changes only the running zoom: after it went back to 100 the file must still
    // hold 175, or there would be nothing to read back.
    Zoom::Set_Percent(Zoom::Kept_Percent());
    EXPECT_EQ(Zoom::Percent(), 175);
    // Unlike Set_Percent, Actual_Size is also kept, as Zoom_In is.
    Zoom::Actual_Size();
    EXPECT_EQ(Zoom::Kept_Percent(), 100);
}

TEST_F(ZoomTest, ASettingsFileThatCannotBeReadMeans100Percent) {
    const struct {
        const char *Name;
        // A QByteArray with an explicit length can hold null bytes, at which a plain C string
        // would end.
        QByteArray Contents;
        // What Kept_Percent must give. 130 is a number but not a step, twenty nines overflow an
        // int, and the 150 under the broken heading is a step that must not be found.
        int Percent;
    } cases[] = {
        {"a kept zoom", "[View]\n\nZoom=250\n", 250},
        {"empty", "", 100},
        {"not a number", "[View]\nZoom=large\n", 100},
        {"not a step", "[View]\nZoom=0130\n", 100},
        {"too large", "[View]\nZoom=99999999999999999999\n", 100},
        {"empty value", "[View]\nZoom=\n", 100},
        {"binary", QByteArray("\x00\xff\xfe[\x01=\x02\n\x7f", 10), 100},
        {"broken section", "[View\nZoom=150\n", 100},
    };
    // Qt keeps a settings file it has read and reads it again only when its
    // size or time changed: no case has the size of a file the program
    // writes (16 bytes), and neighbours differ in size.
    QDir().mkpath(QFileInfo(Settings_File()).path());
    // The contents are 17, 0, 18, 17, 33, 13, 10 and 15 bytes long. Keep neighbours different when
    // adding a case, or Qt may answer from the file before.
    for (const auto &c : cases) {
        QFile file(Settings_File());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(c.Contents);
        // Closing writes out the buffer; Kept_Percent opens the file by itself and would otherwise
        // find it empty.
        file.close();
        EXPECT_EQ(Zoom::Kept_Percent(), c.Percent) << c.Name;
    }
    QFile::remove(Settings_File());
}

TEST_F(ZoomTest, AFolderThatCannotBeWrittenCostsOnlyTheKeeping) {
    // Where the settings' folder should be stands a file.
    const QString folder = QFileInfo(Settings_File()).path();
    // Takes the settings file along with its folder, to free the path for the plain file that goes
    // there.
    QDir(folder).removeRecursively();
    // Nothing can be created below a plain file, not even by root, whom a read-only folder would
    // not stop.
    QFile blocker(folder);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    TForm_About about(nullptr);
    const int width = about.ClientWidth();
    Zoom::Zoom_In();
    EXPECT_EQ(Zoom::Percent(), 125);
    // Rounded to the nearest pixel: a width of 301 gives 376.25 and so 376.
    EXPECT_EQ(about.ClientWidth(), std::lround(width * 1.25));
    // Nothing could be written, so the default comes back although the running zoom is 125.
    EXPECT_EQ(Zoom::Kept_Percent(), 100);
    // Clears the path, so that later tests can create the folder again.
    QFile::remove(folder);
}

// What Qt's own windows draw with: the fonts of a message box, a file
// dialog, a menu and a tooltip, and the style's icon size.
struct Own_Windows {
    int Message_Box, File_Dialog, Menu, Tool_Tip, Icon;
};

// The windows are built anew at each call and never shown, so they report the fonts that Qt gives
// a window opened at the current zoom.
Own_Windows Measure_Own_Windows() {
    const QMessageBox box(QMessageBox::Warning, QStringLiteral("Save"), QStringLiteral("Text"),
                          QMessageBox::Ok);
    QFileDialog dialog;
    // A native dialog would be drawn by the platform and not with Qt's font.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QMenu menu;
    return {QFontInfo(box.font()).pixelSize(), QFontInfo(dialog.font()).pixelSize(),
            QFontInfo(menu.font()).pixelSize(), QFontInfo(QToolTip::font()).pixelSize(),
            QApplication::style()->pixelMetric(QStyle::PM_SmallIconSize)};
}

TEST_F(ZoomTest, QtsOwnWindowsOpenAtTheZoom) {
    const Own_Windows at_100 = Measure_Own_Windows();
    Zoom::Set_Percent(200);
    const Own_Windows at_200 = Measure_Own_Windows();
    Expect_Scaled(at_200.Message_Box, at_100.Message_Box, 2, 1, "message box font");
    Expect_Scaled(at_200.File_Dialog, at_100.File_Dialog, 2, 1, "file dialog font");
    Expect_Scaled(at_200.Menu, at_100.Menu, 2, 1, "menu font");
    Expect_Scaled(at_200.Tool_Tip, at_100.Tool_Tip, 2, 1, "tooltip font");
    Expect_Scaled(at_200.Icon, at_100.Icon, 2, 0, "small icon size");

    // The program's own error box too, while it is shown.
    int box_font = 0;
    // The error box blocks HandleException until it is closed, so the timer is set first and fires
    // in the box's own event loop. It reads the font and then accepts the box; if no box comes up,
    // box_font stays 0 and the check fails.
    QTimer::singleShot(0, [&box_font] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            box_font = QFontInfo(box->font()).pixelSize();
            box->accept();
        }
    });
    TApplication::HandleException(std::make_exception_ptr(std::runtime_error("Shown zoomed")));
    Expect_Scaled(box_font, at_100.Message_Box, 2, 1, "error box font");

    Zoom::Actual_Size();
    const Own_Windows back = Measure_Own_Windows();
    EXPECT_EQ(back.Message_Box, at_100.Message_Box);
    EXPECT_EQ(back.Menu, at_100.Menu);
    EXPECT_EQ(back.Tool_Tip, at_100.Tool_Tip);
    EXPECT_EQ(back.Icon, at_100.Icon);
}

// Whether a pixel differs from the background enough to be ink.
bool Ink(const QImage &Image, int X, int Y, QRgb Background) {
    // Compares grey values from 0 to 255, lighter or darker alike. On a background of 240 a pixel
    // of 200 is not ink and one of 199 is, so the faint shading at a letter's edges is left out.
    return std::abs(qGray(Image.pixel(X, Y)) - qGray(Background)) > 40;
}

// The columns from Left to Right that hold ink within Top to Bottom.
int Ink_Columns(const QImage &Image, int Left, int Right, int Top, int Bottom, QRgb Background) {
    // Right and Bottom are not included, so callers add 1 to QRect's right() and bottom(), which
    // name the last pixel. Left and Right are held to the image; Top and Bottom are not and must
    // lie within it.
    int columns = 0;
    for (int x = std::max(0, Left); x < std::min(Right, Image.width()); ++x) {
        for (int y = Top; y < Bottom; ++y) {
            if (Ink(Image, x, y, Background)) {
                ++columns;
                // One inked pixel is enough: a column counts once, however tall the stroke.
                break;
            }
        }
    }
    return columns;
}

// The caption of a menu item as a menu draws it, without its access mark,
// in Font and the item's colours, on an image of its own: how many columns
// its letters take.
int Caption_Ink(const QString &Caption, const QFont &Font, QRgb Ink_Colour, QRgb Background) {
    const QFontMetrics metrics(Font);
    QString text = Caption;
    text.remove(QLatin1Char('&'));
    // Leaves 10 columns on either side and 2 rows above and below, so strokes that reach past the
    // text's advance are not cut off.
    QImage image(metrics.horizontalAdvance(text) + 20, metrics.height() + 4, QImage::Format_RGB32);
    image.fill(Background);
    QPainter painter(&image);
    painter.setFont(Font);
    painter.setPen(QColor(Ink_Colour));
    // drawText takes the baseline, so the ascent is added to keep the letters below the top
    // margin.
    painter.drawText(10, metrics.ascent() + 2, text);
    painter.end();
    return Ink_Columns(image, 0, image.width(), 0, image.height(), Background);
}

// The darkest colour within Rect: the item's text.
QRgb Darkest(const QImage &Image, const QRect &Rect) {
    // Starts at white, which is also the result when nothing is darker. It finds the text's colour
    // only where the text is darker than its background.
    QRgb darkest = qRgb(255, 255, 255);
    for (int y = Rect.top(); y <= Rect.bottom(); ++y) {
        for (int x = Rect.left(); x <= Rect.right(); ++x) {
            if (qGray(Image.pixel(x, y)) < qGray(darkest)) {
                darkest = Image.pixel(x, y);
            }
        }
    }
    return darkest;
}

TEST_F(ZoomTest, MenusShowTheirWholeCaptionsBesideTheirShortcutsAndSeparatorsAlone) {
    TForm_Main_Encrypt_Decrypt main(nullptr);
    main.Show();
    for (const int percent : {100, 175, 300}) {
        Zoom::Set_Percent(percent);
        for (const TMenuItem *top : {main.File1, main.Options1, main.Help1}) {
            QMenu *menu = top->Action()->menu();
            // Unlike exec, popup returns at once, with the menu laid out and ready to be grabbed.
            menu->popup(QPoint(0, 0));
            const QImage image = menu->grab().toImage();
            // The menu's frame, which its first and last items reach.
            const int frame =
                menu->style()->pixelMetric(QStyle::PM_MenuPanelWidth, nullptr, menu) + 1;
            for (QAction *action : menu->actions()) {
                // Drawn in by the frame on all four sides, so that the menu's border is not
                // counted as ink of an item.
                const QRect item =
                    menu->actionGeometry(action).adjusted(frame, frame, -frame, -frame);
                // Taken just inside the item's corner, where no letter stands, and used as the
                // background for every ink test on this item.
                const QRgb background = image.pixel(item.left() + 1, item.top() + 1);
                const std::string what =
                    std::to_string(percent) + "%: " + action->text().toStdString();
                if (action->isSeparator()) {
                    // Ink only on the line's rows, which cross the item.
                    int stray = 0;
                    for (int y = item.top(); y <= item.bottom(); ++y) {
                        // The line itself inks at least half of the item's width, while a stray
                        // character inks much less: in an item 200 wide a row of 190 adds nothing,
                        // but a row of 7 adds 7.
                        const int row =
                            Ink_Columns(image, item.left(), item.right() + 1, y, y + 1, background);
                        stray += row < item.width() / 2 ? row : 0;
                    }
                    EXPECT_EQ(stray, 0) << what << ": a character stands beside the line";
                    continue;
                }
                // The caption is the first ink of the item; all of its
                // letters show there, none cut short for the shortcut.
                int left = item.left();
                // Moves right one column at a time, past the item's margin, until a column holds
                // ink.
                while (left <= item.right() && Ink_Columns(image, left, left + 1, item.top(),
                                                           item.bottom() + 1, background) == 0) {
                    ++left;
                }
                // The reference is drawn in the item's own font and colours, so the ink threshold
                // treats both alike and the two counts can be compared.
                const int expected =
                    Caption_Ink(action->text(), menu->font(), Darkest(image, item), background);
                const QString text = QString(action->text()).remove(QLatin1Char('&'));
                // Counts only over the caption's own advance, so the shortcut further right cannot
                // make up for missing letters. If 50 columns are expected, at least 45 must show.
                const int drawn = Ink_Columns(
                    image, left, left + QFontMetrics(menu->font()).horizontalAdvance(text),
                    item.top(), item.bottom() + 1, background);
                // Within a tenth: the access mark's line and the edges' shading.
                EXPECT_GE(drawn, expected * 9 / 10) << what << ": the caption is cut short";
            }
            // Closed before the next menu pops up and before the zoom changes, so each grab starts
            // from a menu opened afresh.
            menu->hide();
        }
    }
}

} // namespace
