/*
 * Registers with the application a factory for each form, keyed by the form's kName, and chooses
 * the first form a run shows. The factories capture `state` by reference and `outputs` as a
 * pointer, so both must outlive any form the application builds later. Every factory except the
 * main window's passes its new form through `described`. The main window alone receives `outputs`,
 * which it hands to its session.
 */
#include "shell/program.h"

#include "axial/jqfrm.h"
#include "axial/ly_dialogs.h"
#include "axial/lyfrm.h"
#include "bending/beam_dialogs.h"
#include "bending/cjl_dialogs.h"
#include "bending/cjlfrm.h"
#include "bending/ndfrm.h"
#include "bending/qdxblfrm.h"
#include "bending/xblnlfrm.h"
#include "combined/wnfrm.h"
#include "practice/lxfrm.h"
#include "sections/bjfrm.h"
#include "sections/jmfrm.h"
#include "shell/descriptions.h"
#include "shell/screens.h"
#include "shell/tavomdi.h"
#include "stability/ljtfrm.h"
#include "solution/jtfrm.h"
#include "stability/wdfrm.h"
#include "stress/ylfrm.h"
#include "torsion/load_dialogs.h"
#include "torsion/njfrm.h"
#include "torsion/nznlfrm.h"
#include "torsion/qdnlfrm.h"

namespace dremlo {

// Every form is built with the descriptions of its pictures.
template <class F> static std::unique_ptr<Form> described(std::unique_ptr<F> form) {
    // Attaches the picture descriptions while the pointer still has the concrete type; the return
    // then converts it to a `std::unique_ptr<Form>`.
    describeControls(*form);
    return form;
}

// For forms whose constructor takes the shared state as well as the application; `plain` is for
// those that take the application only.
template <class F> static void withState(Application& app, SharedState& state) {
    app.registerForm(F::kName,
                     [&state](Application& a) { return described(std::make_unique<F>(a, state)); });
}

template <class F> static void plain(Application& app) {
    app.registerForm(F::kName, [](Application& a) { return described(std::make_unique<F>(a)); });
}

void registerForms(Application& app, SharedState& state, Outputs* outputs) {
    app.registerForm(tavomdi::kName, [&state, outputs](Application& a) {
        return std::make_unique<tavomdi>(a, state, outputs);
    });
    plain<aboutfrm>(app);
    plain<wellcome>(app);
    plain<endfrm>(app);
    withState<wnfrm>(app, state);
    wnfrm::lendPictures(app, state);
    withState<nznlfrm>(app, state);
    withState<jzlofrm>(app, state);
    withState<jblofrm>(app, state);
    withState<glfrm>(app, state);
    withState<qdnlfrm>(app, state);
    plain<njfrm>(app);
    plain<wdfrm>(app);
    plain<ljtfrm>(app);
    plain<ylfrm>(app);
    app.registerForm(lxfrm::kName, [&state](Application& a) {
        auto practice = std::make_unique<lxfrm>(a);
        // The practice form's hook opens a calculator filled with the problem `p`, through the
        // application the factory was called with.
        practice->openCalculator = [&a, &state](const Problem& p) { openFilled(a, state, p); };
        return described(std::move(practice));
    });
    ylfrm::offerPointLink(app, state);
    withState<xblnlfrm>(app, state);
    withState<jzzhfrm>(app, state);
    withState<jbzhfrm>(app, state);
    withState<jzlfrm>(app, state);
    withState<qdxblfrm>(app, state);
    plain<ndfrm>(app);
    withState<cjlfrm>(app, state);
    withState<cjzfrm>(app, state);
    withState<cjbfrm>(app, state);
    withState<cjofrm>(app, state);
    withState<lyfrm>(app, state);
    withState<lydfrm>(app, state);
    withState<lyzfrm>(app, state);
    withState<lybfrm>(app, state);
    plain<jqfrm>(app);
    withState<jmfrm>(app, state);
    withState<bjfrm>(app, state);
    plain<jtfrm>(app);
}

void startProgram(Application& app, bool welcome) {
    // When `welcome` is true, the welcome screen shows the main window itself when it unloads;
    // when false, the main window shows at once.
    app.form(welcome ? wellcome::kName : tavomdi::kName).show();
}

} // namespace dremlo
