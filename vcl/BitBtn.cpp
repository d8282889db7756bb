#include "BitBtn.h"

#include "Dispatch.h"

#include <QPushButton>

TBitBtn::TBitBtn(TComponent *AOwner) : TControl(AOwner) {
    auto *button = new QPushButton(ParentWidgetFor(AOwner));
    // A focused button takes Enter as well as Space, as on the classic desktop.
    button->setAutoDefault(true);
    AttachWidget(button);
    QObject::connect(button, &QPushButton::clicked, Events(), [this] { Dispatch(OnClick, this); });
}

std::string TBitBtn::Caption() const {
    return static_cast<QPushButton *>(Widget())->text().toStdString();
}

void TBitBtn::SetCaption(const std::string &Value) {
    static_cast<QPushButton *>(Widget())->setText(QString::fromStdString(Value));
}
