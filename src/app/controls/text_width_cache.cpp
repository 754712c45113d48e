#include "app/controls/text_width_cache.h"

#include <QFontMetrics>

#include <algorithm>
#include <utility>

namespace orrin {

// The advance a painter lays the text out with, in device-independent
// pixels (the ratio stays part of the key for font engines that hint per scale).
TextWidthCache::TextWidthCache()
    : TextWidthCache([](const QFont &font, qreal, const QString &text) {
          return QFontMetrics(font).horizontalAdvance(text);
      }) {}

TextWidthCache::TextWidthCache(Measure measure) : measure_(std::move(measure)) {}

int TextWidthCache::width(const QFont &font, qreal devicePixelRatio, const QString &text, qsizetype limit) {
    if (devicePixelRatio != ratio_) {
        fonts_.clear();
        ratio_ = devicePixelRatio;
    }
    // A list measures in two or three fonts: a look along them is cheapest
    // (a copy of the same font compares by its shared data first).
    auto slot = std::find_if(fonts_.begin(), fonts_.end(), [&](const FontWidths &f) { return f.font == font; });
    if (slot == fonts_.end()) slot = fonts_.insert(fonts_.end(), FontWidths{font, {}});
    QHash<QString, int> &widths = slot->widths;
    if (const auto it = widths.constFind(text); it != widths.constEnd()) return *it;
    if (widths.size() >= limit) widths.clear();
    const int w = measure_(font, devicePixelRatio, text);
    widths.insert(text, w);
    return w;
}

qsizetype TextWidthCache::size() const {
    qsizetype n = 0;
    for (const FontWidths &f : fonts_) n += f.widths.size();
    return n;
}

}  // namespace orrin
