#include "app/Zoom.h"

#include "app/Settings.h"
#include "vcl/Form.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>

namespace Zoom {

namespace {

int current = Smallest;

const QString Key = QStringLiteral("View/Zoom");

int Nearest_Step(int Value) {
    return *std::min_element(std::begin(Steps), std::end(Steps), [Value](int a, int b) {
        return std::abs(a - Value) < std::abs(b - Value);
    });
}

void Set_And_Keep(int Value) {
    const int before = current;
    Set_Percent(Value);
    if (current != before) {
        Keep_Percent(current);
    }
}

// Every window's zoom keys run the commands from the moment the program
// is loaded, before any window is built.
[[maybe_unused]] const bool Keys_Given = [] {
    TForm::SetZoomKeys({&Zoom_In, &Zoom_Out, &Actual_Size});
    return true;
}();

} // namespace

int Percent() {
    return current;
}

double Factor() {
    return current / 100.0;
}

void Set_Percent(int Value) {
    const int step = Nearest_Step(Value);
    if (step == current) {
        return;
    }
    current = step;
    TForm::ZoomAll(Factor());
    Changes().Tell(current);
}

void Zoom_In() {
    const auto *next = std::upper_bound(std::begin(Steps), std::end(Steps), current);
    if (next != std::end(Steps)) {
        Set_And_Keep(*next);
    }
}

void Zoom_Out() {
    const auto *at = std::lower_bound(std::begin(Steps), std::end(Steps), current);
    if (at != std::begin(Steps)) {
        Set_And_Keep(*std::prev(at));
    }
}

void Actual_Size() {
    Set_And_Keep(Smallest);
}

bool Can_Zoom_In() {
    return current < Largest;
}

bool Can_Zoom_Out() {
    return current > Smallest;
}

TListeners<int> &Changes() {
    static TListeners<int> listeners;
    return listeners;
}

int Kept_Percent() {
    const std::unique_ptr<QSettings> settings = User_Settings();
    if (settings->status() != QSettings::NoError) {
        return Smallest;
    }
    bool read = false;
    const int value = settings->value(Key).toInt(&read);
    // Only a step the program itself could have written counts.
    if (!read || std::find(std::begin(Steps), std::end(Steps), value) == std::end(Steps)) {
        return Smallest;
    }
    return value;
}

void Keep_Percent(int Value) {
    const std::unique_ptr<QSettings> settings = User_Settings();
    settings->setValue(Key, Value);
    settings->sync();
}

} // namespace Zoom
