// The windows of rows at every zoom on the screen they run on (1024 x 768 or
// 1280 x 1024): the window and every control stay inside the screen from
// side to side and nothing scrolls sideways; each field shows with its label
// when it has the keyboard; every line that the window writes wraps within
// the window; the rows keep their order, no two controls overlap and none is
// cut; and zooming out from 150 percent brings back the size at 100 percent
// exactly. A window of tab pages is checked on each of its pages, chosen in
// turn by its tabs.
#include "app/Zoom.h"

#include "Zoom_Windows.h"
#include "vcl/Edit.h"
#include "vcl/Label.h"
#include "vcl/TabControl.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QRegion>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

struct Reflow_Case {
    const Zoom_Window *Window;
    int Percent;
    // Made and shown for the first time at the zoom, as when the program
    // starts at it, rather than shown at 100 percent and zoomed then.
    bool Opened_At_Zoom = false;
};

std::vector<Reflow_Case> Every_Case() {
    std::vector<Reflow_Case> cases;
    for (const Zoom_Window &window : Zoom_Windows) {
        if (window.Reflows) {
            for (int percent : {100, 150, 175, 200, 300}) {
                cases.push_back({&window, percent});
                if (percent != 100) {
                    cases.push_back({&window, percent, true});
                }
            }
        }
    }
    return cases;
}

void PrintTo(const Reflow_Case &Case, std::ostream *Out) {
    *Out << Case.Window->Name << (Case.Opened_At_Zoom ? " opened" : "") << " at " << Case.Percent
         << " percent";
}

class ReflowTest : public testing::TestWithParam<Reflow_Case> {
protected:
    void SetUp() override {
        Zoom::Set_Percent(GetParam().Opened_At_Zoom ? GetParam().Percent : 100);
        window = GetParam().Window->Make();
        window->Show();
        Zoom::Set_Percent(GetParam().Percent);
        QApplication::setActiveWindow(window->Widget());
    }
    void TearDown() override { Zoom::Set_Percent(100); }

    // The shown controls, in the order the window made them: those of the
    // page that shows, where the window has pages.
    std::vector<TControl *> Controls() const {
        std::vector<TControl *> controls;
        for (int index = 0; index < window->ComponentCount(); ++index) {
            auto *control = dynamic_cast<TControl *>(window->Components(index));
            if (control != nullptr && control->Widget()->isVisible()) {
                controls.push_back(control);
            }
        }
        return controls;
    }
    // Runs Check on every page of a window of tab pages, each chosen by its
    // tab, or once on a window without tabs.
    void On_Every_Page(const std::function<void()> &Check) const {
        TTabControl *tabs = nullptr;
        for (int index = 0; index < window->ComponentCount() && tabs == nullptr; ++index) {
            tabs = dynamic_cast<TTabControl *>(window->Components(index));
        }
        if (tabs == nullptr) {
            Check();
            return;
        }
        for (int tab = 0; tab < tabs->TabCount(); ++tab) {
            tabs->SetTabIndex(tab);
            QApplication::processEvents();
            SCOPED_TRACE(tabs->TabCaption(tab));
            Check();
        }
    }
    QScrollArea *Scroll_Area() const {
        return window->Widget()->findChild<QScrollArea *>(QStringLiteral("ClientScrollArea"));
    }
    // Where a control stands in the rows, the scrolled-away part included.
    QRect In_Rows(const TControl *Control) const {
        const QWidget *rows = Scroll_Area()->widget();
        return {Control->Widget()->mapTo(rows, QPoint(0, 0)), Control->Widget()->size()};
    }

    std::unique_ptr<TForm> window;
};

TEST_P(ReflowTest, EveryControlStaysInsideTheScreenAndNothingScrollsSideways) {
    On_Every_Page([&] {
        const QRect screen = QApplication::primaryScreen()->availableGeometry();
        const QRect frame = window->Widget()->frameGeometry();
        EXPECT_GE(frame.left(), screen.left());
        EXPECT_LE(frame.right(), screen.right());
        EXPECT_LE(frame.height(), screen.height());
        QScrollArea *area = Scroll_Area();
        ASSERT_NE(area, nullptr);
        EXPECT_FALSE(area->horizontalScrollBar()->isVisible());
        // Nothing to scroll sideways to, shown or not.
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(area->widget()->width(), area->viewport()->width());
        for (const TControl *control : Controls()) {
            const QRect place = In_Rows(control);
            EXPECT_GE(place.left(), 0) << control->Name();
            EXPECT_LE(place.right(), area->viewport()->width() - 1) << control->Name();
            const QPoint global = control->Widget()->mapToGlobal(QPoint(0, 0));
            EXPECT_GE(global.x(), screen.left()) << control->Name();
            EXPECT_LE(global.x() + control->Width() - 1, screen.right()) << control->Name();
        }
    });
}

