// Where the Working window opens beside the main window: the rule as a table
// of screens and main windows, then the real windows on a 1024 x 768 screen,
// where F2 still leaves the keyboard with the main window.
#include "working/Working_Place.h"

#include "main_window/RSA_Encrypt_Decrypt_Unit.h"
#include "vcl/Listeners.h"
#include "working/Working_Unit.h"

#include <QApplication>
#include <QScreen>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>

// Found by gtest through the rectangle's own namespace.
inline bool operator==(const TRect &A, const TRect &B) {
    return A.Left == B.Left && A.Top == B.Top && A.Right == B.Right && A.Bottom == B.Bottom;
}

inline std::ostream &operator<<(std::ostream &Out, const TRect &Rect) {
    return Out << Rect.Right - Rect.Left << " x " << Rect.Bottom - Rect.Top << " at " << Rect.Left
               << ", " << Rect.Top;
}

namespace {

std::int64_t Overlap(const TRect &A, const TRect &B) {
    const int width = std::min(A.Right, B.Right) - std::max(A.Left, B.Left);
    const int height = std::min(A.Bottom, B.Bottom) - std::max(A.Top, B.Top);
    return width > 0 && height > 0 ? static_cast<std::int64_t>(width) * height : 0;
}

struct Place_Case {
    const char *Name;
    TRect Main;
    TRect Area;
    TRect Expected;
};

constexpr Working_Place::Size Smallest = {500, 300};
constexpr int Gap = 8;

const Place_Case Place_Cases[] = {
    // A wide screen: the part to the right is the larger, and it is filled.
    {"RoomToTheRight", {100, 100, 724, 492}, {0, 0, 1920, 1040}, {732, 0, 1920, 1040}},
    // Room below only: the whole width under the main window.
    {"RoomBelowOnly", {0, 0, 624, 392}, {0, 0, 1024, 768}, {0, 400, 1024, 768}},
    // Room on both sides: below is the larger here.
    {"BelowIsLarger", {0, 0, 1300, 300}, {0, 0, 1920, 1200}, {0, 308, 1920, 1200}},
    // The gap counts: one pixel short of the smallest width to the right, it
    // opens at the smallest size at the right edge, level with the main
    // window, which it does not cover.
    {"OnePixelShortToTheRight", {0, 500, 1013, 800}, {0, 0, 1520, 800}, {1020, 500, 1520, 800}},
    // No room beside: at the right edge, above the main window, which it
    // does not cover at all.
    {"NoRoomRightEdgeAbove", {200, 400, 824, 768}, {0, 0, 1024, 768}, {524, 0, 1024, 300}},
    // No room and a main window that spans the screen's height: at the right
    // edge level with it.
    {"NoRoomSpanningTheHeight", {0, 0, 700, 768}, {0, 0, 1024, 768}, {524, 0, 1024, 300}},
    // A main window at the right edge: at the bottom edge's left end covers
    // the least.
    {"NoRoomMainAtTheRight", {400, 200, 1024, 600}, {0, 0, 1024, 768}, {0, 468, 500, 768}},
    // The screen's area need not start at 0 (a panel at its top).
    {"AreaBelowAPanel", {100, 30, 724, 530}, {0, 30, 1920, 1080}, {732, 30, 1920, 1080}},
};

class WorkingPlaceTest : public testing::TestWithParam<Place_Case> {};

TEST_P(WorkingPlaceTest, OpensInTheLargerFreePartOrAtAnEdgeOverAsLittleAsItCan) {
    const Place_Case &place = GetParam();
    EXPECT_EQ(Working_Place::Beside(place.Main, place.Area, Smallest, Gap), place.Expected);
}

INSTANTIATE_TEST_SUITE_P(Screens, WorkingPlaceTest, testing::ValuesIn(Place_Cases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// The real windows on a 1024 x 768 screen: the main window where the user
// left it, then F2's window beside it.
struct Window_Case {
    const char *Name;
    int Main_Left, Main_Top;
    bool Below;
};

class WorkingPlaceWindowTest : public testing::TestWithParam<Window_Case> {};

TEST_P(WorkingPlaceWindowTest, TheWindowOpensBesideTheMainWindowAndLeavesItTheKeyboard) {
    const Window_Case &place = GetParam();
    ASSERT_EQ(QApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768));
    TForm_Main_Encrypt_Decrypt main(nullptr);
    main.Show();
    main.SetFramePosition(place.Main_Left, place.Main_Top);
    QApplication::setActiveWindow(main.Widget());
    main.Edit_Message->SetFocus();
    TForm_Working working(nullptr);
    TListeners<Text_Rules::Coded_Rows> rows;
    working.Show_Beside(&main, rows, {});
    const TRect own = working.BoundsRect();
    const TRect beside = main.BoundsRect();
    const TRect area = main.WorkAreaRect();
    EXPECT_GE(own.Left, area.Left);
    EXPECT_GE(own.Top, area.Top);
    EXPECT_LE(own.Right, area.Right);
    EXPECT_LE(own.Bottom, area.Bottom);
    if (place.Below) {
        EXPECT_GE(own.Top, beside.Bottom) << own;
        EXPECT_EQ(own.Bottom, area.Bottom) << "it does not fill the part below";
        EXPECT_EQ(own.Right - own.Left, area.Right - area.Left) << own;
    } else {
        // No room: at the screen's right or bottom edge, covering less of
        // the main window than at the other edge's places.
        EXPECT_TRUE(own.Right == area.Right || own.Bottom == area.Bottom) << own;
        EXPECT_LT(Overlap(own, beside),
                  static_cast<std::int64_t>(own.Right - own.Left) * (own.Bottom - own.Top))
            << own << " lies wholly over the main window";
    }
    EXPECT_EQ(QApplication::activeWindow(), main.Widget());
    EXPECT_EQ(QApplication::focusWidget(), main.Edit_Message->Widget());
}

const Window_Case Window_Cases[] = {
    {"RoomBelowOnly", 0, 0, true},
    {"NoRoom", 200, 376, false},
};

INSTANTIATE_TEST_SUITE_P(MainWindowPlaces, WorkingPlaceWindowTest, testing::ValuesIn(Window_Cases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

} // namespace
