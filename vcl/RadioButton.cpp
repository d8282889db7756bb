#include "vcl/RadioButton.h"

#include "vcl/Dispatch.h"

#include <QRadioButton>

namespace {

// The classic radio button takes a click anywhere in its box; Qt's only on
// the mark and the caption's text.
class Box_Radio_Button : public QRadioButton {
public:
    using QRadioButton::QRadioButton;

protected:
    bool hitButton(const QPoint &Position) const override { return rect().contains(Position); }
};

} // namespace

TRadioButton::TRadioButton(TComponent *AOwner) : TControl(AOwner) {
    // Qt groups the auto-exclusive buttons of one parent widget, and every
    // control of a window sits in the window's client area.
    auto *button = new Box_Radio_Button(ParentWidgetFor(AOwner));
    AttachWidget(button);
    // Qt reports a click by mouse, by Space and by an arrow key that moves
    // the choice, but not a change made by the program.
    QObject::connect(button, &QRadioButton::clicked, Events(), [this] { Dispatch(OnClick, this); });
}

std::string TRadioButton::Caption() const {
    return static_cast<QRadioButton *>(Widget())->text().toStdString();
}

void TRadioButton::SetCaption(const std::string &Value) {
    static_cast<QRadioButton *>(Widget())->setText(QString::fromStdString(Value));
}

bool TRadioButton::Checked() const {
    return static_cast<QRadioButton *>(Widget())->isChecked();
}

void TRadioButton::SetChecked(bool Value) {
    auto *button = static_cast<QRadioButton *>(Widget());
    if (Value == button->isChecked()) {
        return;
    }
    if (!Value) {
        // Qt keeps the checked button of a group checked unless it leaves the
        // group for the moment.
        button->setAutoExclusive(false);
        button->setChecked(false);
        button->setAutoExclusive(true);
        return;
    }
    button->setChecked(true);
    if (OnClick) {
        OnClick(this);
    }
}
