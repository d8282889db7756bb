#include "glyphs/Embedded_Resources.h"

#include "vcl/Stream.h"

#include <cmath>
#include <map>
#include <string>
#include <tuple>

// The position of a row is its meaning: the loader indexes this table with the resource number
// itself, so number 0 gets "None", 1 gets "All" and 2 gets "Retry". A row inserted, removed or
// moved here without the same change to the numbering makes every later number load a neighbour's
// picture, and the compiler does not notice a swap. The strings are lookup keys, not captions:
// some differ from the name beside them, as "HelpAbou" does from BMP_Help_About, and must stay
// spelled as the resources are. Rows beyond Defined_Resource_Count do not compile, while missing
// ones would leave empty records at the end.
const std::array<Resource_Record, Defined_Resource_Count> Resource_Table = {{
    {"None", "BMP"},                   // BMP_None
    {"All", "BMP"},                    // BMP_All
    {"Retry", "BMP"},                  // BMP_Retry
    {"No", "BMP"},                     // BMP_No
    {"Cancel", "BMP"},                 // BMP_Cancel
    {"Check", "BMP"},                  // BMP_Check
    {"Help", "BMP"},                   // BMP_Help
    {"HelpAbou", "BMP"},               // BMP_Help_About
    {"HelpHelp", "BMP"},               // BMP_Help_Help
    {"HelpIndx", "BMP"},               // BMP_Help_Index
    {"HelpQues", "BMP"},               // BMP_Help_Question
    {"Edit_Cut", "BMP"},               // BMP_Edit_Cut
    {"EditCopy", "BMP"},               // BMP_Edit_Copy
    {"EditPast", "BMP"},               // BMP_Edit_Paste
    {"EditUndo", "BMP"},               // BMP_Edit_Undo
    {"New_File", "BMP"},               // BMP_New_File
    {"OpenDisk", "BMP"},               // BMP_Open_Disk
    {"Pr_Setup", "BMP"},               // BMP_Printer_Setup
    {"Printer", "BMP"},                // BMP_Printer
    {"SaveAs", "BMP"},                 // BMP_Save_As
    {"SaveDisk", "BMP"},               // BMP_Save_Disk
    {"Insert", "BMP"},                 // BMP_Insert
    {"Delete", "BMP"},                 // BMP_Delete
    {"Show", "BMP"},                   // BMP_Show
    {"Hide", "BMP"},                   // BMP_Hide
    {"Abort", "BMP"},                  // BMP_Abort
    {"Calculat", "BMP"},               // BMP_Calculat
    {"Clock", "BMP"},                  // BMP_Clock
    {"FileClos", "BMP"},               // BMP_FileClos
    {"FileNew", "BMP"},                // BMP_FileNew
    {"FileOpen", "BMP"},               // BMP_FileOpen
    {"FirstAid", "BMP"},               // BMP_FirstAid
    {"Globe", "BMP"},                  // BMP_Globe
    {"Group", "BMP"},                  // BMP_Group
    {"LockOpen", "BMP"},               // BMP_LockOpen
    {"LockShut", "BMP"},               // BMP_LockShut
    {"Music", "BMP"},                  // BMP_Music
    {"Query", "BMP"},                  // BMP_Query
    {"Sum", "BMP"},                    // BMP_Sum
    {"Trash", "BMP"},                  // BMP_Trash
    {"TrashFul", "BMP"},               // BMP_TrashFul
    {"Arrow_U", "BMP"},                // BMP_Arrow_U
    {"Arrow_L", "BMP"},                // BMP_Arrow_L
    {"Arrow_R", "BMP"},                // BMP_Arrow_R
    {"Arrow_D", "BMP"},                // BMP_Arrow_D
    {"Arrow_UL", "BMP"},               // BMP_Arrow_UL
    {"Arrow_UR", "BMP"},               // BMP_Arrow_UR
    {"Arrow_DL", "BMP"},               // BMP_Arrow_DL
    {"Arrow_DR", "BMP"},               // BMP_Arrow_DR
    {"Arrow_4", "BMP"},                // BMP_Arrow_4
    {"Arrow_4d", "BMP"},               // BMP_Arrow_4d
    {"Arrow_LL", "BMP"},               // BMP_Arrow_LL
    {"Arrow_LR", "BMP"},               // BMP_Arrow_LR
    {"Arrow_RR", "BMP"},               // BMP_Arrow_RR
    {"Arrow_UD", "BMP"},               // BMP_Arrow_UD
    {"Arrow_D_Short", "BMP"},          // BMP_Arrow_D_Short
    {"Arrow_U_Short", "BMP"},          // BMP_Arrow_U_Short
    {"Arrow_L_Spin", "BMP"},           // BMP_Arrow_L_Spin
    {"Arrow_R_Spin", "BMP"},           // BMP_Arrow_R_Spin
    {"Arrow_Retry", "BMP"},            // BMP_Arrow_Retry
    {"Arrows", "BMP"},                 // BMP_Arrows
    {"Arrows_Left", "BMP"},            // BMP_Arrows_Left
    {"Arrows_Right", "BMP"},           // BMP_Arrows_Right
    {"Arrow_Tiny_U", "BMP"},           // BMP_Arrow_Tiny_U
    {"Arrow_Tiny_L", "BMP"},           // BMP_Arrow_Tiny_L
    {"Arrow_Tiny_R", "BMP"},           // BMP_Arrow_Tiny_R
    {"Arrow_Tiny_D", "BMP"},           // BMP_Arrow_Tiny_D
    {"Arrow_Tiny_UL", "BMP"},          // BMP_Arrow_Tiny_UL
    {"Arrow_Tiny_UR", "BMP"},          // BMP_Arrow_Tiny_UR
    {"Arrow_Tiny_DL", "BMP"},          // BMP_Arrow_Tiny_DL
    {"Arrow_Tiny_DR", "BMP"},          // BMP_Arrow_Tiny_DR
    {"Arrow_Tiny_Star", "BMP"},        // BMP_Arrow_Tiny_Star
    {"Font_Normal", "BMP"},            // BMP_Font_Normal
    {"Font_Boldface", "BMP"},          // BMP_Font_Boldface
    {"Font_Italic", "BMP"},            // BMP_Font_Italic
    {"Font_Underln", "BMP"},           // BMP_Font_Underln
    {"Justify_Left", "BMP"},           // BMP_Justify_Left
    {"Justify_Center", "BMP"},         // BMP_Justify_Center
    {"Justify_Right", "BMP"},          // BMP_Justify_Right
    {"Justify_Full", "BMP"},           // BMP_Justify_Full
    {"Find_Search", "BMP"},            // BMP_Find_Search
    {"Find_Replace", "BMP"},           // BMP_Find_Replace
    {"Find_Again", "BMP"},             // BMP_Find_Again
    {"Print_Portrait", "BMP"},         // BMP_Print_Portrait
    {"Print_Landscape", "BMP"},        // BMP_Print_Landscape
    {"Color_RGB", "BMP"},              // BMP_Color_RGB
    {"Colors", "BMP"},                 // BMP_Colors
    {"Hand_Left", "BMP"},              // BMP_Hand_Left
    {"Hand_Right", "BMP"},             // BMP_Hand_Right
    {"Fraction_One_Eighth", "BMP"},    // BMP_Fraction_One_Eighth
    {"Fraction_One_Fourth", "BMP"},    // BMP_Fraction_One_Fourth
    {"Fraction_One_Third", "BMP"},     // BMP_Fraction_One_Third
    {"Fraction_Three_Eighths", "BMP"}, // BMP_Fraction_Three_Eighths
    {"Fraction_One_Half", "BMP"},      // BMP_Fraction_One_Half
    {"Fraction_Five_Eighths", "BMP"},  // BMP_Fraction_Five_Eighths
    {"Fraction_Two_Thirds", "BMP"},    // BMP_Fraction_Two_Thirds
    {"Fraction_Three_Fourths", "BMP"}, // BMP_Fraction_Three_Fourths
    {"Fraction_Seven_Eighths", "BMP"}, // BMP_Fraction_Seven_Eighths
    {"Analyze", "BMP"},                // BMP_Analyze
    {"Contour", "BMP"},                // BMP_Contour
    {"Debug", "BMP"},                  // BMP_Debug
    {"Push_Button", "BMP"},            // BMP_Push_Button
    {"Shazam", "BMP"},                 // BMP_Shazam
    {"Sign_Go", "BMP"},                // BMP_Sign_Go
    {"Sign_Stop1", "BMP"},             // BMP_Sign_Stop1
    {"Sign_Stop2", "BMP"},             // BMP_Sign_Stop2
    {"Symbol_Minus", "BMP"},           // BMP_Symbol_Minus
    {"Symbol_Plus", "BMP"},            // BMP_Symbol_Plus
    {"Typeface", "BMP"},               // BMP_Typeface
    {"WideMulti", "BMP"},              // BMP_WideMulti
    {"Wordwrap", "BMP"},               // BMP_Wordwrap
    {"Wrench", "BMP"},                 // BMP_Wrench
    {"Image", "BMP"},                  // BMP_Image
    {"Image_Copy", "BMP"},             // BMP_Image_Copy
    {"Image_Import", "BMP"},           // BMP_Image_Import
    {"Image_None", "BMP"},             // BMP_Image_None
    {"Image_Negate", "BMP"},           // BMP_Image_Negate
    {"Image_Open", "BMP"},             // BMP_Image_Open
    {"Image_Resize", "BMP"},           // BMP_Image_Resize
    {"Image_Save", "BMP"},             // BMP_Image_Save
    {"Image_Paste", "BMP"},            // BMP_Image_Paste
    {"Object_Delete", "BMP"},          // BMP_Object_Delete
    {"Object_Duplicate", "BMP"},       // BMP_Object_Duplicate
    {"Object_Undo", "BMP"},            // BMP_Object_Undo
    {"Object_Multiple", "BMP"},        // BMP_Object_Multiple
    {"Track_Image", "BMP"},            // BMP_Track_Image
    {"Track_Manual", "BMP"},           // BMP_Track_Manual
    {"Track_Window", "BMP"},           // BMP_Track_Window
    {"Demote_All", "BMP"},             // BMP_Demote_All
    {"Demote_One", "BMP"},             // BMP_Demote_One
    {"Promote_All", "BMP"},            // BMP_Promote_All
    {"Promote_One", "BMP"},            // BMP_Promote_One
    {"Flip_Red", "BMP"},               // BMP_Flip_Red
    {"Flip_Yellow", "BMP"},            // BMP_Flip_Yellow
    {"Mirror_Red", "BMP"},             // BMP_Mirror_Red
    {"Mirror_Yellow", "BMP"},          // BMP_Mirror_Yellow
    {"Transpose_Red", "BMP"},          // BMP_Transpose_Red
    {"Transpose_Yellow", "BMP"},       // BMP_Transpose_Yellow
    {"Grid", "BMP"},                   // BMP_Grid
    {"Grid_Above", "BMP"},             // BMP_Grid_Above
    {"Grid_Below", "BMP"},             // BMP_Grid_Below
    {"Grid_None", "BMP"},              // BMP_Grid_None
    {"Grid_Grow", "BMP"},              // BMP_Grid_Grow
    {"Grid_No_Snap", "BMP"},           // BMP_Grid_No_Snap
    {"Grid_Shrink", "BMP"},            // BMP_Grid_Shrink
    {"Grid_Size", "BMP"},              // BMP_Grid_Size
    {"Grid_Snap", "BMP"},              // BMP_Grid_Snap
    {"Grid_Mesh", "BMP"},              // BMP_Grid_Mesh
    {"Grid_Mesh2", "BMP"},             // BMP_Grid_Mesh2
    {"Pencil", "BMP"},                 // BMP_Pencil
    {"Pencil_Interior", "BMP"},        // BMP_Pencil_Interior
    {"Pencil_Outline", "BMP"},         // BMP_Pencil_Outline
    {"Pencil_Text", "BMP"},            // BMP_Pencil_Text
    {"Draw_Bezier", "BMP"},            // BMP_Draw_Bezier
    {"Draw_Circle", "BMP"},            // BMP_Draw_Circle
    {"Draw_Curly_Brace", "BMP"},       // BMP_Draw_Curly_Brace
    {"Draw_Diamond", "BMP"},           // BMP_Draw_Diamond
    {"Draw_Pencil_Free", "BMP"},       // BMP_Draw_Pencil_Free
    {"Draw_Pencil_Line", "BMP"},       // BMP_Draw_Pencil_Line
    {"Draw_Ellipse", "BMP"},           // BMP_Draw_Ellipse
    {"Draw_Hexagon", "BMP"},           // BMP_Draw_Hexagon
    {"Draw_Line", "BMP"},              // BMP_Draw_Line
    {"Draw_Octagon", "BMP"},           // BMP_Draw_Octagon
    {"Draw_Pentagon", "BMP"},          // BMP_Draw_Pentagon
    {"Draw_Point", "BMP"},             // BMP_Draw_Point
    {"Draw_Quadrilateral", "BMP"},     // BMP_Draw_Quadrilateral
    {"Draw_Rectangle", "BMP"},         // BMP_Draw_Rectangle
    {"Draw_Round_Rectangle", "BMP"},   // BMP_Draw_Round_Rectangle
    {"Draw_Sine", "BMP"},              // BMP_Draw_Sine
    {"Draw_Snowflake", "BMP"},         // BMP_Draw_Snowflake
    {"Draw_Spline", "BMP"},            // BMP_Draw_Spline
    {"Draw_Square", "BMP"},            // BMP_Draw_Square
    {"Draw_Star", "BMP"},              // BMP_Draw_Star
    {"Draw_Starburst", "BMP"},         // BMP_Draw_Starburst
    {"Draw_Triangle", "BMP"},          // BMP_Draw_Triangle
    {"Draw_Triangle_Scalene", "BMP"},  // BMP_Draw_Triangle_Scalene
    {"Tiny_EDIT_CUT", "BMP"},          // BMP_Tiny_EDIT_CUT
    {"Tiny_EDITCOPY", "BMP"},          // BMP_Tiny_EDITCOPY
    {"Tiny_EDITPAST", "BMP"},          // BMP_Tiny_EDITPAST
    {"Tiny_NEWFILE", "BMP"},           // BMP_Tiny_NEWFILE
    {"Tiny_OPENDISK", "BMP"},          // BMP_Tiny_OPENDISK
    {"Tiny_PRINTER", "BMP"},           // BMP_Tiny_PRINTER
    {"Tiny_SAVEDISK", "BMP"},          // BMP_Tiny_SAVEDISK
    {"Tiny_Interior", "BMP"},          // BMP_Tiny_Interior
    {"Tiny_Outline", "BMP"},           // BMP_Tiny_Outline
    {"Tiny_Text", "BMP"},              // BMP_Tiny_Text
}};

