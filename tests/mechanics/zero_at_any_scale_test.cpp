// Values that are 0 in exact arithmetic are exactly 0 (never residue, never -0) in every
// calculator's kernel, measured against what the student typed: the labels, tables,
// solutions and the report all show what these give.

#include "axial/joint_kernel.h"
#include "mechanics/built_section.h"
#include "stress/stress_state.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>

namespace dremlo {
namespace {

// A 10 × 10 part whose height is z; with equal areas zc is the mean of the heights, and (-1.1 -
// 2.2 + 3.3) / 3 is 0 exactly, even though the binary sum can leave residue.
SectionPart square(double z) {
    SectionPart p;
    p.b = p.h = 10;
    p.z = z;
    return p;
}

TEST(ZeroAtAnyScale, EveryCalculatorShowsAnExactZero) {
    struct Case {
        const char* what;
        std::function<std::optional<double>()> value;
    };
    // A case that gives no value returns nullopt, so the ASSERT fails it instead of letting it
    // pass as a zero.
    const Case cases[] = {
        {"σα of σx = 10, σy = -30 at α = 30° (cos 60° is not ½ in binary)",
         [] {
             return stress::inclined({10, -30, 0}, 30).sigma;
         }},
        {"the smaller principal stress where σx·σy = τx² (4.9 × 0.1 = 0.7²)",
         [] {
             return stress::principal({4.9, 0.1, 0.7}).inPlaneMin;
         }},
        {"the same in the other order (0.3 × 2.7 = 0.9²)",
         [] {
             return stress::principal({0.3, 2.7, 0.9}).inPlaneMin;
         }},
        {"zc of equal squares at z = -1.1, -2.2 and 3.3 mm",
         []() -> std::optional<double> {
             const auto s = sectionProperties({square(-1.1), square(-2.2), square(3.3)});
             if (!s.properties) return std::nullopt;
             return s.properties->zc;
         }},
        {"the net width of a plate 0.9 wide with three holes of 0.3: refused, not a huge σ",
         []() -> std::optional<double> {
             const Joint j{1000, 3, 1, 0.3, 1, 0.9, 3, 1};
             // 0.9 - 3 × 0.3 is 0 in exact arithmetic; a refusal maps to 0.0 and passes, while any
             // stresses map to 1 and fail.
             return jointStresses(j) ? std::optional<double>(1) : std::optional<double>(0.0);
         }},
    };
    for (const Case& c : cases) {
        const std::optional<double> v = c.value();
        ASSERT_TRUE(v) << c.what;
        // == 0 alone would also accept -0; signbit rejects it, so only +0 passes.
        EXPECT_TRUE(*v == 0 && !std::signbit(*v)) << c.what << ": " << *v;
    }
}

} // namespace
} // namespace dremlo
