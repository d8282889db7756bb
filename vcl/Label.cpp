#include "vcl/Label.h"

#include <QColor>
#include <QLabel>
#include <QPalette>

namespace {

Qt::Alignment Horizontal(TAlignment value) {
    switch (value) {
    case TAlignment::taRightJustify:
        return Qt::AlignRight;
    case TAlignment::taCenter:
        return Qt::AlignHCenter;
    case TAlignment::taLeftJustify:
        break;
    }
    return Qt::AlignLeft;
}

Qt::Alignment Vertical(TTextLayout value) {
    switch (value) {
    case TTextLayout::tlCenter:
        return Qt::AlignVCenter;
    case TTextLayout::tlBottom:
        return Qt::AlignBottom;
    case TTextLayout::tlTop:
        break;
    }
    return Qt::AlignTop;
}

} // namespace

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

void TLabel::SetAlignment(TAlignment Value) {
    auto *box = static_cast<QLabel *>(Widget());
    box->setAlignment(Horizontal(Value) | (box->alignment() & Qt::AlignVertical_Mask));
}

void TLabel::SetLayout(TTextLayout Value) {
    auto *box = static_cast<QLabel *>(Widget());
    box->setAlignment((box->alignment() & Qt::AlignHorizontal_Mask) | Vertical(Value));
}

void TLabel::SetWordWrap(bool Value) {
    static_cast<QLabel *>(Widget())->setWordWrap(Value);
}

void TLabel::SetTone(TTone Value) {
    if (Value == tone_) {
        return;
    }
    tone_ = Value;
    auto *label = static_cast<QLabel *>(Widget());
    QPalette palette = label->palette();
    if (Value == TTone::Plain) {
        palette = QPalette();
    } else {
        palette.setColor(QPalette::WindowText,
                         Value == TTone::Success ? QColor(0, 128, 0) : QColor(192, 0, 0));
    }
    label->setPalette(palette);
    Font()->SetBold(Font()->Bold() || Value != TTone::Plain);
}
