#include "mechanics/member_sections.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>

namespace dremlo {
namespace {

// The ascending, distinct sections of `points` that lie on [0, length], both ends included.
// Sections closer than kSameSection of the length are one: the first of them, or the end
// they stand beside, so that sums of typed positions (1.1 + 2.2) leave no stretch of zero
// length.
std::vector<double> sectionsOn(double length, std::vector<double> points) {
    const double near = kSameSection * length;
    std::vector<double> inside;
    for (double x : points)
        if (x > near && x < length - near) inside.push_back(x);
    std::sort(inside.begin(), inside.end());
    std::vector<double> breaks{0};
    for (double x : inside)
        if (x - breaks.back() > near) breaks.push_back(x);
    if (length - breaks.back() <= near) breaks.pop_back();
    breaks.push_back(length);
    return breaks;
}

// Values below kNegligible of the largest magnitude along the member are rounding left over
// from sums that cancel: they are 0.
void snapRange(Range& r, double scale) {
    r.largest.value = negligibleAsZero(r.largest.value, scale);
    r.smallest.value = negligibleAsZero(r.smallest.value, scale);
}

double largestMagnitude(const Range& r) {
    return std::max(std::fabs(r.largest.value), std::fabs(r.smallest.value));
}

std::vector<double> loadPoints(const MemberLoads& loads) {
    std::vector<double> points;
    for (const Force& f : loads.forces)
        points.push_back(f.x);
    for (const Couple& c : loads.couples)
        points.push_back(c.x);
    for (const Stretch& s : loads.stretches) {
        points.push_back(s.start);
        points.push_back(s.start + s.length);
    }
    return points;
}

// A polynomial of degree 2 at most, summed in place with the very arithmetic of Polynomial's
// += and -= (a term's trailing zeros dropped, a subtracted term negated, coefficients added
// from x^0 up, trailing zeros dropped after each step), so that every bit of the result, the
// sign of a zero included, is the same without a heap allocation per load.
class PieceSum {
  public:
    PieceSum& operator+=(std::initializer_list<double> term) { return add(term, false); }
    PieceSum& operator-=(std::initializer_list<double> term) { return add(term, true); }
    Polynomial polynomial() const {
        return Polynomial(std::vector<double>(c_.begin(), c_.begin() + n_));
    }

  private:
    PieceSum& add(std::initializer_list<double> term, bool negate) {
        const double* t = term.begin();
        std::size_t m = std::min(term.size(), c_.size());
        while (m > 0 && t[m - 1] == 0)
            --m;
        for (; n_ < m; ++n_)
            c_[n_] = 0.0;
        for (std::size_t k = 0; k < m; ++k)
            c_[k] += negate ? t[k] * -1.0 : t[k];
        while (n_ > 0 && c_[n_ - 1] == 0)
            --n_;
        return *this;
    }

