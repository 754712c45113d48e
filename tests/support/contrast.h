#pragma once
// The contrast ratio of two colours as the Web Content Accessibility
// Guidelines define it: (L1 + 0.05) / (L2 + 0.05) of their relative
// luminances, the lighter over the darker; 1 to 21.
#include <QColor>
#include <QImage>
#include <QRect>
#include <algorithm>
#include <map>
#include <cmath>

namespace orrin::testing {

inline double relativeLuminance(const QColor &c) {
    auto channel = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

inline double contrastRatio(const QColor &a, const QColor &b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The highest contrast any pixel of `img` makes with `background`: the
// colour of a text drawn on it, whatever its anti-aliasing.
inline double strongestContrast(const QImage &img, const QColor &background) {
    double best = 1.0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x) best = std::max(best, contrastRatio(img.pixelColor(x, y), background));
    return best;
}

// The contrast a text drawn inside `area` of `img` makes with its fill: the
// commonest colour there is taken for the fill, the pixel farthest from it
// for the text.
inline double textOnFillContrast(const QImage &img, const QRect &area, QColor *fillOut = nullptr) {
    std::map<QRgb, int> counts;
    const QRect inside = area & img.rect();
    for (int y = inside.top(); y <= inside.bottom(); ++y)
        for (int x = inside.left(); x <= inside.right(); ++x) ++counts[img.pixel(x, y)];
    QRgb fill = 0;
    int most = 0;
    for (const auto &[colour, n] : counts)
        if (n > most) {
            most = n;
            fill = colour;
        }
    double text = 1.0;
    for (const auto &[colour, n] : counts) text = std::max(text, contrastRatio(QColor(colour), QColor(fill)));
    if (fillOut) *fillOut = QColor(fill);
    return text;
}

}  // namespace orrin::testing
