// The glyph library: every picture loads at its size, zooming rounds and
// stretches as the buttons need, and errors leave the caller's bitmap alone.
#include "glyphs/Embedded_Resources.h"

#include "vcl/Stream.h"

#include <gtest/gtest.h>

#include <cstring>
#include <set>
#include <string>

namespace {

// Compares the glyph functions with expected sizes, names and colours written out here. A resource
// name leads through a stream to a bitmap, which is returned as stored, returned zoomed, or put
// into a bitmap of the caller's. The stream class keeps its search root as shared static state, so
// the fixture near the end, which points it at another tree, has to put it back or later tests
// would load from the wrong place.
struct Size_Run {
    // Both ends belong to the run: {1, 6, 36, 18} covers six pictures.
    int first, last, width, height;
};

// The picture sizes by ordinal, run by run.
const Size_Run Sizes[] = {
    {0, 0, 2, 2},       {1, 6, 36, 18},     {7, 20, 40, 20},    {21, 24, 36, 18},
    {25, 54, 32, 16},   {55, 56, 32, 6},    {57, 59, 32, 16},   {60, 62, 36, 18},
    {63, 71, 24, 12},   {72, 74, 36, 18},   {75, 75, 36, 19},   {76, 79, 36, 18},
    {80, 82, 40, 20},   {83, 88, 36, 18},   {89, 98, 32, 16},   {99, 99, 36, 18},
    {100, 100, 32, 16}, {101, 102, 36, 18}, {103, 104, 32, 16}, {105, 108, 36, 18},
    {109, 109, 64, 16}, {110, 111, 36, 18}, {112, 112, 32, 16}, {113, 114, 40, 20},
    {115, 115, 32, 16}, {116, 116, 36, 18}, {117, 120, 40, 20}, {121, 124, 32, 16},
    {125, 127, 40, 20}, {128, 137, 36, 18}, {138, 152, 32, 16}, {153, 156, 36, 18},
    {157, 158, 40, 20}, {159, 159, 36, 18}, {160, 160, 32, 16}, {161, 161, 36, 18},
    {162, 162, 32, 16}, {163, 175, 36, 18}, {176, 182, 32, 16}, {183, 185, 24, 12},
};

// Red is the highest byte, so Teal 0x008080 has no red. Olive and Teal are the two backgrounds
// accepted below.
const TRGB Olive = 0x808000, Teal = 0x008080, Silver = 0xC0C0C0, Grey = 0x808080;

TEST(Embedded_Resources, EveryMemberLoadsAtItsSizeAsStored) {
    // Compared with Defined_Resource_Count at the end, so a resource added without extending Sizes
    // fails here even when the listed pictures are all right.
    int checked = 0;
    for (const Size_Run &run : Sizes) {
        for (int ordinal = run.first; ordinal <= run.last; ++ordinal, ++checked) {
            const auto member = static_cast<Defined_Resource>(ordinal);
            const auto bitmap = Load_Resource_Bitmap(member);
            EXPECT_EQ(bitmap->Width(), run.width) << ordinal;
            EXPECT_EQ(bitmap->Height(), run.height) << ordinal;
            EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf4bit) << ordinal;
            // The bottom-left pixel stands for the background: (0, 17) in a picture 18 high.
            const TRGB background = bitmap->Pixel(0, run.height - 1);
            EXPECT_TRUE(background == Olive || background == Teal) << ordinal;
        }
    }
    EXPECT_EQ(checked, Defined_Resource_Count);
}

