#include "vcl/Zoom_Style.h"

#include <QApplication>
#include <QFont>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <optional>

namespace {

class ZoomStyle : public QProxyStyle {
public:
    explicit ZoomStyle(QStyle *Base) : QProxyStyle(Base) {}

    void SetFactor(double Value) { factor_ = Value; }

    int pixelMetric(PixelMetric Metric, const QStyleOption *Option,
                    const QWidget *Widget) const override {
        const int base = QProxyStyle::pixelMetric(Metric, Option, Widget);
        if (factor_ == 1.0 || base <= 0) {
            return base;
        }
        return std::max(1, static_cast<int>(std::lround(base * factor_)));
    }

    QSize sizeFromContents(ContentsType Type, const QStyleOption *Option, const QSize &Contents,
                           const QWidget *Widget) const override {
        QSize size = QProxyStyle::sizeFromContents(Type, Option, Contents, Widget);
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(Option);
        if (Type == CT_MenuItem && item != nullptr &&
            item->menuItemType != QStyleOptionMenuItem::Separator) {
            // Fusion draws the check column as wide as four fifths of the
            // item's height, but measures it at its narrowest: a tall item
            // gets the difference, or its caption is cut short.
            size.rwidth() += std::max(0, size.height() * 4 / 5 - Narrowest_Check_Column);
        }
        return size;
    }

    void drawControl(ControlElement Element, const QStyleOption *Option, QPainter *Painter,
                     const QWidget *Widget) const override {
        const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(Option);
        if (Element == CE_MenuItem && item != nullptr &&
            item->menuItemType == QStyleOptionMenuItem::Separator && !item->text.isEmpty()) {
            // A separator is a line; a caption that names it ("-") is not
            // drawn beside it.
            QStyleOptionMenuItem line = *item;
            line.text.clear();
            QProxyStyle::drawControl(Element, &line, Painter, Widget);
            return;
        }
        QProxyStyle::drawControl(Element, Option, Painter, Widget);
    }

private:
    static constexpr int Narrowest_Check_Column = 21;
    double factor_ = 1.0;
};

QPointer<ZoomStyle> &Installed() {
    static QPointer<ZoomStyle> style;
    return style;
}

// The fonts as the platform gives them, before any zoom.
struct Base_Fonts {
    QFont Application;
    QFont Menu;
    QFont Tool_Tip;
    QFont Message_Box;
};

std::optional<Base_Fonts> &Bases() {
    static std::optional<Base_Fonts> fonts;
    return fonts;
}

QFont Scaled(QFont Font, double Factor) {
    if (Font.pixelSize() > 0) {
        Font.setPixelSize(std::max(1, static_cast<int>(std::lround(Font.pixelSize() * Factor))));
    } else {
        Font.setPointSizeF(Font.pointSizeF() * Factor);
    }
    return Font;
}

double current = 1.0;

} // namespace

void Install_Zoom_Style(const char *Base) {
    auto *style = new ZoomStyle(QStyleFactory::create(QString::fromLatin1(Base)));
    style->SetFactor(current);
    QApplication::setStyle(style);
    Installed() = style;
}

void Zoom_Application(double Factor) {
    if (Factor == current || qApp == nullptr) {
        return;
    }
    current = Factor;
    if (!Bases()) {
        Bases() = Base_Fonts{QApplication::font(), QApplication::font("QMenu"),
                             QApplication::font("QTipLabel"), QApplication::font("QMessageBox")};
    }
    if (Installed() != nullptr) {
        Installed()->SetFactor(Factor);
    }
    const Base_Fonts &base = *Bases();
    QApplication::setFont(Scaled(base.Application, Factor));
    QApplication::setFont(Scaled(base.Menu, Factor), "QMenu");
    QApplication::setFont(Scaled(base.Tool_Tip, Factor), "QTipLabel");
    QApplication::setFont(Scaled(base.Message_Box, Factor), "QMessageBox");
    // Qt tells the windows that exist only once its message loop runs;
    // those that take the application's fonts (menus, tooltips, dialogs)
    // take them again now.
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (!widget->testAttribute(Qt::WA_SetFont)) {
            widget->setFont(QFont());
        }
    }
}
