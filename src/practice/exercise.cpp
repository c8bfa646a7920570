#include "practice/exercise.h"

#include "practice/variant.h"

#include <charconv>
#include <cmath>

namespace dremlo::practice {

std::string templateCaption(const Template& t) {
    // A middle dot between them, so that each is its own phrase to the English catalogue.
    return std::string(t.chapter) + " · " + t.title;
}

// The material's limits are not the point of the exercise; absurd sizes distract.
bool realistic(const Exercise& exercise) {
    using B = RealismBounds;
    const Demands& d = exercise.demands;
    if (d.stress > B::stress || d.twistRate > B::twistRate || d.slenderness > B::slenderness ||
        (!d.failingCheck && d.deflection > B::deflection))
        return false;
    for (const Asked& a : exercise.asked)
        if ((a.unit == "MPa" && std::fabs(a.value) > B::stress) ||
            (a.unit == "°/m" && std::fabs(a.value) > B::twistRate) ||
            (a.symbol == "λ" && std::fabs(a.value) > B::slenderness))
            return false;
    return true;
}

namespace {

void scaleAnswers(std::vector<Asked>& asked) {
    for (Asked& a : asked)
        for (const Asked& other : asked)
            if (other.unit == a.unit) a.scale = std::max(a.scale, std::fabs(other.value));
}

} // namespace

Exercise exerciseFor(const Template& t, std::string_view student) {
    VariantRng rng(variantSeed(t.key, student));
    // Every template accepts most of its draws; the bound only keeps a run from going on for
    // ever, and the last draw stands if it were ever reached.
    Exercise exercise;
    for (int attempt = 0; attempt < 1000; ++attempt) {
        exercise = {};
        if (t.draw(rng, exercise) && realistic(exercise)) break;
    }
    scaleAnswers(exercise.asked);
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
