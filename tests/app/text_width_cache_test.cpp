// The widths a record list keeps of its texts: a width is measured again
// whenever the font or the device pixel ratio differs, and the texts held
// stay within the limit.
#include "app/controls/text_width_cache.h"

#include <gtest/gtest.h>

#include <QFontMetrics>

namespace orrin {
namespace {

QFont mulish(int pixels, int weight) {
    QFont f(QStringLiteral("Mulish"));
    f.setPixelSize(pixels);
    f.setWeight(QFont::Weight(weight));
    return f;
}

// A measure whose answer tells font, ratio and text apart, counting its calls.
struct CountingMeasure {
    int calls = 0;
    TextWidthCache::Measure fn() {
        return [this](const QFont &font, qreal ratio, const QString &text) {
            ++calls;
            return int(text.size() * 10 * ratio) + font.pixelSize() + font.weight();
        };
    }
};

TEST(TextWidthCacheTest, AnotherFontOrPixelRatioIsMeasuredAfresh) {
    const QFont title = mulish(18, 800);
    const QFont titleCopy = title;
    const QFont sameAsTitle = mulish(18, 800);  // built apart, equal in value
    const QFont value = mulish(18, 600);
    const struct {
        const char *what;
        const QFont &font;
        qreal ratio;
        const char *text;
        int width;
        bool measured;
    } steps[] = {
        {"first time", title, 1.0, "MV Orrin", 80 + 18 + 800, true},
        {"again", title, 1.0, "MV Orrin", 80 + 18 + 800, false},
        {"a copy of the font", titleCopy, 1.0, "MV Orrin", 80 + 18 + 800, false},
        {"an equal font", sameAsTitle, 1.0, "MV Orrin", 80 + 18 + 800, false},
        {"another weight", value, 1.0, "MV Orrin", 80 + 18 + 600, true},
        {"another text", title, 1.0, "Riga", 40 + 18 + 800, true},
        {"a screen of scale 2", title, 2.0, "MV Orrin", 160 + 18 + 800, true},
        {"the other font there", value, 2.0, "MV Orrin", 160 + 18 + 600, true},
        {"again at scale 2", title, 2.0, "MV Orrin", 160 + 18 + 800, false},
        {"back at scale 1", title, 1.0, "MV Orrin", 80 + 18 + 800, true},
        {"a scale of 1.25", title, 1.25, "Riga", 50 + 18 + 800, true},
    };
    CountingMeasure measure;
    TextWidthCache cache(measure.fn());
    for (const auto &s : steps) {
        SCOPED_TRACE(s.what);
        const int before = measure.calls;
        EXPECT_EQ(cache.width(s.font, s.ratio, QString::fromLatin1(s.text), 100), s.width);
        EXPECT_EQ(measure.calls - before, s.measured ? 1 : 0);
    }
}

TEST(TextWidthCacheTest, TheTextsHeldStayWithinTheLimit) {
    CountingMeasure measure;
    TextWidthCache cache(measure.fn());
    const QFont title = mulish(18, 800);
    const QFont value = mulish(18, 600);
    for (int i = 0; i < 5000; ++i) {
        const QString text = QString::number(i);
        ASSERT_EQ(cache.width(title, 1.0, text, 100), text.size() * 10 + 18 + 800);
        ASSERT_EQ(cache.width(value, 1.0, text, 100), text.size() * 10 + 18 + 600);
        ASSERT_LE(cache.size(), 200) << "at most 100 texts a font";
    }
    // The texts of a list that fits are measured once however often it is laid out.
    TextWidthCache fits(measure.fn());
    measure.calls = 0;
    for (int pass = 0; pass < 3; ++pass)
        for (int i = 0; i < 100; ++i) fits.width(title, 1.0, QString::number(i), 100);
    EXPECT_EQ(measure.calls, 100);
}

TEST(TextWidthCacheTest, TheDefaultMeasureIsTheFontsAdvance) {
    TextWidthCache cache;
    const QFont title = mulish(18, 800);
    EXPECT_EQ(cache.width(title, 1.0, QStringLiteral("MV Orrin"), 10),
              QFontMetrics(title).horizontalAdvance(QStringLiteral("MV Orrin")));
}

}  // namespace
}  // namespace orrin
