#pragma once
// The links through which the combined form lends its pictures to the calculators it opens
// linked: such a calculator draws its diagram into the lent picture as well and reports what
// the diagram was drawn from. The combined form installs them; no calculator knows which form
// lends the pictures.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace dremlo {

class Label;
class PictureBox;

// How a beam is supported, in the order of the beam calculator's support options.
enum class Support { LeftFixed, RightFixed, Overhanging };

// What a torque diagram was drawn from, copied: the calculator's tables change later.
struct DrawnTorsion {
    double length = 0;          // shaft length, m
    std::vector<double> couples; // rows (torque N·m, position m)
    std::vector<double> dists;   // rows (intensity N·m/m, start m, length m)
    bool operator==(const DrawnTorsion&) const = default;
};

// What one plane's bending-moment diagram was drawn from, reaction rows included.
struct DrawnBending {
    Support support = Support::LeftFixed;
    double length = 0;          // drawn length of the beam, m
    std::vector<double> points;  // rows (force N, position m)
    std::vector<double> dists;   // rows (intensity N/m, start m, length m)
    std::vector<double> couples; // rows (moment N·m, position m)
    bool operator==(const DrawnBending&) const = default;
};

// The stresses at a point of a shaft, MPa, as the stress-state form takes them.
struct PointStress {
    double sigmaX = 0, sigmaY = 0, tauX = 0;
    double allowed = 0; // [σ]
};

// A lent torque picture and its six labels, in the order of the calculator's own.
struct LentTorquePicture {
    PictureBox* picture = nullptr;
    std::array<Label*, 6> labels{};
};

struct CombinedLinks {
    // The lent pictures; asking loads the lending form if it is not loaded.
    std::function<LentTorquePicture()> torquePicture;
    std::function<PictureBox*(std::int16_t plane)> momentPicture;
    // A linked draw tells what its diagram was drawn from, or nothing when it drew no diagram.
    std::function<void(std::optional<DrawnTorsion>)> torsionDrawn;
    std::function<void(std::int16_t plane, std::optional<DrawnBending>)> bendingDrawn;
    // A linked calculator's exit brings the lending form back.
    std::function<void()> back;
    // Opens the stress-state form at a point and computes there; that form installs it.
    std::function<void(const PointStress&)> stressAt;
};

} // namespace dremlo
