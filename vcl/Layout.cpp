#include "Layout.h"

void Apply_Font(TFont *Font, const TFont_Row &Row) {
    Font->SetName(Row.Name);
    Font->SetHeight(Row.Height);
    Font->SetBold(Row.Bold);
    Font->SetPitch(Row.Pitch);
    Font->SetQuality(Row.Quality);
}

void Apply_Form_Layout(TForm *Form, const TForm_Layout &Layout) {
    Form->SetName(Layout.Name);
    Form->SetCaption(Layout.Caption);
    Form->SetBorderStyle(Layout.Border_Style);
    Form->SetClientSize(Layout.Client_Width, Layout.Client_Height);
    Form->SetPosition(Layout.Position);
    Form->SetCloseOnEscape(Layout.Close_On_Escape);
    Apply_Font(Form->Font(), Layout.Font);
}

void Apply_Control_Settings(TControl *Control, const char *Name, int Left, int Top, int Width,
                            int Height, const char *Hint, const char *Accessible_Name,
                            const TFont_Row *Font, int Tab_Order) {
    Control->SetName(Name);
    Control->SetBounds(Left, Top, Width, Height);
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
