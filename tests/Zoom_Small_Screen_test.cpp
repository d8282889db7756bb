// The program's zoom on a 1024 x 768 screen: at 300 percent every window
// fits the screen's available area, frame included (scrolling its client
// where it has to), and Tab reaches its last control and scrolls it into view;
// a window that grows keeps its top-left corner, moved in just enough to
// stay on the screen. The main window and the About window, laid out in
// fixed pixels, never scroll: where the zoom would make them larger than
// the screen they are drawn at the largest zoom that fits, every control
// whole.
#include "app/Zoom.h"

#include "Zoom_Windows.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QRegion>
#include <QScreen>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace {

class ZoomSmallScreenTest : public testing::TestWithParam<Zoom_Window> {
protected:
    void SetUp() override {
        ASSERT_EQ(QApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1024, 768))
            << "the screen is not the one these tests are for";
        Zoom::Set_Percent(100);
    }
    void TearDown() override { Zoom::Set_Percent(100); }
};

// The controls that Tab visits, in their order: on a window of pages, those
// of the page that shows.
std::vector<TControl *> Tab_Stops(const TForm *Window) {
    std::vector<TControl *> stops;
    for (int index = 0; index < Window->ComponentCount(); ++index) {
        auto *control = dynamic_cast<TControl *>(Window->Components(index));
        if (control != nullptr && control->TabOrder() >= 0 && control->Widget()->isVisible() &&
            control->Enabled()) {
            stops.push_back(control);
        }
    }
    std::stable_sort(stops.begin(), stops.end(), [](const TControl *a, const TControl *b) {
        return a->TabOrder() < b->TabOrder();
    });
    return stops;
}

void Expect_Fits(const TForm *Window, const char *When) {
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    const QRect frame = Window->Widget()->frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << When << ": the window at " << frame.x() << ", " << frame.y() << " sized "
        << frame.width() << " x " << frame.height() << " leaves the screen";
}

