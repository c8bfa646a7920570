#pragma once
// The shear-force and bending-moment diagrams of a beam, drawn onto any picture boxes: the
// beam calculator's own two, and the combined form's moment picture in the linked case, all
// through the same code.

#include "bending/beam_kernel.h"
#include "platform/picture_box.h"
#include "state/links.h"

#include <vector>

namespace dremlo {

// The routine that evaluates a section: a cantilever is evaluated from its free end, the
// overhanging beam from the left with its reactions among the loads.
SectionSums sectionSums(Support support);

// One all-sections draw, with everything read from the form once.
struct BeamDrawing {
    Support support;
    double length;   // drawn length D, m; the beam occupies abscissas 5 to 105
    BeamLoads loads; // as the evaluating routine reads them
    float refLoad;   // N
};

struct DiagramRecords {
    Extremes shear, moment;
    float shearPlotMax = 0, momentPlotMax = 0; // largest |value·50/refLoad| of the scan
};

struct DiagramPictures {
    PictureBox& shear;
    std::vector<PictureBox*> moment; // the calculator's own first
};

// Clears a picture and draws its frame: the scale, the axes, the unit texts, the ticks.
void drawShearFrame(PictureBox& picture);
void drawMomentFrame(PictureBox& picture);

// The scan pass: 200 sections that find the extremes and the plot maxima.
DiagramRecords scanBeam(const BeamDrawing& beam);

// A copy of what the diagrams are drawn from, for a form that evaluates them later.
DrawnBending drawnFrom(const BeamDrawing& beam);

// The drawing pass (about 10,000 points on every picture), the extreme labels, the line at
// the end section and the jumps at the loads and couples; the extremes of `records` are
// updated by every section drawn.
void drawDiagrams(const BeamDrawing& beam, DiagramRecords& records, DiagramPictures& pictures);

} // namespace dremlo
