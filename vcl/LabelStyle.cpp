/*
 * Sets alignment, layout and wrapping from outside the label, by changing the QLabel beneath it
 * and storing nothing of its own.
 */
#include "LabelStyle.h"

#include <QLabel>

namespace {

// The cast is unchecked and relies on TLabel's constructor attaching a QLabel; Label must not be
// null.
QLabel *Text_Box(TLabel *label) {
    return static_cast<QLabel *>(label->Widget());
}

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

void SetAlignment(TLabel *Label, TAlignment Value) {
    QLabel *box = Text_Box(Label);
    box->setAlignment(Horizontal(Value) | (box->alignment() & Qt::AlignVertical_Mask));
}

void SetLayout(TLabel *Label, TTextLayout Value) {
    QLabel *box = Text_Box(Label);
    // Only the vertical flag changes: AlignRight with AlignVCenter becomes AlignRight with
    // AlignBottom for tlBottom.
    box->setAlignment((box->alignment() & Qt::AlignHorizontal_Mask) | Vertical(Value));
}

void SetWordWrap(TLabel *Label, bool Value) {
    Text_Box(Label)->setWordWrap(Value);
}
