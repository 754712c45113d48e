/*
 * Turns an icon family into the name of a registered font and builds fonts, style sheet text and
 * finished labels on that name. Both iconFont and iconStyleSheet go through iconFamilyName, so
 * differences in how a font spells its name are settled in one place. makeIconLabel joins the
 * parts: the glyph's character as text, its meaning from glyphDescription as the accessible name,
 * and the font by style sheet.
 */
#include "app/controls/icon_font.h"

#include "app/controls/text_style.h"
#include "app/translations/app_translations.h"

#include <QFontDatabase>
#include <QLabel>

namespace orrin {

namespace {
// The outer loop runs over the candidates, so an earlier spelling wins wherever it stands in Qt's
// list. The comparison ignores case, but the name returned is the one Qt registered. With no match
// the caller still gets a usable name, never an empty one.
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
    // Eva leaves the switch by break, so this return also covers a value outside the enum.
    return findFamily({QStringLiteral("Eva-Icons"), QStringLiteral("EvaIcons"), QStringLiteral("Eva Icons")},
                      QStringLiteral("Eva-Icons"));
}

QFont iconFont(IconFamily family, int pixelSize) {
    QFont f(iconFamilyName(family));
    f.setPixelSize(pixelSize);
    // Keeps Qt from drawing a character the icon font lacks with a glyph of another font.
    f.setStyleStrategy(QFont::NoFontMerging);
    return f;
}

QString iconStyleSheet(IconFamily family, int pixelSize, const QColor &color) {
    QString css = QStringLiteral("font-family: '%1'; font-size: %2px; font-weight: 400; background: transparent;")
                      .arg(iconFamilyName(family))
                      .arg(pixelSize);
    // An invalid colour, the default argument, adds no colour rule, so the label's colour is left
    // to other styling.
    if (color.isValid()) css += QStringLiteral(" color: %1;").arg(cssColor(color));
    return css;
}

QString glyphDescription(const IconGlyph &glyph) {
    struct Known {
        IconGlyph glyph;
        const char *key;  // in the catalogue
    };
    static const Known known[] = {
        {Glyphs::arrowheadRight, "icon_item"},         {Glyphs::arrowRightOutline, "icon_open"},
        {Glyphs::settingsOutline, "icon_value"},       {Glyphs::calendarOutline, "stowage_plan_calc_port_date"},
        {Glyphs::close, "icon_close"},                 {Glyphs::messageCircleOutline, "feedback"},
        {Glyphs::darkMode, "theme_dark"},              {Glyphs::lightMode, "theme_light"},
        {Glyphs::arrowBack, "back"},                   {Glyphs::edit, "log_book_list_edit"},
        {Glyphs::check, "icon_done"},
    };
    // Code and family must both match, because the same private-use code can stand for different
    // pictures in the two fonts.
    for (const Known &k : known)
        if (k.glyph.code == glyph.code && k.glyph.family == glyph.family) return t(k.key);
    return t("icon_generic");
}

QLabel *makeIconLabel(const IconGlyph &glyph, int pixelSize, const QColor &color, QWidget *parent) {
    auto *l = new QLabel(glyph.text(), parent);
    // Assistive technology reads what the icon means, never its private-use
    // character; a caller with a better word sets its own name.
    l->setAccessibleName(glyphDescription(glyph));
    l->setTextFormat(Qt::PlainText);
    l->setStyleSheet(iconStyleSheet(glyph.family, pixelSize, color));
    l->setAlignment(Qt::AlignCenter);
    // The box is 2 pixels larger than the font size: a 22 pixel icon gets 24 x 24.
    l->setFixedSize(pixelSize + 2, pixelSize + 2);
    return l;
}

}  // namespace orrin