    std::array<double, 3> c_{};
    std::size_t n_ = 0;
};

// Q and M on a stretch of the beam containing x, from the loads left of it.
struct Sums {
    PieceSum q, m;
};

Sums leftSums(const MemberLoads& loads, double x) {
    Sums s;
    for (const Force& f : loads.forces)
        if (x > f.x) {
            s.q -= {f.p};
            s.m += {f.p * f.x, -f.p}; // P (xi - x)
        }
    for (const Stretch& d : loads.stretches) {
        const double w = d.w, c = d.start, end = d.start + d.length;
        if (end > x) {
            if (x >= c) {                              // the section cuts the load
                s.q -= {-w * c, w};                    // w (x - c)
                s.m -= {w * c * c / 2, -w * c, w / 2}; // w (x - c)^2 / 2
            }
        } else {
            const double resultant = d.length * w;
            s.q -= {resultant};
            s.m += {(d.length / 2 + c) * resultant, -resultant};
        }
    }
    for (const Couple& c : loads.couples)
        if (x > c.x) s.m -= {c.c};
    return s;
}

Sums rightSums(const MemberLoads& loads, double x) {
    Sums s;
    for (const Force& f : loads.forces)
        if (x < f.x) {
            s.q += {f.p};
            s.m -= {f.p * f.x, -f.p}; // P (xi - x)
        }
    for (const Stretch& d : loads.stretches) {
        const double w = d.w, c = d.start, end = d.start + d.length;
        if (x > c && x <= end) {                         // the section cuts the load
            s.q += {w * end, -w};                        // w (end - x)
            s.m -= {w * end * end / 2, -w * end, w / 2}; // w (end - x)^2 / 2
        } else if (x <= end) {
            const double resultant = d.length * w;
            s.q += {resultant};
            s.m -= {(d.length / 2 + c) * resultant, -resultant};
        }
    }
    for (const Couple& c : loads.couples)
        if (x < c.x) s.m += {c.c};
    return s;
}

bool finite(const Range& r) {
    return std::isfinite(r.largest.value) && std::isfinite(r.smallest.value);
}

bool usableLength(double length) {
    return length > 0 && std::isfinite(length);
}

} // namespace

double negligibleAsZero(double value, double scale) {
    return std::fabs(value) < kNegligible * scale ? 0.0 : value;
}

std::optional<SupportReactions> exactReactions(const BeamModel& beam) {
    const MemberLoads& loads = beam.loads;
    const double a = beam.a, l = beam.l, b = a + l;
    const bool loaded = !loads.forces.empty() || !loads.stretches.empty() || !loads.couples.empty();
    if (l == 0) {
        if (loaded) return std::nullopt;
        return SupportReactions{};
    }
    // Moments about B give RA, moments about A give RB.
    double aboutB = 0, aboutA = 0;
    for (const Force& f : loads.forces) {
        aboutB += f.p * (b - f.x);
        aboutA += f.p * (f.x - a);
    }
    for (const Stretch& d : loads.stretches) {
        const double resultant = d.w * d.length, centre = d.start + d.length / 2;
        aboutB += resultant * (b - centre);
        aboutA += resultant * (centre - a);
    }
    for (const Couple& c : loads.couples) {
        aboutB += c.c;
        aboutA -= c.c;
    }
    const SupportReactions r{aboutB / l, aboutA / l};
    if (!std::isfinite(r.ra) || !std::isfinite(r.rb)) return std::nullopt;
    return r;
}

std::optional<BeamAnalysis> analyseBeam(const BeamModel& beam) {
    if (!usableLength(beam.length)) return std::nullopt;
    BeamAnalysis result;
    MemberLoads acting = beam.loads;
    std::vector<double> points = loadPoints(beam.loads);
    if (beam.kind == BeamKind::Overhanging) {
        result.reactions = exactReactions(beam);
        if (!result.reactions) return std::nullopt;
        // A reaction acts as an upward force.
        acting.forces.push_back({-result.reactions->ra, beam.a});
        acting.forces.push_back({-result.reactions->rb, beam.a + beam.l});
        points.push_back(beam.a);
        points.push_back(beam.a + beam.l);
    }
    const auto sums = [&](double x) {
        return beam.kind == BeamKind::LeftFixed ? rightSums(acting, x) : leftSums(acting, x);
    };
    const std::vector<double> breaks = sectionsOn(beam.length, points);
    // Both functions from one pass over the loads per stretch.
    std::vector<Polynomial> q, m;
    for (std::size_t i = 0; i + 1 < breaks.size(); ++i) {
        const Sums s = sums(breaks[i] + (breaks[i + 1] - breaks[i]) / 2);
        q.push_back(s.q.polynomial());
        m.push_back(s.m.polynomial());
    }
    const PiecewisePolynomial shear(breaks, std::move(q)), moment(breaks, std::move(m));
    // Where Q changes sign inside a distributed load, M has its extreme. A zero that only
    // rounding moved off a break (Q vanishing at the end of a load) is that break.
    std::vector<double> zeros;
    const double near = 1e-12 * beam.length;
    for (double z : interiorRoots(shear)) {
        const auto next = std::lower_bound(breaks.begin(), breaks.end(), z);
        if (z - *(next - 1) > near && *next - z > near) zeros.push_back(z);
    }
    result.shear = shear.refined(zeros);
    result.moment = moment.refined(zeros);
    result.shearRange = range(result.shear);
    result.momentRange = range(result.moment);
    if (!finite(result.shearRange) || !finite(result.momentRange)) return std::nullopt;
    const double qScale = largestMagnitude(result.shearRange);
    const double mScale = largestMagnitude(result.momentRange);
    for (std::size_t i = 0; i < result.shear.breaks().size(); ++i)
        result.sections.push_back({result.shear.breaks()[i],
                                   negligibleAsZero(result.shear.leftLimit(i), qScale),
                                   negligibleAsZero(result.shear.rightLimit(i), qScale),
                                   negligibleAsZero(result.moment.leftLimit(i), mScale),
                                   negligibleAsZero(result.moment.rightLimit(i), mScale)});
    snapRange(result.shearRange, qScale);
    snapRange(result.momentRange, mScale);
    return result;
}

BeamSection sectionAt(const BeamAnalysis& beam, double x) {
    const std::vector<double>& b = beam.shear.breaks();
    const double near = kSameSection * (b.back() - b.front());
    const auto at = std::lower_bound(b.begin(), b.end(), x - near);
    if (at != b.end() && *at - x <= near) {
        BeamSection s = beam.sections[static_cast<std::size_t>(at - b.begin())];
        s.x = x;
        return s;
    }
    const double scaleQ = largestMagnitude(beam.shearRange);
    const double scaleM = largestMagnitude(beam.momentRange);
    const double q = negligibleAsZero(beam.shear(x), scaleQ);
    const double m = negligibleAsZero(beam.moment(x), scaleM);
    return {x, q, q, m, m};
}

std::optional<ShaftAnalysis> analyseShaft(const ShaftModel& shaft) {
    if (!usableLength(shaft.length)) return std::nullopt;
    MemberLoads loads{{}, shaft.stretches, shaft.couples};
    const auto torqueAt = [&](double x) {
        PieceSum t;
        for (const Couple& c : shaft.couples)
            if (x > c.x) t += {c.c};
        for (const Stretch& d : shaft.stretches) {
            if (d.start + d.length > x) {
                if (x >= d.start) t += {-d.w * d.start, d.w}; // w (x - a)
            } else {
                t += {d.w * d.length};
            }
        }
        return t.polynomial();
    };
    ShaftAnalysis result;
    result.torque =
        PiecewisePolynomial::build(sectionsOn(shaft.length, loadPoints(loads)), torqueAt);
    result.torqueRange = range(result.torque);
    if (!finite(result.torqueRange)) return std::nullopt;
    const double scale = largestMagnitude(result.torqueRange);
    for (std::size_t i = 0; i < result.torque.breaks().size(); ++i)
        result.sections.push_back({result.torque.breaks()[i],
                                   negligibleAsZero(result.torque.leftLimit(i), scale),
                                   negligibleAsZero(result.torque.rightLimit(i), scale)});
    snapRange(result.torqueRange, scale);
    return result;
}

} // namespace dremlo
