/*
 * Checks the Russian and English texts and how t() finds them. Translator::install sets a locale
 * together with the catalogue from AppTranslations::keys, and t() then looks a key up; without a
 * match it returns the key. The installed locale is shared state, so the fixture clears it after a
 * test.
 */
#include "app/translations/app_translations.h"

#include <gtest/gtest.h>

namespace orrin {
namespace {

class TranslationsTest : public ::testing::Test {
protected:
    void TearDown() override { Translator::clear(); }
};

TEST_F(TranslationsTest, CatalogueHasBothMapsInOrder) {
    const auto cat = AppTranslations::keys();
    ASSERT_EQ(cat.size(), 2);
    EXPECT_EQ(cat[0].first, "ru_RU");
    EXPECT_EQ(cat[1].first, "en_EN");
    EXPECT_EQ(cat[0].second.size(), 155);  // 121 screen keys + 24 accessible texts + 10 empty headings
    // Equal sizes plus every English key being present in Russian mean that both maps have the
    // same keys, so the reverse check is not needed.
    EXPECT_EQ(cat[0].second.keys().size(), cat[1].second.keys().size());
    for (const QString &k : cat[1].second.keys()) EXPECT_TRUE(cat[0].second.contains(k)) << qPrintable(k);
}

TEST_F(TranslationsTest, LookupByTheLanguagePartOfTheStoredLocale) {
    // A missing key and an empty text are different: no_such_key comes back as itself, while
    // information_desc exists with an empty text and gives "". Code that shows a heading can rely
    // on that to leave it blank.
    const struct {
        const char *locale;  // nullptr: no current locale
        const char *key;
        QString expected;
    } cases[] = {
        {nullptr, "save", "save"},
        {"en_EN", "validator", "Obligatory field"},
        {"en_EN", "draft_gm_calc_title", "Draft & GM\nChange Calculator"},
        {"ru_RU", "save", QString::fromUtf8("Сохранить")},
        {"ru_RU", "eta_title", "ETA Calculator"},
        {"ru", "save", QString::fromUtf8("Сохранить")},
        {"de_DE", "draft_survey_calc_title", "draft_survey_calc_title"},
        {"en_EN", "no_such_key", "no_such_key"},
        {"ru_RU", "no_such_key", "no_such_key"},
        {"en_EN", "information_desc", ""},
        {"ru_RU", "information_desc", ""},
        {"en_EN", "download", "Download (Example) - "},
        {"en_EN", "update_cancelled", "Update cancelled"},
        {"ru_RU", "update_cancelled", QString::fromUtf8("Обновление отменено")},
        {"ru_RU", "unit", QString::fromUtf8("Единица измерени\nв таблицах танков?")},
        {"en_EN", "empty_subtitle_ship", "Add some one"},
    };
    for (const auto &c : cases) {
        if (c.locale)
            Translator::install(QString::fromLatin1(c.locale), AppTranslations::keys());
        else
            Translator::clear();
        const QString got = t(c.key);
        EXPECT_EQ(got, c.expected) << (c.locale ? c.locale : "none") << " " << c.key;
    }
}

TEST_F(TranslationsTest, RussianSampleTextsStartWithLatinC) {
    Translator::install("ru_RU", AppTranslations::keys());
    for (const char *k : {"ballast_calc_v_volume", "ballast_calc_s_sounding", "ballast_calc_s_volume"}) {
        const QString text = t(k);
        ASSERT_FALSE(text.isEmpty());
        // 0x0043 is the Latin C. The Cyrillic letter that looks the same is U+0421, so retyping
        // these texts on a Russian keyboard would fail here though nothing looks different.
        EXPECT_EQ(text.at(0).unicode(), 0x0043) << k;
    }
}

}  // namespace
}  // namespace orrin
