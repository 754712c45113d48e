/*
 * Derives both themes from the AppColors constants and puts the one in effect on the running
 * application. makeTheme computes the text and outline colours through shadeAgainst, so that they
 * contrast with the surfaces of the theme. The AppThemes singleton holds the mode and the system
 * flag, which isDark() reduces to one answer; a setter that changes this answer calls apply(),
 * which styles the application and then emits themeChanged for widgets that keep colours of their
 * own. loadApplicationFonts registers the Mulish files whose family the sheet and the application
 * font name.
 */
#include "app/theme/app_themes.h"

#include "app/theme/app_colors.h"

#include <QApplication>
#include <QFontDatabase>
#include <QPalette>
#include <QResource>
#include <QStyleFactory>
#include <QWidget>
#include <algorithm>
#include <cmath>

namespace orrin {

namespace {

// Gives "#rrggbb" and drops the alpha, which is why the translucent tint in buildStyleSheet is
// written out as rgba() instead.
QString css(const QColor &c) { return c.name(QColor::HexRgb); }

// The surfaces texts and outlines stand on: page, card, field.
QList<QColor> themeSurfaces(bool dark) {
    // Readable colours are computed against this list, so changing an entry can shift the message,
    // outline and secondary button colours. The dark field colour is repeated in buildStyleSheet
    // and in the palette's Base and has to change in all three places.
    return dark ? QList<QColor>{AppColors::surfaceDark, AppColors::cardDark, QColor(0x3C, 0x3F, 0x43)}
                : QList<QColor>{AppColors::white, AppColors::cardLight, QColor(0xF5, 0xF5, 0xF5)};
}

QString buildStyleSheet(bool dark) {
    const QString text = dark ? QStringLiteral("#FFFFFF") : QStringLiteral("#000000");
    const QString bg = dark ? css(AppColors::surfaceDark) : QStringLiteral("#FFFFFF");
    const QString card = dark ? css(AppColors::cardDark) : css(AppColors::cardLight);
    const QString field = dark ? QStringLiteral("#3C3F43") : QStringLiteral("#FFFFFF");
    const QString border = dark ? QStringLiteral("#8A8D92") : QStringLiteral("#9E9E9E");
    // In the light theme primaryBlue already passes, at about 5.7:1 on white and 4.6:1 on the
    // card, and stays as it is. On the dark card it reaches only about 1.2:1, so a lighter shade
    // of the same hue is used.
    const QColor secondaryText = shadeAgainst(AppColors::primaryBlue, themeSurfaces(dark), 4.5);
    QColor secondaryTint = secondaryText;
    // 36 of 255 is about 14 percent, enough to tint the secondary button on hover or focus while
    // the surface behind shows through.
    secondaryTint.setAlpha(36);
    // The multi-argument arg() takes at most nine strings, so the tenth value, the tint, goes in
    // through a second call. Placeholders are filled in ascending order of the numbers present, so
    // each of %1 to %10 must stay in use or later values slide into the wrong rule. In a type
    // selector "orrin--Page" stands for orrin::Page. The focused secondary button trades border
    // for padding, 2+8 against 3+7 and 2+16 against 3+15, and so keeps its size.
    return QStringLiteral(
               "* { font-family: 'Mulish'; }\n"
               "QWidget { color: %1; }\n"
               "QWidget#pageBody, orrin--Page, QScrollArea, QScrollArea > QWidget > QWidget { background: %2; }\n"
               "QDialog { background: %2; }\n"
               "QLabel { background: transparent; }\n"
               "QLineEdit, QPlainTextEdit, QTextEdit, QComboBox, QDateEdit, QTimeEdit {"
               " background: %4; color: %1; border: 1px solid %5; border-radius: 8px; padding: 6px 10px;"
               " selection-background-color: %6; selection-color: #FFFFFF; }\n"
               "QLineEdit:focus, QPlainTextEdit:focus, QComboBox:focus { border: 2px solid %6; }\n"
               "QLineEdit[invalid=\"true\"], QPlainTextEdit[invalid=\"true\"], QComboBox[invalid=\"true\"] { border: 2px solid %7; }\n"
               "QComboBox QAbstractItemView { background: %4; color: %1; selection-background-color: %6; }\n"
               // Menus (a card's Edit and Delete): the highlighted item white on the blue.
               "QMenu { background: %4; color: %1; border: 1px solid %5; padding: 4px 0; }\n"
               "QMenu::item { background: transparent; color: %1; padding: 8px 28px 8px 16px; }\n"
               "QMenu::item:selected { background: %6; color: #FFFFFF; }\n"
               "QPushButton#coloredButton, QPushButton[filled=\"true\"] { background: %6; color: #FFFFFF;"
               " border: none; outline: none; border-radius: 16px; padding: 10px 18px; font-weight: 700; }\n"
               "QPushButton#coloredButton:disabled { background: %5; }\n"
               "QPushButton#coloredButton:focus { border: 2px solid %8; }\n"
               // The lighter button beside a filled one: outlined in the theme's
               // readable blue, clearly a live control; greyed only when disabled.
               "QPushButton[secondary=\"true\"] { background: transparent; color: %9; border: 2px solid %9;"
               " border-radius: 16px; padding: 8px 16px; font-weight: 700; }\n"
               "QPushButton[secondary=\"true\"]:hover, QPushButton[secondary=\"true\"]:focus { background: %10; }\n"
               "QPushButton[secondary=\"true\"]:focus { border: 3px solid %9; padding: 7px 15px; }\n"
               "QPushButton[secondary=\"true\"]:disabled { color: %5; border-color: %5; background: transparent; }\n"
               "QPushButton[danger=\"true\"] { background: %7; color: #FFFFFF; border: none; border-radius: 16px; padding: 10px 18px; }\n"
               "QWidget#appBar { background: %6; }\n"
               "QWidget#appBar QLabel, QWidget#appBar QToolButton { color: #FFFFFF; }\n"
               "QToolButton { background: transparent; border: none; }\n"
               "QWidget[card=\"true\"] { background: %3; border-radius: 12px; }\n"
               "QScrollBar:vertical { background: transparent; width: 10px; }\n"
               "QScrollBar::handle:vertical { background: %5; border-radius: 5px; min-height: 24px; }\n"
               "QScrollBar::add-line, QScrollBar::sub-line { height: 0; }\n")
        .arg(text, bg, card, field, border, css(AppColors::primaryBlue), css(AppColors::errorRed), css(AppColors::accentBlue),
             css(secondaryText))
        .arg(QStringLiteral("rgba(%1, %2, %3, %4)")
                 .arg(secondaryTint.red())
                 .arg(secondaryTint.green())
                 .arg(secondaryTint.blue())
                 .arg(secondaryTint.alpha()));
}

ThemeData makeTheme(bool dark) {
    ThemeData t;
    t.dark = dark;
    t.text = dark ? AppColors::white : AppColors::black;
    t.background = dark ? AppColors::surfaceDark : AppColors::white;
    t.card = dark ? AppColors::cardDark : AppColors::cardLight;
    t.primary = AppColors::primaryBlue;
    t.iconOnBar = AppColors::white;
    t.secondary = dark ? AppColors::cardLight : AppColors::primaryBlue;
    t.styleSheet = buildStyleSheet(dark);
    // Must come before the readable colours below: they read t.surfaces, and with an empty list
    // they would return their argument unchanged.
    t.surfaces = themeSurfaces(dark);
    // messageRed is about 3.7:1 on white, under the 4.5 that text needs, so the light theme gets a
    // darker red. On the light card it is about 2.96:1, so even the 3:1 outline is darkened a
    // little.
    t.messageText = t.readableText(AppColors::messageRed);
    t.errorOutline = t.readableOutline(AppColors::messageRed);
    t.choiceOutline = t.readableOutline(AppColors::primaryBlue);
    t.focusRing = t.readableOutline(AppColors::primaryBlue);
    return t;
}

}  // namespace

double contrastRatio(const QColor &a, const QColor &b) {
    auto luminance = [](const QColor &c) {
        // Undoes the sRGB transfer curve, because luminance is a weighted sum of linear light and
        // not of the stored channel values.
        auto channel = [](double v) { return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // The lighter colour goes on top, so the order of the arguments does not matter. Black and
    // white give 1.05 / 0.05 = 21, and two equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor shadeAgainst(const QColor &color, const QList<QColor> &surfaces, double ratio) {
    auto stands = [&](const QColor &c) {
        // With no surfaces all_of is true, so every colour stands and is returned unchanged.
        return std::all_of(surfaces.begin(), surfaces.end(), [&](const QColor &s) { return contrastRatio(c, s) >= ratio; });
    };
    if (stands(color)) return color;
    double surfaceLightness = 0;
    for (const QColor &s : surfaces) surfaceLightness += s.lightnessF();
    // The mean lightness picks the one direction to search. The dark surfaces average about 0.27,
    // so shades get lighter; the light ones average about 0.96, so they get darker.
    const bool lighten = surfaces.isEmpty() || surfaceLightness / surfaces.size() < 0.5;
    const QColor hsl = color.toHsl();
    // Starts at the colour's own lightness and moves one step at a time with hue and saturation
    // fixed, so the first shade that passes is the closest in that direction.
    for (int l = hsl.lightness(); l >= 0 && l <= 255; l += lighten ? 1 : -1) {
        const QColor shade = QColor::fromHsl(hsl.hslHue(), hsl.hslSaturation(), l);
        if (stands(shade)) return shade;
    }
    // Reached when no lightness meets the ratio; the caller gets the end of the range without any
    // signal that the ratio was missed.
    return lighten ? AppColors::white : AppColors::black;
}

QColor ThemeData::readableText(const QColor &color) const { return shadeAgainst(color, surfaces, 4.5); }

QColor ThemeData::readableOutline(const QColor &color) const { return shadeAgainst(color, surfaces, 3.0); }

AppThemes &AppThemes::instance() {
    static AppThemes themes;
    return themes;
}

// Built on first use and kept until the program ends, so references to it stay valid across theme
// changes. The dark theme works the same way.
const ThemeData &AppThemes::lightTheme() {
    static const ThemeData t = makeTheme(false);
    return t;
}

const ThemeData &AppThemes::darkTheme() {
    static const ThemeData t = makeTheme(true);
    return t;
}

// An explicit mode wins; the system flag counts only in System mode.
bool AppThemes::isDark() {
    const AppThemes &a = instance();
    switch (a.mode_) {
    case ThemeMode::Dark: return true;
    case ThemeMode::Light: return false;
    case ThemeMode::System: break;
    }
    return a.systemDark_;
}

const ThemeData &AppThemes::current() { return isDark() ? darkTheme() : lightTheme(); }

// Compares the effective theme and not the mode: going from System on a dark system to Dark
// changes mode_, but nothing is restyled and no signal is sent. For the same reason
// setSystemDark(false) on a fresh instance does nothing visible, and the first styling needs a
// direct call of apply().
void AppThemes::setMode(ThemeMode mode) {
    const bool before = isDark();
    mode_ = mode;
    if (before != isDark()) apply();
}

void AppThemes::setSystemDark(bool dark) {
    const bool before = isDark();
    systemDark_ = dark;
    if (before != isDark()) apply();
}

void AppThemes::apply() {
    // Null when there is no QApplication; the styling is then skipped and only the signal is sent.
    auto *app = qobject_cast<QApplication *>(QCoreApplication::instance());
    if (app) {
        static bool styled = false;
        // The base style is installed once per process and the application takes ownership of it.
        // Later theme changes replace only the palette, font and sheet.
        if (!styled) {
            if (QStyle *fusion = QStyleFactory::create(QStringLiteral("Fusion"))) app->setStyle(fusion);
            styled = true;
        }
        const ThemeData &t = current();
        QPalette p;
        p.setColor(QPalette::Window, t.background);
        p.setColor(QPalette::WindowText, t.text);
        p.setColor(QPalette::Base, t.dark ? QColor(0x3C, 0x3F, 0x43) : AppColors::white);
        p.setColor(QPalette::AlternateBase, t.card);
        p.setColor(QPalette::Text, t.text);
        p.setColor(QPalette::Button, t.card);
        p.setColor(QPalette::ButtonText, t.text);
        p.setColor(QPalette::Highlight, AppColors::primaryBlue);
        p.setColor(QPalette::HighlightedText, AppColors::white);
        p.setColor(QPalette::PlaceholderText, AppColors::grey);
        p.setColor(QPalette::ToolTipBase, t.card);
        p.setColor(QPalette::ToolTipText, t.text);
        app->setPalette(p);
        QFont f(QStringLiteral("Mulish"));
        f.setPointSizeF(10.5);
        app->setFont(f);
        app->setStyleSheet(t.styleSheet);
        // Asks for a repaint of widgets that draw with colours from current() in their own paint
        // code.
        for (QWidget *w : QApplication::allWidgets()) w->update();
    }
    // Sent last, so that slots such as ToolNameSheet::restyle run when the application already has
    // the new look.
    emit themeChanged();
}

bool loadApplicationFonts() {
    bool ok = true;
    const char *files[] = {":/assets/fonts/mulish/Mulish-Regular.ttf", ":/assets/fonts/mulish/Mulish-Bold.ttf",
                           ":/assets/fonts/mulish/Mulish-SemiBold.ttf", ":/assets/fonts/mulish/Mulish-ExtraBold.ttf",
                           ":/assets/fonts/mulish/Mulish-ExtraLight.ttf", ":/assets/fonts/MaterialIcons-Regular.ttf",
                           ":/assets/fonts/Eva-Icons.ttf"};
    // Goes on after a failure, so one bad file does not keep the others from loading. The font
    // database needs the QApplication to exist.
    for (const char *f : files) {
        const QString path = QString::fromLatin1(f);
        // A font stored uncompressed is registered over the executable's own
        // bytes: no copy of it is made on the heap (reading the resource file
        // would copy it, and the font engine would copy it again).
        const QResource resource(path);
        int id = -1;
        // A compressed resource must take the other branch, because data() would hand over the
        // packed bytes. The raw bytes belong to the compiled-in resource and not to the local
        // QResource, so they remain valid after it is gone. An invalid path ends as id -1.
        if (resource.isValid() && resource.compressionAlgorithm() == QResource::NoCompression)
            id = QFontDatabase::addApplicationFontFromData(
                QByteArray::fromRawData(reinterpret_cast<const char *>(resource.data()), resource.size()));
        else
            id = QFontDatabase::addApplicationFont(path);
        if (id < 0) ok = false;
    }
    return ok;
}

}  // namespace orrin
