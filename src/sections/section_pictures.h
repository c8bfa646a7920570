#pragma once
// The section-properties calculator's pictures: the section to scale with its centroid, its
// centroidal axes and principal axes; Mohr's circle of inertia.

#include "mechanics/built_section.h"
#include "platform/picture_box.h"

#include <string>
#include <vector>

namespace dremlo {

void drawSection(PictureBox& picture, const std::vector<SectionPart>& parts,
                 const SectionProperties& section);
void drawInertiaCircle(PictureBox& picture, const SectionProperties& section);

// An exercise's figure of a section: its parts' outlines to scale with the axes z and y
// through `origin`, and each label at its place in the section (mm).
struct SectionLabel {
    double z, y;
    std::string text;
};
void drawSectionFigure(PictureBox& picture, const std::vector<SectionPart>& parts,
                       OutlinePoint origin, const std::vector<SectionLabel>& labels);

} // namespace dremlo
