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

QString glyphDescription(const IconGlyph &glyph) {
    struct Known {
        IconGlyph glyph;
        const char *description;
    };
    static const Known known[] = {
        {Glyphs::arrowheadRight, "Item"},     {Glyphs::arrowRightOutline, "Open"},
        {Glyphs::settingsOutline, "Value"},   {Glyphs::calendarOutline, "Date"},
        {Glyphs::close, "Close"},             {Glyphs::messageCircleOutline, "Feedback"},
        {Glyphs::darkMode, "Dark theme"},     {Glyphs::lightMode, "Light theme"},
        {Glyphs::arrowBack, "Back"},          {Glyphs::edit, "Edit"},
        {Glyphs::check, "Done"},
    };
    for (const Known &k : known)
        if (k.glyph.code == glyph.code && k.glyph.family == glyph.family) return QString::fromLatin1(k.description);
    return QStringLiteral("Icon");
}

QLabel *makeIconLabel(const IconGlyph &glyph, int pixelSize, const QColor &color, QWidget *parent) {
    auto *l = new QLabel(glyph.text(), parent);
    // Assistive technology reads what the icon means, never its private-use
    // character; a caller with a better word sets its own name.
    l->setAccessibleName(glyphDescription(glyph));
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(iconStyleSheet(glyph.family, pixelSize, color));
    l->setAlignment(Qt::AlignCenter);
    l->setFixedSize(pixelSize + 2, pixelSize + 2);
    return l;
}

}  // namespace orrin
