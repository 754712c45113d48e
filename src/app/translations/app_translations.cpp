#include "app/translations/app_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>
#include <optional>

namespace orrin {

namespace {

struct LookupState {
    std::optional<QString> language;  // nullopt: no current locale
    QString country;                  // always empty for the locale built from "localeMode"
    QList<QPair<QString, TranslationMap>> catalogue;
};

LookupState &state() {
    static LookupState s;
    return s;
}

QString beforeUnderscore(const QString &code) {
    const int i = code.indexOf(QLatin1Char('_'));
    return i < 0 ? code : code.left(i);
}

// Qt's own texts (the file and folder chooser, the buttons of its dialogs)
// in the application's language: Qt's catalogue of that language, replaced
// when the language changes; none for English, Qt's own language.
std::unique_ptr<QTranslator> &qtCatalogue() {
    static std::unique_ptr<QTranslator> catalogue;
    return catalogue;
}

void installQtCatalogue(const QString &languageCode) {
    auto &current = qtCatalogue();
    if (current) {
        QCoreApplication::removeTranslator(current.get());
        current.reset();
    }
    const QString language = beforeUnderscore(languageCode).toLower();
    if (!QCoreApplication::instance() || language.isEmpty() || language == QLatin1String("en")) return;
    auto next = std::make_unique<QTranslator>();
    // Where Qt keeps them, else beside the program (a deployed build's
    // "translations" folder).
    const QString name = QStringLiteral("qtbase_") + language;
    if (!next->load(name, QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        !next->load(name, QCoreApplication::applicationDirPath() + QStringLiteral("/translations")))
        return;
    QCoreApplication::installTranslator(next.get());
    current = std::move(next);
}

}  // namespace

QList<QPair<QString, TranslationMap>> AppTranslations::keys() {
    return {{QStringLiteral("ru_RU"), russianTranslations()}, {QStringLiteral("en_EN"), englishTranslations()}};
}

void Translator::install(const QString &languageCode, QList<QPair<QString, TranslationMap>> catalogue) {
    state().language = languageCode;
    state().country.clear();
    state().catalogue = std::move(catalogue);
    installQtCatalogue(languageCode);
}

void Translator::clear() {
    state().language.reset();
    state().catalogue.clear();
    installQtCatalogue(QString());
}

QString Translator::languageCode() { return state().language.value_or(QString()); }

QLocale appLocale() {
    if (Translator::languageCode().startsWith(QLatin1String("ru"), Qt::CaseInsensitive))
        return QLocale(QLocale::Russian, QLocale::Russia);
    return QLocale(QLocale::English, QLocale::UnitedStates);
}

QString Translator::lookup(const QString &key) {
    const LookupState &s = state();
    if (!s.language) return key;
    // The map of the full code (language + "_" + country) first.
    const QString full = *s.language + QLatin1Char('_') + s.country;
    for (const auto &entry : s.catalogue)
        if (entry.first == full) {
            auto it = entry.second.constFind(key);
            if (it != entry.second.constEnd()) return *it;
        }
    // Then the map whose code agrees before the first "_"; a later map with
    // the same part wins.
    const QString part = beforeUnderscore(*s.language);
    const TranslationMap *chosen = nullptr;
    for (const auto &entry : s.catalogue)
        if (beforeUnderscore(entry.first) == part) chosen = &entry.second;
    if (chosen) {
        auto it = chosen->constFind(key);
        if (it != chosen->constEnd()) return *it;
    }
    return key;
}

}  // namespace orrin
