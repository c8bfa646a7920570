#include "report/document.h"

#include <cmath>
#include <cstdio>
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
    char text[32];
    const double magnitude = std::fabs(value);
    const bool exponent = magnitude >= 1e7 || magnitude < 1e-4;
    std::snprintf(text, sizeof text, exponent ? "%.5e" : "%.6g", value);
    std::string s = text;
    if (!exponent) {
        // %.6g may still choose an exponent near the bounds; it never adds trailing zeros.
        if (s.find('e') == std::string::npos && s.find('.') != std::string::npos) {
            while (s.back() == '0')
                s.pop_back();
            if (s.back() == '.') s.pop_back();
        }
        return s;
    }
    const auto e = s.find('e');
    std::string mantissa = s.substr(0, e);
    while (mantissa.back() == '0')
        mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
    return mantissa + "e" + std::to_string(std::atoi(s.c_str() + e + 1));
}

} // namespace dremlo
