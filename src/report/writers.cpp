/*
 * Renders a Document two ways. plainLines writes indented lines and pads table columns by
 * displayWidth, so double-width East Asian characters line up. richText escapes each text and then
 * rewrites it with formatted: exponent numbers become ×10 with superscript digits, and units are
 * held to their values with a no-break space and word joiners. Formula symbols then pass through
 * variablesItalic. UnitMatcher recognises units by trying atoms and joins in order of preference,
 * backtracking when a longer reading runs into a letter.
 */
#include "report/writers.h"
#include "platform/markup.h"

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <string_view>

namespace dremlo {
namespace {

// Columns a text takes in a fixed-width font: wide for East Asian characters.
std::size_t displayWidth(const std::string& text) {
    std::size_t width = 0;
    for (std::size_t i = 0; i < text.size();) {
        const auto c = static_cast<unsigned char>(text[i]);
        // The UTF-8 lead byte gives the sequence length. The mask keeps its payload bits; for a
        // 3-byte lead the mask is 0xFF >> 4. A sequence cut off by the end of the text stops
        // early.
        const std::size_t bytes = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
        char32_t code = bytes == 1 ? c : c & (0xFF >> (bytes + 1));
        for (std::size_t k = 1; k < bytes && i + k < text.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        // A code point in the listed East Asian ranges counts two columns; any other counts one.
        // For example, an ideograph at 0x4E00 falls within 0x2E80–0xA4CF.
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
        // A row longer than the header widens the column set, so every cell has a width.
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
            // The pad is the column width minus the cell's own width, plus a two-blank gap. The
            // last cell is not padded, and the loop below also trims blanks left by empty trailing
            // cells.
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

// A letter, digit, "_" or "." before a position means it lies inside a word or number. formatted
// then does not start an exponent number there, so "x2e5" stays as it is.
bool isWordOrDot(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '.';
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// The end of "2.45437e-5" at `at` when a number in exponent form stands there whole, else npos;
// `mantissa` and `exponent` receive its parts.
std::size_t exponentNumber(std::string_view text, std::size_t at, std::string_view& mantissa,
                           std::string_view& exponent, bool& negative) {
    std::size_t i = at;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == at) return std::string_view::npos;
    // A fraction is taken only when a digit follows the point, so "3." leaves its point in the
    // text.
    if (i + 1 < text.size() && text[i] == '.' && isDigit(text[i + 1])) {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i;
    }
    mantissa = text.substr(at, i - at);
    if (i >= text.size() || text[i] != 'e') return std::string_view::npos;
    ++i;
    // The sign is noted separately. Leading zeros of the exponent are dropped, but its last digit
    // is kept: "e-05" gives "5" and "e+00" gives "0".
    negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) ++i;
    const std::size_t digits = i;
    while (i < text.size() && isDigit(text[i]))
        ++i;
    if (i == digits) return std::string_view::npos;
    // A letter right after the exponent digits, as in "1e5x", means this is not a number standing
    // whole.
    if (i < text.size() && std::isalnum(static_cast<unsigned char>(text[i])))
        return std::string_view::npos;
    std::size_t first = digits;
    while (first + 1 < i && text[first] == '0')
        ++first;
    exponent = text.substr(first, i - first);
    return i;
}

// Units: atoms joined by "·" or "/", each a prefixed base, "rad", "r/min", "hp" or "°", with
// a power. Tried in a fixed order of preference, the longest join first, the way a
// backtracking matcher would, so that "N/mx" binds "N" alone.
class UnitMatcher {
  public:
    // Holds only a view, so the text must outlive the matcher.
    explicit UnitMatcher(std::string_view text) : text_(text) {}

    // The end of the unit that starts at `at` and ends before no letter, digit or "_".
    std::size_t unitFrom(std::size_t at) const {
        // Each possible atom end is tried in order of preference. The first one that joined can
        // finish at a proper boundary wins.
        std::size_t ends[kMaxAtomEnds];
        const std::size_t count = atomEnds(at, ends);
        for (std::size_t k = 0; k < count; ++k)
            if (const std::size_t end = joined(ends[k]); end != npos) return end;
        return npos;
    }

    static constexpr std::size_t npos = std::string_view::npos;

  private:
    static constexpr std::size_t kMaxAtomEnds = 32;

    bool startsWith(std::size_t at, std::string_view piece) const {
        // min keeps an offset past the end from making substr throw. Past the end, only an empty
        // piece matches.
        return text_.substr(std::min(at, text_.size())).starts_with(piece);
    }

    std::size_t joined(std::size_t end) const {
        // After an atom, the matcher tries to continue with "·" or "/" and a further atom,
        // recursing. If no continuation finishes, the unit ends at `end` itself. For "N/mx", "m"
        // runs into "x", so the match falls back to "N", which is followed by "/".
        for (std::string_view joint : {std::string_view("·"), std::string_view("/")})
            if (startsWith(end, joint)) {
                std::size_t ends[kMaxAtomEnds];
                const std::size_t count = atomEnds(end + joint.size(), ends);
                for (std::size_t k = 0; k < count; ++k)
                    if (const std::size_t more = joined(ends[k]); more != npos) return more;
            }
        if (end < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[end])) ||
                                   text_[end] == '_'))
            return npos;
        return end;
    }