TEST_P(ReflowTest, TheRowsKeepTheirOrderAndNoControlOverlapsAnotherOrIsCut) {
    On_Every_Page([&] {
        const std::vector<TControl *> controls = Controls();
        for (std::size_t index = 0; index < controls.size(); ++index) {
            const TControl *control = controls[index];
            const QRect place = In_Rows(control);
            SCOPED_TRACE(control->Name());
            if (index > 0) {
                // A control never stands above the one made before it.
                EXPECT_GE(place.center().y(), In_Rows(controls[index - 1]).top());
            }
            for (std::size_t other = index + 1; other < controls.size(); ++other) {
                EXPECT_FALSE(place.intersects(In_Rows(controls[other]))) << controls[other]->Name();
            }
            const QWidget *widget = control->Widget();
            const QFontMetrics metrics(widget->font());
            EXPECT_GE(place.height(), metrics.height());
            if (const auto *label = qobject_cast<const QLabel *>(widget)) {
                EXPECT_GE(place.height(), label->heightForWidth(place.width()));
            }
            if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
                EXPECT_GE(place.width(), metrics.horizontalAdvance(button->text()));
            }
        }
    });
}

TEST_P(ReflowTest, EachFieldShowsWithItsLabelWhenItHasTheKeyboard) {
    On_Every_Page([&] {
        const QWidget *rows = Scroll_Area()->widget();
        int fields = 0;
        for (const QLabel *label : rows->findChildren<QLabel *>()) {
            QWidget *field = label->buddy();
            if (field == nullptr || !field->isVisible() || !field->isEnabled() ||
                field->focusPolicy() == Qt::NoFocus) {
                continue;
            }
            ++fields;
            field->setFocus(Qt::TabFocusReason);
            SCOPED_TRACE(field->objectName().toStdString());
            EXPECT_EQ(field->visibleRegion().boundingRect(), field->rect());
            EXPECT_EQ(label->visibleRegion().boundingRect(), label->rect());
        }
        if (fields == 0 && rows->findChildren<QLabel *>().isEmpty()) {
            GTEST_SKIP() << "the window has no labels";
        }
        EXPECT_GT(fields, 0);
    });
}

TEST_P(ReflowTest, EveryLongLineWrapsWithinTheWindow) {
    std::string text;
    while (text.size() < 400) {
        text += "a line that says what is wrong, ";
    }
    On_Every_Page([&] {
        int lines = 0;
        for (int index = 0; index < window->ComponentCount(); ++index) {
            auto *line = dynamic_cast<TLabel *>(window->Components(index));
            // The lines on the page that shows.
            if (line == nullptr || !line->MessageLine() ||
                !line->Widget()->parentWidget()->isVisible()) {
                continue;
            }
            ++lines;
            SCOPED_TRACE(line->Name());
            const std::string was = line->Caption();
            const bool shown = line->Visible();
            line->SetCaption(text);
            line->SetVisible(true);
            QApplication::processEvents();
            const auto *label = static_cast<const QLabel *>(line->Widget());
            EXPECT_TRUE(label->wordWrap());
            EXPECT_GE(In_Rows(line).left(), 0);
            EXPECT_LE(In_Rows(line).right(), Scroll_Area()->viewport()->width() - 1);
            EXPECT_GE(line->Height(), label->heightForWidth(line->Width()));
            EXPECT_GE(line->Height(), 2 * QFontMetrics(label->font()).height());
            EXPECT_FALSE(Scroll_Area()->horizontalScrollBar()->isVisible());
            line->SetCaption(was);
            line->SetVisible(shown);
        }
        if (lines == 0) {
            GTEST_SKIP() << "the window has no line of its own to write";
        }
    });
}

INSTANTIATE_TEST_SUITE_P(EveryWindowOfRows, ReflowTest, testing::ValuesIn(Every_Case()),
                         [](const auto &Info) {
                             return std::string(Info.param.Window->Name) +
                                    (Info.param.Opened_At_Zoom ? "_Opened_" : "_") +
                                    std::to_string(Info.param.Percent);
                         });

class ReflowZoomOutTest : public testing::TestWithParam<Zoom_Window> {
protected:
    void TearDown() override { Zoom::Set_Percent(100); }
};