// Serves below as a lower limit: Max_Integer(2, 0) gives 2 and Max_Integer(2, 23) gives 23. With
// equal arguments either one is the right answer, so the strict comparison loses nothing.
int Max_Integer(int A, int B) {
    return A > B ? A : B;
}

// Gives the caller a new bitmap of its own on each call, so changing or destroying one result does
// not touch another made from the same resource.
std::unique_ptr<TBitmap> Load_Resource_Bitmap(Defined_Resource Resource) {
    // The checked access throws std::out_of_range for a number past the end of the table, before
    // any bitmap or stream is made. Plain indexing would read outside the array instead.
    const Resource_Record &record = Resource_Table.at(Resource);
    auto bitmap = std::make_unique<TBitmap>();
    // The stream lives only until this function returns, so the bitmap has to be loaded from it
    // here and not later. If opening or loading throws, the unique_ptr frees the half-made bitmap.
    TResourceStream stream(record.Resource_Name, record.Resource_Type);
    bitmap->LoadFromStream(stream);
    return bitmap;
}

namespace {

// Scale x size, to the nearest integer with an exact half going to the even
// neighbour; the scale is held in extended precision.
int Scaled(long double scale, int size) {
    // nearbyintl follows the current floating-point rounding mode, and the tie rule holds in the
    // default one. At a scale of 1.5, a size of 15 gives 22.5 and becomes 22, while 17 gives 25.5
    // and becomes 26. The rounding has to come before the cast, which alone would cut 25.5 down to
    // 25. The product must fit in an int.
    return static_cast<int>(std::nearbyintl(scale * size));
}

} // namespace

