/*
 * Drives the torsion calculator's load dialogs through the fixture by typing into boxes and
 * clicking buttons, then reads back the shared tables and flags in state.nznl. A count typed in
 * the calculator sizes the table when an entry button opens its dialog. Each "next" click stores
 * one row and clears the boxes. "确定" stores the current row, sets the table's flag, enables the
 * calculate and check buttons and unloads the dialog. The power dialog converts powers and a
 * single speed into rows of the couple table.
 */
#include "platform/convert.h"
#include "torsion_fixture.h"

namespace dremlo {
namespace {

using LoadDialogs = TorsionFixture;

// Reads the 1-based table row by row, so a three-row couple table comes out as value, position,
// value, position and so on, e.g. {100, 1, 100, 2, -50, 4}.
std::vector<float> rowsOf(const LoadTable& table) {
    std::vector<float> cells;
    for (int r = 1; r <= table.rows(); ++r)
        for (int c = 1; c <= table.columns(); ++c)
            cells.push_back(table(r, c));
    return cells;
}

TEST_F(LoadDialogs, CouplesAreStoredRowByRowAndConfirmedIntoTheCalculator) {
    type(calc().jzText, "3");
    click(calc().jzcom);
    auto& dialog = app.form<jzlofrm>();
    EXPECT_TRUE(dialog.visible());
    EXPECT_EQ(dialog.caption(), "集中力偶");
    EXPECT_EQ(state.nznl.nzCoupleTab.rows(), 3);
    for (const char* position : {"1", "2"}) {
        EXPECT_TRUE(dialog.nextCom.enabled());
        // The trailing "m" is dropped when the text is converted, so this is stored as 100, as the
        // check after "确定" shows.
        type(dialog.szText, "100m");
        type(dialog.wzText, position);
        click(dialog.nextCom);
        EXPECT_EQ(dialog.szText.text(), "");
    }
    // After two rows of three, only the last row is left, and "确定" stores it, so "next" is
    // disabled.
    EXPECT_FALSE(dialog.nextCom.enabled());
    EXPECT_FALSE(state.nznl.nzCoupleSet);
    type(dialog.szText, "-50");
    type(dialog.wzText, "4");
    click(dialog.okCom);
    EXPECT_EQ(rowsOf(state.nznl.nzCoupleTab), (std::vector<float>{100, 1, 100, 2, -50, 4}));
    EXPECT_TRUE(state.nznl.nzCoupleSet);
    EXPECT_TRUE(calc().jsCom.enabled());
    EXPECT_TRUE(calc().qdjhCom.enabled());
    EXPECT_EQ(app.loaded("jzlofrm"), nullptr);
}

// Confirming after the first of three rows leaves the other two rows as zeros and still sets the
// flag.
TEST_F(LoadDialogs, EarlyConfirmLeavesZerosAndCancelStartsAgain) {
    type(calc().jbText, "3");
    click(calc().jbcom);
    auto& dist = app.form<jblofrm>();
    type(dist.szText, "10");
    type(dist.qswzText, "0.5");
    type(dist.cdText, "2");
    click(dist.okCom);
    EXPECT_EQ(rowsOf(state.nznl.nzDistTab), (std::vector<float>{10, 0.5f, 2, 0, 0, 0, 0, 0, 0}));
    EXPECT_TRUE(state.nznl.nzDistSet);

    type(calc().jzText, "2");
    click(calc().jzcom);
    auto& couples = app.form<jzlofrm>();
    type(couples.szText, "7");
    click(couples.nextCom);
    EXPECT_EQ(couples.rowCounter(), 1);
    // Cancel empties the table and resets the row counter, so reopening with the count still at 2
    // sizes a fresh table of zeros.
    click(couples.cancelcom);
    EXPECT_TRUE(state.nznl.nzCoupleTab.empty());
    EXPECT_FALSE(state.nznl.nzCoupleSet); // cancel leaves the flag alone

    click(calc().jzcom);
    auto& again = app.form<jzlofrm>();
    EXPECT_EQ(again.rowCounter(), 0);
    EXPECT_EQ(rowsOf(state.nznl.nzCoupleTab), (std::vector<float>{0, 0, 0, 0}));
}

// Loads entered before come back for review row by row; "取消" leaves the table as it was; a
// raised count keeps them and adds empty rows. The entry button lists them.
TEST_F(LoadDialogs, OpenedAgainShowsTheRowsAndCancelKeepsThem) {
    type(calc().jzText, "2");
    click(calc().jzcom);
    auto* dialog = &app.form<jzlofrm>();
    type(dialog->szText, "100");
    type(dialog->wzText, "1");
    click(dialog->nextCom);
    type(dialog->szText, "-50.5");
    type(dialog->wzText, "3");
    click(dialog->okCom);
    // The entry button's tool tip lists each stored couple with its value and position, one line
    // per couple.
    EXPECT_EQ(calc().jzcom.toolTip(), "1: 100 N·m, x = 1 m\n2: -50.5 N·m, x = 3 m");

    click(calc().jzcom);
    dialog = &app.form<jzlofrm>();
    EXPECT_EQ(dialog->find("rowLabel")->caption(), "输入第1个，共2个");
    EXPECT_EQ(dialog->szText.text(), "100");
    EXPECT_EQ(dialog->wzText.text(), "1");
    // This edit is thrown away by the cancel below, which restores the table as it was before
    // reopening.
    type(dialog->szText, "999");
    click(dialog->nextCom);
    EXPECT_EQ(dialog->szText.text(), "-50.5");
    EXPECT_EQ(dialog->wzText.text(), "3");
    click(dialog->cancelcom);
    EXPECT_EQ(rowsOf(state.nznl.nzCoupleTab), (std::vector<float>{100, 1, -50.5f, 3}));
    EXPECT_TRUE(state.nznl.nzCoupleSet);

    // Raising the count from 2 to 3 keeps both stored rows and adds an empty third row.
    type(calc().jzText, "3");
    click(calc().jzcom);
    dialog = &app.form<jzlofrm>();
    click(dialog->nextCom);
    click(dialog->nextCom);
    EXPECT_EQ(dialog->szText.text(), ""); // the new third row
    type(dialog->szText, "7");
    type(dialog->wzText, "4");
    click(dialog->okCom);
    EXPECT_EQ(rowsOf(state.nznl.nzCoupleTab), (std::vector<float>{100, 1, -50.5f, 3, 7, 4}));
    EXPECT_EQ(calc().jbcom.toolTip(), ""); // nothing entered there
}

// A list index of the type combo, the power and speed texts, the expected torque and the unit
// label. Index 1 shows kW and index 2 shows 马力.
struct PowerCase {
    int listIndex;
    const char* power;
    const char* speed;
    float torque;
    const char* unit;
};

TEST_F(LoadDialogs, PowersBecomeCouples) {
    // Each torque is power·factor/speed, rounded to 32 bits at each step. For example, 10 kW at
    // 1000 gives 10·9549/1000 = 95.49. A negative power or speed carries its sign into the torque.
    const PowerCase cases[] = {
        {1, "10", "1000", 95.49f, "kW"},
        {2, "10", "1000", 70.24f, "马力"},
        {1, "-3", "600", single(single(-3.0f * 9549) / 600.0), "kW"},
        {1, "7.5", "-1450", single(single(7.5f * 9549) / -1450.0), "kW"},
    };
    for (const auto& c : cases) {
        calc().typecombo.setListIndex(c.listIndex);
        click(calc().glcom);
        auto& dialog = app.form<glfrm>();
        EXPECT_EQ(dialog.Label1(0).caption(), calc().glcom.caption());
        EXPECT_EQ(dialog.Label1(1).caption(), c.unit);
        EXPECT_FALSE(dialog.nextCom.enabled()); // one power: "确定" stores it
        type(dialog.zsText, c.speed);
        type(dialog.szText, c.power);
        type(dialog.wzText, "2");
        click(dialog.okCom);
        EXPECT_EQ(rowsOf(state.nznl.nzCoupleTab), (std::vector<float>{c.torque, 2}))
            << c.power << " at " << c.speed;
        EXPECT_TRUE(state.nznl.nzCoupleSet);
        EXPECT_TRUE(calc().jsCom.enabled());
    }
}

TEST_F(LoadDialogs, TheSpeedIsTypedOnceForAllPowers) {
    // These three couples are replaced by the converted powers.
    enterCouples({{"1", "1"}, {"1", "2"}, {"1", "3"}});
    calc().typecombo.setListIndex(1);
    type(calc().jzText, "2");
    click(calc().glcom);
    auto& dialog = app.form<glfrm>();
    EXPECT_TRUE(dialog.zsText.visible());
    type(dialog.zsText, "1000");
    type(dialog.szText, "10");
    type(dialog.wzText, "1");
    // Once the first row is stored, the speed box and its two labels are hidden, so the speed is
    // typed only once.
    click(dialog.nextCom);
    EXPECT_FALSE(dialog.zsText.visible());
    EXPECT_FALSE(dialog.Label1(5).visible());
    EXPECT_FALSE(dialog.Label1(6).visible());
    type(dialog.szText, "20");
    type(dialog.wzText, "3");
    click(dialog.okCom);
    // The earlier three couples are gone.
    EXPECT_EQ(rowsOf(state.nznl.nzCoupleTab), (std::vector<float>{95.49f, 1, 190.98f, 3}));
    EXPECT_EQ(rowsOf(state.nznl.nzPowerTab), (std::vector<float>{10, 1, 20, 3}));
}

TEST_F(LoadDialogs, PowerWithoutSpeedOrCountIsRefusedAndTheDialogStaysOpen) {
    calc().typecombo.setListIndex(1);
    type(calc().jzText, "2");
    click(calc().glcom);
    auto& dialog = app.form<glfrm>();
    type(dialog.szText, "10");
    click(dialog.nextCom); // no speed typed: the box is hidden now
    type(dialog.szText, "20");
    click(dialog.okCom);
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 转速没有输入（不能为0），无法换算扭矩！");
    // The refused conversion shows the speed box again, keeps the row counter at 1 and leaves the
    // dialog loaded.
    EXPECT_TRUE(dialog.zsText.visible()); // back, to be filled in
    EXPECT_FALSE(state.nznl.nzCoupleSet);
    EXPECT_EQ(dialog.rowCounter(), 1);
    EXPECT_EQ(app.loaded("glfrm"), &dialog);

    // A speed so small that the torque leaves the 32-bit range.
    type(dialog.zsText, "1e-40");
    click(dialog.okCom);
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 换算出的扭矩超出数值范围，请检查功率和转速！");
    EXPECT_EQ(dialog.rowCounter(), 1);

    // The count box emptied while the dialog was open: nothing to convert into.
    type(dialog.zsText, "500");
    // A count of 0 lies outside 1 to 1000, so the conversion is refused and the flag stays clear.
    type(calc().jzText, "0");
    click(dialog.okCom);
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 功率个数须为1到1000之间的整数！");
    EXPECT_FALSE(state.nznl.nzCoupleSet);

    // A smaller count converts only its own rows.
    type(calc().jzText, "1");
    click(dialog.okCom);
    // The only row is 10 kW at the speed 500, giving 10·9549/500 = 190.98. Its position is 0
    // because none was typed.
    EXPECT_EQ(rowsOf(state.nznl.nzCoupleTab), (std::vector<float>{190.98f, 0}));
    EXPECT_TRUE(state.nznl.nzCoupleSet);
    EXPECT_EQ(app.loaded("glfrm"), nullptr);
}

} // namespace
} // namespace dremlo
