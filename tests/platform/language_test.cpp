// Translation into English keeps every number, unit and symbol as it stands and looks up the
// Chinese around them; the catalogue itself is sound.

#include "platform/language.h"

#include <gtest/gtest.h>

#include <set>

namespace dremlo {
namespace {

TEST(Language, TranslatesWholeTextsAndEachRunOfChineseAroundNumbers) {
    struct Case {
        const char* text;
        const char* english;
    };
    const Case cases[] = {
        {"扭转计算", "Torsion"},                         // a whole text
        {"文件(_&F)", "&File"},                          // a whole text beats its runs
        {"扭转内力为： 1.5E+07Nm", "Torque: 1.5E+07Nm"}, // the number as it was formatted
        {"扭转内力为：-.75Nm", "Torque:-.75Nm"},
        {"位于x=2.5m", "at x=2.5m"},
        {"载荷表只有3行，本行没有保存，请重新打开对话框输入！",
         "The load table has only 3 rows: this row was not saved. Open the dialog again to enter "
         "it!"},
        {"轴长            m", "Length                   m"}, // more blanks: the Latin face's are narrower
        {"λp= 99.5", "λp= 99.5"},                     // nothing Chinese: unchanged
        {"", ""},
        {"扭转内力为：1没有的词", "Torque:1没有的词"}, // a run without an entry stays Chinese
        {"\xE6\x89 bad", "\xE6\x89 bad"},              // broken UTF-8 passes through
    };
    for (const Case& c : cases) {
        EXPECT_EQ(translate(c.text, Language::English), c.english) << c.text;
        EXPECT_EQ(translate(c.text, Language::Chinese), c.text) << c.text;
    }
    EXPECT_EQ(untranslatedRuns("扭转内力为：3没有的词，"), std::vector<std::string>{"没有的词，"});
    EXPECT_TRUE(untranslatedRuns("扭转内力为：-3Nm").empty());
}

TEST(Language, FollowsLanguageCodesAndLocales) {
    EXPECT_EQ(languageOfCode("zh"), Language::Chinese);
    EXPECT_EQ(languageOfCode("en"), Language::English);
    EXPECT_EQ(languageOfCode("fr"), std::nullopt);
    EXPECT_EQ(languageOfCode(""), std::nullopt);
    for (const char* zh : {"zh_CN.UTF-8", "zh_TW", "zh", "C", "C.UTF-8", "POSIX", ""})
        EXPECT_EQ(languageOfLocale(zh), Language::Chinese) << zh;
    for (const char* other : {"en_US.UTF-8", "de_DE", "en", "Chinese"})
        EXPECT_EQ(languageOfLocale(other), Language::English) << other;
}

TEST(Language, CatalogueHasOneEnglishTextPerChineseKey) {
    std::set<std::string_view> keys;
    for (const CatalogueEntry& entry : englishCatalogue()) {
        EXPECT_TRUE(keys.insert(entry.chinese).second)
            << "twice in the catalogue: " << entry.chinese;
        EXPECT_TRUE(hasChinese(entry.chinese)) << "never looked up: " << entry.chinese;
    }
}

} // namespace
} // namespace dremlo
