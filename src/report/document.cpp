/*
 * Builds a Document by appending blocks in call order. Each builder returns the document, so calls
 * chain, as notice does. formula drops a numbers part that only repeats its result. The file also
 * turns doubles into the texts a solution shows: solutionNumber writes negligible values as "0"
 * and passes the rest to numberText, which picks a fixed or exponent form. contrastedNumbers adds
 * digits to two equal-looking texts until they differ.
 */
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

namespace {

// `value` with `digits` significant digits, in exponent form beyond 1e7 or below 1e-4; trailing
// zeros dropped unless `keepZeros`.
std::string numberText(double value, int digits, bool keepZeros) {
    const double magnitude = std::fabs(value);
    char text[64];
    std::string s;
    // Magnitude zero also takes this branch. Precision digits - 1 after the point gives `digits`
    // significant digits in the mantissa.
    if (magnitude >= 1e7 || magnitude < 1e-4) {
        s.assign(text, std::to_chars(text, text + sizeof text, value,
                                     std::chars_format::scientific, digits - 1)
                           .ptr);
        const auto e = s.find('e');
        std::string mantissa = s.substr(0, e);
        if (!keepZeros) {
            while (mantissa.back() == '0')
                mantissa.pop_back();
            if (mantissa.back() == '.') mantissa.pop_back();
        }
        // atoi drops the exponent's sign padding and leading zeros. For example, 1.9635e-5 with 6
        // digits prints "1.96350e-05", and this returns "1.9635e-5".
        return mantissa + "e" + std::to_string(std::atoi(s.c_str() + e + 1));
    }
    // The decimals keep `digits` significant digits. For 50.9296…, log10 floors to 1, so 6 - 1 - 1
    // = 4 decimals give "50.9296". For 123456.7, floor is 5, so 0 decimals give "123457".
    const int decimals =
        std::max(0, digits - 1 - static_cast<int>(std::floor(std::log10(magnitude))));
    s.assign(text,
             std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals).ptr);
    // Without a point there is nothing to strip, so a fixed text such as "1000" keeps its integer
    // zeros.
    if (!keepZeros && s.find('.') != std::string::npos) {
        while (s.back() == '0')
            s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    // A negative value whose printed digits are all zero would read "-0"; it is written as "0"
    // instead.
    return s == "-0" ? "0" : s;
}

} // namespace

std::string solutionNumber(double value, double scale, int digits) {
    if (!std::isfinite(value)) return "—";
    // With the default scale 0, only an exact zero passes the first test. With scale 1000, any
    // |value| ≤ 1e-6 shows as "0".
    if (std::fabs(value) <= 1e-9 * std::fabs(scale) || value == 0) return "0";
    return numberText(value, digits, false);
}

std::pair<std::string, std::string> contrastedNumbers(double a, double b) {
    std::pair<std::string, std::string> texts{solutionNumber(a), solutionNumber(b)};
    // The loop uses keepZeros so that both texts carry the same digit count. For 11.30654 and
    // 11.30650, 6 digits give "11.3065" twice, and 7 digits give "11.30654" and "11.30650". The
    // loop gives up after 17 digits.
    if (a == b || !std::isfinite(a) || !std::isfinite(b) || a == 0 || b == 0) return texts;
    for (int digits = 7; texts.first == texts.second && digits <= 17; ++digits)
        texts = {numberText(a, digits, true), numberText(b, digits, true)};
    return texts;
}

} // namespace dremlo
