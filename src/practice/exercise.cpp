#include "practice/exercise.h"

#include "practice/variant.h"

#include <charconv>
#include <cmath>

namespace dremlo::practice {

std::string templateCaption(const Template& t) {
    // A middle dot between them, so that each is its own phrase to the English catalogue.
    return std::string(t.chapter) + " · " + t.title;
}

namespace {

// Whether a textbook would print the draw: no stress beyond 300 MPa, no rate of twist beyond
// 10 °/m. The material's limits are not the point of the exercise; absurd sizes distract.
bool textbookSized(const Exercise& exercise) {
    for (const Asked& a : exercise.asked)
        if ((a.unit == "MPa" && std::fabs(a.value) > 300) ||
            (a.unit == "°/m" && std::fabs(a.value) > 10))
            return false;
    return true;
}

} // namespace

Exercise exerciseFor(const Template& t, std::string_view student) {
    VariantRng rng(variantSeed(t.key, student));
    // Every template accepts most of its draws; the bound only keeps a run from going on for
    // ever, and the last draw stands if it were ever reached.
    Exercise exercise;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        exercise = {};
        if (t.draw(rng, exercise) && textbookSized(exercise)) break;
    }
    return exercise;
}

std::string keyNumber(double value) {
    if (!std::isfinite(value)) return "0";
    if (value == 0) return "0";
    // Six significant digits, as fixed decimals: as many after the point as the magnitude
    // leaves of the six.
    const int magnitude = static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::max(0, 5 - magnitude);
    const double scale = std::pow(10.0, 5 - magnitude);
    const double rounded = std::round(value * scale) / scale;
    char buffer[400];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded,
                                      std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string keyLine(const Asked& asked) {
    return asked.symbol + " = " + keyNumber(asked.value) + (asked.unit.empty() ? "" : " ") +
           asked.unit;
}

std::string answerLabel(const Asked& asked) {
    return asked.symbol + (asked.unit.empty() ? "" : " (" + asked.unit + ")") + " =";
}

} // namespace dremlo::practice
