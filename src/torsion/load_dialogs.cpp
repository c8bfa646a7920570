/*
 * Sets up the torsion calculator's three load-entry dialogs on a shared CalculatorEntryDialog
 * base: each constructor lays out its fields and buttons and binds them to a table and a set flag
 * in state.nznl. The couple and power dialogs read their count from the calculator's jzText, the
 * distributed-couple dialog from jbText. Confirming an entry enables the calculator's diagram and
 * strength-check buttons. The power dialog stores powers in nzPowerTab and, on its last row,
 * converts each one into a couple in nzCoupleTab using the speed and the factor of the chosen
 * unit.
 */
#include "torsion/load_dialogs.h"

#include "platform/application.h"
#include "platform/convert.h"
#include "torsion/nznlfrm.h"

#include <algorithm>
#include <cmath>

namespace dremlo {
namespace {

// Count-box accessors handed to the base as CountBox values, so each dialog reads its row count
// from the calculator.
TextBox& couplesCount(nznlfrm& calculator) {
    return calculator.jzText;
}
TextBox& distributedCount(nznlfrm& calculator) {
    return calculator.jbText;
}

// What the torque diagram sums: the same sign for couples, distributed couples and powers.
constexpr const char* kTorqueSign = "符号：截面的扭矩等于截面左侧各外力偶矩的代数和。";

} // namespace

TorsionLoadDialog::TorsionLoadDialog(Application& app, SharedState& state, const char* name,
                                     const char* caption, float width, CountBox countBox)
    : CalculatorEntryDialog(app, name, caption, width, 3195, countBox), state_(state) {
    icon = "icons/torsion.png";
}

CommandButton* TorsionLoadDialog::calculationButton() {
    return &calculator().jsCom;
}

// Both buttons start disabled in the calculator's constructor; a confirmed table is what turns
// them on.
void TorsionLoadDialog::confirmed() {
    calculator().jsCom.setEnabled(true);
    calculator().qdjhCom.setEnabled(true);
}

jzlofrm::jzlofrm(Application& app, SharedState& state)
    : TorsionLoadDialog(app, state, kName, "集中力偶", 4680, couplesCount),
      szText(addField({2, "数值：", 360, 960, "szText", 1080, 937, 1, "Nm", 2550, 960})),
      wzText(addField({3, "位置：", 360, 1597, "wzText", 1080, 1537, 4, "m", 2550, 1560})),
      nextCom(addButton("nextCom", "下一个", 600, 2160, 1215)),
      cancelcom(addButton("cancelcom", "取消", 1920, 2160, 975)),
      okCom(addButton("okCom", "确定", 3120, 2160, 975)) {
    addCaption(0, "集中力偶:", 480, 360, 1290);
    bindEntry({&state.nznl.nzCoupleTab,
               &state.nznl.nzCoupleSet,
               {&szText, &wzText},
               &nextCom,
               &cancelcom,
               &okCom,
               kTorqueSign});
}

jblofrm::jblofrm(Application& app, SharedState& state)
    : TorsionLoadDialog(app, state, kName, "均布力偶", 5745, distributedCount),
      szText(addField({0, "数值：", 240, 870, "szText", 960, 810, 4, "Nm/m", 2430, 840})),
      qswzText(addField({3, "起始位置：", 240, 1470, "qswzText", 1320, 1410, 5, "m", 2790, 1440})),
      cdText(addField({2, "长度：", 3240, 1470, "cdText", 3960, 1410, 6, "m", 5400, 1440})),
      nextCom(addButton("nextCom", "下一个", 1200, 2160, 1215)),
      cancelCom(addButton("cancelCom", "取消", 2520, 2160, 975)),
      okCom(addButton("okCom", "确定", 3720, 2160, 975)) {
    addCaption(1, "均布力偶:", 360, 240, 1290);
    bindEntry({&state.nznl.nzDistTab,
               &state.nznl.nzDistSet,
               {&szText, &qswzText, &cdText},
               &nextCom,
               &cancelCom,
               &okCom,
               kTorqueSign});
}

glfrm::glfrm(Application& app, SharedState& state)
    : TorsionLoadDialog(app, state, kName, "功率", 6120, couplesCount),
      zsText(addField({5, "转速：", 360, 900, "zsText", 1080, 840, 6, "r/min", 2550, 870})),
      szText(addField({2, "数值：", 360, 1590, "szText", 1080, 1530, 1, "kW", 2550, 1560})),
      wzText(addField({3, "位置：", 3720, 1590, "wzText", 4440, 1530, 4, "m", 5910, 1560})),
      nextCom(addButton("nextCom", "下一个", 480, 2040, 1215)),
      cancelcom(addButton("cancelcom", "取消", 1800, 2040, 975)),
      okCom(addButton("okCom", "确定", 3000, 2040, 975)) {
    addCaption(0, "功率:", 360, 240, 720);
    // Bound to the couples' set flag, not a power flag, so the calculator's loads() picks up the
    // converted couples once powers are confirmed.
    bindEntry({&state.nznl.nzPowerTab,
               &state.nznl.nzCoupleSet,
               {&szText, &wzText},
               &nextCom,
               &cancelcom,
               &okCom,
               kTorqueSign});
}

// The speed box with its caption and unit labels, indices 5 and 6.
void glfrm::showSpeed(bool shown) {
    zsText.setVisible(shown);
    Label1(5).setVisible(shown);
    Label1(6).setVisible(shown);
}

// The caption follows the calculator's power button, whose text names the unit chosen in
// typecombo; the unit label becomes kW or 马力 from it.
void glfrm::Form_Load() {
    const std::string unit = calculator().glcom.caption();
    Label1(0).setCaption(unit);
    Label1(1).setCaption(unit == "输入圆轴功率(千瓦)" ? "kW" : "马力");
    showSpeed(true);
    // The stored speed is written after the base load, and only when reviewing and a speed was
    // saved.
    RowEntryDialog::Form_Load();
    // Powers shown again for review come with the speed they were converted at.
    if (reviewing() && state_.nznl.nzSpeed != 0) zsText.setText(shortestText(state_.nznl.nzSpeed));
}

// The speed is typed once, with the first power.
void glfrm::afterNext() {
    showSpeed(false);
}

// Every check comes before storeNextRow(), so a refusal stores no row and converts nothing.
bool glfrm::storeLastRow() {
    // A speed of 0 is refused, including text that does not begin with a number.
    const double speed = leadingValue(zsText.text());
    if (speed == 0) {
        // The speed box may have been hidden by "下一个": bring it back to be filled in.
        showSpeed(true);
        app().services().msgBox("转速没有输入（不能为0），无法换算扭矩！", kMsgOk, "警告");
        return false;
    }
    nznlfrm& t = calculator();
    const double count = leadingValue(t.jzText.text());
    // Rounded half to even, so a count of 2.5 gives 2; sizable() then holds it to 1 to kMaxRows,
    // as the message says.
    const double couples = roundHalfEven(count);
    if (!LoadTable::sizable(couples)) {
        app().services().msgBox("功率个数须为1到" + std::to_string(LoadTable::kMaxRows) +
                                    "之间的整数！",
                                kMsgOk, "警告");
        return false;
    }
    const double factor = leadingValue(t.typecombo.text()) == 2 ? 9549 : 7024; // kW, metric hp
    const auto torque = [&](double power) { return coupleOfPower(power, factor, speed); };
    const LoadTable& powers = state_.nznl.nzPowerTab;
    // A torque a 32-bit cell could not hold is refused, as it always was.
    bool fits = fitsSingle(torque(leadingValue(szText.text())));
    for (int i = 1; i <= rowCounter_ && powers.hasRow(i); ++i)
        fits = fits && fitsSingle(torque(powers(i, 1)));
    if (!fits) {
        app().services().msgBox("换算出的扭矩超出数值范围，请检查功率和转速！", kMsgOk, "警告");
        return false;
    }
    if (!storeNextRow()) return false;

    LoadTable& torques = state_.nznl.nzCoupleTab;
    // The couple table is sized to the rounded power count, whatever it held before.
    torques.size(couples);
    // Rows 1 to the count, as far as both tables reach.
    const auto rows = std::min<std::size_t>(powers.firstRows(count).size() / 2,
                                            static_cast<std::size_t>(torques.rows()));
    for (int i = 1; i <= static_cast<int>(rows); ++i) {
        torques(i, 1) = torque(powers(i, 1));
        torques(i, 2) = powers(i, 2);
    }
    // Saved for Form_Load's review and for the calculator's check that its couples are these
    // conversions.
    state_.nznl.nzSpeed = speed;
    state_.nznl.nzPowerFactor = factor;
    return true;
}

} // namespace dremlo