TEST_P(ReflowZoomOutTest, ZoomingOutFrom150PercentBringsBackTheSizeAt100) {
    Zoom::Set_Percent(100);
    const std::unique_ptr<TForm> window = GetParam().Make();
    window->Show();
    const QSize at_100 = window->Widget()->size();
    Zoom::Set_Percent(150);
    EXPECT_NE(window->Widget()->size(), at_100);
    Zoom::Set_Percent(125);
    Zoom::Set_Percent(100);
    EXPECT_EQ(window->Widget()->size(), at_100);
}

std::vector<Zoom_Window> Windows_Of_Rows() {
    std::vector<Zoom_Window> windows;
    for (const Zoom_Window &window : Zoom_Windows) {
        if (window.Reflows) {
            windows.push_back(window);
        }
    }
    return windows;
}

INSTANTIATE_TEST_SUITE_P(EveryWindowOfRows, ReflowZoomOutTest, testing::ValuesIn(Windows_Of_Rows()),
                         [](const auto &Info) { return std::string(Info.param.Name); });

// A window whose least width at the zoom is more than the screen's: a row
// with a field that asks for more, or a window in fixed pixels that cannot
// be narrower than its layout. Opened at the zoom, it scrolls not sideways
// when its field takes the keyboard, and the label and the field stand
// inside the window's client area.
struct Too_Wide_Case {
    const char *Name;
    bool Reflows;
    int Percent;
};

void PrintTo(const Too_Wide_Case &Case, std::ostream *Out) {
    *Out << Case.Name << " at " << Case.Percent << " percent";
}

class TooWideWindowTest : public testing::TestWithParam<Too_Wide_Case> {
protected:
    void SetUp() override { Zoom::Set_Percent(GetParam().Percent); }
    void TearDown() override { Zoom::Set_Percent(100); }
};

TEST_P(TooWideWindowTest, ItScrollsNotSidewaysAndTheFieldShowsBesideOrUnderItsLabel) {
    // Wider than 1280 pixels at 175 percent and more.
    constexpr int Field_Width = 760;
    TForm window(nullptr);
    window.SetBorderStyle(TBorderStyle::bsSizeable);
    TLabel *label = TComponent::Create<TLabel>(&window);
    label->SetCaption("A field:");
    TEdit *field = TComponent::Create<TEdit>(&window);
    TEdit *last = TComponent::Create<TEdit>(&window);
    if (GetParam().Reflows) {
        window.SetReflowing(8, 8);
        window.AddRow(label);
        window.AddToRow(field, {.Width = Field_Width, .Height = 28});
        window.AddRow(nullptr);
        window.AddToRow(last, {.Width = 100, .Least = 100, .Height = 28, .Stretch = true});
        window.RowsDone();
    } else {
        window.SetLayoutClientSize(Field_Width + 100, 720);
        window.SetMinClientSize(Field_Width + 100, 720);
        window.PlaceControl(label, 8, 8, 80, 20, {});
        window.PlaceControl(field, 92, 8, Field_Width, 28, {});
        window.PlaceControl(last, 92, 680, 100, 28, {});
    }
    window.Show();
    QApplication::setActiveWindow(window.Widget());
    for (TEdit *focus : {last, field}) {
        focus->Widget()->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
    }
    const QWidget *client = window.ClientWidget();
    const QRect shown(QPoint(0, 0), window.Widget()->size());
    for (const auto *area :
         window.Widget()->findChildren<QScrollArea *>(QStringLiteral("ClientScrollArea"))) {
        EXPECT_EQ(area->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);
        EXPECT_LE(client->width(), area->viewport()->width());
    }
    for (const TControl *control : std::initializer_list<const TControl *>{label, field}) {
        const QRect place(control->Widget()->mapTo(window.Widget(), QPoint(0, 0)),
                          control->Widget()->size());
        EXPECT_GE(place.left(), shown.left()) << control->Name();
        EXPECT_LE(place.right(), shown.right()) << control->Name();
    }
}

INSTANTIATE_TEST_SUITE_P(RowsOrFixedPixels, TooWideWindowTest,
                         testing::Values(Too_Wide_Case{"Rows", true, 175},
                                         Too_Wide_Case{"Rows", true, 300},
                                         Too_Wide_Case{"Fixed_Pixels", false, 175},
                                         Too_Wide_Case{"Fixed_Pixels", false, 300}),
                         [](const auto &Info) {
                             return std::string(Info.param.Name) + "_" +
                                    std::to_string(Info.param.Percent);
                         });

} // namespace
