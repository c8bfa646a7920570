#include "bending/cjl_dialogs.h"

#include "bending/cjlfrm.h"
#include "platform/application.h"

namespace dremlo {

IndeterminateLoadDialog::IndeterminateLoadDialog(Application& app, const char* name,
                                                 const char* caption, float width, float height,
                                                 CountBox countBox)
    : RowEntryDialog(app, name, caption, width, height), countBox_(countBox) {
    icon = "icons/dremlo.png";
}

cjlfrm& IndeterminateLoadDialog::calculator() {
    return app().form<cjlfrm>();
}

std::string IndeterminateLoadDialog::countText() {
    return countBox_(calculator()).text();
}

CommandButton* IndeterminateLoadDialog::calculationButton() {
    return &calculator().jsCom;
}

void IndeterminateLoadDialog::confirmed() {
    calculator().jsCom.setEnabled(true);
}

IndeterminatePointDialog::IndeterminatePointDialog(Application& app, const char* name,
                                                   const char* caption, const char* unit,
                                                   CountBox countBox, LoadTable& table, bool& flag,
                                                   const char* sign)
    : IndeterminateLoadDialog(app, name, caption, 4680, 3195, countBox),
      szText(addField({2, "数值：", 480, 840, "szText", 1200, 810, 1, unit, 2670, 840})),
      wzText(addField({3, "位置：", 480, 1470, "wzText", 1200, 1410, 4, "m", 2670, 1440})),
      nextCom(addButton("nextCom", "下一个", 720, 2040, 1215)),
      cancelCom(addButton("cancelCom", "取消", 2040, 2040, 975)),
      okCom(addButton("okCom", "确定", 3240, 2040, 975)) {
    addCaption(0, std::string(caption) + ":", 600, 240, 1290);
    bindEntry({&table, &flag, {&szText, &wzText}, &nextCom, &cancelCom, &okCom, sign});
}

cjzfrm::cjzfrm(Application& app, SharedState& state)
    : IndeterminatePointDialog(
          app, kName, "集中载荷", "N", [](cjlfrm& f) -> TextBox& { return f.jzText; },
          state.cjl.cjlLoadTab, state.cjl.cjlLoadSet, kForceSign) {}

cjofrm::cjofrm(Application& app, SharedState& state)
    : IndeterminatePointDialog(
          app, kName, "集中力偶", "Nm", [](cjlfrm& f) -> TextBox& { return f.jlText; },
          state.cjl.cjlCoupleTab, state.cjl.cjlCoupleSet, kCoupleSign) {}

cjbfrm::cjbfrm(Application& app, SharedState& state)
    : StretchLoadDialog(state.cjl.cjlDistTab, state.cjl.cjlDistSet, app, kName, "均布载荷", kWidth,
                        kHeight, [](cjlfrm& f) -> TextBox& { return f.jbText; }) {}

} // namespace dremlo
