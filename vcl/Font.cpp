#include "vcl/Font.h"

#include <QFont>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QHash>
#include <QScreen>

#include <algorithm>
#include <cmath>

namespace {

double Screen_Dpi() {
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->logicalDotsPerInchY() : 96.0;
}

// The face that Qt is asked for, for a face that a layout names: the face
// itself where it is installed, else the first of its substitutes
// (QFont::insertSubstitution) that is. Asked for a face that is not
// installed, Qt first has fontconfig sort every installed face by its
// likeness, for each style and size, before it takes the substitute.
QString Installed_Face(const QString &Name) {
    static QHash<QString, QString> faces;
    const auto known = faces.constFind(Name);
    if (known != faces.constEnd()) {
        return *known;
    }
    // The installed faces by their own names, without asking for aliases.
    static const QStringList installed = QFontDatabase::families();
    if (installed.contains(Name, Qt::CaseInsensitive)) {
        faces.insert(Name, Name);
        return Name;
    }
    for (const QString &substitute : QFont::substitutes(Name)) {
        if (installed.contains(substitute, Qt::CaseInsensitive)) {
            faces.insert(Name, substitute);
            return substitute;
        }
    }
    // Qt finds a face like it, as it always would.
    return Name;
}

} // namespace

TFont::TFont() : font_(std::make_unique<QFont>()) {}
// Defined here, where QFont is a complete type, because the unique_ptr needs that to delete it.
TFont::~TFont() = default;

std::string TFont::Name() const {
    return name_.empty() ? font_->family().toStdString() : name_;
}

void TFont::SetName(const std::string &Value) {
    name_ = Value;
    font_->setFamily(Installed_Face(QString::fromStdString(Value)));
    Changed();
}

int TFont::Height() const {
    if (pixels_ > 0) {
        return pixels_;
    }
    const double points = points_ > 0 ? points_ : font_->pointSizeF();
    // A point is 1/72 inch, so 9 points at 96 dots per inch give 12 pixels; the scale plays no
    // part.
    return static_cast<int>(std::lround(points * Screen_Dpi() / 72.0));
}

void TFont::SetHeight(int Pixels) {
    pixels_ = Pixels > 0 ? Pixels : 1;
    points_ = 0;
    ApplySize();
    Changed();
}

int TFont::Size() const {
    if (points_ > 0) {
        return points_;
    }
    if (pixels_ > 0) {
        return static_cast<int>(std::lround(pixels_ * 72.0 / Screen_Dpi()));
    }
    return font_->pointSize();
}

void TFont::SetSize(int Points) {
    // Qt refuses sizes below one point; keep the nearest size it takes.
    points_ = Points > 0 ? Points : 1;
    pixels_ = 0;
    ApplySize();
    Changed();
}

void TFont::SetScale(double Value) {
    if (Value == scale_) {
        return;
    }
    scale_ = Value;
    // An unsized font only remembers the scale; a later SetHeight, SetSize or Assign applies it.
    if (Sized()) {
        ApplySize();
        Changed();
    }
}

void TFont::ApplySize() {
    if (pixels_ > 0) {
        // Pixel sizes are whole: 13 at scale 1.5 is 19.5, drawn at 20. A result of 0 becomes 1,
        // since Qt refuses 0.
        font_->setPixelSize(std::max(1, static_cast<int>(std::lround(pixels_ * scale_))));
    } else if (points_ > 0) {
        font_->setPointSizeF(points_ * scale_);
    }
}

void TFont::Assign(const std::string &Name, int Pixels, bool Bold, TFontPitch Pitch,
                   TFontQuality Quality) {
    name_ = Name;
    font_->setFamily(Installed_Face(QString::fromStdString(Name)));
    pixels_ = Pixels > 0 ? Pixels : 1;
    points_ = 0;
    ApplySize();
    font_->setBold(Bold);
    pitch_ = Pitch;
    quality_ = Quality;
    font_->setFixedPitch(Pitch == TFontPitch::fpFixed);
    ApplyStyle();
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
    // Stored before ApplyStyle runs, which reads pitch_ and quality_ together.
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
    // Calling an empty std::function would throw std::bad_function_call.
    if (OnChange) {
        OnChange();
    }
}
