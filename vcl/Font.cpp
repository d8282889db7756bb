#include "Font.h"

#include <QFont>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>

namespace {

double Screen_Dpi() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

} // namespace

TFont::TFont() : font_(std::make_unique<QFont>()) {}
TFont::~TFont() = default;

std::string TFont::Name() const {
    return font_->family().toStdString();
}

void TFont::SetName(const std::string &Value) {
    font_->setFamily(QString::fromStdString(Value));
    Changed();
}

int TFont::Height() const {
    if (font_->pixelSize() > 0) {
        return font_->pixelSize();
    }
    return static_cast<int>(std::lround(font_->pointSizeF() * Screen_Dpi() / 72.0));
}

void TFont::SetHeight(int Pixels) {
    font_->setPixelSize(Pixels);
    Changed();
}

int TFont::Size() const {
    if (font_->pointSize() > 0) {
        return font_->pointSize();
    }
    return static_cast<int>(std::lround(font_->pixelSize() * 72.0 / Screen_Dpi()));
}

void TFont::SetSize(int Points) {
    // Qt refuses sizes below one point; keep the nearest size it takes.
    font_->setPointSize(Points > 0 ? Points : 1);
    Changed();
}

bool TFont::Bold() const {
    return font_->bold();
}

void TFont::SetBold(bool Value) {
    font_->setBold(Value);
    Changed();
}

void TFont::SetPitch(TFontPitch Value) {
    pitch_ = Value;
    font_->setFixedPitch(Value == TFontPitch::fpFixed);
    ApplyStyle();
    Changed();
}

void TFont::SetQuality(TFontQuality Value) {
    quality_ = Value;
    ApplyStyle();
    Changed();
}

void TFont::ApplyStyle() {
    // Qt keeps the style hint and the strategy together: each write sets both.
    font_->setStyleHint(pitch_ == TFontPitch::fpFixed ? QFont::Monospace : QFont::AnyStyle,
                        quality_ == TFontQuality::fqDraft ? QFont::PreferNoShaping
                                                          : QFont::PreferDefault);
}

void TFont::Changed() {
    if (OnChange) {
        OnChange();
    }
}
