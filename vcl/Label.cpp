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

// Both colours keep a contrast of 5.6 to 1 with the face colour of the
// window behind them (the least for text is 4.5 to 1).
void TLabel::SetTone(TTone Value) {
    if (Value == tone_) {
        return;
    }
    if (tone_ == TTone::Plain) {
        plainBold_ = Font()->Bold();
    }
    tone_ = Value;
    auto *label = static_cast<QLabel *>(Widget());
    if (Value == TTone::Plain) {
        // Back to the colours of the window around it.
        label->setPalette(QPalette());
    } else {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText,
                         Value == TTone::Success ? QColor(0, 110, 0) : QColor(192, 0, 0));
        label->setPalette(palette);
    }
    Font()->SetBold(Value == TTone::Plain ? plainBold_ : true);
}
