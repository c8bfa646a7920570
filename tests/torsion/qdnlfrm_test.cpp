#include "platform/convert.h"
#include "report/writers.h"
#include "torsion_fixture.h"

#include <cmath>
#include <numbers>

namespace dremlo {
namespace {

class ShaftCheck : public TorsionFixture {
  protected:
    ShaftCheck() {
        type(calc().zcText, "1"); // the length of oneSegment()
        enterCouples({{"1000", "0"}});
        click(calc().qdjhCom);
    }
    qdnlfrm& check() { return app.form<qdnlfrm>(); }

    void segment(const char* length, const char* outer, const char* inner, CommandButton& press) {
        type(check().zcText, length);
        type(check().wjText, outer);
        type(check().njText, inner);
        click(press);
    }
    // One solid segment 1 m long, D = 0.05 m, under the couple of 1000 N·m at the left end.
    void oneSegment() { segment("1", "0.05", "0", check().okCom); }

    std::vector<double> segments() {
        std::vector<double> cells;
        const LoadTable& t = state.nznl.nzSegTab;
        for (int r = 1; r <= t.rows(); ++r)
            for (int c = 1; c <= 3; ++c)
                cells.push_back(t(r, c));
        return cells;
    }
    // The worked solution as one text.
    std::string solutionText() {
        std::string text;
        for (const std::string& line : plainLines(check().solution()))
            text += line + "\n";
        return text;
    }
    // The check closed and opened again keeps its inputs: a new entry of one segment starts
    // when the count is typed again.
    void reopen() {
        app.unload("qdnlfrm");
        app.collect();
        click(calc().qdjhCom);
        type(check().fdText, "");
        type(check().fdText, "1");
    }
    void expectRefused(CommandButton& press, const std::string& message) {
        click(press);
        EXPECT_EQ(lastMessage(), "msgbox 0 警告 | " + message);
        EXPECT_FALSE(resultsShown(0) || resultsShown(1)) << message;
    }
    bool resultsShown(int index) {
        return check().Label3(index).visible() || check().Label4(index).visible() ||
               check().Label5(index).visible();
    }
};

TEST_F(ShaftCheck, OneSegmentShaftUnderOneThousandNewtonMetres) {
    EXPECT_FALSE(check().jhCom.enabled());
    EXPECT_FALSE(resultsShown(0));
    oneSegment();
    EXPECT_FALSE(check().okCom.enabled());
    EXPECT_TRUE(check().jhCom.enabled());
    EXPECT_TRUE(check().gdjhcom.enabled());

    const float tau = single(16 * 1000 / (std::numbers::pi * 0.05 * 0.05 * 0.05) / 1e6);
    EXPECT_NEAR(tau, 40.74f, 0.01f);
    type(check().jylText, "40");
    click(check().jhCom);
    EXPECT_EQ(check().Label3(0).caption(), "最大剪应力τmax为：" + signedText(tau) + "MPa");
    EXPECT_EQ(check().Label5(0).caption(), "位于阶梯轴第1段");
    EXPECT_EQ(check().Label4(0).caption(), "不安全!");
    EXPECT_TRUE(resultsShown(0));
    const float redesigned = single(redesignedDiameter(0.05, tau, 40, 1.0 / 3));
    EXPECT_NEAR(redesigned, 0.0503f, 0.0001f);
    EXPECT_EQ(lastMessage(), "msgbox 0 截面设计 | 重新设计直径为：" + signedText(redesigned) + "m");

    type(check().jylText, "41");
    click(check().jhCom);
    EXPECT_EQ(check().Label4(0).caption(), "安全!");

    const float theta = single(32 * 1000 / (std::numbers::pi * 80e9 * std::pow(0.05, 4)) * 180 /
                               std::numbers::pi);
    EXPECT_NEAR(theta, 1.17f, 0.005f);
    type(check().txmlText, "80");
    type(check().nzjText, "1");
    click(check().gdjhcom);
    EXPECT_EQ(check().Label3(1).caption(), "最大扭转角θmax为：" + signedText(theta) + "度/米");
    EXPECT_EQ(check().Label4(1).caption(), "不安全!");
    const float stiffer = single(redesignedDiameter(0.05, theta, 1, 1.0 / 4));
    EXPECT_NEAR(stiffer, 0.0520f, 0.0001f);
    EXPECT_EQ(lastMessage(), "msgbox 0 截面设计 | 重新设计直径为：" + signedText(stiffer) + "m");
}

TEST_F(ShaftCheck, SegmentsAreEnteredInSequence) {
    type(check().fdText, "3");
    EXPECT_TRUE(check().nextCom.enabled());
    segment("1", "0.06", "0.01", check().nextCom);
    EXPECT_EQ(check().zcText.text(), "");
    EXPECT_EQ(check().njText.text(), "0");
    EXPECT_TRUE(check().nextCom.enabled());
    segment("0.5", "0.05", "0", check().nextCom);
    EXPECT_FALSE(check().nextCom.enabled());
    EXPECT_EQ(check().nextCount, 0);
    EXPECT_EQ(check().segRow, 2);
    segment("2", "0.04", "0", check().okCom);
    EXPECT_EQ(segments(), (std::vector<double>{1, 0.06, 0.01, 0.5, 0.05, 0, 2, 0.04, 0}));

    // The whole shaft carries 1000 N·m: the thinnest segment is the critical one.
    type(check().jylText, "100");
    click(check().jhCom);
    EXPECT_EQ(check().Label5(0).caption(), "位于阶梯轴第3段");
    EXPECT_EQ(check().Label4(0).caption(), "安全!");
}

// Two segments of D = 0.05 m under the same torque: the stresses are equal as shown, and the
// first segment is reported, although the 64-bit value lies just above its 32-bit rounding.
TEST_F(ShaftCheck, EqualStressesReportTheFirstSegment) {
    type(check().fdText, "2");
    segment("1", "0.05", "0", check().nextCom);
    segment("1", "0.05", "0", check().okCom);
    for (CommandButton* press : {&check().jhCom, &check().gdjhcom}) {
        type(check().txmlText, "80");
        click(*press);
        const int k = press == &check().jhCom ? 0 : 1;
        EXPECT_EQ(check().Label5(k).caption(), "位于阶梯轴第1段") << k;
    }
}

// Steps at the couples 1500, -500, -600, -400 N·m at 0, 1, 2, 3 m, segments of 1 m with
// D = 80, 50, 40 mm: each segment carries the torque on its own side of a step, 1500, 1000 and
// 400 N·m, so τmax = 16·1000/(π·0.05³) = 40.74 MPa in segment 2; the solution says the same.
TEST_F(ShaftCheck, EachSegmentTakesTheTorqueOnItsOwnSideOfAStep) {
    type(calc().zcText, "3");
    enterCouples({{"1500", "0"}, {"-500", "1"}, {"-600", "2"}, {"-400", "3"}});
    type(check().fdText, "3");
    segment("1", "0.08", "0", check().nextCom);
    segment("1", "0.05", "0", check().nextCom);
    segment("1", "0.04", "0", check().okCom);
    type(check().jylText, "50");
    click(check().jhCom);
    EXPECT_EQ(check().Label3(0).caption(), "最大剪应力τmax为： 40.74366MPa");
    EXPECT_EQ(check().Label5(0).caption(), "位于阶梯轴第2段");
    EXPECT_EQ(check().Label4(0).caption(), "安全!");
    EXPECT_TRUE(services.log.empty()) << lastMessage();
    const std::string solution = solutionText();
    EXPECT_NE(solution.find("τmax = 40.7437 MPa (第2段)"), std::string::npos) << solution;

    // Segments that leave part of the shaft out: said, and checked over the segments given.
    type(calc().zcText, "4");
    click(check().jhCom);
    EXPECT_EQ(services.log.front(), "msgbox 0 警告 | 阶梯轴各段总长与轴长不等！");
    EXPECT_EQ(check().Label5(0).caption(), "位于阶梯轴第2段");
    EXPECT_NE(solutionText().find("阶梯轴各段总长与轴长不等！"), std::string::npos);
}

TEST_F(ShaftCheck, CancelDiscardsTheSegments) {
    type(check().fdText, "2");
    segment("1", "0.05", "0", check().nextCom);
    click(check().cancelcom);
    EXPECT_EQ(check().fdText.text(), "1");
    EXPECT_EQ(check().zcText.text(), "0");
    EXPECT_EQ(check().wjText.text(), "0");
    EXPECT_FALSE(check().okCom.enabled());
    EXPECT_EQ(segments(), (std::vector<double>{0, 0, 0})); // the new count of 1 sized it again

    // Already at 1, the count does not change: the table stays discarded.
    type(check().fdText, "3");
    oneSegment();
    click(check().cancelcom);
    click(check().cancelcom);
    EXPECT_TRUE(state.nznl.nzSegTab.empty());
    click(check().jhCom);
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 没有阶梯轴的分段参数，请输入分段数及各段参数！");
    EXPECT_FALSE(resultsShown(0));
}

TEST_F(ShaftCheck, WhatCannotBeCheckedIsSaid) {
    type(check().fdText, "2");
    oneSegment();
    expectRefused(check().jhCom, "第2段的外径没有输入或不大于内径，无法校核！");

    reopen();
    segment("1", "0.05", "0.05", check().okCom);
    expectRefused(check().gdjhcom, "剪切弹性模量G没有输入（须大于0），无法进行刚度校核！");
    type(check().txmlText, "80");
    expectRefused(check().gdjhcom, "第1段的外径没有输入或不大于内径，无法校核！");

    reopen();
    segment("1e10", "0.05", "0", check().okCom);
    expectRefused(check().jhCom, "阶梯轴总长超过1000m，无法校核！");

    reopen();
    oneSegment();
    type(check().txmlText, "-80");
    expectRefused(check().gdjhcom, "剪切弹性模量G必须大于0，无法进行刚度校核！");
}

// A 1000 m shaft, the longest a check takes: ten segments of 100 m.
TEST_F(ShaftCheck, AThousandMetreShaftIsChecked) {
    type(calc().zcText, "1000");
    type(check().fdText, "10");
    for (int i = 0; i < 9; ++i)
        segment("100", "0.05", "0", check().nextCom);
    segment("100", "0.04", "0", check().okCom);
    type(check().jylText, "100");
    click(check().jhCom);
    EXPECT_TRUE(services.log.empty()) << lastMessage();
    EXPECT_EQ(check().Label5(0).caption(), "位于阶梯轴第10段");
}

TEST_F(ShaftCheck, NoAllowedValueGivesTheVerdictButNoRedesign) {
    oneSegment();
    click(check().jhCom); // [τ] is still 0
    EXPECT_EQ(check().Label4(0).caption(), "不安全!");
    EXPECT_EQ(lastMessage(),
              "msgbox 0 警告 | 许用剪应力[τ]没有输入（须大于0），无法重新设计直径！");
    type(check().txmlText, "80");
    type(check().nzjText, "-1");
    click(check().gdjhcom);
    EXPECT_EQ(check().Label4(1).caption(), "不安全!");
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 许用扭转角[θ]必须大于0，无法重新设计直径！");
}

TEST_F(ShaftCheck, CountsThatCannotSizeTheTableAreRefused) {
    for (const char* count : {"0.5", "-2", "1001", "2.5"}) {
        type(check().fdText, "2");
        type(check().fdText, count);
        EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 阶梯轴的分段数须为1到1000之间的整数！") << count;
        EXPECT_FALSE(check().okCom.enabled()) << count;
        EXPECT_FALSE(check().nextCom.enabled()) << count;
    }
}

// Without loads there is nothing to check: a closed calculator holds none, nor one whose counts
// are 0.
TEST_F(ShaftCheck, NoLoadsLeaveNothingToCheck) {
    oneSegment();
    type(calc().jzText, "0");
    expectRefused(check().jhCom, "扭转内力计算中没有载荷，无法校核！");
    click(calc().endcom);
    expectRefused(check().jhCom, "扭转内力计算中没有载荷，无法校核！");
    EXPECT_EQ(app.loaded("nznlfrm"), nullptr);
}

} // namespace
} // namespace dremlo
