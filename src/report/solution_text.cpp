#include "report/solution_text.h"

#include "report/document.h"

#include <cmath>

namespace dremlo {

std::string quantity(double value, const std::string& unit, double scale) {
    return solutionNumber(value, scale) + (unit.empty() ? "" : " " + unit);
}

std::string shiftedX(double at, double scale) {
    const std::string text = solutionNumber(std::fabs(at), scale);
    if (text == "0") return "x";
    return "(x " + std::string(at > 0 ? "-" : "+") + " " + text + ")";
}

SumText& SumText::add(double coefficient, const std::string& factor) {
    const std::string magnitude = solutionNumber(std::fabs(coefficient), scale_);
    if (magnitude == "0") return *this;
    const bool negative = coefficient < 0;
    if (text_.empty())
        text_ = negative ? "-" : "";
    else
        text_ += negative ? " - " : " + ";
    text_ += factor.empty() ? magnitude : magnitude + " × " + factor;
    return *this;
}

std::string polynomialText(const Polynomial& p, double scale) {
    static const char* const powers[] = {"", "x", "x²", "x³", "x⁴", "x⁵"};
    std::string text;
    for (std::size_t k = 0; k < p.coefficients().size(); ++k) {
        const double c = p.coefficient(k);
        std::string magnitude = solutionNumber(std::fabs(c), scale);
        if (magnitude == "0") continue;
        const std::string power = k < std::size(powers) ? powers[k] : "x^" + std::to_string(k);
        if (k > 0 && magnitude == "1") magnitude.clear();
        if (text.empty())
            text = c < 0 ? "-" : "";
        else
            text += c < 0 ? " - " : " + ";
        text += magnitude + power;
    }
    return text.empty() ? "0" : text;
}

void addPiece(Document& d, const std::string& symbol, const std::string& terms,
              const Polynomial& piece, const std::string& unit, double from, double to,
              double scale) {
    const std::string polynomial = polynomialText(piece, scale);
    d.formula(symbol, terms == polynomial ? "" : terms,
              polynomial + " " + unit + " (" + solutionNumber(from, scale) + " < x < " +
                  solutionNumber(to, scale) + " m)");
}

} // namespace dremlo
