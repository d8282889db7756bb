/*
 * Position and maximum live in the QProgressBar, and the setters clamp what they pass to it.
 */
#include "vcl/ProgressBar.h"

#include <QProgressBar>

#include <algorithm>

namespace {

QProgressBar *Bar(QWidget *widget) {
    return static_cast<QProgressBar *>(widget);
}

} // namespace

TProgressBar::TProgressBar(TComponent *AOwner) : TControl(AOwner) {
    auto *bar = new QProgressBar(ParentWidgetFor(AOwner));
    bar->setTextVisible(false);
    bar->setRange(0, 100);
    // A new QProgressBar starts at -1, below Position's range.
    bar->setValue(0);
    AttachWidget(bar);
}

int TProgressBar::Position() const {
    return Bar(Widget())->value();
}

void TProgressBar::SetPosition(int Value) {
    Bar(Widget())->setValue(std::clamp(Value, 0, Max()));
}

int TProgressBar::Max() const {
    return Bar(Widget())->maximum();
}

void TProgressBar::SetMax(int Value) {
    QProgressBar *bar = Bar(Widget());
    // Read before the maximum drops, since Qt resets a bar whose value no longer fits: 80 of 100
    // with a Max of 50 becomes 50.
    const int position = std::min(bar->value(), std::max(Value, 0));
    bar->setMaximum(std::max(Value, 0));
    bar->setValue(position);
}
