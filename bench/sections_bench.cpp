// The section-properties calculator's press with a section of 1, 10, 100 and 1,000 parts
// (rectangles, circles and rolled profiles in turn), beside its floor: the parts read from the
// table, the same exact properties, their values written and every part's outline written as
// the lines of the picture.

#include "floors.h"
#include "mechanics/built_section.h"
#include "sections/jmfrm.h"
#include "sessions.h"

#include <string>
#include <vector>

namespace dremlo::bench {
namespace {

// The i-th part: a 100 × 20 mm plate, a 40 mm bar or the table's first profile, stacked upward.
struct SectionSession : FormSession<jmfrm> {
    explicit SectionSession(int parts) {
        form->bjText.setText(std::to_string(parts));
        LoadTable& table = state.jm.jmPartTab;
        table.size(parts);
        for (int i = 1; i <= parts; ++i) {
            const int shape = 1 + i % 3;
            table(i, 1) = shape;
            table(i, 2) = 100;
            table(i, 3) = 20;
            table(i, 4) = 40;
            table(i, 5) = shape == 3 ? 1 : 0;
            table(i, 6) = 30.0 * i;
            table(i, 7) = shape == 2 ? 50 : shape == 3 ? -80 : 0;
        }
        state.jm.jmPartSet = true;
    }
};

void BM_SectionPropertiesPress(benchmark::State& st) {
    SectionSession session(static_cast<int>(st.range(0)));
    timePresses(st, session, [&] {
        session.form->jsCom_Click();
        benchmark::DoNotOptimize(session.form->jmPicture.displayList().size());
    });
}

void BM_SectionPropertiesPressFloor(benchmark::State& st) {
    const int count = static_cast<int>(st.range(0));
    const SectionSession session(count);
    const auto& all = profiles();
    struct Segment {
        float z1, y1, z2, y2;
    };
    std::vector<SectionPart> parts;
    std::vector<Segment> lines;
    for (auto _ : st) {
        const auto cells = session.state.jm.jmPartTab.firstRows(count);
        parts.clear();
        for (std::size_t row = 0; row + 10 <= cells.size(); row += 10) {
            const double* c = cells.data() + row;
            SectionPart p;
            p.shape = c[0] == 2   ? PartShape::Circle
                      : c[0] == 3 ? PartShape::Profile
                                  : PartShape::Rectangle;
            p.b = c[1], p.h = c[2], p.D = c[3];
            if (c[4] >= 1) p.profile = &all[static_cast<std::size_t>(c[4]) - 1];
            p.y = c[5], p.z = c[6], p.rotation = c[7];
            p.mirror = c[8] != 0, p.hole = c[9] != 0;
            parts.push_back(p);
        }
        const SectionOutcome outcome = sectionProperties(parts);
        const SectionProperties& s = *outcome.properties;
        writeNumbers(
            {s.A, s.yc, s.zc, s.Iz, s.Iy, s.Izy, s.alpha0, s.Imax, s.Imin, s.Wz, s.iz, s.iy, s.Sz});
        lines.clear();
        for (const SectionPart& part : parts) {
            const auto outline = partOutline(part);
            for (std::size_t i = 0; i < outline.size(); ++i) {
                const OutlinePoint a = outline[i], b = outline[(i + 1) % outline.size()];
                lines.push_back({static_cast<float>(a.z), static_cast<float>(a.y),
                                 static_cast<float>(b.z), static_cast<float>(b.y)});
            }
        }
        benchmark::DoNotOptimize(lines.data());
        benchmark::ClobberMemory();
    }
}

const bool sectionCases =
    registerWithFloor("BM_SectionPropertiesPress", BM_SectionPropertiesPress,
                      BM_SectionPropertiesPressFloor, {"parts"}, {{1}, {10}, {100}, {1000}});

} // namespace
} // namespace dremlo::bench
