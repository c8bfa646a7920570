// The number conversions on any text and any value: a reading is finite or refused, the two
// readings agree wherever the strict one reads, and a number's text has its digits, reads back
// within half a unit of its last digit and never shows inf or nan.

#include "platform/convert.h"

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

using namespace dremlo;

namespace {

void require(bool ok, const char* what, std::string_view text) {
    if (ok) return;
    std::fprintf(stderr, "%s: \"%.*s\"\n", what, static_cast<int>(text.size()), text.data());
    std::abort();
}

// Significant digits of a number's text ("1.234568E+07" has 7, "0.0025" 2).
int significantDigits(std::string_view text) {
    int digits = 0, zeros = 0;
    bool started = false;
    for (char c : text.substr(0, text.find('E'))) {
        if (c < '0' || c > '9') continue;
        if (c == '0') {
            if (started) ++zeros;
            continue;
        }
        started = true;
        digits += zeros + 1;
        zeros = 0;
    }
    return digits;
}

template <class T> void checkTexts(T value, int digits) {
    const std::string plain = plainText(value), withSign = signedText(value);
    for (const std::string& text : {plain, withSign})
        require(text.find_first_of("ainfAINF") == std::string::npos, "not a number shown", text);
    if (!std::isfinite(value)) return;
    require(significantDigits(plain) <= digits, "too many digits", plain);
    require(withSign[0] == (value < 0 ? '-' : ' '), "sign", withSign);
    const auto back = strictNumber(plain), signedBack = strictNumber(withSign);
    require(back && signedBack && *back == *signedBack, "text does not read back", plain);
    if (value == 0) {
        require(*back == 0, "zero", plain);
        return;
    }
    // Half a unit of the last digit shown, with the exponent of the value's first digit.
    const double v = value;
    const double unit = std::pow(10.0, std::floor(std::log10(std::fabs(v))) - (digits - 1));
    // The text read back is itself rounded to 64 bits: up to another half unit in the last place.
    const double readBack = 0.5 * std::fabs(v) * std::numeric_limits<double>::epsilon();
    require(std::fabs(*back - v) <= 0.5 * unit * (1 + 1e-9) + 2 * readBack,
            "text not correctly rounded", plain);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // A comma between digits is refused by the leading reading and is no number to the
    // strict one.
    std::optional<double> leading;
    try {
        leading = leadingValue(text);
    } catch (const DecimalComma&) {
        require(!strictNumber(text), "a refused text read as a number", text);
    }
    if (leading) {
        require(std::isfinite(*leading), "leading value not finite", text);
        if (const auto strict = strictNumber(text)) {
            require(std::isfinite(*strict), "strict number not finite", text);
            require(*strict == *leading, "the two readings differ", text);
        }
    }
    if (size >= sizeof(double)) {
        double d;
        std::memcpy(&d, data, sizeof d);
        checkTexts(d, 15);
        float f;
        std::memcpy(&f, data, sizeof f);
        checkTexts(f, 7);
    }
    return 0;
}
