/*
 * Falls back to the window colour of the application palette, so it needs a QApplication and must
 * run before AppThemes::apply() replaces that palette with the program's own.
 */
#include "app/theme/system_theme.h"

#include <QGuiApplication>
#include <QPalette>
#include <QSettings>

namespace orrin {

bool systemPrefersDark() {
#ifdef Q_OS_WIN
    QSettings personalize(QStringLiteral("HKEY_CURRENT_USER\\Software\\Microsoft\\Windows\\CurrentVersion\\Themes\\Personalize"),
                          QSettings::NativeFormat);
    const QVariant v = personalize.value(QStringLiteral("AppsUseLightTheme"));
    // An absent value leaves the decision to the palette.
    if (v.isValid()) return v.toInt() == 0;
#endif
    const QPalette p = QGuiApplication::palette();
    return p.color(QPalette::Window).lightness() < 128;
}

}  // namespace orrin
