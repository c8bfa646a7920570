#pragma once
// The section-properties calculator's pictures: the section to scale with its centroid, its
// centroidal axes and principal axes; Mohr's circle of inertia.

#include "mechanics/built_section.h"
#include "platform/picture_box.h"

#include <vector>

namespace dremlo {

void drawSection(PictureBox& picture, const std::vector<SectionPart>& parts,
                 const SectionProperties& section);
void drawInertiaCircle(PictureBox& picture, const SectionProperties& section);

} // namespace dremlo