TEST_P(ZoomSmallScreenTest, At300PercentEveryWindowFitsAndTabReachesItsLastControl) {
    const std::unique_ptr<TForm> opened_before = GetParam().Make();
    opened_before->Show();
    Zoom::Set_Percent(300);
    const std::unique_ptr<TForm> opened_after = GetParam().Make();
    opened_after->Show();
    for (TForm *window : {opened_before.get(), opened_after.get()}) {
        const char *when = window == opened_before.get() ? "zoomed while open" : "opened zoomed";
        Expect_Fits(window, when);
        QApplication::setActiveWindow(window->Widget());
        const std::vector<TControl *> stops = Tab_Stops(window);
        ASSERT_GE(stops.size(), 1U);
        stops.front()->SetFocus();
        const QWidget *last = stops.back()->Widget();
        // Tab passes over the radio buttons that are not chosen.
        for (std::size_t press = 1; press < 2 * stops.size(); ++press) {
            if (QApplication::focusWidget() == last) {
                break;
            }
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        ASSERT_EQ(QApplication::focusWidget(), last)
            << when << ": Tab did not reach " << stops.back()->Name();
        // As much of it shows as the window has room for.
        const QRegion shown = last->visibleRegion();
        const QSize room = window->Widget()->size();
        EXPECT_GE(shown.boundingRect().width(), std::min(last->width(), room.width() / 2)) << when;
        EXPECT_GE(shown.boundingRect().height(), std::min(last->height(), room.height() / 2))
            << when;
    }
    Zoom::Set_Percent(100);
    EXPECT_FALSE(opened_before->Scrolled()) << "the scroll area stayed at 100 percent";
}

// Every control of the window, where the layout placed it, shown or not.
std::vector<const QWidget *> Controls_Of(const TForm *Window) {
    std::vector<const QWidget *> controls;
    for (int index = 0; index < Window->ComponentCount(); ++index) {
        if (auto *control = dynamic_cast<TControl *>(Window->Components(index))) {
            controls.push_back(control->Widget());
        }
    }
    return controls;
}

QRect On_Screen(const QWidget *Control) {
    return {Control->mapToGlobal(QPoint(0, 0)), Control->size()};
}

struct Fixed_Case {
    const char *Name;
    std::unique_ptr<TForm> (*Make)();
    int Percent;
    // Whether the window at Percent is larger than the screen.
    bool Too_Large;
};

class FixedWindowFitTest : public testing::TestWithParam<Fixed_Case> {
protected:
    void SetUp() override { Zoom::Set_Percent(100); }
    void TearDown() override { Zoom::Set_Percent(100); }
};

TEST_P(FixedWindowFitTest, TooLargeForTheScreenItIsDrawnAtTheLargestZoomThatFits) {
    const Fixed_Case &fixed = GetParam();
    const std::unique_ptr<TForm> window = fixed.Make();
    window->Show();
    const QSize at_100(window->ClientWidth(), window->ClientHeight());
    // Which controls share pixels as the layout draws them.
    const std::vector<const QWidget *> controls = Controls_Of(window.get());
    std::vector<std::pair<std::size_t, std::size_t>> apart;
    for (std::size_t a = 0; a < controls.size(); ++a) {
        for (std::size_t b = a + 1; b < controls.size(); ++b) {
            if (!controls[a]->geometry().intersects(controls[b]->geometry())) {
                apart.emplace_back(a, b);
            }
        }
    }
    Zoom::Set_Percent(fixed.Percent);
    const QRect area = QApplication::primaryScreen()->availableGeometry();
    const QRect frame = window->Widget()->frameGeometry();
    EXPECT_TRUE(area.contains(frame)) << frame.width() << " x " << frame.height() << " at "
                                      << frame.x() << ", " << frame.y() << " leaves the screen";
    EXPECT_FALSE(window->Scrolled());
    EXPECT_TRUE(window->Widget()
                    ->findChildren<QAbstractScrollArea *>(QStringLiteral("ClientScrollArea"))
                    .isEmpty());
    if (fixed.Too_Large) {
        // As large as fits: the screen holds it no more than a step of
        // rounding short of one side, zoomed a little less than asked.
        EXPECT_GE(std::max(frame.width() + 8 - area.width(), frame.height() + 8 - area.height()), 0)
            << "the window is smaller than the screen allows";
        EXPECT_LT(window->Zoom(), fixed.Percent / 100.0);
        EXPECT_GT(window->ClientWidth(), at_100.width() * 1.6);
    } else {
        EXPECT_EQ(window->Zoom(), fixed.Percent / 100.0) << "a window that fits was shrunk";
    }
    for (const QWidget *control : controls) {
        EXPECT_TRUE(window->ClientWidget()->rect().contains(control->geometry()))
            << control->objectName().toStdString() << " is cut by the window's edge";
        EXPECT_TRUE(area.contains(On_Screen(control)))
            << control->objectName().toStdString() << " leaves the screen";
    }
    for (const auto &[a, b] : apart) {
        EXPECT_FALSE(controls[a]->geometry().intersects(controls[b]->geometry()))
            << controls[a]->objectName().toStdString() << " and "
            << controls[b]->objectName().toStdString() << " overlap";
    }
    Zoom::Set_Percent(100);
    EXPECT_EQ(QSize(window->ClientWidth(), window->ClientHeight()), at_100);
}

const Fixed_Case Fixed_Cases[] = {
    {"Main_175", &Make_Window<TForm_Main_Encrypt_Decrypt>, 175, true},
    {"Main_300", &Make_Window<TForm_Main_Encrypt_Decrypt>, 300, true},
    {"About_175", &Make_Window<TForm_About>, 175, false},
    {"About_300", &Make_Window<TForm_About>, 300, true},
};

INSTANTIATE_TEST_SUITE_P(FixedWindows, FixedWindowFitTest, testing::ValuesIn(Fixed_Cases),
                         [](const auto &Info) { return std::string(Info.param.Name); });

INSTANTIATE_TEST_SUITE_P(EveryWindow, ZoomSmallScreenTest, testing::ValuesIn(Zoom_Windows),
                         [](const auto &Info) { return std::string(Info.param.Name); });

TEST(ZoomPlaceTest, AGrowingWindowKeepsItsCornerMovedInJustEnoughToStayOnScreen) {
    Zoom::Set_Percent(100);
    TForm_About about(nullptr);
    about.Show();
    about.SetFramePosition(600, 100);
    const QRect before = about.Widget()->frameGeometry();
    ASSERT_EQ(before.topLeft(), QPoint(600, 100));
    Zoom::Set_Percent(125);
    const QRect after = about.Widget()->frameGeometry();
    EXPECT_EQ(after.top(), 100) << "the top moved though the window fits below it";
    EXPECT_EQ(after.right(), 1023) << "the window was not moved in just to the screen's edge";
    Zoom::Set_Percent(100);
    EXPECT_EQ(about.Widget()->frameGeometry().topLeft(), after.topLeft())
        << "a window that shrinks stays where it is";

    // Zoomed while hidden, it comes back whole.
    about.SetFramePosition(600, 500);
    about.Hide();
    Zoom::Set_Percent(150);
    about.Show();
    Expect_Fits(&about, "shown again after a zoom");
    Zoom::Set_Percent(100);
}

} // namespace