// Indexes the table by enumerator, so a row out of the enumeration's order shows up as a wrong
// name. Member and stored name need not agree: BMP_Help_About is kept as "HelpAbou".
TEST(Embedded_Resources, TableNamesEveryResourceOnce) {
    const std::pair<Defined_Resource, const char *> names[] = {
        {BMP_None, "None"},
        {BMP_Arrow_Tiny_Star, "Arrow_Tiny_Star"},
        {BMP_Tiny_EDITCOPY, "Tiny_EDITCOPY"},
        {BMP_Tiny_Text, "Tiny_Text"},
        {BMP_Help_About, "HelpAbou"},
        {BMP_Help_Help, "HelpHelp"},
        {BMP_Help_Index, "HelpIndx"},
        {BMP_Help_Question, "HelpQues"},
        {BMP_Edit_Copy, "EditCopy"},
        {BMP_Edit_Paste, "EditPast"},
        {BMP_Edit_Undo, "EditUndo"},
        {BMP_Open_Disk, "OpenDisk"},
        {BMP_Printer_Setup, "Pr_Setup"},
        {BMP_Save_As, "SaveAs"},
        {BMP_Save_Disk, "SaveDisk"},
    };
    for (const auto &[member, name] : names) {
        SCOPED_TRACE(name);
        EXPECT_STREQ(Resource_Table[member].Resource_Name, name);
    }
    // The set drops repeats, so equal sizes below mean that no name occurs twice.
    std::set<std::string> distinct;
    for (const Resource_Record &row : Resource_Table) {
        EXPECT_STREQ(row.Resource_Type, "BMP");
        distinct.insert(row.Resource_Name);
    }
    EXPECT_EQ(distinct.size(), Resource_Table.size());
    EXPECT_EQ(sizeof(Defined_Resource), 1U);
}

TEST(Embedded_Resources, LookupIgnoresLetterCaseAndReportsMissingNames) {
    TResourceStream lower("editpast", "bmp");
    // Headers and colour table take 14 + 40 + 16 * 4 = 118 bytes; anything above that is pixels.
    EXPECT_GT(lower.Size(), 118U);
    try {
        TResourceStream missing("No_Such_Glyph", "BMP");
        // Reached just when the constructor does not throw; FAIL returns from the test and is not
        // itself caught below.
        FAIL() << "no error raised";
    } catch (const EResNotFound &error) {
        EXPECT_STREQ(error.what(), "Resource No_Such_Glyph not found");
    }
    EXPECT_THROW(TResourceStream("../EDITPAST", "BMP"), EResNotFound);
}

// Each side is size * zoom / 100, a half going to the even neighbour, then raised to at least 2. A
// height of 19 at 150 gives 28.5 and so 28, while 6 at 125 gives 7.5 and so 8. The most negative
// int is included because multiplying it by a width of 40 does not fit in 32 bits.
TEST(Embedded_Resources, ZoomRoundsHalvesToEvenAndNeverGoesBelowTwo) {
    struct {
        const char *Name;
        Defined_Resource member;
        int zoom, width, height;
    } const cases[] = {
        {"doubled", BMP_Shazam, 200, 72, 36},
        {"unzoomed", BMP_Edit_Paste, 100, 40, 20},
        {"28.5 rounds to even", BMP_Font_Underln, 150, 54, 28},
        {"7.5 rounds to even", BMP_Arrow_D_Short, 125, 40, 8},
        {"2.5 rounds to even, 2", BMP_None, 125, 2, 2},
        {"exactly 3", BMP_None, 150, 3, 3},
        {"1 is raised to 2", BMP_None, 50, 2, 2},
        {"zoom 0", BMP_Shazam, 0, 2, 2},
        {"negative zoom", BMP_WideMulti, -100, 2, 2},
        {"the most negative zoom", BMP_Edit_Copy, -2147483647 - 1, 2, 2},
        {"two and a half times", BMP_Shazam, 250, 90, 45},
        {"one percent", BMP_Check, 1, 2, 2},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.Name);
        const auto bitmap = Zoom_Resource_Bitmap(c.member, c.zoom);
        // Printed as int because the enumeration is one byte wide and could come out as a
        // character.
        EXPECT_EQ(bitmap->Width(), c.width) << int{c.member} << " at " << c.zoom;
        EXPECT_EQ(bitmap->Height(), c.height) << int{c.member} << " at " << c.zoom;
        EXPECT_EQ(bitmap->PixelFormat(), TPixelFormat::pf4bit);
    }
}

TEST(Embedded_Resources, DoubleZoomTurnsEverySourcePixelIntoATwoByTwoBlock) {
    const auto source = Load_Resource_Bitmap(BMP_Shazam);
    const auto zoomed = Zoom_Resource_Bitmap(BMP_Shazam, 200);
    for (int y = 0; y < zoomed->Height(); ++y) {
        for (int x = 0; x < zoomed->Width(); ++x) {
            // Integer division maps both 2n and 2n + 1 to n, so target pixel (5, 3) must equal
            // source pixel (2, 1).
            ASSERT_EQ(zoomed->Pixel(x, y), source->Pixel(x / 2, y / 2)) << x << "," << y;
        }
    }
}

