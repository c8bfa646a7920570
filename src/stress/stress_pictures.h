#pragma once
// The two pictures of the stress-state form: Mohr's circle with its labelled points, and the
// element turned to its principal directions.

#include "platform/picture_box.h"
#include "stress/stress_state.h"

#include <string>

namespace dremlo {

// "σ1", "σ2" or "σ3".
std::string principalName(int rank);

// Clears the picture and draws Mohr's circle of the state: the σ and τ axes with ticks and
// units, the points of the x face (σx, τx) and the y face (σy, −τx) joined through the centre,
// the centre and the radius, the principal points, τmax on the greatest of the three circles,
// and the point of the section at α, reached from the x face by turning 2α, with the angle
// marked. Every point carries its values; no two texts overlap. The state's results must be
// finite.
void drawMohrCircle(PictureBox& picture, const stress::PlaneStress& state, double alpha);

// Clears the picture and draws the element turned by α0 from the x axis, with the two in-plane
// principal stresses on its faces: arrows outward for tension, inward for compression, none
// for 0.
void drawPrincipalElement(PictureBox& picture, const stress::Principal& principal);

} // namespace dremlo
