/*
 * Builds the three load-entry dialogs of the indeterminate-beam calculator on one shared base.
 * Each constructor points its layout at its own table and set flag in state.cjl and passes its
 * sign constant and dialog name. It also gives a lambda that picks the cjlfrm count box the dialog
 * reads. Confirming any of them enables jsCom, the same button calculationButton hands back.
 */
#include "bending/cjl_dialogs.h"

#include "bending/cjlfrm.h"
#include "platform/application.h"

namespace dremlo {

IndeterminateLoadDialog::IndeterminateLoadDialog(Application& app, const char* name,
                                                 const char* caption, float width, float height,
                                                 CountBox countBox)
    : CalculatorEntryDialog(app, name, caption, width, height, countBox) {
    icon = "icons/dremlo.png";
}

CommandButton* IndeterminateLoadDialog::calculationButton() {
    return &calculator().jsCom;
}

void IndeterminateLoadDialog::confirmed() {
    calculator().jsCom.setEnabled(true);
}

// The two point-load dialogs differ only in table, set flag, unit, sign constant and count box.
cjzfrm::cjzfrm(Application& app, SharedState& state)
    : PointLoadLayout(state.cjl.cjlLoadTab, state.cjl.cjlLoadSet, "集中载荷", "N", kForceSign, app,
                      kName, "集中载荷", kWidth, kHeight,
                      [](cjlfrm& f) -> TextBox& { return f.jzText; }) {}

cjofrm::cjofrm(Application& app, SharedState& state)
    : PointLoadLayout(state.cjl.cjlCoupleTab, state.cjl.cjlCoupleSet, "集中力偶", "Nm", kCoupleSign,
                      app, kName, "集中力偶", kWidth, kHeight,
                      [](cjlfrm& f) -> TextBox& { return f.jlText; }) {}

cjbfrm::cjbfrm(Application& app, SharedState& state)
    : StretchLoadDialog(state.cjl.cjlDistTab, state.cjl.cjlDistSet, kIntensitySign, app, kName, "均布载荷", kWidth,
                        kHeight, [](cjlfrm& f) -> TextBox& { return f.jbText; }) {}

} // namespace dremlo
