// The stress-state calculator's press, beside its floor: the state's results written and its
// two pictures' items written, with no form read, no text made and no label laid out.

#include "floors.h"
#include "sessions.h"
#include "stress/ylfrm.h"

#include <string>

namespace dremlo::bench {
namespace {

// σx = 80, σy = -40, τx = 30 MPa, the section at 30°, μ = 0.3, [σ] = 160 MPa.
struct StressSession : Session {
    ylfrm* form = nullptr;
    StressSession() {
        form = &app.form<ylfrm>();
        form->show();
        form->sxText.setText("80");
        form->syText.setText("-40");
        form->txText.setText("30");
        form->aText.setText("30");
        form->muText.setText("0.3");
        form->xyText.setText("160");
    }
};

void BM_StressStatePress(benchmark::State& st) {
    StressSession session;
    for (auto _ : st) {
        session.form->jsCom_Click();
        benchmark::DoNotOptimize(session.form->mrPicture.displayList().size());
    }
    if (!session.services.log.empty()) st.SkipWithError(session.services.log.back().c_str());
}

// The floor: the six numbers read, the section at α, the principal stresses and the four
// theories, their eleven values and four verdicts written, and the two pictures' items (as a
// press leaves them) written into lists of their own.
void BM_StressStatePressFloor(benchmark::State& st) {
    StressSession session;
    session.form->jsCom_Click();
    const DisplayList circle = session.form->mrPicture.displayList();
    const DisplayList element = session.form->dyPicture.displayList();
    const std::array<std::string, 6> inputs{"80", "-40", "30", "30", "0.3", "160"};
    DisplayList circleCopy, elementCopy;
    for (auto _ : st) {
        const stress::PlaneStress s{readNumber(inputs[0]), readNumber(inputs[1]),
                                    readNumber(inputs[2])};
        const double mu = readNumber(inputs[4]), allowed = readNumber(inputs[5]);
        const stress::Inclined at = stress::inclined(s, readNumber(inputs[3]));
        const stress::Principal p = stress::principal(s);
        const stress::Theories t = stress::theories(p, mu);
        writeNumbers(
            {at.sigma, at.tau, p.s1, p.s2, p.s3, p.alpha0, p.tauMax, t.r1, t.r2, t.r3, t.r4});
        writeNumbers({t.r1 <= allowed ? 1.0 : 0.0, t.r2 <= allowed ? 1.0 : 0.0,
                      t.r3 <= allowed ? 1.0 : 0.0, t.r4 <= allowed ? 1.0 : 0.0});
        circleCopy = circle;
        elementCopy = element;
        benchmark::DoNotOptimize(circleCopy.size());
        benchmark::DoNotOptimize(elementCopy.size());
        benchmark::ClobberMemory();
    }
}

const bool stressCases =
    registerWithFloor("BM_StressStatePress", BM_StressStatePress, BM_StressStatePressFloor);

} // namespace
} // namespace dremlo::bench