// Here zoom 1 means "as stored" and not one percent: the width stays 40, whereas
// Zoom_Resource_Bitmap at 1 shrinks to 2 by 2. Zoom 100 keeps the size too but goes through the
// zoomer, which replaces the colour table.
TEST(Embedded_Resources, ZoomOneKeepsTheStoredTableZoomHundredTakesTheStandardPalette) {
    TBitmap stored, zoomed;
    Assign_Resource_Bitmap(&stored, BMP_Edit_Paste, 1);
    Assign_Resource_Bitmap(&zoomed, BMP_Edit_Paste, 100);
    ASSERT_EQ(stored.Width(), 40);
    ASSERT_EQ(zoomed.Width(), 40);
    ASSERT_EQ(zoomed.Height(), 20);
    // The stored pictures keep silver before grey; the standard palette is the other way.
    EXPECT_EQ(stored.ColorTable().at(7), Silver);
    EXPECT_EQ(stored.ColorTable().at(8), Grey);
    EXPECT_EQ(zoomed.ColorTable(),
              std::vector<TRGB>(std::begin(Standard_Palette), std::end(Standard_Palette)));
    // Pixel gives colours and not table indexes, so the pictures must match although silver and
    // grey have changed places in the table.
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            ASSERT_EQ(zoomed.Pixel(x, y), stored.Pixel(x, y)) << x << "," << y;
        }
    }
    TBitmap unscaled;
    Assign_Resource_Bitmap_Unscaled(&unscaled, BMP_Edit_Paste);
    EXPECT_EQ(unscaled.ColorTable(), stored.ColorTable());
}

TEST(Embedded_Resources, AssigningToNoTargetLoadsNothing) {
    EXPECT_NO_THROW(Assign_Resource_Bitmap(nullptr, BMP_Shazam, 200));
    EXPECT_NO_THROW(Assign_Resource_Bitmap_Unscaled(nullptr, BMP_None));
}

TEST(Embedded_Resources, AssignedCopiesChangeIndependently) {
    TBitmap first, second;
    Assign_Resource_Bitmap_Unscaled(&first, BMP_Shazam);
    second.Assign(first);
    // Narrowing the copy would show in the first bitmap if the two shared their pixels. Column 0
    // lies within the four columns kept, so its colour must survive.
    second.SetWidth(4);
    EXPECT_EQ(first.Width(), 36);
    EXPECT_EQ(second.Width(), 4);
    EXPECT_EQ(second.Pixel(0, 17), first.Pixel(0, 17));
}

// A resource tree of the tests' own: SHAZAM as in the program, EDITPAST
// holding text instead of a picture, nothing else.
class Own_Resources : public testing::Test {
protected:
    void SetUp() override { TResourceStream::SetSearchRoot(":/test_resources"); }
    // Runs after a failed assertion as well, so the changed root does not reach the next test.
    void TearDown() override { TResourceStream::SetSearchRoot(":/resources"); }
};

TEST_F(Own_Resources, ErrorsPassOutAndLeaveTheTargetAsItWas) {
    TBitmap target;
    Assign_Resource_Bitmap(&target, BMP_Shazam, 200);
    ASSERT_EQ(target.Width(), 72);
    const TRGB corner = target.Pixel(0, 35);

    // Here the resource is found but its contents are no picture; BMP_Edit_Copy below fails
    // earlier, at the lookup. Both stages must leave the target untouched.
    EXPECT_THROW(Assign_Resource_Bitmap(&target, BMP_Edit_Paste, 100), EInvalidGraphic);
    EXPECT_THROW(Assign_Resource_Bitmap_Unscaled(&target, BMP_Edit_Paste), EInvalidGraphic);
    try {
        Assign_Resource_Bitmap(&target, BMP_Edit_Copy, 100);
        FAIL() << "no error raised";
    } catch (const EResNotFound &error) {
        EXPECT_STREQ(error.what(), "Resource EditCopy not found");
    }
    EXPECT_EQ(target.Width(), 72);
    EXPECT_EQ(target.Height(), 36);
    EXPECT_EQ(target.Pixel(0, 35), corner);
}

} // namespace
