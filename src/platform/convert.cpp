#include "platform/convert.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace dremlo {
namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The leading-number value skips blanks, tabs and line feeds, but not carriage returns:
// "1\r2" reads 1.
std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t' && c != '\n') out += c;
    return out;
}

// Reads "&H.." or "&O.." at the start of s; 4 digits or fewer are a 16-bit integer,
// more a 32-bit one, both with their sign bit (so "&HFFFF" is -1).
std::optional<double> radixPrefix(const std::string& s, std::size_t& used) {
    if (s.size() < 2 || s[0] != '&') return std::nullopt;
    const char kind = static_cast<char>(std::toupper(static_cast<unsigned char>(s[1])));
    const int base = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
    if (base == 0) return std::nullopt;
    std::uint64_t v = 0;
    std::size_t i = 2;
    for (; i < s.size(); ++i) {
        const int c = std::toupper(static_cast<unsigned char>(s[i]));
        int d = -1;
        if (c >= '0' && c <= '9')
            d = c - '0';
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0 || d >= base) break;
        v = (v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d)) & 0xFFFFFFFFu;
    }
    used = i;
    if (v <= 0xFFFF && (base == 16 ? i - 2 <= 4 : v <= 0xFFFF))
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
}

// Length of the longest decimal number at the start of s (sign, digits, one point,
// exponent by E or D); 0 when there is none. The number is copied into `number`
// with D replaced by E so that strtod can read it.
std::size_t decimalPrefix(const std::string& s, std::string& number) {
    std::size_t i = 0;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    std::size_t digits = 0;
    while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])))
            ++i, ++digits;
    }
    if (digits == 0) return 0;
    std::size_t end = i;
    if (i < s.size() && (s[i] == 'E' || s[i] == 'e' || s[i] == 'D' || s[i] == 'd')) {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && std::isdigit(static_cast<unsigned char>(s[j])))
            ++j, ++expDigits;
        if (expDigits > 0) end = j;
    }
    number = s.substr(0, end);
    for (char& c : number)
        if (c == 'D' || c == 'd') c = 'E';
    return end;
}

double finiteOrZero(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// Mantissa and exponent text with `digits` significant digits, trailing zeros dropped.
std::string formatNumber(double value, int digits, bool leadingZero) {
    if (value == 0.0) return "0";
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", digits - 1, std::fabs(value));
    std::string s(buf);
    const auto e = s.find('e');
    std::string mantissa = s.substr(0, e);
    const int exponent = std::atoi(s.c_str() + e + 1);
    std::string allDigits;
    for (char c : mantissa)
        if (c != '.') allDigits += c;
    while (allDigits.size() > 1 && allDigits.back() == '0')
        allDigits.pop_back();

    // Built by appending: g++ 12 warns falsely (-Wrestrict) on "." + string in release builds.
    std::string out;
    if (exponent >= digits || exponent < -digits) {
        out.append(allDigits, 0, 1);
        if (allDigits.size() > 1) out.append(".").append(allDigits, 1);
        char ebuf[16];
        std::snprintf(ebuf, sizeof ebuf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
        out.append(ebuf);
    } else if (exponent < 0) {
        out.append(leadingZero ? "0." : ".")
            .append(static_cast<std::size_t>(-exponent - 1), '0')
            .append(allDigits);
    } else {
        const auto intDigits = static_cast<std::size_t>(exponent + 1);
        out.append(allDigits, 0, intDigits);
        if (allDigits.size() <= intDigits)
            out.append(intDigits - allDigits.size(), '0');
        else
            out.append(".").append(allDigits, intDigits);
    }
    return out;
}

std::string signedTextOf(double value, int digits) {
    if (!std::isfinite(value)) value = 0.0; // never shown: callers guard their divisions
    return std::string(value < 0 ? "-" : " ").append(formatNumber(value, digits, false));
}

std::string plainTextOf(double value, int digits) {
    if (!std::isfinite(value)) value = 0.0;
    return std::string(value < 0 ? "-" : "").append(formatNumber(value, digits, true));
}

} // namespace

double leadingValue(std::string_view text) {
    const std::string s = withoutBlanks(text);
    std::size_t used = 0;
    if (auto v = radixPrefix(s, used)) return *v;
    std::string number;
    if (decimalPrefix(s, number) == 0) return 0.0;
    return finiteOrZero(std::strtod(number.c_str(), nullptr));
}

std::optional<double> strictNumber(std::string_view text) {
    std::size_t b = 0, e = text.size();
    while (b < e && isBlank(text[b]))
        ++b;
    while (e > b && isBlank(text[e - 1]))
        --e;
    const std::string s(text.substr(b, e - b));
    if (s.empty()) return std::nullopt;
    std::size_t used = 0;
    if (auto v = radixPrefix(s, used)) {
        if (used == s.size() && used > 2) return v;
        return std::nullopt;
    }
    std::string number;
    if (decimalPrefix(s, number) != s.size()) return std::nullopt;
    const double v = std::strtod(number.c_str(), nullptr);
    if (!std::isfinite(v)) return std::nullopt;
    return v;
}

// The default floating-point rounding mode is to nearest, ties to even.
double roundHalfEven(double value) {
    return std::nearbyint(value);
}

double integerPart(double value) {
    return std::floor(value);
}

std::string signedText(float value) {
    return signedTextOf(value, 7);
}
std::string signedText(double value) {
    return signedTextOf(value, 15);
}
std::string plainText(float value) {
    return plainTextOf(value, 7);
}
std::string plainText(double value) {
    return plainTextOf(value, 15);
}

std::string truthText(bool value) {
    return value ? "True" : "False";
}

std::optional<bool> truthValue(std::string_view text) {
    std::string lower;
    for (char c : text)
        if (!isBlank(c)) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (lower == "true") return true;
    if (lower == "false") return false;
    if (auto v = strictNumber(text)) return *v != 0.0;
    return std::nullopt;
}

std::string mid(std::string_view text, std::size_t p, std::optional<std::size_t> n) {
    // Walk UTF-8 characters: a lead byte is any byte that is not 10xxxxxx.
    auto isLead = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; };
    std::size_t ch = 0, i = 0, start = text.size();
    for (; i < text.size(); ++i) {
        if (!isLead(text[i])) continue;
        if (++ch == p) {
            start = i;
            break;
        }
    }
    if (start >= text.size() || p == 0) return {};
    if (!n) return std::string(text.substr(start));
    std::size_t count = 0, end = start;
    for (; end < text.size(); ++end) {
        if (isLead(text[end]) && count++ == *n) break;
    }
    return std::string(text.substr(start, end - start));
}

namespace {
template <class T> std::string shortest(T value) {
    char text[32];
    return {text, std::to_chars(text, text + sizeof text, value).ptr};
}
} // namespace

std::string shortestText(float value) {
    return shortest(value);
}
std::string shortestText(double value) {
    return shortest(value);
}

std::string exactTableText(const std::vector<std::vector<double>>& rows, std::size_t columns) {
    if (rows.empty()) return "empty";
    std::string text = std::to_string(rows.size()) + " x " + std::to_string(columns);
    for (const auto& row : rows) {
        text += '\n';
        for (std::size_t c = 0; c < row.size(); ++c)
            text += (c > 0 ? " " : "") + shortestText(row[c]);
    }
    return text;
}

} // namespace dremlo
