#include "vcl/BitBtn.h"

#include "vcl/Dispatch.h"
#include "vcl/Stream.h"

#include <QIcon>
#include <QImage>
#include <QKeySequence>
#include <QPixmap>
#include <QPushButton>
#include <QShortcut>
#include <QStyleOptionButton>
#include <QStylePainter>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

// Draws glyph and caption centred together with 4 pixels between them, the
// placement the layouts are drawn for; the style draws the bevel and focus.
class Glyph_Button : public QPushButton {
public:
    using QPushButton::QPushButton;

    // Runs before the button first shows.
    std::function<void()> OnShow;

protected:
    void showEvent(QShowEvent *event) override {
        if (OnShow) {
            OnShow();
        }
        QPushButton::showEvent(event);
    }

    void paintEvent(QPaintEvent *) override {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        painter.drawControl(QStyle::CE_PushButtonBevel, option);

        QRect content = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
        if (isDown() || isChecked()) {
            content.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                              style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
        }
        const QPixmap glyph =
            icon().pixmap(iconSize(), isEnabled() ? QIcon::Normal : QIcon::Disabled);
        const int text_width = fontMetrics().horizontalAdvance(text());
        const int gap = glyph.isNull() || text().isEmpty() ? 0 : 4;
        const int glyph_width = glyph.isNull() ? 0 : glyph.width();
        int x = content.x() + (content.width() - (glyph_width + gap + text_width)) / 2;
        if (!glyph.isNull()) {
            painter.drawPixmap(x, content.y() + (content.height() - glyph.height()) / 2, glyph);
            x += glyph_width + gap;
        }
        style()->drawItemText(&painter, QRect(x, content.y(), text_width, content.height()),
                              Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic, palette(),
                              isEnabled(), text(), QPalette::ButtonText);
    }
};

// A picture drawn Zoom times its size from its own pixels, each a block of
// the same colour, so that it stays crisp: at 200 percent every pixel is an
// exact 2 x 2 block.
QSize Zoomed_Size(QSize size, double zoom) {
    return {static_cast<int>(std::lround(size.width() * zoom)),
            static_cast<int>(std::lround(size.height() * zoom))};
}

// One image of the strip, with the transparent colour made clear, at Zoom.
QPixmap Glyph_Image(const QImage &strip, int index, int width, QRgb transparent, double zoom) {
    QImage image =
        strip.copy(index * width, 0, width, strip.height()).convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFFU) == (transparent & 0xFFFFFFU)) {
                line[x] = 0;
            }
        }
    }
    if (zoom != 1.0) {
        image = image.scaled(Zoomed_Size(image.size(), zoom), Qt::IgnoreAspectRatio,
                             Qt::FastTransformation);
    }
    return QPixmap::fromImage(image);
}

} // namespace

TBitBtn::TBitBtn(TComponent *AOwner) : TControl(AOwner) {
    auto *button = new Glyph_Button(ParentWidgetFor(AOwner));
    button->OnShow = [this] {
        if (glyphPending_) {
            GlyphChanged();
        }
    };
    // A focused button takes Enter as well as Space, as on the classic desktop.
    button->setAutoDefault(true);
    AttachWidget(button);
    QObject::connect(button, &QPushButton::clicked, Events(),
                     [this] { DispatchCall([this] { Clicked(); }); });
    glyph_.OnChange = [this] { GlyphChanged(); };
}

TBitBtn::~TBitBtn() {
    glyph_.OnChange = nullptr;
}

std::string TBitBtn::Caption() const {
    return static_cast<QPushButton *>(Widget())->text().toStdString();
}

void TBitBtn::SetCaption(const std::string &Value) {
    static_cast<QPushButton *>(Widget())->setText(QString::fromStdString(Value));
}

void TBitBtn::SetShortCut(TShortCut Value) {
    shortCut_ = Value;
    if (shortCutKey_ == nullptr) {
        // Not the button's own shortcut: Qt replaces that with the caption's
        // access letter whenever the caption is written. The button owns it.
        auto *button = static_cast<QPushButton *>(Widget());
        shortCutKey_ = new QShortcut(button);
        shortCutKey_->setContext(Qt::WindowShortcut);
        QObject::connect(shortCutKey_, &QShortcut::activated, Events(), [button] {
            if (button->isVisible() && button->isEnabled()) {
                button->click();
            }
        });
    }
    shortCutKey_->setKey(Key_Sequence_Of(Value));
}

void TBitBtn::Clicked() {
    if (modalResult_ != mrNone) {
        // The button's form is its nearest owner that is a form.
        for (TComponent *owner = Owner(); owner != nullptr; owner = owner->Owner()) {
            if (auto *form = dynamic_cast<TModal_Window *>(owner)) {
                form->SetModalResult(modalResult_);
                break;
            }
        }
    }
    if (OnClick) {
        OnClick(this);
    }
}

void TBitBtn::SetKind(TBitBtnKind Value) {
    if (Value == TBitBtnKind::bkCustom) {
        return;
    }
    SetCaption("OK");
    // The kind's glyph pair travels in the executable: normal, then disabled.
    TResourceStream stream("BBOK", "BITMAP");
    glyph_.LoadFromStream(stream);
    SetNumGlyphs(2);
    SetDefault(true);
    SetModalResult(mrOk);
}

bool TBitBtn::Default() const {
    const auto *button = static_cast<const QPushButton *>(Widget());
    return button->isDefault() && !button->autoDefault();
}

void TBitBtn::SetDefault(bool Value) {
    auto *button = static_cast<QPushButton *>(Widget());
    // Qt drops the default role of an auto-default button when it loses the
    // focus; the window's default button must keep it.
    button->setAutoDefault(!Value);
    button->setDefault(Value);
}

void TBitBtn::SetNumGlyphs(int Value) {
    Value = std::clamp(Value, 1, 4);
    if (Value != numGlyphs_) {
        numGlyphs_ = Value;
        GlyphChanged();
    }
}

void TBitBtn::GlyphChanged() {
    auto *button = static_cast<QPushButton *>(Widget());
    // A zoomed glyph is drawn once, when the button shows, however often it
    // is written before.
    glyphPending_ = Zoom() != 1.0 && !button->isVisible();
    if (glyphPending_) {
        return;
    }
    const QImage &strip = glyph_.Image();
    const int width = glyph_.Width() / numGlyphs_;
    if (strip.isNull() || width == 0) {
        button->setIcon(QIcon());
        return;
    }
    const QRgb transparent = strip.pixel(0, strip.height() - 1);
    QIcon icon;
    icon.addPixmap(Glyph_Image(strip, 0, width, transparent, Zoom()), QIcon::Normal);
    if (numGlyphs_ >= 2) {
        icon.addPixmap(Glyph_Image(strip, 1, width, transparent, Zoom()), QIcon::Disabled);
    }
    button->setIcon(icon);
    button->setIconSize(Zoomed_Size(QSize(width, strip.height()), Zoom()));
}

void TBitBtn::ZoomChanged() {
    GlyphChanged();
}
