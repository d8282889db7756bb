#include "BitBtnKind.h"

#include "Dispatch.h"
#include "Stream.h"

#include <QPushButton>
#include <QVariant>

namespace {

const char *const Modal_Result_Property = "vclModalResult";

QPushButton *Push_Button(const TBitBtn *button) {
    return static_cast<QPushButton *>(button->Widget());
}

// The window that a click of the button answers to: its nearest form owner.
TForm *Form_Of(const TBitBtn *button) {
    for (TComponent *owner = button->Owner(); owner != nullptr; owner = owner->Owner()) {
        if (auto *form = dynamic_cast<TForm *>(owner)) {
            return form;
        }
    }
    return nullptr;
}

} // namespace

void SetBitBtnKind(TBitBtn *Button, TBitBtnKind Kind) {
    if (Kind == TBitBtnKind::bkCustom) {
        return;
    }
    Button->SetCaption("OK");
    // The kind's glyph pair travels in the executable: normal, then disabled.
    TResourceStream stream("BBOK", "BITMAP");
    Button->Glyph()->LoadFromStream(stream);
    Button->SetNumGlyphs(2);
    SetBitBtnDefault(Button, true);
    SetBitBtnModalResult(Button, mrOk);
}

bool BitBtnDefault(const TBitBtn *Button) {
    const QPushButton *button = Push_Button(Button);
    return button->isDefault() && !button->autoDefault();
}

void SetBitBtnDefault(TBitBtn *Button, bool Value) {
    QPushButton *button = Push_Button(Button);
    // Qt drops the default role of an auto-default button when it loses the
    // focus; the window's default button must keep it.
    button->setAutoDefault(!Value);
    button->setDefault(Value);
}

TModalResult BitBtnModalResult(const TBitBtn *Button) {
    return Push_Button(Button)->property(Modal_Result_Property).toInt();
}

void SetBitBtnModalResult(TBitBtn *Button, TModalResult Value) {
    QPushButton *button = Push_Button(Button);
    const bool bound = button->property(Modal_Result_Property).isValid();
    button->setProperty(Modal_Result_Property, Value);
    if (bound) {
        return;
    }
    TForm *form = Form_Of(Button);
    if (form == nullptr) {
        return;
    }
    // The button's widget goes with the form's window, so the form outlives
    // every click.
    QObject::connect(button, &QPushButton::clicked, button, [button, form] {
        const TModalResult result = button->property(Modal_Result_Property).toInt();
        if (result != mrNone) {
            DispatchCall([form, result] { form->SetModalResult(result); });
        }
    });
}
