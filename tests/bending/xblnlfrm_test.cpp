// The beam calculator's input side and its three load-entry dialogs.

#include "beam_fixture.h"

namespace dremlo {
namespace {

using XblnlfrmTest = BeamFixture;

TEST_F(XblnlfrmTest, OpensFromTheMenuWithItsDesignValues) {
    xblnlfrm& f = calc();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.caption(), "梁内力计算");
    EXPECT_TRUE(f.gdOption(0).value());
    EXPECT_EQ(f.gdOption(2).tag(), "false");
    EXPECT_TRUE(f.Picture1(1).visible());
    EXPECT_FALSE(f.Picture1(2).visible());
    EXPECT_EQ(f.zcText.text(), "5");
    // The three dialog buttons stay disabled until their count box holds a positive count. The
    // draw button stays disabled until a dialog stores a row.
    for (CommandButton* b : {&f.jbcom, &f.glcom, &f.jzcom, &f.jsCom})
        EXPECT_FALSE(b->enabled());
    EXPECT_TRUE(f.Command1.enabled());
    EXPECT_TRUE(f.jmoption(1).value());
    EXPECT_EQ(f.jsCom.caption(), "绘内力图");
    for (PictureBox* p : {&f.jlPicture, &f.wjPicture})
        EXPECT_EQ(p->backColor(), kInactiveBorder);
    // No support click happens on opening.
    EXPECT_TRUE(state.xbl.xblLoadTab.empty());
    EXPECT_FALSE(state.xbl.xblLoadSet);
}

TEST_F(XblnlfrmTest, SupportClickSizesTheLoadTableAndSwitchesTheLengthPanels) {
    type(calc().jzzhText, "2");
    struct Case {
        int option;
        int rows;
        bool overhanging;
    };
    // The overhanging support (option 2) builds count + 2 rows, 4 here; the other two supports
    // build count + 1. Every click also marks the reactions stale and keeps the count in the tag
    // of jzzhText.
    for (const Case& c : {Case{2, 4, true}, {0, 3, false}, {1, 3, false}}) {
        click(calc().gdOption(c.option));
        const LoadTable& t = state.xbl.xblLoadTab;
        EXPECT_EQ(t.rows(), c.rows) << c.option;
        EXPECT_EQ(t(1, 1), 0);
        EXPECT_EQ(t(1, 2), 0);
        EXPECT_EQ(calc().Picture1(2).visible(), c.overhanging);
        EXPECT_EQ(calc().Picture1(1).visible(), !c.overhanging);
        EXPECT_EQ(calc().gdOption(2).tag(), "True");
        EXPECT_TRUE(state.xbl.xblLoadSet);
    }
    EXPECT_EQ(calc().jzzhText.tag(), "2");
}

TEST_F(XblnlfrmTest, SupportClickDiscardsEnteredLoadsAndCopesWithOddCounts) {
    forces({{"100", "1"}, {"200", "2"}});
    // The support click rebuilds the table from the count alone, so the two rows already entered
    // become zeros while the count text stays.
    click(calc().gdOption(1));
    EXPECT_EQ(state.xbl.xblLoadTab.rows(), 3);
    EXPECT_EQ(state.xbl.xblLoadTab(2, 1), 0);
    EXPECT_EQ(calc().jzzhText.text(), "2");

    // An empty count box counts no loads.
    type(calc().jzzhText, "");
    // An empty count with overhanging gives the 2 rows left over: 0 + 2.
    click(calc().gdOption(2));
    EXPECT_EQ(state.xbl.xblLoadTab.rows(), 2);
    EXPECT_TRUE(services.log.empty());

    // More rows than a table takes: said once, the table stays empty, the panels still switch.
    type(calc().jzzhText, "5000");
    click(calc().gdOption(0));
    EXPECT_TRUE(state.xbl.xblLoadTab.empty());
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 集中载荷个数太多，载荷表没有建立！");
    EXPECT_TRUE(calc().Picture1(1).visible());
}

TEST_F(XblnlfrmTest, CountBoxesCorrectThemselvesAndSwitchTheirButtons) {
    xblnlfrm& f = calc();
    const std::pair<TextBox*, CommandButton*> boxes[] = {
        {&f.jzzhText, &f.jbcom}, {&f.jbzhText, &f.glcom}, {&f.jzlotext, &f.jzcom}};
    for (auto [box, button] : boxes) {
        // A fractional count is cut to its whole part and enables the button. A negative count
        // becomes 0 and disables it.
        type(*box, "2.5");
        EXPECT_EQ(box->text(), "2");
        EXPECT_TRUE(button->enabled());
        type(*box, "-3");
        EXPECT_EQ(box->text(), "0");
        EXPECT_FALSE(button->enabled());
    }
}

// The reactions are kept between presses; whatever they were computed from makes them stale
// when it changes: the three lengths, the three counts and every dialog's table.
TEST_F(XblnlfrmTest, EveryChangeTheReactionsDependOnMarksThemStale) {
    xblnlfrm& f = calc();
    // The tag is set to "False" before each change, so every change has to mark the reactions
    // stale on its own.
    auto expectStaleAfter = [&](const std::string& what, auto change) {
        f.gdOption(2).setTag("False");
        change();
        EXPECT_EQ(f.gdOption(2).tag(), "True") << what;
    };
    for (TextBox* box : {&f.zwsText, &f.jzdText, &f.ywsText, &f.jzzhText, &f.jbzhText, &f.jzlotext})
        expectStaleAfter(box->name(), [&] { type(*box, "1"); });
    // A count of 2 enables the button that opens the dialog. The last two changes then act on that
    // open dialog: storing a row, then cancelling.
    type(f.jzzhText, "2");
    expectStaleAfter("opening a dialog", [&] { click(f.jbcom); });
    expectStaleAfter("storing a row", [&] { click(app.form<jzzhfrm>().nextCom); });
    expectStaleAfter("cancelling it", [&] { click(app.form<jzzhfrm>().cancelcom); });
}

TEST_F(XblnlfrmTest, SectionChoiceNamesTheDrawButton) {
    click(calc().jmoption(0));
    EXPECT_EQ(calc().jsCom.caption(), "计算结果");
    click(calc().jmoption(1));
    EXPECT_EQ(calc().jsCom.caption(), "绘内力图");
}

TEST_F(XblnlfrmTest, ExitInLinkedModeBringsBackTheCombinedForm) {
    state.xbl.xblLinked = true;
    click(calc().endcom);
    EXPECT_TRUE(app.form("wnfrm").visible());
    EXPECT_EQ(app.loaded("xblnlfrm"), nullptr);
}

// With two loads on the overhanging beam, rows 3 and 4 stay zero, left for the two reactions.
TEST_F(XblnlfrmTest, ConcentratedLoadDialogLeavesRoomForTheReactions) {
    type(calc().jzzhText, "2");
    click(calc().gdOption(2));
    forces({{"100", "1"}, {"200", "2"}});
    const LoadTable& t = state.xbl.xblLoadTab;
    ASSERT_EQ(t.rows(), 4);
    EXPECT_EQ(t(2, 1), 200);
    EXPECT_EQ(t(3, 1), 0);
    EXPECT_EQ(t(4, 2), 0);

    // A cantilever's dialog replaces the n + 1 rows of the support click by n.
    click(calc().gdOption(0));
    EXPECT_EQ(t.rows(), 3);
    forces({{"100", "1"}, {"200", "2"}});
    EXPECT_EQ(t.rows(), 2);
}

TEST_F(XblnlfrmTest, EachDialogConfirmsOneRowAndHandsOverToTheCalculator) {
    struct Case {
        const char* name;
        std::function<void()> enter;
        const LoadTable* table;
        const bool* flag;
        std::vector<float> row;
    };
    // The texts "3.5m" and "4abc" are stored as their leading numbers, 3.5 and 4.
    const Case cases[] = {
        {"jzzhfrm",
         [&] {
             forces({{"1000", "3.5m"}});
         },
         &state.xbl.xblLoadTab,
         &state.xbl.xblLoadSet,
         {1000, 3.5f}},
        {"jbzhfrm",
         [&] {
             dists({{"200", "1", "4abc"}});
         },
         &state.xbl.xblDistTab,
         &state.xbl.xblDistSet,
         {200, 1, 4}},
        {"jzlfrm",
         [&] {
             couples({{"-100", "2"}});
         },
         &state.xbl.xblCoupleTab,
         &state.xbl.xblCoupleSet,
         {-100, 2}},
    };
    for (const Case& c : cases) {
        // The draw button is disabled and the tag reset before each case, so that the dialog alone
        // has to enable the button and mark the reactions stale.
        calc().jsCom.setEnabled(false);
        calc().gdOption(2).setTag("false");
        c.enter();
        EXPECT_FALSE(app.loaded(c.name)) << c.name;
        EXPECT_TRUE(*c.flag) << c.name;
        EXPECT_TRUE(calc().jsCom.enabled()) << c.name;
        EXPECT_EQ(calc().gdOption(2).tag(), "True") << c.name;
        ASSERT_EQ(c.table->rows(), 1) << c.name;
        for (std::size_t col = 0; col < c.row.size(); ++col)
            EXPECT_EQ((*c.table)(1, static_cast<int>(col) + 1), c.row[col]) << c.name;
    }
}

TEST_F(XblnlfrmTest, StretchWithoutPositiveLengthIsNotStored) {
    type(calc().jbzhText, "2");
    click(calc().glcom);
    auto& dialog = app.form<jbzhfrm>();
    type(dialog.szText, "200");
    // A negative, zero or empty length is refused with a warning and the row counter stays at 0.
    // Confirming then stores nothing, and a length of 1 is then kept in column 3.
    for (const char* length : {"-1", "0", ""}) {
        services.log.clear();
        type(dialog.cdText, length);
        click(dialog.nextCom);
        EXPECT_EQ(services.log,
                  std::vector<std::string>{"msgbox 0 警告 | 均布载荷的长度须大于0，本行没有保存！"})
            << length;
        EXPECT_EQ(dialog.rowCounter(), 0) << length;
        click(dialog.okCom);
        EXPECT_FALSE(state.xbl.xblDistSet) << length;
    }
    type(dialog.cdText, "1");
    click(dialog.nextCom);
    EXPECT_EQ(state.xbl.xblDistTab(1, 3), 1);
}

TEST_F(XblnlfrmTest, DialogWithOneLoadStoresItWithConfirmOnly) {
    type(calc().jbzhText, "1");
    click(calc().glcom);
    // With a count of 1 there is no next row, so only the confirm button can store it.
    EXPECT_FALSE(app.form<jbzhfrm>().nextCom.enabled());
}

TEST_F(XblnlfrmTest, CancelDiscardsTheTableAndTheNextOpeningStartsAgain) {
    type(calc().jzlotext, "3");
    click(calc().jzcom);
    auto* dialog = &app.form<jzlfrm>();
    type(dialog->szText, "5");
    click(dialog->nextCom);
    EXPECT_EQ(dialog->rowCounter(), 1);
    // Cancelling after one stored row empties the table and clears its flag. Reopening starts at
    // row 0 with a table rebuilt to the count of 3.
    click(dialog->cancelcom);
    EXPECT_TRUE(state.xbl.xblCoupleTab.empty());
    EXPECT_FALSE(state.xbl.xblCoupleSet);

    click(calc().jzcom);
    dialog = &app.form<jzlfrm>();
    EXPECT_EQ(dialog->rowCounter(), 0);
    EXPECT_EQ(state.xbl.xblCoupleTab.rows(), 3);
}

} // namespace
} // namespace dremlo
