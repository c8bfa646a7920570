// The critical-load calculator's press, beside its floor: the rod's numbers read, its
// slenderness, the two limits and the critical load computed and written.

#include "floors.h"
#include "sessions.h"
#include "stability/column_kernel.h"
#include "stability/wdfrm.h"

#include <string>

namespace dremlo::bench {
namespace {

// A pinned rectangular steel rod 2 m long, 40 × 60 mm: E = 206 GPa, a = 304, b = 1.12,
// σp = 200 and σs = 235 MPa.
struct ColumnSession : FormSession<wdfrm> {
    ColumnSession() {
        form->ysxxcombo.setListIndex(0);
        form->zmlxCombo.setListIndex(0);
        form->gcText.setText("2");
        form->txmlText.setText("206");
        form->caText.setText("304");
        form->cbText.setText("1.12");
        form->clblText.setText("200");
        form->clqfText.setText("235");
        form->zmText1.setText("0.04");
        form->zmText2.setText("0.06");
    }
};

void BM_ColumnPress(benchmark::State& st) {
    ColumnSession session;
    timePresses(st, session, [&] {
        session.form->Command1_Click();
        benchmark::DoNotOptimize(session.form->Label2(3).caption().data());
    });
}

void BM_ColumnPressFloor(benchmark::State& st) {
    const std::array<std::string, 8> inputs{"2",   "206", "304",  "1.12",
                                            "200", "235", "0.04", "0.06"};
    for (auto _ : st) {
        const double length = readNumber(inputs[0]);
        const column::Material material{readNumber(inputs[1]), readNumber(inputs[2]),
                                        readNumber(inputs[3]), readNumber(inputs[5])};
        const column::Section section = column::section(
            column::Shape::Rectangle, length, 1, readNumber(inputs[6]), readNumber(inputs[7]));
        const double lp = column::proportionalSlenderness(material.modulus, readNumber(inputs[4]));
        const double ls = column::yieldSlenderness(material.a, material.yieldLimit, material.b);
        const column::Formula formula = column::formulaFor(section.slenderness, lp, ls);
        const double load = column::criticalLoad(formula, material, section, length, 1);
        writeNumbers({section.slenderness, lp, ls, load});
        benchmark::ClobberMemory();
    }
}

const bool columnCases = registerWithFloor("BM_ColumnPress", BM_ColumnPress, BM_ColumnPressFloor);

} // namespace
} // namespace dremlo::bench
