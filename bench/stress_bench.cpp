// The stress-state calculator's press, beside its floor: the state's results written and its
// two pictures' strokes and texts worked out and written, with no form read and no label laid
// out.

#include "floors.h"
#include "sessions.h"
#include "stress/ylfrm.h"

#include <array>
#include <charconv>
#include <cmath>
#include <string>

namespace dremlo::bench {
namespace {

// σx = 80, σy = -40, τx = 30 MPa, the section at 30°, μ = 0.3, [σ] = 160 MPa.
struct StressSession : FormSession<ylfrm> {
    StressSession() {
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
    timePresses(st, session, [&] {
        session.form->jsCom_Click();
        benchmark::DoNotOptimize(session.form->mrPicture.displayList().size());
    });
}

// The floor: the six numbers read, the section at α, the principal stresses and the four
// theories, their eleven values and four verdicts written; then as many strokes and texts as a
// press draws into each picture: each stroke's end worked out by a sine and a cosine (a chord
// of a circle starts where the one before it ended), each text's number written, each item
// put into a list. The texts stand where they are put: no search keeps them clear.
void BM_StressStatePressFloor(benchmark::State& st) {
    StressSession session;
    session.form->jsCom_Click();
    struct Items {
        std::size_t strokes = 0, texts = 0;
    };
    std::array<Items, 2> items;
    std::array<DisplayList, 2> drawn;
    for (std::size_t k = 0; k < 2; ++k)
        for (const DrawOp& op : (k == 0 ? session.form->mrPicture : session.form->dyPicture)
                                    .displayList()) {
            items[k].strokes += op.kind == DrawOp::Kind::Line;
            items[k].texts += op.kind == DrawOp::Kind::Text;
        }
    const std::array<std::string, 6> inputs{"80", "-40", "30", "30", "0.3", "160"};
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
        for (std::size_t k = 0; k < 2; ++k) {
            DisplayList& list = drawn[k];
            list.clear();
            float x = static_cast<float>(p.s1), y = 0;
            for (std::size_t i = 0; i < items[k].strokes; ++i) {
                const double angle = 0.07 * static_cast<double>(i);
                const auto x2 = static_cast<float>(p.s1 + 30 * std::cos(angle));
                const auto y2 = static_cast<float>(30 * std::sin(angle));
                list.addLine(x, y, x2, y2, kBlue);
                x = x2, y = y2;
            }
            std::array<char, 32> text{};
            for (std::size_t i = 0; i < items[k].texts; ++i) {
                const auto end = std::to_chars(text.data(), text.data() + text.size(),
                                               p.s1 + static_cast<double>(i));
                list.addText(x, y, kBlack, std::string(text.data(), end.ptr));
            }
            benchmark::DoNotOptimize(list.size());
        }
        benchmark::ClobberMemory();
    }
}

const bool stressCases =
    registerWithFloor("BM_StressStatePress", BM_StressStatePress, BM_StressStatePressFloor);

} // namespace
} // namespace dremlo::bench
