/*
 * Builds the beam calculator's load dialogs for point loads, couples and distributed loads. Every
 * change a dialog makes sets the tag of the calculator's third support option to the true text:
 * loading, confirming, "下一个" and discarding. Confirming also enables the calculator's "计算". The
 * point-load and couple dialogs share one layout of value and position fields, differing only in
 * caption, unit, count box, table, flag and sign text.
 */
#include "bending/beam_dialogs.h"

#include "bending/xblnlfrm.h"
#include "platform/application.h"
#include "platform/convert.h"

namespace dremlo {

BeamLoadDialog::BeamLoadDialog(Application& app, SharedState& state, const char* name,
                               const char* caption, float width, float height, CountBox countBox)
    : CalculatorEntryDialog(app, name, caption, width, height, countBox), state_(state) {
    icon = "icons/dremlo.png";
}

void BeamLoadDialog::markReactionsStale() {
    calculator().gdOption(2).setTag(truthText(true));
}

void BeamLoadDialog::Form_Load() {
    RowEntryDialog::Form_Load(); // sizes the table afresh
    // This runs after the base load, so the tag is set each time the dialog opens.
    markReactionsStale();
}

// Hands the base dialog the calculator's "计算" button.
CommandButton* BeamLoadDialog::calculationButton() {
    return &calculator().jsCom;
}

void BeamLoadDialog::confirmed() {
    markReactionsStale();
    calculator().jsCom.setEnabled(true);
}

void BeamLoadDialog::afterNext() {
    markReactionsStale();
}

void BeamLoadDialog::discarded() {
    markReactionsStale();
}

PointLoadDialog::PointLoadDialog(Application& app, SharedState& state, const char* name,
                                 const char* caption, const char* unit, CountBox countBox,
                                 LoadTable& table, bool& flag, const char* sign)
    : BeamLoadDialog(app, state, name, caption, 4680, 3195, countBox),
      szText(addField({2, "数值：", 480, 840, "szText", 1200, 810, 1, unit, 2670, 840})),
      wzText(addField({3, "位置：", 480, 1470, "wzText", 1200, 1410, 4, "m", 2670, 1440})),
      nextCom(addButton("nextCom", "下一个", 720, 2040, 1215)),
      cancelcom(addButton("cancelcom", "取消", 2040, 2040, 975)),
      okCom(addButton("okCom", "确定", 3240, 2040, 975)) {
    // The caption given to the dialog is repeated, followed by a colon, as the heading above the
    // fields.
    addCaption(0, std::string(caption) + ":", 600, 240, 1290);
    // Each row holds the value and then the position, in the order the two fields are listed.
    bindEntry({&table, &flag, {&szText, &wzText}, &nextCom, &cancelcom, &okCom, sign});
}

jzzhfrm::jzzhfrm(Application& app, SharedState& state)
    : PointLoadDialog(
          app, state, kName, "集中载荷", "N", [](xblnlfrm& f) -> TextBox& { return f.jzzhText; },
          state.xbl.xblLoadTab, state.xbl.xblLoadSet, kForceSign) {}

// The point-load table reserves two rows beyond the count, but only while the calculator's option
// 2 is chosen; otherwise it reserves none.
int jzzhfrm::extraRows() {
    return calculator().gdOption(2).value() ? 2 : 0;
}

jzlfrm::jzlfrm(Application& app, SharedState& state)
    : PointLoadDialog(
          app, state, kName, "集中力偶", "Nm", [](xblnlfrm& f) -> TextBox& { return f.jzlotext; },
          state.xbl.xblCoupleTab, state.xbl.xblCoupleSet, kCoupleSign) {}

jbzhfrm::jbzhfrm(Application& app, SharedState& state)
    : StretchLoadDialog(state.xbl.xblDistTab, state.xbl.xblDistSet, kIntensitySign, app, state, kName, "均布载荷",
                        kWidth, kHeight, [](xblnlfrm& f) -> TextBox& { return f.jbzhText; }) {}


} // namespace dremlo
