// Every window is built the same way: the window's settings and a table of
// its controls, one row each in the order they are created, applied by one
// function; the window then adds only what its rows cannot say and binds its
// handlers through the rows. A row names the member that receives the
// control, so the table is the one place where a window's controls are
// listed. All texts are UTF-8. Places, sizes and font heights are those at
// 100 percent: the form multiplies them by the program's zoom, when the
// controls are built and whenever the zoom changes, and moves the rows
// anchored to its right or bottom edge when it is resized.
#pragma once

#include "vcl/BitBtn.h"
#include "vcl/Classes.h"
#include "vcl/Edit.h"
#include "vcl/Font.h"
#include "vcl/Form.h"
#include "vcl/Label.h"
#include "vcl/Memo.h"
#include "vcl/Menu.h"

#include <string>
#include <type_traits>
#include <utility>
#include <variant>

// A font as a layout states it: face, character height in pixels, weight,
// pitch and quality.
struct TFont_Row {
    const char *Name;
    int Height;
    bool Bold = true;
    TFontPitch Pitch = TFontPitch::fpDefault;
    TFontQuality Quality = TFontQuality::fqDefault;
};

void Apply_Font(TFont *Font, const TFont_Row &Row);

// What a layout says of the window itself.
struct TForm_Layout {
    const char *Name;
    const char *Caption;
    TBorderStyle Border_Style;
    int Client_Width, Client_Height;
    TPosition Position;
    bool Close_On_Escape = false;
    // The face of the program's windows unless a window says otherwise.
    TFont_Row Font = {"MS Sans Serif", 13};
    // The smallest client size of a resizable window; 0 sets none.
    int Min_Client_Width = 0, Min_Client_Height = 0;
    // A window of rows (TForm::SetReflowing) keeps Row_Margin to its edges
    // and between a label and its controls, and Line_Spacing between lines;
    // 0 places its controls where their rows say. Its client size then
    // comes from its rows.
    int Row_Margin = 0;
    int Line_Spacing = 0;
};

void Apply_Form_Layout(TForm *Form, const TForm_Layout &Layout);

template <class Form> using THandler = void (Form::*)(TObject *Sender);

// An event slot that runs Handler of Window.
template <class Form> TNotifyEvent Bind(Form *Window, THandler<Form> Handler) {
    return [Window, Handler](TObject *Sender) { (Window->*Handler)(Sender); };
}

// The same, behind the window's handler gate: while Gate is false (the
// window is writing its own fields, or still loading), the event does
// nothing.
template <class Form> TNotifyEvent Bind(Form *Window, THandler<Form> Handler, const bool &Gate) {
    return [Window, Handler, &Gate](TObject *Sender) {
        if (Gate) {
            (Window->*Handler)(Sender);
        }
    };
}

// Any event slot behind the handler gate.
inline TNotifyEvent Gated(const bool &Gate, TNotifyEvent Event) {
    return [&Gate, Event = std::move(Event)](TObject *Sender) {
        if (Gate) {
            Event(Sender);
        }
    };
}

// A memo's scroll bars and wrapping, whether it takes the window's own
// colour (read as part of the window rather than as a field), and which of
// its lines it keeps whole while the others wrap (TMemo::SetWholeLines).
struct TMemo_Options {
    TScrollStyle Scroll_Bars;
    bool Word_Wrap;
    bool Window_Colour = false;
    TLine_Rule Whole_Lines = nullptr;
};

// What a button is to its window besides a button: the one Enter presses,
// or the one Escape presses.
enum class TButton_Role { None, Default, Cancel };

// Where a control goes in a window of rows: it starts a labelled row (a
// label), comes first in it or follows the control before it, spans the
// window in a row of its own (a line, a heading, a memo), or starts a row
// of controls without a label (buttons). Placed controls stand where Left
// and Top say.
enum class TFlow { Placed, Label, Field, Follow, Across, Row };

// A tab order that follows the order of the rows.
inline constexpr int Tab_In_Row_Order = -2;

