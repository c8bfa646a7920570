#include "practice/variant.h"

#include <cmath>

namespace dremlo::practice {

std::uint64_t fnv1a(std::string_view text, std::uint64_t hash) {
    for (unsigned char byte : text) {
        hash ^= byte;
        hash *= 0x100000001b3ULL;
    }
    return hash;
}

std::uint64_t variantSeed(std::string_view templateKey, std::string_view student) {
    return fnv1a(student, fnv1a("\x1f", fnv1a(templateKey)));
}

std::uint64_t VariantRng::next() {
    std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

int VariantRng::between(int low, int high) {
    if (high <= low) return low;
    const std::uint64_t span = static_cast<std::uint64_t>(high - low) + 1;
    // The largest multiple of span that 2^64 holds: draws at or above it are drawn again.
    const std::uint64_t limit = (0 - span) % span; // 2^64 mod span
    std::uint64_t draw = next();
    while (draw < limit)
        draw = next();
    return low + static_cast<int>(draw % span);
}

double VariantRng::stepped(double low, double step, int steps) {
    // Whole steps, rounded to 1e-9, so that 0.1 steps give 1.3 and not 1.3000000000000003.
    const double value = low + step * between(0, steps);
    return std::round(value * 1e9) / 1e9;
}

} // namespace dremlo::practice
