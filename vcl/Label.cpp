#include "vcl/Label.h"

#include <QColor>
#include <QFontMetrics>
#include <QLabel>
#include <QPalette>

#include <algorithm>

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
    // Reached by taLeftJustify, and by a value outside the enumeration, so one horizontal flag is
    // set in every case.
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

// Qt guesses the width that a label which wraps its caption asks for, and
// for a short caption guesses a quarter of 80 characters, which breaks a
// caption of a few words that has room on one line. Such a label asks for
// its caption's width on one line, up to the 80 characters that Qt's guess
// starts from, and the height it takes at that width.
class Caption_Label : public QLabel {
public:
    using QLabel::QLabel;

    QSize sizeHint() const override {
        if (!wordWrap() || text().isEmpty()) {
            return QLabel::sizeHint();
        }
        const QMargins margins = contentsMargins();
        const int extra = margins.left() + margins.right() + 2 * margin();
        // A line as wide as its text is broken: one pixel more keeps it whole.
        const QFontMetrics metrics = fontMetrics();
        const int width =
            std::min(metrics.horizontalAdvance(text()) + 1, metrics.averageCharWidth() * 80) +
            extra;
        return {width, heightForWidth(width)};
    }
};

} // namespace

TLabel::TLabel(TComponent *AOwner) : TControl(AOwner) {
    auto *label = new Caption_Label(ParentWidgetFor(AOwner));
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
    // From AlignLeft with AlignVCenter, taRightJustify gives AlignRight with AlignVCenter; without
    // the mask the old AlignLeft would stay set too.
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
