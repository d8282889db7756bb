// The contrast between a text's colour and its background, as the
// accessibility guidelines for the web reckon it: from 1 (the same
// luminance) to 21 (black on white). Body text wants at least 4.5.
#pragma once

#include <QColor>

#include <algorithm>
#include <cmath>

inline double Relative_Luminance(const QColor &Colour) {
    const auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(Colour.redF()) + 0.7152 * linear(Colour.greenF()) +
           0.0722 * linear(Colour.blueF());
}

inline double Contrast_Ratio(const QColor &Text, const QColor &Background) {
    const double text = Relative_Luminance(Text);
    const double background = Relative_Luminance(Background);
    return (std::max(text, background) + 0.05) / (std::min(text, background) + 0.05);
}
