// The beam calculator's all-sections press, one per support type with 10 and 100 loads of
// each kind (forces, distributed loads, couples), beside its floor: the same sums over the
// same sections in a bare loop.

#include "bending/ndfrm.h"
#include "floors.h"
#include "sessions.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <vector>

namespace dremlo::bench {
namespace {

// Sections one press evaluates: the scan, the drawing pass, the end section, one per jump.
double sectionsPerPress(std::size_t drawn, const BeamLoads& loads) {
    return 200.0 + static_cast<double>(drawn) + 1 + static_cast<double>(loads.points.size() / 2) +
           static_cast<double>(loads.couples.size() / 2);
}

// Drawing passes start just left or right of the end, as the press's do.
double firstSection(int support) {
    return support == 0 ? -1e-8 : support == 1 ? -1e-7 : 1e-8;
}

float sum(float s, double term) {
    return static_cast<float>(s + term);
}

struct Section {
    float q = 0, m = 0;
};

// Q and M from the loads right of x (a cantilever fixed at the left) or left of x.
Section rightOf(const BeamLoads& b, float x) {
    Section s;
    for (std::size_t i = 0; i + 1 < b.points.size(); i += 2) {
        const float p = b.points[i], at = b.points[i + 1];
        if (x < at) {
            s.q = sum(s.q, p);
            s.m = sum(s.m, -(static_cast<double>(at) - x) * p);
        }
    }
    for (std::size_t i = 0; i + 2 < b.dists.size(); i += 3) {
        const double w = b.dists[i], c = b.dists[i + 1], len = b.dists[i + 2];
        const auto end = static_cast<float>(c + len);
        if (x > c && x <= end) {
            const double rest = c + len - x;
            s.q = sum(s.q, rest * w);
            s.m = sum(s.m, -rest * rest * w / 2);
        } else if (x <= end) {
            s.q = sum(s.q, len * w);
            s.m = sum(s.m, -(len / 2 + c - x) * len * w);
        }
    }
    for (std::size_t i = 0; i + 1 < b.couples.size(); i += 2)
        if (x < b.couples[i + 1]) s.m = sum(s.m, b.couples[i]);
    return s;
}

Section leftOf(const BeamLoads& b, float x) {
    Section s;
    for (std::size_t i = 0; i + 1 < b.points.size(); i += 2) {
        const float p = b.points[i], at = b.points[i + 1];
        if (x > at) {
            s.q = sum(s.q, -static_cast<double>(p));
            s.m = sum(s.m, (static_cast<double>(at) - x) * p);
        }
    }
    for (std::size_t i = 0; i + 2 < b.dists.size(); i += 3) {
        const double w = b.dists[i], c = b.dists[i + 1], len = b.dists[i + 2];
        const auto end = static_cast<float>(c + len);
        if (end > x) {
            if (x >= c) {
                const double done = x - c;
                s.q = sum(s.q, -done * w);
                s.m = sum(s.m, -done * done * w / 2);
            }
        } else {
            s.q = sum(s.q, -len * w);
            s.m = sum(s.m, (len / 2 + c - x) * len * w);
        }
    }
    for (std::size_t i = 0; i + 1 < b.couples.size(); i += 2)
        if (x > b.couples[i + 1]) s.m = sum(s.m, -static_cast<double>(b.couples[i]));
    return s;
}

// The loads one press sums, `pointRows` rows of forces: for the overhanging beam the two
// reaction rows after the loads, which a first press stores.
BeamLoads tableLoads(const BeamSession& session, int loads, int pointRows) {
    const xblModule& x = session.state.xbl;
    return {x.xblLoadTab.firstRows(pointRows), x.xblDistTab.firstRows(loads),
            x.xblCoupleTab.firstRows(loads)};
}

BeamLoads pressLoads(BeamSession& session, int support, int loads) {
    session.calc->jsCom_Click();
    return tableLoads(session, loads, support == 2 ? loads + 2 : loads);
}

double beamLength(int support) {
    return support == 2 ? 6 : 5;
}

std::size_t drawnSections(int support) {
    std::size_t n = 0;
    for (double p = firstSection(support); p <= 100; p += 0.01)
        ++n;
    return n;
}

void BM_BeamDiagramPress(benchmark::State& st) {
    const int support = static_cast<int>(st.range(0)), loads = static_cast<int>(st.range(1));
    BeamSession session(support, loads);
    const BeamLoads summed = pressLoads(session, support, loads);
    for (auto _ : st) {
        session.calc->jsCom_Click();
        benchmark::DoNotOptimize(session.state.xbl.xblAbsMax);
    }
    if (!session.services.log.empty()) st.SkipWithError(session.services.log.back().c_str());
    perItem(st, "per_section", sectionsPerPress(drawnSections(support), summed));
}

// The same: the reference load, the 200 sections of the scan with their extremes and plot
// maxima, every section of the drawing pass with its extremes and its two points written, the
// end section, and the section of every force and couple for its jump line.
void BM_BeamDiagramPressFloor(benchmark::State& st) {
    const int support = static_cast<int>(st.range(0)), loads = static_cast<int>(st.range(1));
    BeamSession session(support, loads);
    const BeamLoads b = pressLoads(session, support, loads);
    const auto at = support == 0 ? rightOf : leftOf;
    const double length = beamLength(support);
    const BeamLoads given = tableLoads(session, loads, loads);
    struct Point {
        float x, y;
    };
    std::vector<Point> shear, moment;
    std::vector<float> jumps;
    for (auto _ : st) {
        float ref = 1e-7f, upward = 0;
        for (std::size_t i = 0; i + 1 < given.points.size(); i += 2)
            (given.points[i] >= 0 ? ref : upward) += given.points[i];
        for (std::size_t i = 0; i + 2 < given.dists.size(); i += 3)
            (given.dists[i] >= 0 ? ref : upward) += given.dists[i] * given.dists[i + 2];
        ref = static_cast<float>(std::max(ref, std::fabs(upward)) * 1.4);

        float qMax = 0, mMax = 0, qHigh = 0, qLow = 0, mHigh = 0, mLow = 0;
        for (double p = 0.1; p <= 100; p += 0.5) {
            const Section s = at(b, static_cast<float>(length * p / 100));
            qMax = std::max(qMax, static_cast<float>(std::fabs(s.q * 50.0 / ref)));
            mMax = std::max(mMax, static_cast<float>(std::fabs(s.m * 50.0 / ref)));
            qHigh = std::max(qHigh, s.q), qLow = std::min(qLow, s.q);
            mHigh = std::max(mHigh, s.m), mLow = std::min(mLow, s.m);
        }
        const auto y = [ref](float v, float plotMax) {
            return static_cast<float>(v * 50.0 / ref * 48 / (plotMax + 0.01));
        };
        shear.clear();
        moment.clear();
        for (double p = firstSection(support); p <= 100; p += 0.01) {
            const Section s = at(b, static_cast<float>(length * p / 100));
            qHigh = std::max(qHigh, s.q), qLow = std::min(qLow, s.q);
            mHigh = std::max(mHigh, s.m), mLow = std::min(mLow, s.m);
            const auto a = static_cast<float>(5 + p);
            shear.push_back({a, y(s.q, qMax)});
            moment.push_back({a, y(s.m, mMax)});
        }
        jumps.clear();
        jumps.push_back(at(b, support == 0 ? 0.0f : static_cast<float>(length)).q);
        for (std::size_t i = 0; i + 1 < b.points.size(); i += 2)
            jumps.push_back(at(b, b.points[i + 1]).q);
        for (std::size_t i = 0; i + 1 < b.couples.size(); i += 2)
            jumps.push_back(at(b, b.couples[i + 1]).m);
        benchmark::DoNotOptimize(shear.data());
        benchmark::DoNotOptimize(moment.data());
        benchmark::DoNotOptimize(jumps.data());
        for (float v : {qHigh, qLow, mHigh, mLow})
            benchmark::DoNotOptimize(v);
        benchmark::ClobberMemory();
    }
    perItem(st, "per_section", sectionsPerPress(drawnSections(support), b));
}

// Each support type with 10 and 100 loads of each kind.
const std::vector<std::vector<std::int64_t>> kBeamCases{{0, 10},  {1, 10},  {2, 10},
                                                        {0, 100}, {1, 100}, {2, 100}};
const bool beamCases =
    registerWithFloor("BM_BeamDiagramPress", BM_BeamDiagramPress, BM_BeamDiagramPressFloor,
                      {"support", "loads"}, kBeamCases);

// Slope and deflection of the same beams: the exact analysis, both integrations and the
// 10,000 sections of each picture, per press of "计算".
void BM_DeflectionPress(benchmark::State& st) {
    const int support = static_cast<int>(st.range(0)), loads = static_cast<int>(st.range(1));
    BeamSession session(support, loads);
    ndfrm& form = session.app.form<ndfrm>();
    form.EText.setText("200");
    form.IText.setText("1000");
    form.ydText.setText("10");
    for (auto _ : st) {
        form.jsCom_Click();
        benchmark::DoNotOptimize(form.ndPicture.displayList().size());
    }
    if (!session.services.log.empty()) st.SkipWithError(session.services.log.back().c_str());
}

// The floor: the same arithmetic in a bare loop: the analysis and both integrations, the
// control sections' table, and for each picture its 10,000 sections evaluated, scaled and
// written as points, with no form read and no text made.
void BM_DeflectionPressFloor(benchmark::State& st) {
    const int support = static_cast<int>(st.range(0)), loads = static_cast<int>(st.range(1));
    BeamSession session(support, loads);
    const auto beam = session.calc->currentBeam().model;
    if (!beam) return st.SkipWithError("no beam");
    struct Point {
        float x, y;
    };
    std::vector<Point> slopes, deflections;
    std::vector<std::array<double, 3>> sections;
    const auto curve = [&](std::vector<Point>& points, const PiecewisePolynomial& f,
                           const Range& range, double factor) {
        const double top = std::fabs(largerMagnitude(range).value) * factor;
        const double scale = top > 0 ? 48 / top : 0;
        points.clear();
        for (int i = 0; i < 10000; ++i) {
            const double x = beam->length * i / 9999;
            points.push_back({static_cast<float>(5 + 100 * x / beam->length),
                              static_cast<float>(f(x) * factor * scale)});
        }
    };
    for (auto _ : st) {
        const auto r = beamDeflection(*beam, 2e6);
        sections.clear();
        for (double x : r->sections)
            sections.push_back({x, r->slope(x), r->deflection(x)});
        curve(slopes, r->slope, r->slopeRange, 1);
        curve(deflections, r->deflection, r->deflectionRange, 1000);
        benchmark::DoNotOptimize(sections.data());
        benchmark::DoNotOptimize(slopes.data());
        benchmark::DoNotOptimize(deflections.data());
        benchmark::ClobberMemory();
    }
}
const bool deflectionCases =
    registerWithFloor("BM_DeflectionPress", BM_DeflectionPress, BM_DeflectionPressFloor,
                      {"support", "loads"}, kBeamCases);

} // namespace
} // namespace dremlo::bench