// One control of a window's table. Member is the window's member that
// receives the control; its type says the kind of control to create.
template <class Form, class... Kinds> struct TLayout_Row {
    using Window = Form;

    std::variant<Kinds * Form::*...> Member;
    const char *Name;
    int Left = 0, Top = 0, Width = 0, Height = 0;
    const char *Caption = nullptr;         // what a label or a button says
    const char *Hint = nullptr;            // a tool tip
    const char *Accessible_Name = nullptr; // null: a label is read by its caption
    const TFont_Row *Font = nullptr;       // null: the window's font
    int Tab_Order = -1;                    // -1: takes no focus
    THandler<Form> Event = nullptr;        // an edit's OnChange, a button's OnClick
    bool Read_Only = false;                // edits and memos
    TEdge_Rule Right = TEdge_Rule::Stay;   // in a sizeable window
    TEdge_Rule Bottom = TEdge_Rule::Stay;
    const TMemo_Options *Memo = nullptr; // null: a memo's own settings
    TButton_Role Role = TButton_Role::None;
    TModalResult Modal_Result = mrNone; // a button that ends a modal showing
    // A key that presses a button from anywhere in its window.
    TShortCut Short_Cut = 0;
    // In a window of rows: where the control goes and how it takes its line
    // (TRow_Item); Width and Height are what it asks for.
    TFlow Flow = TFlow::Placed;
    int Least = 0;
    int Least_Height = 0;
    bool Stretch = false;
    bool Grows = false;
    bool Push_Right = false;
};

// A window of labelled rows: each label at the left margin with its field
// beside it, and lines across the window that say something of the rows
// above them. Row is the window's row type; a row that Stretches follows the
// right edge of a resizable window.
template <class Row> struct TLabelled_Rows {
    using Form = typename Row::Window;

    int Client_Width;
    int Margin;
    int Label_Width;
    int Field_Height;
    int Line_Height;
    int Button_Height;
    const TFont_Row *Label_Font;
    const TFont_Row *Line_Font;
    // In a resizable window the lines and the memo across it follow its
    // right edge, the memo its bottom edge too.
    bool Sizeable = false;

    constexpr TEdge_Rule Across() const {
        return Sizeable ? TEdge_Rule::Stretch : TEdge_Rule::Stay;
    }

    constexpr int Field_Left() const { return Margin + Label_Width + Margin; }
    // The width of a field that ends at the right margin.
    constexpr int Wide_Width() const { return Client_Width - Margin - Field_Left(); }

    Row Label(TLabel *Form::*Member, const char *Name, int Top, const char *Caption) const {
        return {.Member = Member,
                .Name = Name,
                .Left = Margin,
                .Top = Top,
                .Width = Label_Width,
                .Height = Field_Height,
                .Caption = Caption,
                .Font = Label_Font};
    }

    // Its caption, written by the window, is what a screen reader reads.
    Row Line(TLabel *Form::*Member, const char *Name, int Top, int Height) const {
        return {.Member = Member,
                .Name = Name,
                .Left = Margin,
                .Top = Top,
                .Width = Client_Width - 2 * Margin,
                .Height = Height,
                .Font = Line_Font,
                .Right = Across()};
    }
    Row Line(TLabel *Form::*Member, const char *Name, int Top) const {
        return Line(Member, Name, Top, Line_Height);
    }

    // A label one line high, over the memo below it.
    Row Heading(TLabel *Form::*Member, const char *Name, int Top, const char *Caption) const {
        Row row = Label(Member, Name, Top, Caption);
        row.Height = Line_Height;
        return row;
    }

    Row Field(TEdit *Form::*Member, const char *Name, int Top, int Width, const char *Hint,
              const char *Accessible_Name, int Tab_Order, THandler<Form> Change,
              const TFont_Row *Font, TEdge_Rule Right = TEdge_Rule::Stay) const {
        return {.Member = Member,
                .Name = Name,
                .Left = Field_Left(),
                .Top = Top,
                .Width = Width,
                .Height = Field_Height,
                .Hint = Hint,
                .Accessible_Name = Accessible_Name,
                .Font = Font,
                .Tab_Order = Tab_Order,
                .Event = Change,
                .Right = Right};
    }

    // A result: read-only, but it takes the keyboard for selecting and copying.
    Row Result(TEdit *Form::*Member, const char *Name, int Top, int Width, const char *Hint,
               const char *Accessible_Name, int Tab_Order, const TFont_Row *Font,
               TEdge_Rule Right = TEdge_Rule::Stay) const {
        Row row =
            Field(Member, Name, Top, Width, Hint, Accessible_Name, Tab_Order, nullptr, Font, Right);
        row.Read_Only = true;
        return row;
    }

    // A button in the labels' font.
    Row Button(TBitBtn *Form::*Member, const char *Name, int Left, int Top, int Width,
               const char *Caption, const char *Hint, const char *Accessible_Name, int Tab_Order,
               THandler<Form> Click, TEdge_Rule Right = TEdge_Rule::Stay,
               TButton_Role Role = TButton_Role::None, TModalResult Result = mrNone) const {
        return {.Member = Member,
                .Name = Name,
                .Left = Left,
                .Top = Top,
                .Width = Width,
                .Height = Button_Height,
                .Caption = Caption,
                .Hint = Hint,
                .Accessible_Name = Accessible_Name,
                .Font = Label_Font,
                .Tab_Order = Tab_Order,
                .Event = Click,
                .Right = Right,
                .Role = Role,
                .Modal_Result = Result};
    }

    // A read-only memo across the window, Height high.
    Row Memo(TMemo *Form::*Member, const char *Name, int Top, int Height, const char *Hint,
             const char *Accessible_Name, const TFont_Row *Font, int Tab_Order,
             const TMemo_Options *Options) const {
        return {.Member = Member,
                .Name = Name,
                .Left = Margin,
                .Top = Top,
                .Width = Client_Width - 2 * Margin,
                .Height = Height,
                .Hint = Hint,
                .Accessible_Name = Accessible_Name,
                .Font = Font,
                .Tab_Order = Tab_Order,
                .Read_Only = true,
                .Right = Across(),
                .Bottom = Across(),
                .Memo = Options};
    }
};

