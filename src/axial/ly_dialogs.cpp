/*
 * Builds the axial-bar calculator's three entry dialogs. The segment dialog lays out its own three
 * fields and buttons and binds them to the segment table and its set flag in shared state. The
 * point-load and distributed-load dialogs pass their table, flag, sign text and size to shared
 * layouts. Each dialog passes a lambda that picks which of the calculator's count boxes it reads.
 */
#include "axial/ly_dialogs.h"

#include "axial/lyfrm.h"
#include "platform/application.h"

namespace dremlo {

AxialEntryDialog::AxialEntryDialog(Application& app, const char* name, const char* caption,
                                   float width, float height, CountBox countBox)
    : CalculatorEntryDialog(app, name, caption, width, height, countBox) {
    icon = "icons/dremlo.png";
}

lydfrm::lydfrm(Application& app, SharedState& state)
    : AxialEntryDialog(app, kName, "杆段", 4680, 3900,
                       [](lyfrm& f) -> TextBox& { return f.fdText; }),
      cdText(addField({1, "长度l：", 480, 780, "cdText", 1560, 720, 2, "m", 3000, 780})),
      mjText(addField({3, "面积A：", 480, 1260, "mjText", 1560, 1200, 4, "mm²", 3000, 1260})),
      EText(addField({5, "弹性模量E：", 480, 1740, "EText", 1560, 1680, 6, "GPa", 3000, 1740})),
      nextCom(addButton("nextCom", "下一个", 720, 2400, 1215)),
      cancelCom(addButton("cancelCom", "取消", 2040, 2400, 975)),
      okCom(addButton("okCom", "确定", 3240, 2400, 975)) {
    addCaption(0, "杆段（从左端起）:", 480, 240, 1800);
    // Fields are bound in row order: length, area, modulus. The point-load binding puts its sign
    // text last, so nullptr here leaves segments with no sign line.
    bindEntry({&state.ly.lySegTab, &state.ly.lySegSet, {&cdText, &mjText, &EText}, &nextCom,
               &cancelCom, &okCom, nullptr});
}

lyzfrm::lyzfrm(Application& app, SharedState& state)
    : PointLoadLayout(state.ly.lyLoadTab, state.ly.lyLoadSet, "轴向集中力", "N", kAxialSign, app,
                      kName, "轴向集中力", kWidth, kHeight,
                      [](lyfrm& f) -> TextBox& { return f.jzText; }) {}

lybfrm::lybfrm(Application& app, SharedState& state)
    : StretchLoadDialog(state.ly.lyDistTab, state.ly.lyDistSet, kAxialSign, app, kName,
                        "轴向均布载荷", kWidth, kHeight,
                        [](lyfrm& f) -> TextBox& { return f.jbText; }) {}

} // namespace dremlo
