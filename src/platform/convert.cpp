#include "platform/convert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

namespace dremlo {
namespace {

// Characters are told apart by their codes, never by the C library's locale.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
char upper(char c) {
    return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// What both readings pass over: blanks, tabs and line feeds. A carriage return is not one of
// them: "1\r2" reads 1, and "\r1" holds no number for either reading.
bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

std::string withoutBlanks(std::string_view text) {
    std::string out;
    for (char c : text)
        if (!isBlank(c)) out += c;
    return out;
}

// A number beyond the 64-bit range stands as the largest 64-bit number of its sign: like
// "1e39" it fits no 32-bit cell, so every store refuses it alike, however it was written.
constexpr double kOutOfRange = std::numeric_limits<double>::max();

// Reads "&H.." or "&O.." at the start of s; 4 digits or fewer are a 16-bit integer,
// more a 32-bit one, both with their sign bit (so "&HFFFF" is -1). A value beyond 32 bits is
// out of range.
std::optional<double> radixPrefix(const std::string& s, std::size_t& used) {
    if (s.size() < 2 || s[0] != '&') return std::nullopt;
    const char kind = upper(s[1]);
    const int base = kind == 'H' ? 16 : kind == 'O' ? 8 : 0;
    if (base == 0) return std::nullopt;
    std::uint64_t v = 0;
    bool beyond32Bits = false;
    std::size_t i = 2;
    for (; i < s.size(); ++i) {
        const char c = upper(s[i]);
        int d = -1;
        if (isDigit(c))
            d = c - '0';
        else if (base == 16 && c >= 'A' && c <= 'F')
            d = c - 'A' + 10;
        if (d < 0 || d >= base) break;
        v = v * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(d);
        if (v > 0xFFFFFFFFu) {
            beyond32Bits = true;
            v = 0;
        }
    }
    used = i;
    if (beyond32Bits) return kOutOfRange;
    if (v <= 0xFFFF && (base == 16 ? i - 2 <= 4 : v <= 0xFFFF))
        return static_cast<double>(static_cast<std::int16_t>(static_cast<std::uint16_t>(v)));
    return static_cast<double>(static_cast<std::int32_t>(static_cast<std::uint32_t>(v)));
}

// Whether a decimal number (digits, one point, an exponent by E) that the 64-bit range cannot
// hold is too large for it rather than too small: the sign of its decimal exponent.
bool beyondTop(std::string_view number) {
    const std::string_view mantissa = number.substr(0, number.find('E'));
    const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
    const std::size_t first = mantissa.find_first_not_of("0.");
    if (first == std::string_view::npos) return false; // zero
    // Decimal exponent of the first nonzero digit: "12.5" 1, "0.001" -3.
    long exponent = first < point ? static_cast<long>(point - first - 1)
                                  : static_cast<long>(point) - static_cast<long>(first);
    if (mantissa.size() < number.size()) {
        std::size_t i = mantissa.size() + 1;
        const bool negative = i < number.size() && number[i] == '-';
        if (i < number.size() && (number[i] == '+' || number[i] == '-')) ++i;
        long written = 0;
        for (; i < number.size(); ++i)
            written = std::min(written * 10 + (number[i] - '0'), 1000000L);
        exponent += negative ? -written : written;
    }
    return exponent > 0;
}

// Length of the longest decimal number at the start of s (sign, digits, one point,
// exponent by E or D); 0 when there is none. Its value goes into `value`.
std::size_t decimalPrefix(const std::string& s, double& value) {
    std::size_t i = 0;
    const bool negative = i < s.size() && s[i] == '-';
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) ++i;
    const std::size_t start = i;
    std::size_t digits = 0;
    while (i < s.size() && isDigit(s[i]))
        ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && isDigit(s[i]))
            ++i, ++digits;
    }
    if (digits == 0) return 0;
    std::size_t end = i;
    const char e = upper(i < s.size() ? s[i] : ' ');
    if (e == 'E' || e == 'D') {
        std::size_t j = i + 1;
        if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
        std::size_t expDigits = 0;
        while (j < s.size() && isDigit(s[j]))
            ++j, ++expDigits;
        if (expDigits > 0) end = j;
    }
    std::string number = s.substr(start, end - start);
    if (end > i) number[i - start] = 'E';
    double magnitude = 0;
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), magnitude);
    if (ec == std::errc::result_out_of_range) magnitude = beyondTop(number) ? kOutOfRange : 0.0;
    value = negative ? -magnitude : magnitude;
    return end;
}

// Mantissa and exponent text with `digits` significant digits, trailing zeros dropped.
std::string formatNumber(double value, int digits, bool leadingZero) {
    if (value == 0.0) return "0";
    char buf[64];
    const auto written = std::to_chars(buf, buf + sizeof buf, std::fabs(value),
                                       std::chars_format::scientific, digits - 1)
                             .ptr;
    const std::string_view s(buf, static_cast<std::size_t>(written - buf));
    const auto e = s.find('e');
    const std::string_view mantissa = s.substr(0, e);
    const std::string_view exponentText = s.substr(e + (s[e + 1] == '+' ? 2 : 1));
    int exponent = 0;
    std::from_chars(exponentText.data(), exponentText.data() + exponentText.size(), exponent);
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
        const int magnitude = std::abs(exponent);
        out.append(exponent < 0 ? "E-" : "E+");
        if (magnitude < 10) out.append("0");
        out.append(std::to_string(magnitude));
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

DecimalComma::DecimalComma()
    : std::runtime_error("数字中的逗号不能作小数点，请用小数点输入小数（例如3.5，不是3,5）。") {}

double leadingValue(std::string_view text) {
    const std::string s = withoutBlanks(text);
    std::size_t used = 0;
    if (auto v = radixPrefix(s, used)) return *v;
    double value = 0;
    const std::size_t end = decimalPrefix(s, value);
    if (end == 0) return 0.0;
    if (end + 1 < s.size() && s[end] == ',' && isDigit(s[end - 1]) && isDigit(s[end + 1]))
        throw DecimalComma();
    return value;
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
    double value = 0;
    if (decimalPrefix(s, value) != s.size()) return std::nullopt;
    return value;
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
        if (!isBlank(c)) lower += static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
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
        for (std::size_t c = 0; c < row.size(); ++c) {
            if (c > 0) text += ' ';
            text += shortestText(row[c]);
        }
    }
    return text;
}

} // namespace dremlo
