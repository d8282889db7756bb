// A working step by step: which lines are a table's rows and which are its
// lines at all, and the lines shown with the first rows revealed, on the
// key-set window's working and on a power table.
#include "arithmetic/Working_Steps.h"
#include "arithmetic/Working_Tables.h"
#include "key_set/Key_Set_Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Lines = std::vector<std::string>;
using namespace Working_Steps;

TEST(WorkingStepsTest, ATableRowIsALineOfNumbersOnly) {
    const struct {
        const char *Line;
        bool Row;
    } cases[] = {
        {"  0    1     65     65", true},
        {"                  3120            0", true},
        {"         2           5          -10", true},
        {" k  bit  65^(2^k) mod 3233  result", false},
        {"  quotient   remainder  coefficient", false},
        {"d = -367 + 3120 = 2753", false},
        {"First coded message: 65^17 mod 3233 = 2790", false},
        {"", false},
        {"   ", false},
        {" - ", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Is_Table_Row(c.Line), c.Row) << c.Line;
    }
}

// A table's lines, headings and rows, set their columns apart; prose is
// written with single spaces and starts at the margin.
TEST(WorkingStepsTest, ATablesLinesAreItsHeadingsAndRowsAndProseIsNot) {
    const struct {
        const char *Line;
        bool Table;
    } cases[] = {
        {"  0    1     65     65", true},
        {"10    0   1232   65", true},
        {" k  bit  65^(2^k) mod 3233  result", true},
        {"  quotient   remainder  coefficient", true},
        {"Block  Characters  Digits     m  m^17 mod 3233", true},
        {"    1        \"HE\"    0805   805            937", true},
        {"     1  57       16  yes, 4^2", true},
        {"       ...", true},
        {"3120", true},
        {"d = -367 + 3120 = 2753", false},
        {"First coded message: 65^17 mod 3233 = 2790", false},
        {"Fermat: a from 57, the least integer whose square is at least n", false},
        {"Encoding with the key pair 17, 3233, 2 letters a block:", false},
        {"", false},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(Is_Table_Line(c.Line), c.Table) << c.Line;
    }
}

TEST(WorkingStepsTest, RowsAreRevealedOneByOneThroughTheTablesAndTheProseStays) {
    Lines lines = {"Heading"};
    Working_Tables::Add_Power_Table(lines, 65, 5, 3233); // 101: three rows
    lines.push_back("Between the tables.");
    const Lines euclid = Working_Tables::Euclid_Lines(Key_Set::Modular_Inverse(17, 3120).Steps,
                                                      3120, 2753); // five rows
    lines.insert(lines.end(), euclid.begin(), euclid.end());
    ASSERT_EQ(Row_Count(lines), 8U);

    // No row: every heading and line of prose, and no numbers row.
    const Lines none = Revealed_Lines(lines, 0);
    EXPECT_EQ(none.size(), lines.size() - 8);
    EXPECT_EQ(Row_Count(none), 0U);
    EXPECT_EQ(none.front(), "Heading");
    EXPECT_NE(std::find(none.begin(), none.end(), "Between the tables."), none.end());
    EXPECT_NE(std::find(none.begin(), none.end(), "  quotient   remainder  coefficient"),
              none.end());
    for (std::size_t revealed = 1; revealed <= 8; ++revealed) {
        const Lines shown = Revealed_Lines(lines, revealed);
        EXPECT_EQ(shown.size(), lines.size() - 8 + revealed);
        EXPECT_EQ(Row_Count(shown), revealed);
        // The rows shown are the first ones, each in its place.
        std::size_t seen = 0;
        for (const std::string &line : lines) {
            if (!Is_Table_Row(line) || seen++ < revealed) {
                EXPECT_NE(std::find(shown.begin(), shown.end(), line), shown.end()) << line;
            }
        }
    }
    // The fourth row is the Euclidean table's first starting row, after the
    // power table's three.
    Lines rows;
    for (const std::string &line : Revealed_Lines(lines, 4)) {
        if (Is_Table_Row(line)) {
            rows.push_back(line);
        }
    }
    ASSERT_EQ(rows.size(), 4U);
    EXPECT_NE(rows.back().find("3120"), std::string::npos) << rows.back();
    EXPECT_EQ(rows.back().find_last_not_of(' '), rows.back().find_last_of('0')) << rows.back();
    EXPECT_EQ(Revealed_Lines(lines, 8), lines);
    EXPECT_EQ(Revealed_Lines(lines, 100), lines);
}

TEST(WorkingStepsTest, TheKeySetWorkingHasTheEuclideanTableWithItsStartingRows) {
    const Lines working = Key_Set_Text::Describe("61", "53", "17").Working;
    EXPECT_EQ(Row_Count(working), 5U);
    EXPECT_EQ(Row_Count(Revealed_Lines(working, 2)), 2U);
}

} // namespace

namespace {

TEST(WorkingStepsTest, TheStepperStartsAgainOnAChangeAndOnEveryTick) {
    Working_Steps::Stepper steps;
    const Lines first = {"Table:", " k  bit", "  0    1", "  1    0", "Done."};
    EXPECT_TRUE(steps.Set_Lines(first));
    EXPECT_FALSE(steps.Set_Lines(first));
    EXPECT_EQ(steps.Shown(), first);
    EXPECT_FALSE(steps.More());
    steps.Set_Stepping(true);
    EXPECT_EQ(steps.Shown(), (Lines{"Table:", " k  bit", "Done."}));
    EXPECT_TRUE(steps.More());
    steps.Next();
    EXPECT_EQ(steps.Shown(), (Lines{"Table:", " k  bit", "  0    1", "Done."}));
    // The same working again changes nothing; another starts again.
    steps.Set_Lines(first);
    EXPECT_EQ(Working_Steps::Row_Count(steps.Shown()), 1U);
    EXPECT_TRUE(steps.Set_Lines({"Table:", "  2    1"}));
    EXPECT_EQ(steps.Shown(), (Lines{"Table:"}));
    steps.All();
    EXPECT_EQ(steps.Shown(), (Lines{"Table:", "  2    1"}));
    EXPECT_FALSE(steps.More());
    steps.Next();
    EXPECT_EQ(steps.Shown(), (Lines{"Table:", "  2    1"}));
    EXPECT_EQ(steps.Whole(), (Lines{"Table:", "  2    1"}));
    steps.Set_Stepping(false);
    EXPECT_EQ(steps.Shown(), steps.Whole());
    EXPECT_FALSE(steps.More());
}

} // namespace
