#include "app/controls/icon_font.h"

#include "app/controls/text_style.h"

#include <QFontDatabase>
#include <QLabel>

namespace orrin {

namespace {
QString findFamily(const QStringList &candidates, const QString &fallback) {
    const QStringList families = QFontDatabase::families();
    for (const QString &c : candidates)
        for (const QString &f : families)
            if (f.compare(c, Qt::CaseInsensitive) == 0) return f;
    return fallback;
}
}  // namespace

QString iconFamilyName(IconFamily family) {
    // Looked up each time: the fonts may be loaded after the first call.
    switch (family) {
    case IconFamily::Material:
        return findFamily({QStringLiteral("Material Icons"), QStringLiteral("MaterialIcons")},
                          QStringLiteral("Material Icons"));
    case IconFamily::Eva:
        break;
    }
    return findFamily({QStringLiteral("Eva-Icons"), QStringLiteral("EvaIcons"), QStringLiteral("Eva Icons")},
                      QStringLiteral("Eva-Icons"));
}

QFont iconFont(IconFamily family, int pixelSize) {
    QFont f(iconFamilyName(family));
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QString iconStyleSheet(IconFamily family, int pixelSize, const QColor &color) {
    QString css = QStringLiteral("font-family: '%1'; font-size: %2px; font-weight: 400; background: transparent;")
                      .arg(iconFamilyName(family))
                      .arg(pixelSize);
    if (color.isValid()) css += QStringLiteral(" color: %1;").arg(cssColor(color));
    return css;
}

QLabel *makeIconLabel(const IconGlyph &glyph, int pixelSize, const QColor &color, QWidget *parent) {
    auto *l = new QLabel(glyph.text(), parent);
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(iconStyleSheet(glyph.family, pixelSize, color));
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(pixelSize + 2, pixelSize + 2);
    return l;
}

}  // namespace orrin
