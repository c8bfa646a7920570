#pragma once
// One diagram's internal force along ascending sections, from running sums: every load enters
// and leaves the sums once, so a sweep over S sections and L loads costs S + L log L. The
// estimate comes with a bound on how far the calculators' own 32-bit sums, added row by row in
// table order, can lie from it, so the check can tell which sections it must evaluate exactly.

#include "combined/strength_check.h"

#include <array>
#include <cstdint>
#include <vector>

namespace dremlo {

class ForceSweep {
  public:
    // The torque of addTorqueAt, or a plane's moment as its support's routine sums it.
    explicit ForceSweep(const DrawnTorsion& torsion);
    explicit ForceSweep(const DrawnBending& plane);

    // Whether every load is finite and small enough that no 32-bit sum can overflow.
    bool usable() const { return usable_; }

    struct Estimate {
        double value = 0, bound = 0; // the routine's result lies within bound of value
    };
    // The force at x; x never goes back. Off the member it is exactly 0.
    Estimate at(float x);

  private:
    // A load's term in one state: value c0 + c1 x + c2 x², its magnitude bounded by
    // a0 + a1 x + a2 x², and whether the routine adds it at all.
    struct Piece {
        std::array<double, 3> c{}, a{};
        int terms = 0;
    };
    // From `at` on (inclusive) or past it, a load takes `state` unless it is further on.
    struct Event {
        float at;
        bool inclusive;
        std::uint32_t load;
        std::uint8_t state;
    };
    using States = std::array<Piece, 3>;

    void addLoad(const States& states, std::initializer_list<Event> events);
    void finish(double length);
    void move(Piece& sum, const Piece& piece, double sign);

    std::vector<States> states_;
    std::vector<std::uint8_t> current_;
    std::vector<Event> events_;
    std::size_t next_ = 0;
    Piece sum_;
    std::array<double, 3> magnitude_{}; // sums of every coefficient's magnitude
    double operations_ = 0;
    float end_ = 0; // the member's last section
    bool usable_ = true;
};

} // namespace dremlo
