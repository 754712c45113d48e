#pragma once
// The light and dark themes and the mode that selects between them.
#include <QObject>
#include <QColor>
#include <QList>
#include <QString>

class QApplication;

namespace orrin {

enum class ThemeMode { System, Light, Dark };

struct ThemeData {
    bool dark;
    QColor text;        // every text style
    QColor background;  // page background
    QColor card;        // cards, result boxes
    QColor primary;
    QColor iconOnBar;   // icons on the app bar
    QColor secondary;   // the one-colour style: primaryBlue (light), cardLight (dark)
    QString styleSheet;
    // What texts and outlines stand on: the page, cards, dialogs, fields.
    QList<QColor> surfaces;
    QColor messageText;   // a field's message ("Obligatory field")
    QColor errorOutline;  // a field's outline while it shows its message
    QColor choiceOutline; // radios
    QColor focusRing;     // the keyboard focus ring of painted controls: 3:1 on every surface

    // `color` as a text of this theme: 4.5:1 against every surface.
    QColor readableText(const QColor &color) const;
    // `color` as an outline of this theme: 3:1 against every surface.
    QColor readableOutline(const QColor &color) const;
};

class AppThemes : public QObject {
    Q_OBJECT
public:
    static AppThemes &instance();
    static const ThemeData &lightTheme();
    static const ThemeData &darkTheme();

    // The theme now in effect.
    static const ThemeData &current();
    static bool isDark();

    ThemeMode mode() const { return mode_; }
    // Changes the mode and restyles every window at once.
    void setMode(ThemeMode mode);
    // The system's light or dark setting (read at start; see system_theme.h).
    void setSystemDark(bool dark);
    bool systemDark() const { return systemDark_; }

    // Installs fonts, palette and style sheet of the current theme on `app`.
    void apply();

signals:
    void themeChanged();

private:
    ThemeMode mode_ = ThemeMode::System;
    bool systemDark_ = false;
};

// Loads the fonts compiled into the resources (Mulish, MaterialIcons,
// EvaIcons); returns false when one is missing.
bool loadApplicationFonts();

}  // namespace orrin
