#include "Label.h"

#include <QLabel>

TLabel::TLabel(TComponent *AOwner) : TControl(AOwner) {
    auto *label = new QLabel(ParentWidgetFor(AOwner));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    AttachWidget(label);
}

std::string TLabel::Caption() const {
    return static_cast<QLabel *>(Widget())->text().toStdString();
}

void TLabel::SetCaption(const std::string &Value) {
    auto *label = static_cast<QLabel *>(Widget());
    label->setText(QString::fromStdString(Value));
    // Labels read their caption to screen readers under their own name.
    label->setAccessibleName(label->text());
}
