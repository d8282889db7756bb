#include "vcl/CheckBox.h"

#include "vcl/Dispatch.h"

#include <QCheckBox>

namespace {

// The classic check box takes a click anywhere in its box; Qt's only on the
// mark and the caption's text.
class Box_Check_Box : public QCheckBox {
public:
    using QCheckBox::QCheckBox;

protected:
    bool hitButton(const QPoint &Position) const override { return rect().contains(Position); }
};

} // namespace

TCheckBox::TCheckBox(TComponent *AOwner) : TControl(AOwner) {
    auto *box = new Box_Check_Box(ParentWidgetFor(AOwner));
    AttachWidget(box);
    // Qt reports a click by mouse and by Space, but not a change made by the
    // program.
    QObject::connect(box, &QCheckBox::clicked, Events(), [this] { Dispatch(OnClick, this); });
}

std::string TCheckBox::Caption() const {
    return static_cast<QCheckBox *>(Widget())->text().toStdString();
}

void TCheckBox::SetCaption(const std::string &Value) {
    static_cast<QCheckBox *>(Widget())->setText(QString::fromStdString(Value));
}

bool TCheckBox::Checked() const {
    return static_cast<QCheckBox *>(Widget())->isChecked();
}

void TCheckBox::SetChecked(bool Value) {
    auto *box = static_cast<QCheckBox *>(Widget());
    if (Value == box->isChecked()) {
        return;
    }
    box->setChecked(Value);
    if (OnClick) {
        OnClick(this);
    }
}
