#include "platform/markup.h"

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
            if (static_cast<unsigned char>(c) >= 0x20 || c == '\t' || c == '\n') out += c;
        }
    }
    return out;
}

std::string documentIn(std::string html, Language language) {
    if (language == Language::Chinese) return html;
    html = translate(html, language);
    if (const auto lang = html.find("lang=\"zh-CN\""); lang != std::string::npos)
        html.replace(lang, 13, "lang=\"en\"");
    return html;
}

} // namespace dremlo
