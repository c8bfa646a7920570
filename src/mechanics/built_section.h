#pragma once
// The geometric properties of a section built of parts: rectangles, circles and rolled
// profiles, each placed by its own centroid, any of them a hole. Section axes: y up, z to the
// right, in mm; Iz = ∫y²dA, Iy = ∫z²dA, Izy = ∫z·y dA about the centroid.

#include "mechanics/profiles.h"

#include <optional>
#include <vector>

namespace dremlo {

enum class PartShape { Rectangle, Circle, Profile };

struct SectionPart {
    PartShape shape = PartShape::Rectangle;
    double b = 0, h = 0;                // rectangle: width along z, height along y
    double D = 0;                       // circle
    const Profile* profile = nullptr;   // nullptr: a designation not in the tables
    double y = 0, z = 0;                // its centroid
    double rotation = 0;                // degrees counterclockwise: 0, 90, 180 or 270
    bool mirror = false;                // z -> -z, before the rotation
    bool hole = false;
};

// A part's own properties in the section's axes, about its own centroid; a hole's are
// negative.
struct PartProperties {
    double A, Iz, Iy, Izy;
    double top, bottom, left, right; // its extent in the section, mm
};

struct SectionProperties {
    double A, yc, zc;
    double Iz, Iy, Izy;
    double alpha0; // degrees from z to the axis of Imax, counterclockwise, in (-90, 90]
    double Imax, Imin;
    double ymax; // the farther fibre from the z axis
    double Wz, iz, iy;
    double Sz; // static moment of the area above the z axis about it
    std::vector<PartProperties> parts;
};

// Why a section cannot be computed, and the part (from 0) that is at fault.
struct SectionFault {
    enum Kind { UnknownProfile, ZeroSize, BadRotation, HoleTooLarge, NoArea, OutOfRange } kind;
    int part = -1;
};

struct SectionOutcome {
    std::optional<SectionProperties> properties;
    SectionFault fault{SectionFault::NoArea};
};

SectionOutcome sectionProperties(const std::vector<SectionPart>& parts);

// A part's outline in the section (mm, (z, y) points), for drawing; a circle as `steps` pieces.
std::vector<OutlinePoint> partOutline(const SectionPart& part, int steps = 72);

// Principal directions of a plane inertia: the angle in degrees from z to the axis of the
// greater moment, counterclockwise, in (-90, 90], and the two moments.
struct Principal {
    double alpha0, Imax, Imin;
};
Principal principalInertia(double Iz, double Iy, double Izy);

} // namespace dremlo
