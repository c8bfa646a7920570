// The draw button of the beam calculator: reactions, single sections, both diagrams and the
// result records.

#include "beam_fixture.h"
#include "combined/wnfrm.h"
#include "platform/convert.h"
#include "platform/diagram.h"

#include <cmath>

namespace dremlo {
namespace {

class BeamPress : public BeamFixture {
  protected:
    // The beam of the examples: a = 1, l = 4, b = 1 with 1000 N at 3 m.
    void exampleOverhang() {
        type(calc().jzzhText, "1");
        overhanging("1", "4", "1");
        forces({{"1000", "3"}});
    }
    void exampleCantilever(int option, const char* position) {
        cantilever(option, "5");
        forces({{"1000", position}});
    }
    // The ordinates a value gets on the shear and the moment picture.
    float yQ(double v) const {
        return single(v * 50.0 / calcRef() * 48 / (state.xbl.xblShearPlotMax + 0.01));
    }
    float yM(double v) const {
        return single(v * 50.0 / calcRef() * 48 / (state.xbl.xblMomentPlotMax + 0.01));
    }
    double calcRef() const { return app.loaded<xblnlfrm>()->refLoad; }
};

TEST_F(BeamPress, OverhangingBeamReactionsAreShownAndStoredAsLoads) {
    struct Case {
        const char* name;
        std::function<void()> load;
        const char *ra, *rb;
    };
    const Case cases[] = {
        {"force",
         [&] {
             forces({{"1000", "3"}});
         },
         "RA= 500N", "RB= 500N"},
        {"uniform load",
         [&] {
             dists({{"200", "1", "4"}});
         },
         "RA= 400N", "RB= 400N"},
        {"couple",
         [&] {
             couples({{"100", "3"}});
         },
         "RA= 25N", "RB=-25N"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        type(calc().jzzhText, "0");
        type(calc().jbzhText, "0");
        type(calc().jzlotext, "0");
        overhanging("1", "4", "1");
        c.load();
        drawAll();
        EXPECT_EQ(calc().wslLabel(0).caption(), c.ra);
        EXPECT_EQ(calc().wslLabel(1).caption(), c.rb);
        EXPECT_EQ(calc().gdOption(2).tag(), "False");
    }
    // The force's rows: the load, then the reactions as downward loads at the supports.
    type(calc().jzlotext, "0");
    exampleOverhang();
    drawAll();
    const LoadTable& t = state.xbl.xblLoadTab;
    ASSERT_EQ(t.rows(), 3);
    EXPECT_EQ(t(2, 1), -500);
    EXPECT_EQ(t(2, 2), 1);
    EXPECT_EQ(t(3, 1), -500);
    EXPECT_EQ(t(3, 2), 5);
    query("3");
    EXPECT_EQ(moment(), "弯距为： 1000Nm");
    query("1.001");
    EXPECT_EQ(shear(), "剪力为： 500N");
}

TEST_F(BeamPress, SecondPressReusesTheStoredReactions) {
    exampleOverhang();
    drawAll();
    const auto first = calc().wjPicture.displayList();
    drawAll();
    EXPECT_EQ(calc().wslLabel(0).caption(), "");
    EXPECT_EQ(calc().wslLabel(1).caption(), "");
    EXPECT_EQ(calc().wjPicture.displayList().size(), first.size());
    EXPECT_EQ(state.xbl.xblAbsMax[1], 1000);
}

// Changing a length alone used to draw the diagrams with the reactions of the old supports.
TEST_F(BeamPress, ChangedLengthRecomputesTheReactions) {
    exampleOverhang();
    drawAll();
    type(calc().zwsText, "2"); // supports now at 2 m and 6 m
    drawAll();
    EXPECT_EQ(calc().wslLabel(0).caption(), "RA= 750N");
    EXPECT_EQ(calc().wslLabel(1).caption(), "RB= 250N");
    EXPECT_EQ(state.xbl.xblLoadTab(2, 2), 2);
    EXPECT_EQ(state.xbl.xblLoadTab(3, 2), 6);
}

TEST_F(BeamPress, ReactionsThatCannotBeComputedLeaveEverythingAsItWas) {
    exampleOverhang();
    drawAll();
    const auto records = state.xbl.xblAbsMax;
    auto expectRefused = [&](const std::string& message) {
        drawAll();
        EXPECT_EQ(lastMessage(), "msgbox 0 警告 | " + message);
        EXPECT_EQ(calc().gdOption(2).tag(), "True");
        EXPECT_EQ(state.xbl.xblLoadTab(2, 1), -500);
        EXPECT_EQ(state.xbl.xblAbsMax, records);
    };
    // Both supports at one point.
    type(calc().jzdText, "0");
    expectRefused("简支段长没有输入，无法计算支座反力！");
    type(calc().jzdText, "4");
    // "取消" keeps the loads; a count raised without entering them leaves no rows for the
    // reactions.
    type(calc().jzzhText, "1");
    click(calc().jbcom);
    click(app.form<jzzhfrm>().cancelcom);
    EXPECT_EQ(state.xbl.xblLoadTab(1, 1), 1000);
    type(calc().jzzhText, "2");
    drawAll();
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 集中载荷表与载荷个数不符，请重新输入集中载荷！");
}

// A count lowered after the loads were entered: the reactions go into the two rows after the
// loads it still counts, and the rows beyond are not read.
TEST_F(BeamPress, ALoweredCountPutsTheReactionsAfterTheLoadsItKeeps) {
    type(calc().jzzhText, "2");
    overhanging("1", "4", "1");
    forces({{"1000", "3"}, {"2000", "2"}});
    type(calc().jzzhText, "1");
    drawAll();
    const LoadTable& t = state.xbl.xblLoadTab;
    ASSERT_EQ(t.rows(), 4);
    EXPECT_EQ((std::vector<double>{t(2, 1), t(2, 2), t(3, 1), t(3, 2)}),
              (std::vector<double>{-500, 1, -500, 5}));
    EXPECT_EQ(state.xbl.xblAbsMax, (std::array<double, 2>{500, 1000}));

    type(calc().jzzhText, "0");
    drawAll();
    EXPECT_EQ((std::vector<double>{t(1, 2), t(2, 2)}), (std::vector<double>{1, 5}));
    EXPECT_EQ(state.xbl.xblAbsMax, (std::array<double, 2>{0, 0}));
    EXPECT_TRUE(services.log.empty());
}

TEST_F(BeamPress, ReactionsTakeOnlyTheLoadsTheDiagramTakes) {
    exampleOverhang();
    // Distributed loads being entered, never confirmed: the sums leave them out, so must the
    // reactions.
    type(calc().jbzhText, "2");
    click(calc().glcom);
    auto& dialog = app.form<jbzhfrm>();
    for (auto [box, text] :
         {std::pair{&dialog.szText, "200"}, {&dialog.qswzText, "1"}, {&dialog.cdText, "4"}})
        type(*box, text);
    click(dialog.nextCom);
    drawAll();
    EXPECT_EQ(calc().wslLabel(0).caption(), "RA= 500N");
    EXPECT_EQ(state.xbl.xblAbsMax, (std::array<double, 2>{500, 1000}));
}

TEST_F(BeamPress, NoLengthNoCalculation) {
    exampleCantilever(0, "5");
    drawAll();
    query("1");
    type(calc().zcText, "");
    click(calc().jmoption(1));
    click(calc().jsCom);
    EXPECT_EQ(lastMessage(), "msgbox 4133 警告 | 梁长没有输入！");
    EXPECT_TRUE(calc().jlPicture.displayList().empty());
    EXPECT_TRUE(calc().wjPicture.displayList().empty());

    // The overhanging beam tests the hidden beam length too, and then its own lengths.
    type(calc().zcText, "0");
    overhanging("1", "4", "1");
    click(calc().jsCom);
    EXPECT_EQ(lastMessage(), "msgbox 4133 警告 | 梁长没有输入！");
    type(calc().zcText, "5");
    type(calc().jzzhText, "0");
    overhanging("0", "0", "0");
    calc().jsCom_Click();
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 外伸梁长度没有输入！");
}

TEST_F(BeamPress, SingleSectionOfTheCantilevers) {
    struct Case {
        int option;
        const char* load;
        const char* section;
        const char *q, *m;
    };
    const Case cases[] = {
        {0, "5", "0", "剪力为： 1000N", "弯距为：-5000Nm"},
        {0, "5", "5", "剪力为： 0N", "弯距为： 0Nm"},      // the load at the section is left out
        {0, "5", "", "剪力为： 1000N", "弯距为：-5000Nm"}, // Cancel asks for x = 0
        {1, "0", "5", "剪力为：-1000N", "弯距为：-5000Nm"},
        {1, "0", "0", "剪力为： 0N", "弯距为： 0Nm"},
        {0, "0.00025", "0", "剪力为： 1000N", "弯距为：-0.25Nm"},
    };
    for (const Case& c : cases) {
        exampleCantilever(c.option, c.load);
        query(c.section);
        EXPECT_EQ(shear(), c.q) << c.section;
        EXPECT_EQ(moment(), c.m) << c.section;
        EXPECT_TRUE(calc().jlPicture.displayList().empty());
    }
    EXPECT_EQ(services.log.back(), "inputbox 单一截面 | 输入截面位置 | 0 -> 0");
}

TEST_F(BeamPress, SectionResultTexts) {
    struct Case {
        float value;
        const char* text;
    };
    for (const Case& c : {Case{1200, "剪力为： 1200N"},
                          {-0.5f, "剪力为：-0.5N"},
                          {0.5f, "剪力为： .5N"},
                          {-0.25f, "剪力为：-0.25N"},
                          {-3, "剪力为：-3N"},
                          {0, "剪力为： 0N"},
                          {-1, "剪力为：-1N"}})
        EXPECT_EQ(sectionResultText("剪力为：", c.value, "N"), c.text);
}

TEST_F(BeamPress, RecordsWaitForTheFirstAllSectionsDraw) {
    exampleCantilever(0, "5");
    query("0");
    EXPECT_TRUE(state.xbl.xblShearExt.empty());
    EXPECT_TRUE(state.xbl.xblMomentExt.empty());
    EXPECT_EQ(state.xbl.xblAbsMax, (std::array<double, 2>{0, 0}));
    drawAll();
    EXPECT_EQ(state.xbl.xblAbsMax, (std::array<double, 2>{1000, 5000}));
    // A later query keeps the records of the draw.
    query("2");
    EXPECT_EQ(state.xbl.xblAbsMax, (std::array<double, 2>{1000, 5000}));
}

TEST_F(BeamPress, LeftFixedCantileverDiagrams) {
    exampleCantilever(0, "5");
    query("2");
    drawAll();
    const xblnlfrm& f = calc();
    EXPECT_FLOAT_EQ(f.refLoad, 1400);
    EXPECT_EQ(state.xbl.xblShearExt(1, 2), 1000);
    EXPECT_EQ(state.xbl.xblShearExt(1, 1), 0); // the leftmost of equal values
    EXPECT_EQ(state.xbl.xblMomentExt(2, 2), -5000);
    EXPECT_DOUBLE_EQ(state.xbl.xblMomentPlotMax, 5000 * 50.0 / f.refLoad);

    for (const PictureBox* p : {&f.jlPicture, &f.wjPicture}) {
        EXPECT_EQ(points(*p), 10001u);
        const ScaleRect s = p->scaleRect();
        EXPECT_EQ((std::array{s.x1, s.y1, s.x2, s.y2}), (std::array<float, 4>{0, 60, 130, -60}));
        EXPECT_EQ(ops(*p, DrawOp::Kind::Line, kRed).size(), 27u);
    }
    const auto shearFirst = ops(f.jlPicture, DrawOp::Kind::Point, kBlue).front();
    EXPECT_NEAR(shearFirst.y1, 47.99, 0.01);
    // The last point stands just left of the load at the free end.
    EXPECT_NEAR(ops(f.jlPicture, DrawOp::Kind::Point, kBlue).back().y1, 47.99, 0.01);
    EXPECT_NEAR(ops(f.wjPicture, DrawOp::Kind::Point, kBlue).front().y1, -48.00, 0.01);

    // End line at the fixed end, then the jump at the load.
    const auto shearLines = blueLines(f.jlPicture);
    ASSERT_EQ(shearLines.size(), 2u);
    EXPECT_EQ(shearLines[0].x1, 5);
    EXPECT_EQ(shearLines[0].y1, 0);
    EXPECT_NEAR(shearLines[0].y2, 47.99, 0.01);
    EXPECT_EQ(shearLines[1].x1, 105); // from just left of the load to just right of it
    EXPECT_NEAR(shearLines[1].y1, 47.99, 0.01);
    EXPECT_EQ(shearLines[1].y2, 0);
    const auto momentLines = blueLines(f.wjPicture);
    ASSERT_EQ(momentLines.size(), 1u);
    EXPECT_NEAR(momentLines[0].y2, -48.00, 0.01);

    const auto q = labels(f.jlPicture), m = labels(f.wjPicture);
    ASSERT_EQ(q.size(), 2u);
    ASSERT_EQ(m.size(), 2u);
    EXPECT_EQ(q[0].second, " 1000");
    EXPECT_EQ(q[0].first.x1, 5);
    EXPECT_EQ(q[1].second, " 0");
    EXPECT_EQ(m[0].second, " 0");
    EXPECT_EQ(m[1].second, "-5000");
    EXPECT_EQ(m[1].first.x1, 5);
    EXPECT_NEAR(m[1].first.y1, -47.73, 0.01);
    // A cantilever's draw leaves the query texts standing.
    EXPECT_EQ(shear(), "剪力为： 1000N");
}

TEST_F(BeamPress, RightFixedCantileverMeetsItsLeastMomentAtTheLastSample) {
    exampleCantilever(1, "0");
    drawAll();
    const xblnlfrm& f = calc();
    const auto shearPoints = ops(f.jlPicture, DrawOp::Kind::Point, kBlue);
    EXPECT_EQ(shearPoints.front().y1, 0); // x < 0: left of the load
    for (std::size_t i = 1; i < shearPoints.size(); ++i)
        ASSERT_EQ(shearPoints[i].y1, yQ(-1000));
    EXPECT_EQ(state.xbl.xblMomentExt(2, 2), -5000);
    EXPECT_NEAR(state.xbl.xblMomentExt(2, 1), 100, 0.011);
    EXPECT_EQ(blueLines(f.jlPicture).front().x1, 105);
    EXPECT_EQ(state.xbl.xblAbsMax, (std::array<double, 2>{1000, 5000}));
}

TEST_F(BeamPress, OverhangingBeamJumpsIncludeTheSupports) {
    exampleOverhang();
    query("2");
    drawAll();
    const auto lines = blueLines(calc().jlPicture);
    ASSERT_EQ(lines.size(), 4u); // end line, then support A, the load, support B
    EXPECT_EQ(lines[0].x1, 105);
    EXPECT_EQ(lines[0].y1, 0);
    EXPECT_EQ(lines[0].y2, 0);
    EXPECT_NEAR(lines[1].x1, 21.67, 0.01);
    EXPECT_EQ(lines[2].x1, 55);
    EXPECT_EQ(lines[2].y1, yQ(500));
    EXPECT_EQ(lines[2].y2, yQ(-500));
    EXPECT_NEAR(lines[3].x1, 88.33, 0.01);
    EXPECT_EQ(lines[3].y1, yQ(-500));
    EXPECT_EQ(lines[3].y2, 0);
    EXPECT_EQ(points(calc().jlPicture), 10000u);
    // The overhanging beam's draw empties the query texts.
    EXPECT_EQ(shear(), "");
    EXPECT_EQ(moment(), "");
}

TEST_F(BeamPress, CountsBeyondTheTableReadOnlyTheRowsThere) {
    exampleCantilever(0, "5");
    type(calc().jzzhText, "3");
    type(calc().jbzhText, "2");
    state.xbl.xblDistSet = true; // a flag raised once stays raised over an empty table
    drawAll();
    EXPECT_EQ(state.xbl.xblAbsMax, (std::array<double, 2>{1000, 5000}));
}

TEST_F(BeamPress, CouplesAloneAreDrawnOnTheAxisScale) {
    cantilever(0, "5");
    couples({{"300", "2"}});
    drawAll();
    EXPECT_FLOAT_EQ(calc().refLoad, 1.4e-7f);
    EXPECT_EQ(state.xbl.xblAbsMax, (std::array<double, 2>{0, 300}));
    const auto jumps = blueLines(calc().wjPicture);
    ASSERT_EQ(jumps.size(), 2u); // end line, the couple
    EXPECT_EQ(jumps[1].x1, 45);
    for (const DrawOp& op : calc().wjPicture.displayList())
        ASSERT_TRUE(std::isfinite(op.y2));
}

// In the combined case the moment diagram goes a second time, through the same drawing, into
// the combined form's picture of the plane; the shear diagram is never copied.
TEST_F(BeamPress, LinkedDrawCopiesTheMomentDiagramIntoThePictureOfThePlane) {
    state.xbl.xblLinked = true;
    state.xbl.xblPlane = 1;
    exampleOverhang();
    drawAll();
    auto& combined = app.form<wnfrm>();
    EXPECT_FALSE(combined.visible());
    auto& plane2 = combined.wjpicture(1);
    auto& plane1 = combined.wjpicture(0);
    EXPECT_TRUE(plane1.displayList().empty());
    const auto& own = calc().wjPicture.displayList();
    ASSERT_EQ(plane2.displayList().size(), own.size());
    for (std::size_t i = 0; i < own.size(); ++i) {
        ASSERT_EQ(plane2.displayList()[i].x1, own[i].x1) << i;
        ASSERT_EQ(plane2.displayList()[i].y2, own[i].y2) << i;
    }
    EXPECT_EQ(labels(plane2)[1].second, labels(calc().wjPicture)[1].second);
}

// The labels of both diagrams and the single-section query show the exact values: no sample
// misses an extreme at a support, and a sum that cancels shows 0.
TEST_F(BeamPress, LabelsAndQueriesAreTheExactValues) {
    type(calc().jzzhText, "1");
    type(calc().jbzhText, "1");
    overhanging("1", "4", "1");
    forces({{"10000", "0"}});
    dists({{"5000", "1", "4"}});
    drawAll();
    const auto texts = [](const PictureBox& p) {
        std::vector<std::string> out;
        for (const auto& [place, text] : labels(p))
            out.push_back(text);
        return out;
    };
    EXPECT_EQ(texts(calc().jlPicture), (std::vector<std::string>{" 12500", "-10000"}));
    EXPECT_EQ(texts(calc().wjPicture), (std::vector<std::string>{" 5625", "-10000"}));
    EXPECT_EQ(state.xbl.xblAbsMax, (std::array<double, 2>{12500, 10000}));
    // Just left of support B and at the right end: the right end carries nothing.
    query("5");
    EXPECT_EQ(shear(), "剪力为：-7500N");
    query("6");
    EXPECT_EQ(shear(), "剪力为： 0N");
    EXPECT_EQ(moment(), "弯距为： 0Nm");
}

} // namespace
} // namespace dremlo