    // Where a power after `end` may end, preferred first: with a power, then without.
    void powers(std::size_t end, std::size_t* ends, std::size_t& count) const {
        static constexpr std::string_view digits[] = {"¹", "²", "³", "⁴"};
        const auto digitAt = [&](std::size_t at) -> std::size_t {
            for (std::string_view d : digits)
                if (startsWith(at, d)) return d.size();
            return 0;
        };
        // "⁻" is three bytes in UTF-8, hence end + 3. The superscript digits differ in length, so
        // d.size() gives each one's width.
        if (startsWith(end, "⁻"))
            if (const std::size_t d = digitAt(end + 3)) ends[count++] = end + 3 + d;
        if (const std::size_t d = digitAt(end)) ends[count++] = end + d;
        ends[count++] = end;
    }

    std::size_t atomEnds(std::size_t at, std::size_t* ends) const {
        // "Nm" comes before "N", so "Nm" is preferred. A prefix letter is tried first and then
        // read as a plain base: "mm" is prefix m with base m, while a lone "m" fails as a prefix
        // and then matches base m.
        static constexpr std::string_view bases[] = {"Nm", "N", "Pa", "m", "W"};
        static constexpr std::string_view others[] = {"rad", "r/min", "hp", "°"};
        std::size_t count = 0;
        const bool prefixed = at < text_.size() && std::string_view("kMGcm").find(text_[at]) !=
                                                       std::string_view::npos;
        for (std::size_t from : {prefixed ? at + 1 : npos, at}) {
            if (from == npos) continue;
            for (std::string_view base : bases)
                if (startsWith(from, base)) powers(from + base.size(), ends, count);
        }
        for (std::string_view other : others)
            if (startsWith(at, other)) powers(at + other.size(), ends, count);
        return count;
    }

    std::string_view text_;
};

// Markup-escaped text in one pass: numbers in exponent form written as a textbook writes them
// ("2.45437e-5" becomes "2.45437×10⁻⁵") when `powers`, and each unit bound to its value.
std::string formatted(const std::string& text, bool powers) {
    static const char* const superscripts[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸", "⁹"};
    const std::string_view t = text;
    const UnitMatcher units(t);
    std::string out;
    out.reserve(t.size() + t.size() / 4);
    for (std::size_t i = 0; i < t.size();) {
        // Exponent numbers are rewritten only where a word starts, so digits inside a name are
        // left alone.
        if (powers && (i == 0 || !isWordOrDot(t[i - 1]))) {
            std::string_view mantissa, exponent;
            bool negative = false;
            if (const std::size_t end = exponentNumber(t, i, mantissa, exponent, negative);
                end != std::string_view::npos) {
                out += mantissa;
                out += "×10";
                if (negative) out += "⁻";
                for (char c : exponent)
                    out += superscripts[c - '0'];
                i = end;
                continue;
            }
        }
        // A unit at the text's start, or after the blank, "(" or digit it is held to.
        constexpr std::size_t none = UnitMatcher::npos;
        // At the text's start, a unit is tried right away. Elsewhere, a blank, "(" or digit at i
        // must come first, and the unit begins after it. For "43.5 MPa", the blank becomes
        // "&nbsp;", followed by "MPa".
        const bool prefix = t[i] == ' ' || t[i] == '(' || isDigit(t[i]);
        std::size_t start = i, end = i == 0 ? units.unitFrom(0) : none;
        if (end == none && prefix) {
            start = i + 1;
            end = units.unitFrom(start);
            if (end != none) out += t[i] == ' ' ? std::string_view("&nbsp;") : t.substr(i, 1);
        }
        if (end != none) {
            for (std::size_t k = start; k < end; ++k) // a word joiner after each "/"
                out += t[k] == '/' ? std::string_view("/&#8288;") : t.substr(k, 1);
            i = end;
            continue;
        }
        out += t[i];
        ++i;
    }
    return out;
}

// Markup-escaped text with its powers of ten written out and its units bound.
std::string rich(const std::string& text) {
    // Escaping comes first, so the entities that formatted inserts are not escaped again.
    return formatted(markupEscaped(text), true);
}

// The variables of a formula's symbols in italic, as a textbook sets them: every Latin letter
// outside markup, but not the words that stay upright (max in τmax, sin, sqrt).
std::string variablesItalic(const std::string& html) {
    // Each upright word needs no letter after it, but any before it, so "τmax" and "Fcr" split off
    // their words. "arctan" comes before "tan", so the longer word matches.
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
        // Tags and entities, including the "&nbsp;" and "&#8288;" that rich inserts, are copied
        // unchanged and end any italic run. A tag or entity without an end copies the rest of the
        // text.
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
    return formatted(text, false);
}

std::vector<std::string> plainLines(const Document& document) {
    std::vector<std::string> lines;
    for (const Block& block : document.blocks) {
        if (const auto* h = std::get_if<Heading>(&block)) {
            // A blank line comes before each heading except the first line.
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

std::string richText(const Document& document, int titleLevel) {
    std::string html = "<html><body>";
    for (const Block& block : document.blocks) {
        if (const auto* h = std::get_if<Heading>(&block)) {
            // The level is clamped to 1–3 and then shifted: with titleLevel 2, level 1 becomes
            // <h2> and level 3 becomes <h4>.
            const std::string level = std::to_string(std::clamp(h->level, 1, 3) + titleLevel - 1);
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
            // Only the symbols are italicised. The numbers stay upright, and the result is set in
            // bold.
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
