#pragma once
// The translation catalogue and the lookup every keyed label goes through.
#include <QHash>
#include <QLocale>
#include <QList>
#include <QPair>
#include <QString>

namespace orrin {

using TranslationMap = QHash<QString, QString>;

class AppTranslations {
public:
    // Code to map, "ru_RU" first and "en_EN" second; built afresh at each call.
    static QList<QPair<QString, TranslationMap>> keys();
};

TranslationMap englishTranslations();
TranslationMap russianTranslations();

// The current locale and catalogue of the lookup. The locale text is taken
// whole as the language code (the country code stays empty), as the root
// does with the stored "localeMode".
class Translator {
public:
    static void install(const QString &languageCode, QList<QPair<QString, TranslationMap>> catalogue);
    static void clear();  // no current locale: every key shows as itself
    static QString languageCode();
    static QString lookup(const QString &key);
};

// The locale of the application's language: Russian while the lookup speaks
// Russian ("ru_RU", "ru"), else English (United States). Month and day names
// and the time of day follow it.
QLocale appLocale();
inline bool appSpeaksRussian() { return appLocale().language() == QLocale::Russian; }

// Shorthand used by screens: the text of `key` in the current locale.
inline QString t(const QString &key) { return Translator::lookup(key); }
inline QString t(const char *key) { return Translator::lookup(QString::fromLatin1(key)); }

}  // namespace orrin
