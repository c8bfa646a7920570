/*
 * Converts between a parts-table row of kPartColumns doubles and a SectionPart. The profile
 * travels as its place from 1 in profiles(), found again by pointer difference on the way back.
 */
#include "problem/section_parts.h"

namespace dremlo {

SectionPart partOfRow(std::span<const double> row) {
    const auto& all = profiles();
    SectionPart p;
    // Any shape code other than 2 or 3 reads as a rectangle.
    p.shape = row[0] == 2 ? PartShape::Circle : row[0] == 3 ? PartShape::Profile : PartShape::Rectangle;
    p.b = row[1], p.h = row[2], p.D = row[3];
    // Values outside 1..size leave no profile. A fraction is cut off: 2.5 selects all[1].
    if (row[4] >= 1 && row[4] <= static_cast<double>(all.size()))
        p.profile = &all[static_cast<std::size_t>(row[4]) - 1];
    p.y = row[5], p.z = row[6], p.rotation = row[7];
    p.mirror = row[8] != 0, p.hole = row[9] != 0;
    return p;
}

std::array<double, kPartColumns> rowOfPart(const SectionPart& part) {
    const double shape = part.shape == PartShape::Circle ? 2 : part.shape == PartShape::Profile ? 3 : 1;
    // Requires `part.profile` to point into profiles().
    const double profile =
        part.profile ? static_cast<double>(part.profile - profiles().data()) + 1 : 0;
    return {shape,  part.b, part.h, part.D, profile, part.y, part.z, part.rotation,
            part.mirror ? 1.0 : 0.0, part.hole ? 1.0 : 0.0};
}

} // namespace dremlo
