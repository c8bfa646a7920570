#pragma once
// The program as the benchmarks drive it: a headless session with the torsion or the beam
// calculator open and its loads in the tables, as the load dialogs leave them.

#include "bending/xblnlfrm.h"
#include "platform/application.h"
#include "platform/scripted_services.h"
#include "shell/program.h"
#include "torsion/nznlfrm.h"

#include <benchmark/benchmark.h>

#include <string>

namespace dremlo::bench {

struct Session {
    ScriptedServices services;
    SharedState state;
    Application app{services};
    Session() {
        registerForms(app, state);
        startProgram(app, false);
    }
};

// A session with one form opened and shown, as its menu entry leaves it.
template <typename Form>
struct FormSession : Session {
    Form* form = &app.form<Form>();
    FormSession() { form->show(); }
};

// Times `press` as often as the run asks. A press the form refused with a message would time
// nothing worth knowing: the benchmark then fails with that message.
template <typename Press>
void timePresses(benchmark::State& st, const Session& session, Press press) {
    for (auto _ : st)
        press();
    if (!session.services.log.empty()) st.SkipWithError(session.services.log.back().c_str());
}

// `loads` couples alternating +300 and -200 N·m and as many distributed couples of -40 N·m/m,
// spread along the 5 m shaft.
struct TorsionSession : Session {
    nznlfrm* calc = nullptr;

    explicit TorsionSession(int loads) {
        calc = &app.form<nznlfrm>();
        calc->show();
        const std::string count = std::to_string(loads);
        calc->jzText.setText(count);
        calc->jbText.setText(count);
        nznlModule& t = state.nznl;
        t.nzCoupleTab.size(loads);
        t.nzDistTab.size(loads);
        for (int i = 1; i <= loads; ++i) {
            const float at = 5.0f * static_cast<float>(i) / static_cast<float>(loads + 1);
            t.nzCoupleTab(i, 1) = i % 2 ? 300.0f : -200.0f;
            t.nzCoupleTab(i, 2) = at;
            t.nzDistTab(i, 1) = -40;
            t.nzDistTab(i, 2) = at / 2;
            t.nzDistTab(i, 3) = 1;
        }
        t.nzCoupleSet = t.nzDistSet = true;
        calc->jsCom.setEnabled(true);
    }
};

// Support 0, 1 or 2 (left fixed, right fixed, overhanging: 1 + 4 + 1 m), `loads` forces,
// distributed loads and couples each, spread along the 5 m (6 m) beam.
struct BeamSession : Session {
    xblnlfrm* calc = nullptr;

    BeamSession(int support, int loads) {
        calc = &app.form<xblnlfrm>();
        calc->show();
        const std::string count = std::to_string(loads);
        calc->jzzhText.setText(count);
        calc->jbzhText.setText(count);
        calc->jzlotext.setText(count);
        calc->gdOption(support).click();
        calc->zwsText.setText("1");
        calc->jzdText.setText("4");
        calc->ywsText.setText("1");
        xblModule& x = state.xbl;
        x.xblDistTab.size(loads);
        x.xblCoupleTab.size(loads);
        for (int i = 1; i <= loads; ++i) {
            const double at = 5.0 * i / (loads + 1);
            x.xblLoadTab(i, 1) = 100.0 * i;
            x.xblLoadTab(i, 2) = at;
            x.xblDistTab(i, 1) = 50;
            x.xblDistTab(i, 2) = at / 2;
            x.xblDistTab(i, 3) = 1;
            x.xblCoupleTab(i, 1) = -20;
            x.xblCoupleTab(i, 2) = at;
        }
        x.xblDistSet = x.xblCoupleSet = true;
        calc->jsCom.setEnabled(true);
    }
};

// Reports the time per item (section, point) beside the time per iteration.
inline void perItem(benchmark::State& st, const char* name, double items) {
    if (items > 0)
        st.counters[name] = benchmark::Counter(
            items, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

} // namespace dremlo::bench
