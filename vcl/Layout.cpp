#include "vcl/Layout.h"

void Apply_Font(TFont *Font, const TFont_Row &Row) {
    // One write: the control takes its font once, not once per property.
    Font->Assign(Row.Name, Row.Height, Row.Bold, Row.Pitch, Row.Quality);
}

void Apply_Form_Layout(TForm *Form, const TForm_Layout &Layout) {
    Form->SetName(Layout.Name);
    Form->SetCaption(Layout.Caption);
    Form->SetBorderStyle(Layout.Border_Style);
    if (Layout.Row_Margin > 0) {
        Form->SetReflowing(Layout.Row_Margin, Layout.Line_Spacing);
    } else {
        Form->SetLayoutClientSize(Layout.Client_Width, Layout.Client_Height);
    }
    if (Layout.Row_Margin == 0 && (Layout.Min_Client_Width > 0 || Layout.Min_Client_Height > 0)) {
        Form->SetMinClientSize(Layout.Min_Client_Width, Layout.Min_Client_Height);
    }
    Form->SetPosition(Layout.Position);
    Form->SetCloseOnEscape(Layout.Close_On_Escape);
    Apply_Font(Form->Font(), Layout.Font);
}

void Apply_Control_Settings(TControl *Control, const char *Name, const char *Hint,
                            const char *Accessible_Name, const TFont_Row *Font, int Tab_Order) {
    Control->SetName(Name);
    if (Font != nullptr) {
        Apply_Font(Control->Font(), *Font);
    }
    Control->SetTabOrder(Tab_Order);
    if (Hint != nullptr && *Hint != '\0') {
        Control->SetHint(Hint);
        Control->SetShowHint(true);
    }
    if (Accessible_Name != nullptr) {
        Control->SetAccessibleName(Accessible_Name);
    }
}

void Apply_Memo_Options(TMemo *Memo, const TMemo_Options &Options) {
    Memo->SetScrollBars(Options.Scroll_Bars);
    Memo->SetWordWrap(Options.Word_Wrap);
    if (Options.Window_Colour) {
        Memo->SetColor(TColor::clBtnFace);
    }
    if (Options.Whole_Lines != nullptr) {
        Memo->SetWholeLines(Options.Whole_Lines);
    }
}

void Apply_Button_Role(TBitBtn *Button, TButton_Role Role, TModalResult Result) {
    if (Role == TButton_Role::Default) {
        Button->SetDefault(true);
    } else if (Role == TButton_Role::Cancel) {
        Button->SetCancel(true);
    }
    if (Result != mrNone) {
        Button->SetModalResult(Result);
    }
}
