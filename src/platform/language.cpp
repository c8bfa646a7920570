#include "platform/language.h"

#include <unordered_map>

namespace dremlo {
namespace {

// The code point starting at text[i] and its length in bytes; a stray byte stands for itself.
std::pair<char32_t, std::size_t> decode(std::string_view text, std::size_t i) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    const std::size_t length = lead >> 5 == 0x6    ? 2
                               : lead >> 4 == 0xE  ? 3
                               : lead >> 3 == 0x1E ? 4
                                                   : 1;
    if (length == 1 || i + length > text.size()) return {lead, 1};
    char32_t code = lead & (0x7F >> length);
    for (std::size_t k = 1; k < length; ++k) {
        if (byte(i + k) >> 6 != 0x2) return {lead, 1};
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    return {code, length};
}

// CJK characters and the punctuation, symbols and full-width forms that go with them.
bool isChinese(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFFEF);
}

// Calls piece(text, chinese) for each maximal run of Chinese and each stretch between them.
template <class Piece> void forEachRun(std::string_view text, const Piece& piece) {
    std::size_t start = 0;
    bool chinese = false;
    for (std::size_t i = 0; i < text.size();) {
        const auto [code, length] = decode(text, i);
        if (isChinese(code) != chinese) {
            if (i > start) piece(text.substr(start, i - start), chinese);
            start = i;
            chinese = !chinese;
        }
        i += length;
    }
    if (text.size() > start) piece(text.substr(start), chinese);
}

// Calls line(text, last) for each line of the text, without its newline.
template <class Line> void forEachLine(std::string_view text, const Line& line) {
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) return line(text.substr(start), true);
        line(text.substr(start, end - start), false);
        start = end + 1;
    }
}

const std::unordered_map<std::string_view, std::string_view>& english() {
    static const auto map = [] {
        std::unordered_map<std::string_view, std::string_view> m;
        for (const CatalogueEntry& entry : englishCatalogue())
            m.emplace(entry.chinese, entry.english);
        return m;
    }();
    return map;
}

} // namespace

std::optional<Language> languageOfCode(std::string_view code) {
    if (code == "zh") return Language::Chinese;
    if (code == "en") return Language::English;
    return std::nullopt;
}

Language languageOfLocale(std::string_view locale) {
    // A machine with no locale set asks for nothing: it keeps the program's own language.
    const bool unset =
        locale.empty() || locale == "C" || locale.starts_with("C.") || locale == "POSIX";
    return unset || locale.starts_with("zh") ? Language::Chinese : Language::English;
}

bool hasChinese(std::string_view text) {
    bool found = false;
    forEachRun(text, [&](std::string_view, bool chinese) { found = found || chinese; });
    return found;
}

std::string translate(std::string_view text, Language language) {
    if (language == Language::Chinese || !hasChinese(text)) return std::string(text);
    const auto& map = english();
    if (auto whole = map.find(text); whole != map.end()) return std::string(whole->second);
    // Each line is a text of its own: a sentence naming B or F1 has its entry as a whole line,
    // and split into runs it would match nothing.
    if (text.find('\n') != std::string_view::npos) {
        std::string out;
        forEachLine(text, [&](std::string_view line, bool last) {
            out += translate(line, language);
            if (!last) out += '\n';
        });
        return out;
    }
    std::string out;
    forEachRun(text, [&](std::string_view piece, bool chinese) {
        const auto found = chinese ? map.find(piece) : map.end();
        out += found != map.end() ? found->second : piece;
    });
    return out;
}

std::vector<std::string> untranslatedRuns(std::string_view text) {
    std::vector<std::string> missing;
    const auto& map = english();
    if (map.count(text) != 0) return missing;
    if (text.find('\n') != std::string_view::npos) {
        forEachLine(text, [&](std::string_view line, bool) {
            for (std::string& run : untranslatedRuns(line))
                missing.push_back(std::move(run));
        });
        return missing;
    }
    forEachRun(text, [&](std::string_view piece, bool chinese) {
        if (chinese && map.count(piece) == 0) missing.emplace_back(piece);
    });
    return missing;
}

} // namespace dremlo
