#pragma once
// The languages the program speaks. The forms keep their Chinese texts; whatever shows a text
// to the student (the Qt view, the services, the scenario runner) passes it through translate()
// on the way out. The English catalogue is keyed by the Chinese text.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace dremlo {

enum class Language { Chinese, English };

// "zh" or "en"; nullopt for any other code.
std::optional<Language> languageOfCode(std::string_view code);
// A locale name such as "zh_CN.UTF-8" or "en_GB": Chinese for "zh" and for no locale at all
// ("C", "POSIX", ""), English for any other.
Language languageOfLocale(std::string_view locale);

// The text as a student reading `language` sees it. In English the whole text is looked up
// first; failing that, each line on its own, and within a line without an entry each run of Chinese (CJK characters and punctuation) is looked up on
// its own while numbers, units and other ASCII pass unchanged, so "扭转内力为：-12.5Nm" keeps its
// number as it stands. A run without an entry stays Chinese.
std::string translate(std::string_view text, Language language);

// The runs of Chinese in `text` that have no English entry; empty when the whole text has one.
std::vector<std::string> untranslatedRuns(std::string_view text);

// Whether the text holds any Chinese character or punctuation.
bool hasChinese(std::string_view text);

// One entry of the English catalogue.
struct CatalogueEntry {
    std::string_view chinese;
    std::string_view english;
};
// The whole catalogue, in the order it is written.
std::span<const CatalogueEntry> englishCatalogue();

} // namespace dremlo