// The settings that every kind of control shares.
void Apply_Control_Settings(TControl *Control, const char *Name, const char *Hint,
                            const char *Accessible_Name, const TFont_Row *Font, int Tab_Order);
// Puts Control where its row says: at its place, which the form keeps for
// every zoom and size, or into the form's rows.
template <class Row> void Place_Row(TForm *Owner, TControl *Control, const Row &From) {
    switch (From.Flow) {
    case TFlow::Placed:
        Owner->PlaceControl(Control, From.Left, From.Top, From.Width, From.Height,
                            {From.Right, From.Bottom});
        return;
    case TFlow::Label:
        Owner->AddRow(dynamic_cast<TLabel *>(Control));
        return;
    case TFlow::Across:
    case TFlow::Row:
        Owner->AddRow(nullptr);
        break;
    case TFlow::Field:
    case TFlow::Follow:
        break;
    }
    Owner->AddToRow(Control, {.Width = From.Width,
                              .Least = From.Least,
                              .Height = From.Height,
                              .Least_Height = From.Least_Height,
                              .Stretch = From.Stretch,
                              .Grows = From.Grows,
                              .Right = From.Push_Right});
}
void Apply_Memo_Options(TMemo *Memo, const TMemo_Options &Options);
void Apply_Button_Role(TBitBtn *Button, TButton_Role Role, TModalResult Result);

