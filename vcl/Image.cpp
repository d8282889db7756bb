/*
 * Prepares the finished pixmap in advance, so that painting only copies it. A change to the
 * bitmap, to either setting or to the zoom ends in PictureChanged. That method starts from the
 * unaltered bitmap each time, clears the background, scales the result and hands it to the widget.
 */
#include "vcl/Image.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QWidget>

#include <cmath>

namespace {

class ImageWidget : public QWidget {
public:
    using QWidget::QWidget;

    void SetPixmap(const QPixmap &pixmap) {
        pixmap_ = pixmap;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.drawPixmap(0, 0, pixmap_);
    }

private:
    QPixmap pixmap_;
};

// The picture with every pixel of its bottom-left colour made clear.
QImage Without_Background(const QImage &picture) {
    // Alpha is masked off, so colours match on red, green and blue alone: 0xFF00FF00 and
    // 0x8000FF00 are both cleared. The picture must not be null.
    const QRgb background = picture.pixel(0, picture.height() - 1) & 0xFFFFFFU;
    QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            if ((line[x] & 0xFFFFFFU) == background) {
                line[x] = 0;
            }
        }
    }
    return image;
}

} // namespace

TImage::TImage(TComponent *AOwner) : TControl(AOwner) {
    AttachWidget(new ImageWidget(ParentWidgetFor(AOwner)));
    picture_.OnChange = [this] { PictureChanged(); };
}

TImage::~TImage() {
    // picture_ is destroyed after this body, so its handler must no longer reach the control by
    // then.
    picture_.OnChange = nullptr;
}

void TImage::SetAutoSize(bool Value) {
    autoSize_ = Value;
    PictureChanged();
}

void TImage::SetTransparent(bool Value) {
    transparent_ = Value;
    PictureChanged();
}

void TImage::PictureChanged() {
    auto *widget = static_cast<ImageWidget *>(Widget());
    const QImage &picture = picture_.Image();
    // Without a picture the widget is blanked but keeps its size, even with autoSize_.
    if (picture.isNull()) {
        widget->SetPixmap(QPixmap());
        return;
    }
    QImage drawn = transparent_ ? Without_Background(picture) : picture;
    // Sizes round to the nearest pixel: 33 at zoom 1.5 is 49.5 and becomes 50.
    if (Zoom() != 1.0) {
        // Each pixel a block of its colour, so the picture stays crisp.
        drawn = drawn.scaled(static_cast<int>(std::lround(drawn.width() * Zoom())),
                             static_cast<int>(std::lround(drawn.height() * Zoom())),
                             Qt::IgnoreAspectRatio, Qt::FastTransformation);
    }
    widget->SetPixmap(QPixmap::fromImage(drawn));
    if (autoSize_) {
        widget->resize(drawn.size());
    }
}

void TImage::ZoomChanged() {
    PictureChanged();
}