// Zoom is a percentage here: 100 keeps the size, 200 doubles it and 50 halves it. The value 1 has
// no special meaning at this level and really asks for one hundredth of the size; only
// Assign_Resource_Bitmap treats it as unscaled.
std::unique_ptr<TBitmap> Zoom_Resource_Bitmap(Defined_Resource Resource, int Zoom) {
    // The conversion comes before the division, because dividing whole numbers would turn 150 /
    // 100 into 1 and lose the fraction.
    const long double scale = static_cast<long double>(Zoom) / 100.0L;
    const std::unique_ptr<TBitmap> source = Load_Resource_Bitmap(Resource);
    auto result = std::make_unique<TBitmap>();
    // Each side is held to at least 2 pixels, so a small picture at a small zoom still has an area
    // to draw on. A width of 20 at zoom 1 scales to 0.2, rounds to 0 and is raised to 2; a zero or
    // negative zoom ends at 2 by 2 as well. The limit applies to width and height separately, so
    // it can change the proportions of a long, thin picture.
    result->SetWidth(Max_Integer(2, Scaled(scale, source->Width())));
    result->SetHeight(Max_Integer(2, Scaled(scale, source->Height())));
    // The new bitmap takes over the source's pixel format before anything is drawn, so the
    // stretched picture is painted straight into that format and not converted afterwards.
    result->SetPixelFormat(source->PixelFormat());
    // The target rectangle is read back from the result, so both sizes must be set before this
    // call. It covers the whole bitmap, and the source is stretched to fill it, leaving no border
    // unpainted.
    result->Canvas()->StretchDraw({0, 0, result->Width(), result->Height()}, *source);
    return result;
}

void Assign_Resource_Bitmap(TBitmap *Target, Defined_Resource Resource, int Zoom) {
    if (Target == nullptr) {
        return;
    }
    // The embedded pictures never change, and a picture at a zoom is the
    // same at every asking: each is read and zoomed once (a button writes
    // its picture once for each of its settings).
    static std::map<std::tuple<std::string, Defined_Resource, int>, std::unique_ptr<TBitmap>>
        pictures;
    std::unique_ptr<TBitmap> &picture = pictures[{TResourceStream::SearchRoot(), Resource, Zoom}];
    if (picture == nullptr) {
        picture = Zoom == 1 ? Load_Resource_Bitmap(Resource) : Zoom_Resource_Bitmap(Resource, Zoom);
    }
    Target->Assign(*picture);
}

// Passes the marker value 1, not 100, so the picture arrives as loaded without being redrawn. The
// null check and the error behaviour are those of the function it calls.
void Assign_Resource_Bitmap_Unscaled(TBitmap *Target, Defined_Resource Resource) {
    Assign_Resource_Bitmap(Target, Resource, 1);
}
