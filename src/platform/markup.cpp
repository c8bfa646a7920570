/*
 * Escapes text for markup, and carries Chinese rich text into another language while keeping its
 * tags. markupIn walks the markup. It passes each tag whole through translate. Each stretch
 * between tags goes through unescaped, translate and escaped, so a catalogue keyed by plain
 * sentences still matches text written with entities. Stretches without Chinese are copied byte
 * for byte. documentIn runs markupIn over a whole document and then marks its language.
 */
#include "platform/markup.h"

#include <algorithm>
#include <cctype>
#include <iterator>

namespace dremlo {

std::string markupEscaped(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            // Bytes of 0x80 and above (the parts of UTF-8 characters) pass, as do tab and newline;
            // every other byte below 0x20, carriage return included, is dropped.
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
        }
    }
    return out;
}

namespace {

// Rich text's escapes of the characters a sentence may hold. An ampersand stays as written
// both ways, so that the writers' other entities (&nbsp;) pass untouched.
constexpr std::pair<std::string_view, char> kEscapes[] = {{"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}};

// Only the entries of kEscapes are decoded, and any other ampersand is copied as it stands:
// "&amp;lt;" gives "&amp;<".
std::string unescaped(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                          [&](const auto& e) { return text.substr(i).starts_with(e.first); });
        if (escape != std::end(kEscapes)) {
            out += escape->second;
            i += escape->first.size();
        } else {
            out += text[i++];
        }
    }
    return out;
}

std::string escaped(std::string_view text) {
    std::string out;
    for (char c : text) {
        const auto* escape = std::find_if(std::begin(kEscapes), std::end(kEscapes),
                                          [&](const auto& e) { return e.second == c; });
        if (escape != std::end(kEscapes))
            out += escape->first;
        else
            out += c;
    }
    return out;
}

// Whether a '<' at `i` opens a tag, a comment or a declaration rather than standing as text.
bool opensTag(std::string_view html, std::size_t i) {
    // A '<' as the last character stands as text.
    if (i + 1 >= html.size()) return false;
    const char next = html[i + 1];
    return std::isalpha(static_cast<unsigned char>(next)) || next == '/' || next == '!';
}

} // namespace

std::string markupIn(std::string_view html, Language language) {
    if (language == Language::Chinese || !hasChinese(html)) return std::string(html);
    std::string out;
    std::size_t i = 0;
    while (i < html.size()) {
        // A tag with no closing '>' runs to the end of the input. translate returns a tag without
        // Chinese unchanged, so only Chinese attribute text changes.
        if (html[i] == '<' && opensTag(html, i)) {
            const std::size_t close = html.find('>', i);
            const std::size_t end = close == std::string_view::npos ? html.size() : close + 1;
            out += translate(html.substr(i, end - i), language);
            i = end;
            continue;
        }
        // The stretch starts one past i, so a '<' that opens no tag ("3 < 5") stays inside the
        // text around it.
        std::size_t end = i + 1;
        while (end < html.size() && !(html[end] == '<' && opensTag(html, end)))
            ++end;
        const std::string_view text = html.substr(i, end - i);
        out += hasChinese(text) ? escaped(translate(unescaped(text), language))
                                : std::string(text);
        i = end;
    }
    return out;
}

std::string documentIn(std::string html, Language language) {
    if (language == Language::Chinese) return html;
    html = markupIn(html, language);
    if (const auto lang = html.find("lang=\"zh-CN\""); lang != std::string::npos)
        html.replace(lang, 13, "lang=\"en\"");
    return html;
}

} // namespace dremlo
