#pragma once
// The texts assistive technology reads in a widget's tree beyond what is
// shown (names, descriptions and the descriptions of actions; a label that
// reads its own shown text is left out: shown texts stay as written), and
// those of them that are English in a Russian screen: the English text of a
// catalogue entry whose Russian differs, or one of a given list.
#include "app/translations/app_translations.h"

#include <QAccessible>
#include <QLabel>
#include <QSet>
#include <QStringList>
#include <QWidget>

namespace orrin::test {

inline void collectAccessibleTexts(QAccessibleInterface *node, QStringList &out, int depth = 0) {
    if (!node || depth > 60) return;
    const auto *label = qobject_cast<const QLabel *>(node->object());
    for (QAccessible::Text t : {QAccessible::Name, QAccessible::Description}) {
        const QString s = node->text(t);
        if (s.isEmpty() || (label && t == QAccessible::Name && s == label->text())) continue;
        out << s;
    }
    if (QAccessibleActionInterface *actions = node->actionInterface())
        for (const QString &a : actions->actionNames()) {
            const QString d = actions->localizedActionDescription(a);
            if (!d.isEmpty()) out << d;
        }
    const int n = node->childCount();
    for (int i = 0; i < n && i < 400; ++i) collectAccessibleTexts(node->child(i), out, depth + 1);
}

inline QStringList accessibleTexts(QWidget *root) {
    QStringList out;
    collectAccessibleTexts(QAccessible::queryAccessibleInterface(root), out);
    return out;
}

// The English texts of the catalogue that differ in Russian.
inline QSet<QString> englishOnlyCatalogueTexts() {
    QSet<QString> out;
    const TranslationMap en = englishTranslations();
    const TranslationMap ru = russianTranslations();
    for (auto it = en.constBegin(); it != en.constEnd(); ++it)
        if (!it.value().isEmpty() && ru.value(it.key()) != it.value()) out.insert(it.value());
    return out;
}

// What assistive technology would read in English in `root`, a screen shown in Russian.
inline QStringList englishAccessibleTexts(QWidget *root, const QStringList &alsoEnglish = {}) {
    const QSet<QString> english = englishOnlyCatalogueTexts();
    QStringList out;
    for (const QString &s : accessibleTexts(root))
        if ((english.contains(s) || alsoEnglish.contains(s)) && !out.contains(s)) out << s;
    return out;
}

// The texts of assistive technology named in the reports of the Russian screens.
inline const QStringList kFormerlyEnglishAccessibleTexts = {
    "Correction method", "First hold", "Second hold", "Auto data", "Context menu: Edit, Delete", "Opens the record",
    "Records", "Delete", "Switch theme", "Feedback", "Icon", "Click if mark dist. changed"};

}  // namespace orrin::test
