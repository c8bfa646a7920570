#include "report/document.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace dremlo {

Document& Document::heading(std::string text, int level) {
    blocks.emplace_back(Heading{std::move(text), level});
    return *this;
}

Document& Document::paragraph(std::string text) {
    blocks.emplace_back(Paragraph{std::move(text)});
    return *this;
}

Document& Document::formula(std::string symbols, std::string numbers, std::string result) {
    // Numbers that only repeat the result ("= 1000 = 1000 N") say nothing.
    if (numbers == result || numbers == result.substr(0, result.find(' '))) numbers.clear();
    blocks.emplace_back(Formula{std::move(symbols), std::move(numbers), std::move(result)});
    return *this;
}

Document& Document::table(Table table) {
    blocks.emplace_back(std::move(table));
    return *this;
}

Document notice(const std::string& title, const std::string& sentence) {
    Document d;
    d.heading(title, 1).paragraph(sentence);
    return d;
}

std::string solutionNumber(double value, double scale) {
    if (!std::isfinite(value)) return "—";
    if (std::fabs(value) <= 1e-9 * std::fabs(scale) || value == 0) return "0";
    const double magnitude = std::fabs(value);
    char text[48];
    std::string s;
    if (magnitude >= 1e7 || magnitude < 1e-4) {
        s.assign(text, std::to_chars(text, text + sizeof text, value,
                                     std::chars_format::scientific, 5)
                           .ptr);
        const auto e = s.find('e');
        std::string mantissa = s.substr(0, e);
        while (mantissa.back() == '0')
            mantissa.pop_back();
        if (mantissa.back() == '.') mantissa.pop_back();
        return mantissa + "e" + std::to_string(std::atoi(s.c_str() + e + 1));
    }
    // Six significant digits in fixed notation.
    const int decimals = std::max(0, 5 - static_cast<int>(std::floor(std::log10(magnitude))));
    s.assign(text,
             std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
    if (s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s == "-0" ? "0" : s;
}

} // namespace dremlo
