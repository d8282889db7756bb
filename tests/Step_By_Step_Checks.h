// The step-by-step showing of a window's working, through real clicks: with
// "Step by step" ticked only the headings and prose show, "Next Step"
// reveals the tables' rows one by one and "All Steps" all of them, a change
// of the working starts again from no rows, and unticked the working is
// whole again.
#pragma once

#include "vcl/BitBtn.h"
#include "vcl/CheckBox.h"
#include "vcl/Memo.h"

#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

struct Step_Controls {
    TMemo *Memo;
    TCheckBox *Step_By_Step;
    TBitBtn *Next_Step;
    TBitBtn *All_Steps;
};

// A table's row as the working writes it: numbers and the spaces between.
inline bool Numbers_Row(const std::string &Line) {
    return std::any_of(Line.begin(), Line.end(), [](char c) { return c >= '0' && c <= '9'; }) &&
           Line.find_first_not_of("0123456789 -") == std::string::npos;
}

// Whole with only its first Revealed rows.
inline std::vector<std::string> First_Rows(const std::vector<std::string> &Whole,
                                           std::size_t Revealed) {
    std::vector<std::string> lines;
    std::size_t rows = 0;
    for (const std::string &line : Whole) {
        if (!Numbers_Row(line) || rows++ < Revealed) {
            lines.push_back(line);
        }
    }
    return lines;
}

inline std::size_t Rows_Of(const std::vector<std::string> &Lines) {
    return static_cast<std::size_t>(std::count_if(Lines.begin(), Lines.end(), Numbers_Row));
}

inline void Click_Step(TControl *Control) {
    ASSERT_TRUE(Control->Enabled()) << Control->Name() << " is disabled";
    QTest::mouseClick(Control->Widget(), Qt::LeftButton);
}

// Steps through the working that the window shows; Change then changes what
// the working shows.
inline void Expect_Step_By_Step(const Step_Controls &Window, const std::function<void()> &Change) {
    EXPECT_EQ(Window.Step_By_Step->Caption(), "Step by step");
    EXPECT_EQ(Window.Next_Step->Caption(), "Next Step");
    EXPECT_EQ(Window.All_Steps->Caption(), "All Steps");
    EXPECT_EQ(Window.Next_Step->Widget()->accessibleName().toStdString(), "Next step");
    ASSERT_FALSE(Window.Step_By_Step->Checked());
    EXPECT_FALSE(Window.Next_Step->Enabled());
    EXPECT_FALSE(Window.All_Steps->Enabled());
    const std::vector<std::string> whole = Window.Memo->Lines();
    const std::size_t rows = Rows_Of(whole);
    ASSERT_GT(rows, 2U);

    Click_Step(Window.Step_By_Step);
    EXPECT_TRUE(Window.Step_By_Step->Checked());
    EXPECT_EQ(Window.Memo->Lines(), First_Rows(whole, 0));
    for (std::size_t revealed = 1; revealed <= rows; ++revealed) {
        Click_Step(Window.Next_Step);
        EXPECT_EQ(Window.Memo->Lines(), First_Rows(whole, revealed)) << revealed;
    }
    EXPECT_EQ(Window.Memo->Lines(), whole);
    EXPECT_FALSE(Window.Next_Step->Enabled()) << "a row past the last";
    EXPECT_FALSE(Window.All_Steps->Enabled());

    // A change of the working starts again from no rows.
    Change();
    EXPECT_TRUE(Window.Step_By_Step->Checked());
    const std::vector<std::string> none = Window.Memo->Lines();
    EXPECT_NE(none, First_Rows(whole, 0)) << "the working did not change";
    EXPECT_EQ(Rows_Of(none), 0U);
    Click_Step(Window.Next_Step);
    EXPECT_EQ(Rows_Of(Window.Memo->Lines()), 1U);
    Click_Step(Window.All_Steps);
    const std::vector<std::string> changed = Window.Memo->Lines();
    EXPECT_GT(Rows_Of(changed), 1U);
    EXPECT_EQ(First_Rows(changed, 0), none);
    EXPECT_FALSE(Window.Next_Step->Enabled());

    // Unticked, the working is whole, as it is without the stepping.
    Click_Step(Window.Step_By_Step);
    EXPECT_EQ(Window.Memo->Lines(), changed);
    EXPECT_FALSE(Window.Next_Step->Enabled());
    // Ticked again, it starts from no rows.
    Click_Step(Window.Step_By_Step);
    EXPECT_EQ(Window.Memo->Lines(), none);
    Click_Step(Window.Step_By_Step);
}
