#include "report/writers.h"
#include "platform/markup.h"

#include <algorithm>
#include <regex>
#include <cstddef>
#include <string_view>

namespace dremlo {
namespace {

// Columns a text takes in a fixed-width font: wide for East Asian characters.
std::size_t displayWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        const std::size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = bytes == 1 ? c : c & (0xFF >> (bytes + 1));
        for (std::size_t k = 1; k < bytes && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        width +=
            code >= 0x1100 &&
                    (code <= 0x115F || (code >= 0x2E80 && code <= 0xA4CF) ||
                     (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF) ||
                     (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60) ||
                     (code >= 0xFFE0 && code <= 0xFFE6))
                ? 2
                : 1;
        i += bytes;
    }
    return width;
}

std::string formulaText(const Formula& f) {
    std::string text = f.symbols;
    for (const std::string* part : {&f.numbers, &f.result})
        if (!part->empty()) text += (text.empty() ? "" : " = ") + *part;
    return text;
}

void tableLines(const Table& table, std::vector<std::string>& lines) {
    std::vector<std::size_t> widths(table.header.size(), 0);
    auto measure = [&](const std::vector<std::string>& row) {
        if (row.size() > widths.size()) widths.resize(row.size(), 0);
        for (std::size_t c = 0; c < row.size(); ++c)
            widths[c] = std::max(widths[c], displayWidth(row[c]));
    };
    measure(table.header);
    for (const auto& row : table.rows)
        measure(row);
    auto line = [&](const std::vector<std::string>& row) {
        std::string text = "  ";
        for (std::size_t c = 0; c < row.size(); ++c) {
            text += row[c];
            if (c + 1 < row.size()) text += std::string(widths[c] - displayWidth(row[c]) + 2, ' ');
        }
        while (!text.empty() && text.back() == ' ')
            text.pop_back();
        lines.push_back(text);
    };
    if (!table.header.empty()) line(table.header);
    for (const auto& row : table.rows)
        line(row);
}

// Numbers in exponent form as a textbook writes them: "2.45437e-5" becomes "2.45437×10⁻⁵".
std::string powersOfTen(const std::string& text) {
    static const std::regex number(R"((^|[^A-Za-z0-9_.])(\d+(?:\.\d+)?)e([+-]?)0*(\d+)(?![A-Za-z0-9]))");
    static const char* const digits[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    std::string out;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), number), end; it != end; ++it) {
        const std::smatch& m = *it;
        out.append(from, m[0].first);
        out += m[1].str() + m[2].str() + "×10" + (m[3].str() == "-" ? "⁻" : "");
        for (char c : m[4].str())
            out += digits[c - '0'];
        from = m[0].second;
    }
    out.append(from, text.cend());
    return out;
}

// Markup-escaped text with its powers of ten written out and its units bound.
std::string rich(const std::string& text) {
    return unitsBound(powersOfTen(markupEscaped(text)));
}

// The variables of a formula's symbols in italic, as a textbook sets them: every Latin letter
// outside markup, but not the words that stay upright (max in τmax, sin, sqrt).
std::string variablesItalic(const std::string& html) {
    static const char* const upright[] = {"arctan", "sqrt", "max", "min", "sin", "cos",
                                          "tan", "exp", "log", "ln", "lg", "cr"};
    const auto letter = [](char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    std::string out;
    bool open = false;
    const auto close = [&] {
        if (open) out += "</i>";
        open = false;
    };
    for (std::size_t i = 0; i < html.size();) {
        const char c = html[i];
        if (c == '<' || c == '&') { // a tag or an entity passes whole
            const std::size_t end = html.find(c == '<' ? '>' : ';', i);
            const std::size_t next = end == std::string::npos ? html.size() : end + 1;
            close();
            out.append(html, i, next - i);
            i = next;
            continue;
        }
        if (!letter(c)) {
            close();
            out += c;
            ++i;
            continue;
        }
        // An upright word ends the letters (Tmax: T, then max).
        std::string_view word;
        for (std::string_view w : upright)
            if (std::string_view(html).substr(i, w.size()) == w &&
                (i + w.size() >= html.size() || !letter(html[i + w.size()]))) {
                word = w;
                break;
            }
        if (!word.empty()) {
            close();
            out += word;
            i += word.size();
            continue;
        }
        if (!open) out += "<i>";
        open = true;
        out += c;
        ++i;
    }
    close();
    return out;
}

} // namespace

std::string unitsBound(const std::string& text) {
    // A unit is one or more atoms joined by "·" or "/", each with a prefix and a power.
    static const std::string atom =
        "(?:(?:[kMGcm]?(?:Nm|N|Pa|m|W)|rad|r/min|hp|°)(?:⁻?(?:¹|²|³|⁴))?)";
    static const std::regex unit("(^|[ (0-9])(" + atom + "(?:(?:·|/)" + atom +
                                 ")*)(?![A-Za-z0-9_])");
    std::string out;
    auto from = text.cbegin();
    for (std::sregex_iterator it(text.begin(), text.end(), unit), end; it != end; ++it) {
        const std::smatch& m = *it;
        out.append(from, m[0].first);
        out += m[1].str() == " " ? "&nbsp;" : m[1].str();
        for (char c : m[2].str())
            out += c == '/' ? std::string("/&#8288;") : std::string(1, c); // a word joiner
        from = m[0].second;
    }
    out.append(from, text.cend());
    return out;
}

std::vector<std::string> plainLines(const Document& document) {
    std::vector<std::string> lines;
    for (const Block& block : document.blocks) {
        if (const auto* h = std::get_if<Heading>(&block)) {
            if (!lines.empty()) lines.emplace_back();
            lines.push_back(h->text);
        } else if (const auto* p = std::get_if<Paragraph>(&block)) {
            lines.push_back(p->text);
        } else if (const auto* f = std::get_if<Formula>(&block)) {
            lines.push_back("  " + formulaText(*f));
        } else {
            tableLines(std::get<Table>(block), lines);
        }
    }
    return lines;
}

std::string richText(const Document& document) {
    std::string html = "<html><body>";
    for (const Block& block : document.blocks) {
        if (const auto* h = std::get_if<Heading>(&block)) {
            const std::string level = std::to_string(std::clamp(h->level, 1, 3) + 1);
            html += "<h";
            html += level;
            html += '>';
            html += rich(h->text);
            html += "</h";
            html += level;
            html += '>';
        } else if (const auto* p = std::get_if<Paragraph>(&block)) {
            html += "<p>" + rich(p->text) + "</p>";
        } else if (const auto* f = std::get_if<Formula>(&block)) {
            html += "<p style=\"margin-left:24px\">" + variablesItalic(rich(f->symbols));
            if (!f->numbers.empty()) html += " = " + rich(f->numbers);
            if (!f->result.empty()) html += " = <b>" + rich(f->result) + "</b>";
            html += "</p>";
        } else {
            const Table& t = std::get<Table>(block);
            html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" "
                    "style=\"margin-left:24px\">";
            if (!t.header.empty()) { // repeated on each page the table runs onto
                html += "<thead><tr>";
                for (const auto& cell : t.header)
                    html += "<th>" + rich(cell) + "</th>";
                html += "</tr></thead>";
            }
            for (const auto& row : t.rows) {
                html += "<tr>";
                for (const auto& cell : row)
                    html += "<td align=\"right\">" + rich(cell) + "</td>";
                html += "</tr>";
            }
            html += "</table>";
        }
    }
    return html + "</body></html>";
}

} // namespace dremlo
