#pragma once
// The two icon fonts of the application and the glyphs the screens name by
// code point. Icon texts hold exactly one glyph: the fonts have no space, so
// a space would make Qt fall back to another font.
#include <QChar>
#include <QColor>
#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace orrin {

enum class IconFamily { Material, Eva };

struct IconGlyph {
    char16_t code = 0;
    IconFamily family = IconFamily::Eva;
    QString text() const { return QString(QChar(code)); }
};

namespace Glyphs {
// EvaIcons
inline constexpr IconGlyph arrowheadRight{0xEA2E, IconFamily::Eva};     // 59950, before a card's title
inline constexpr IconGlyph arrowRightOutline{0xEA24, IconFamily::Eva};  // 59940, a card's chevron
inline constexpr IconGlyph settingsOutline{0xEB91, IconFamily::Eva};    // 60305, a card's value line
inline constexpr IconGlyph calendarOutline{0xEA58, IconFamily::Eva};    // 59992, a card's date line
inline constexpr IconGlyph close{0xEA7A, IconFamily::Eva};              // 60026, the preview page's close
inline constexpr IconGlyph messageCircleOutline{0xEB21, IconFamily::Eva};  // the feedback button
// Material Icons (classic numbering)
inline constexpr IconGlyph darkMode{0xE51C, IconFamily::Material};
inline constexpr IconGlyph lightMode{0xE518, IconFamily::Material};
inline constexpr IconGlyph arrowBack{0xE5C4, IconFamily::Material};
inline constexpr IconGlyph edit{0xE3C9, IconFamily::Material};
inline constexpr IconGlyph check{0xE5CA, IconFamily::Material};
}  // namespace Glyphs

// The family name Qt registered for the font ("Material Icons", "Eva-Icons").
QString iconFamilyName(IconFamily family);
// A font of the icon family at `pixelSize`, with font merging off.
QFont iconFont(IconFamily family, int pixelSize);
// Style sheet text that gives a label the icon font (an application style
// sheet sets the text family on every widget, so setFont alone is not enough).
QString iconStyleSheet(IconFamily family, int pixelSize, const QColor &color = QColor());
// A short word for what a known glyph means ("Date", "Open"), else "Icon".
QString glyphDescription(const IconGlyph &glyph);
// A label showing one glyph, named to assistive technology by its meaning.
QLabel *makeIconLabel(const IconGlyph &glyph, int pixelSize, const QColor &color, QWidget *parent);

}  // namespace orrin
