// The guards of the shared row-entry mechanism, shown on the couple dialog: no row outside
// the table is ever written, and no value the table cannot hold is stored.

#include "torsion_fixture.h"

namespace dremlo {
namespace {

using RowEntryGuards = TorsionFixture;

TEST_F(RowEntryGuards, ACountThatCannotSizeTheTableClosesTheDialog) {
    type(calc().jbText, "2000");
    click(calc().jbcom);
    EXPECT_EQ(app.loaded("jblofrm"), nullptr);
    EXPECT_TRUE(state.nznl.nzDistTab.empty());
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 请先输入载荷个数（1到1000之间的整数）！");
}

TEST_F(RowEntryGuards, ACountRaisedWhileTheDialogIsOpenNeverWritesPastTheTable) {
    type(calc().jzText, "2");
    click(calc().jzcom);
    auto& dialog = app.form<jzlofrm>();
    type(calc().jzText, "5"); // the table keeps the two rows it was opened with
    type(dialog.szText, "10");
    click(dialog.nextCom);
    EXPECT_FALSE(dialog.nextCom.enabled()); // the table's last row is for "确定"
    click(dialog.okCom);
    EXPECT_EQ(state.nznl.nzCoupleTab.rows(), 2);

    // Reopened with 2, then lowered to 1 by another route: "确定" after a full table refuses.
    type(calc().jzText, "1");
    click(calc().jzcom);
    auto& again = app.form<jzlofrm>();
    click(again.okCom);
    EXPECT_EQ(app.loaded("jzlofrm"), nullptr);
    EXPECT_EQ(state.nznl.nzCoupleTab.rows(), 1);
}

TEST_F(RowEntryGuards, AValueBeyondThirtyTwoBitsIsNotStored) {
    type(calc().jzText, "1");
    click(calc().jzcom);
    auto& dialog = app.form<jzlofrm>();
    type(dialog.szText, "1e39");
    click(dialog.okCom);
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 输入的数值太大，本行没有保存！");
    EXPECT_FALSE(state.nznl.nzCoupleSet);
    EXPECT_EQ(dialog.rowCounter(), 0);
    type(dialog.szText, "1e3");
    click(dialog.okCom);
    EXPECT_EQ(state.nznl.nzCoupleTab(1, 1), 1000);
}

} // namespace
} // namespace dremlo
