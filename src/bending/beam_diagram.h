#pragma once
// The shear-force and bending-moment diagrams of a beam, drawn onto any picture boxes: the
// beam calculator's own two, and the combined form's moment picture in the linked case, all
// through the same code.

#include "mechanics/beam_kernel.h"
#include "platform/picture_box.h"
#include "state/links.h"

#include <vector>

namespace dremlo {

// The most points a drawing pass puts into one picture: the sections 0.01 % of the drawn
// length apart, from just off the end, and the last one.
inline constexpr std::size_t kDiagramPoints = 10002;

// One all-sections draw, with everything read from the form once.
struct BeamDrawing {
    Support support;
    double length;   // drawn length D, m; the beam occupies abscissas 5 to 105
    BeamLoads loads; // the loads, and the reaction rows of the beam with overhangs
    double refLoad;  // N
    const BeamAnalysis* analysis = nullptr; // the exact Q and M the diagrams show
};

struct DiagramRecords {
    Extremes shear, moment;
    double shearPlotMax = 0, momentPlotMax = 0; // largest |value·50/refLoad| along the beam
};

struct DiagramPictures {
    PictureBox* shear;               // none when only moments are drawn again
    std::vector<PictureBox*> moment; // the calculator's own first
};

// Clears a picture and draws its frame: the scale, the axes, the unit texts, the ticks.
void drawShearFrame(PictureBox& picture);
void drawMomentFrame(PictureBox& picture);

// The exact extremes and the plot maxima of the beam's analysis.
DiagramRecords recordsOf(const BeamDrawing& beam);

// A copy of what the diagrams are drawn from, for a form that evaluates them later.
DrawnBending drawnFrom(const BeamDrawing& beam);

// The drawing pass (about 10,000 points of the exact curves on every picture), the extreme
// labels, the line at the end section and the jumps at the loads, couples and supports.
void drawDiagrams(const BeamDrawing& beam, const DiagramRecords& records,
                  DiagramPictures& pictures);

// Draws one plane's bending-moment diagram again into `picture` from the copy of what a
// linked draw drew it from, as that draw drew it into the combined form's picture: the frame,
// then the curve and its labels when the beam makes one.
void drawMomentDiagram(PictureBox& picture, const DrawnBending& drawn);

} // namespace dremlo
