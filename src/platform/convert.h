#pragma once
// Every conversion between the texts a student types or reads and the numbers the forms
// compute with. Nothing else in the program turns text into numbers or back.

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace dremlo {

// Both readings are the same in every locale: the point is the decimal mark. A number too
// large for 64 bits ("1e400", "&H100000000") reads as the largest 64-bit number of its sign,
// which no 32-bit cell holds either: never inf, never wrapped.

// A number written with a decimal comma ("3,5", as a comma-decimal locale writes it, or
// "1,000"): it is refused in every locale rather than read as another number (3 or 1).
class DecimalComma : public std::runtime_error {
  public:
    DecimalComma();
};

// The value of the longest leading number in the text, blanks, tabs and line feeds ignored
// anywhere; "3.5m" reads 3.5, "abc" and "" read 0. Also "&H1F" (hex) and "&O17" (octal).
// Throws DecimalComma when the number's digits run on into a comma and a digit ("3,5").
double leadingValue(std::string_view text);

// The whole text taken as one number, blanks, tabs and line feeds around it ignored; nullopt
// when it is not a number.
std::optional<double> strictNumber(std::string_view text);

// Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4).
double roundHalfEven(double value);

// Largest integer not greater than the value (-0.5 -> -1).
double integerPart(double value);

// A value rounded to 32-bit storage.
inline float single(double value) {
    return static_cast<float>(value);
}

// Whether a 32-bit cell can hold the value: what every table and record checks before storing.
inline bool fitsSingle(double value) {
    return std::isfinite(single(value));
}

// Result texts: a blank before a value that is not negative, no zero before the point,
// 7 significant digits for 32-bit values and 15 for 64-bit ones (" .25", "-300", " 1.5E+08").
std::string signedText(float value);
std::string signedText(double value);

// As signedText, without the leading blank and with a zero before the point ("0.25").
std::string plainText(float value);
std::string plainText(double value);

// The shortest text that reads back to the same value ("0.1", "1e-07").
std::string shortestText(float value);
std::string shortestText(double value);

// A table of 64-bit values as scripts print it: "empty", or "R x C" and a line per row,
// cells the shortest texts separated by one blank.
std::string exactTableText(const std::vector<std::vector<double>>& rows, std::size_t columns);

// "True" / "False", and back (any case; numbers read as nonzero = True).
std::string truthText(bool value);
std::optional<bool> truthValue(std::string_view text);

// Characters from 1-based position p, n of them, or to the end; counts UTF-8 characters.
std::string mid(std::string_view text, std::size_t p, std::optional<std::size_t> n = {});

} // namespace dremlo