// Creates the controls of Rows on Window in their order, stores each in its
// member and applies its row; Fill(control, row) then adds what only that
// window sets (glyphs, scroll bars), with the control at its own type.
template <class Rows, class Fill>
void Create_Controls(TForm *Owner, const Rows &Table, const bool *Gate, Fill &&Finish) {
    int next_tab = 0;
    for (const auto &row : Table) {
        using Row = std::remove_cvref_t<decltype(row)>;
        auto *window = static_cast<typename Row::Window *>(Owner);
        std::visit(
            [&](auto member) {
                using Control =
                    std::remove_pointer_t<std::remove_reference_t<decltype(window->*member)>>;
                Control *control = TComponent::Create<Control>(Owner);
                window->*member = control;
                const int tab = row.Tab_Order == Tab_In_Row_Order ? next_tab++ : row.Tab_Order;
                Apply_Control_Settings(control, row.Name, row.Hint, row.Accessible_Name, row.Font,
                                       tab);
                Place_Row(Owner, control, row);
                if constexpr (requires { control->SetCaption(std::string()); }) {
                    if (row.Caption != nullptr) {
                        control->SetCaption(row.Caption);
                    }
                }
                if constexpr (requires { control->SetMessageLine(true); }) {
                    // A label without a caption of its own shows what the
                    // window writes into it.
                    control->SetMessageLine(row.Caption == nullptr);
                }
                if constexpr (requires { control->SetShortCut(TShortCut{}); }) {
                    if (row.Short_Cut != 0) {
                        control->SetShortCut(row.Short_Cut);
                    }
                }
                if constexpr (requires { control->SetReadOnly(true); }) {
                    control->SetReadOnly(row.Read_Only);
                }
                if constexpr (std::is_base_of_v<TMemo, Control>) {
                    if (row.Memo != nullptr) {
                        Apply_Memo_Options(control, *row.Memo);
                    }
                }
                if constexpr (std::is_base_of_v<TBitBtn, Control>) {
                    Apply_Button_Role(control, row.Role, row.Modal_Result);
                }
                if (row.Event != nullptr) {
                    const TNotifyEvent event =
                        Gate != nullptr ? Bind(window, row.Event, *Gate) : Bind(window, row.Event);
                    if constexpr (requires { control->OnChange; }) {
                        control->OnChange = event;
                    } else if constexpr (requires { control->OnClick; }) {
                        control->OnClick = event;
                    }
                }
                Finish(control, row);
            },
            row.Member);
    }
    if (Owner->Reflowing()) {
        Owner->RowsDone();
    }
}

template <class Rows, class Fill>
requires(!std::is_same_v<std::remove_cvref_t<Fill>, bool>) void Create_Controls(TForm *Owner,
                                                                                const Rows &Table,
                                                                                Fill &&Finish) {
    Create_Controls(Owner, Table, nullptr, std::forward<Fill>(Finish));
}

template <class Rows> void Create_Controls(TForm *Owner, const Rows &Table) {
    Create_Controls(Owner, Table, nullptr, [](auto *, const auto &) {});
}

// The same for a window with a handler gate: the events of its rows run only
// while Gate is true.
template <class Rows> void Create_Controls(TForm *Owner, const Rows &Table, const bool &Gate) {
    Create_Controls(Owner, Table, &Gate, [](auto *, const auto &) {});
}

// One item of a window's menu; a null Parent puts it on the menu bar.
template <class Form> struct TMenu_Row {
    TMenuItem *Form::*Member;
    TMenuItem *Form::*Parent;
    const char *Name;
    const char *Caption;
    TShortCut Short_Cut = 0;
    THandler<Form> Event = nullptr;
};

// Creates the menu of Window from Rows, in their order, and puts it on the
// window's menu bar.
template <class Form, class Rows>
void Create_Menu(Form *Window, TMainMenu *Form::*Menu, const char *Name, const Rows &Table) {
    TMainMenu *menu = TComponent::Create<TMainMenu>(Window);
    Window->*Menu = menu;
    menu->SetName(Name);
    for (const TMenu_Row<Form> &row : Table) {
        TMenuItem *item = TComponent::Create<TMenuItem>(Window);
        Window->*row.Member = item;
        item->SetName(row.Name);
        item->SetCaption(row.Caption);
        item->SetShortCut(row.Short_Cut);
        if (row.Event != nullptr) {
            item->OnClick = Bind(Window, row.Event);
        }
        if (row.Parent == nullptr) {
            menu->Add(item);
        } else {
            (Window->*row.Parent)->Add(item);
        }
    }
    Window->SetMenu(menu);
}
