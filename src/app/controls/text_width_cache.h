#pragma once
// One-line widths of texts, kept for one list while it is open: laying out
// 10,000 cards again after a delete or an add then shapes no text twice.
// Widths are kept per font (by value, not by where the font lives) and for
// one device pixel ratio: a list moved to a screen of another scale starts
// over. Each font holds at most `limit` texts; past it, that font starts over.
#include <QFont>
#include <QHash>
#include <QString>

#include <functional>
#include <vector>

namespace orrin {

class TextWidthCache {
public:
    // Measures a text in a font at a device pixel ratio.
    using Measure = std::function<int(const QFont &font, qreal devicePixelRatio, const QString &text)>;

    // By default QFontMetrics' horizontal advance.
    TextWidthCache();
    explicit TextWidthCache(Measure measure);

    int width(const QFont &font, qreal devicePixelRatio, const QString &text, qsizetype limit);
    // The texts held, over every font.
    qsizetype size() const;

private:
    struct FontWidths {
        QFont font;
        QHash<QString, int> widths;
    };
    Measure measure_;
    qreal ratio_ = 0;
    std::vector<FontWidths> fonts_;
};

}  // namespace orrin
