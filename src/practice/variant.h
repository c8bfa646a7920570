#pragma once
// Variants: every student's own data for a template, a pure function of the template's key and
// the student number. The hash and the generator are written out here, not taken from the
// standard library, whose distributions differ between versions: the same pair must give the
// same numbers on every machine and in every later version (docs/practice.md).

#include <cstdint>
#include <string_view>

namespace dremlo::practice {

// 64-bit FNV-1a of the bytes of `text` (UTF-8), continuing from `hash`.
std::uint64_t fnv1a(std::string_view text, std::uint64_t hash = 0xcbf29ce484222325ULL);

// The seed of a template's variant for a student: FNV-1a of the template's key, a 0x1F byte,
// then the student number as typed.
std::uint64_t variantSeed(std::string_view templateKey, std::string_view student);

// SplitMix64: a small generator whose every output is fixed by its seed.
class VariantRng {
  public:
    explicit VariantRng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next();
    // A whole number from `low` to `high`, both included, each equally likely (draws that would
    // favour some are drawn again).
    int between(int low, int high);
    // `low` + k·`step` for a k from 0 to `steps`: 2 + k·0.5 gives textbook-looking values.
    double stepped(double low, double step, int steps);
    // One of the `count` choices, 0 to count − 1.
    int pick(int count) { return between(0, count - 1); }

  private:
    std::uint64_t state_;
};

} // namespace dremlo::practice
