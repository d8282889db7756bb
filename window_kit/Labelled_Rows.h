// The rows that the program's added windows are built from. A window's table
// is a list of rows written with named fields; each maker below fills in
// what every row of its kind shares (where it goes, its height, its font, a
// tab order that follows the rows) and leaves the rest as the window wrote
// it. Widths and heights are those at 100 percent; the window lays its rows
// out with Qt's layout managers (TForm::SetReflowing), so they are what a
// control asks for, not its place:
// - Label starts a labelled row, Field or Result comes first in it, Button
//   follows it (on the next line when the row has no room);
// - Line is a line of text across the window that wraps at its width,
//   Beside one that follows the control before it in its row, Heading
//   names the memo below it, Memo takes the height to spare;
// - Buttons starts a row of buttons without a label, Button follows it.
#pragma once

#include "vcl/Layout.h"
#include "window_kit/Fonts.h"
#include "window_kit/Working_Memo.h"

// What a window of rows says of itself besides its name, caption, border
// and position (TForm_Layout's): the margins and spacings of its rows.
inline constexpr int Row_Margin = 8;
inline constexpr int Line_Spacing = 8;

template <class Row> struct TWindow_Rows {
    int Field_Height = 28;
    int Line_Height = 24;
    int Button_Height = 30;
    // The least width of a field that stretches to the window's edge.
    int Stretch_Least = 260;
    const TFont_Row *Label_Font = &Text_Font;
    const TFont_Row *Line_Font = &Message_Font;

    Row Label(Row From) const {
        From.Flow = TFlow::Label;
        Default(From.Height, Field_Height);
        Default(From.Font, Label_Font);
        return From;
    }

    // The first control of a labelled row: an edit, a choice. One that
    // Stretches reaches to the window's right edge, or to the buttons
    // beside it.
    Row Field(Row From) const {
        From.Flow = TFlow::Field;
        Default(From.Height, Field_Height);
        Default(From.Font, Label_Font);
        if (From.Stretch) {
            Default(From.Least, Stretch_Least);
        }
        Focused(From);
        return From;
    }

    // A field that follows the first one in its row, as a second choice.
    Row Next_Field(Row From) const {
        From = Field(From);
        From.Flow = TFlow::Follow;
        return From;
    }

    // A result: read-only, but it takes the keyboard for selecting and
    // copying.
    Row Result(Row From) const {
        From = Field(From);
        From.Read_Only = true;
        return From;
    }

    // A button after the field before it, in the labels' font.
    Row Button(Row From) const {
        From.Flow = TFlow::Follow;
        Default(From.Height, Button_Height);
        Default(From.Font, Label_Font);
        Focused(From);
        return From;
    }

    // The first button of a row of buttons without a label.
    Row Buttons(Row From) const {
        From = Button(From);
        From.Flow = TFlow::Row;
        return From;
    }

    // A line across the window that the window writes (a message, a
    // verdict); its caption is what a screen reader reads. Height is the
    // least it keeps; a longer text wraps onto more lines.
    Row Line(Row From) const {
        From.Flow = TFlow::Across;
        From.Stretch = true;
        Default(From.Height, Line_Height);
        Default(From.Font, Line_Font);
        return From;
    }

    // A line that the window writes beside the control before it in its
    // row (an answer beside its field, a score beside its buttons): it takes
    // what the row leaves over, wraps there, and goes to the next line of
    // the row when that is less than Least.
    Row Beside(Row From) const {
        From = Line(From);
        From.Flow = TFlow::Follow;
        Default(From.Least, Stretch_Least);
        return From;
    }

    // A label one line high across the window, over the memo below it.
    Row Heading(Row From) const {
        From.Flow = TFlow::Across;
        From.Stretch = true;
        Default(From.Height, Line_Height);
        Default(From.Font, Label_Font);
        return From;
    }

    // A read-only memo across the window that takes the height the window
    // has to spare; it asks for Height and keeps at least Least_Height.
    Row Memo(Row From) const {
        From.Flow = TFlow::Across;
        From.Stretch = true;
        From.Grows = true;
        From.Read_Only = true;
        Default(From.Least, 1);
        Focused(From);
        return From;
    }

private:
    template <class Value> static void Default(Value &Field, Value Given) {
        if (Field == Value{}) {
            Field = Given;
        }
    }
    static void Focused(Row &From) {
        if (From.Tab_Order == -1) {
            From.Tab_Order = Tab_In_Row_Order;
        }
    }
};
