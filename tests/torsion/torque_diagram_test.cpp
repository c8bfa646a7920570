#include "combined/wnfrm.h"
#include "torsion_fixture.h"

#include <algorithm>
#include <cmath>

namespace dremlo {
namespace {

class TorqueDiagram : public TorsionFixture {
  protected:
    std::vector<DrawOp> opsOf(const PictureBox& picture, DrawOp::Kind kind) {
        std::vector<DrawOp> out;
        for (const DrawOp& op : picture.displayList())
            if (op.kind == kind) out.push_back(op);
        return out;
    }
    std::string query(const char* answer) {
        services.answer(answer);
        click(calc().jsCom);
        return calc().outLabel.caption();
    }
};

TEST_F(TorqueDiagram, SingleSectionReportsTheTorqueLeftOfTheSection) {
    enterCouples({{"1000", "2"}, {"-1000.5", "3"}, {"1.25", "4"}});
    click(calc().jmoption(0));
    EXPECT_EQ(calc().jsCom.caption(), "计算结果");
    const struct {
        const char* answer;
        const char* text;
    } cases[] = {
        {"2", "扭转内力为： 0Nm"}, // the couple at the section itself is not counted
        {"2.5", "扭转内力为： 1000Nm"}, {"3.5", "扭转内力为：-0.5Nm"}, // -1 < T < 0 keeps its zero
        {"4.5m", "扭转内力为： .75Nm"},                                // 0 < T < 1 does not
        {"1e3", "扭转内力为： .75Nm"},                                 // beyond the shaft
        {"", "扭转内力为： 0Nm"},                                      // Cancel: position 0
    };
    for (const auto& c : cases)
        EXPECT_EQ(query(c.answer), c.text) << c.answer;
    EXPECT_EQ(lastMessage(), "inputbox 单一截面 | 输入截面位置 | 0 -> ");
    EXPECT_TRUE(calc().nzPicture.displayList().empty());
}

TEST_F(TorqueDiagram, ACoupleOfOneThousandAtTwoMetresOnAFiveMetreShaft) {
    enterCouples({{"1000", "2"}});
    click(calc().jsCom);
    const PictureBox& picture = calc().nzPicture;
    const ScaleRect s = picture.scaleRect();
    EXPECT_EQ((std::vector<float>{s.x1, s.y1, s.x2, s.y2}), (std::vector<float>{0, 50, 150, -50}));

    // The frame: 6 axis strokes and 10 + 9 ticks, red, before anything else.
    const auto& ops = picture.displayList();
    ASSERT_GT(ops.size(), 25u);
    for (std::size_t i = 0; i < 25; ++i) {
        EXPECT_EQ(ops[i].kind, DrawOp::Kind::Line);
        EXPECT_EQ(ops[i].color, kRed);
    }

    // The curve: 0 up to abscissa 45, 40 from just after it.
    const auto points = opsOf(picture, DrawOp::Kind::Point);
    EXPECT_EQ(points.size(), 99990u);
    EXPECT_FLOAT_EQ(points.front().x1, 5.01f);
    for (const DrawOp& p : points) {
        EXPECT_EQ(p.color, kBlue);
        ASSERT_EQ(p.y1, p.x1 > 45 ? 40 : 0) << p.x1;
    }
    EXPECT_LT(points.back().x1, 105);

    // The closing line at the right end, then the jump at the couple.
    const auto lines = opsOf(picture, DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 27u);
    const DrawOp closing = lines[25], jump = lines[26];
    EXPECT_NEAR(closing.x1, 105, 1e-4);
    EXPECT_EQ((std::vector<float>{closing.y1, closing.x2, closing.y2, jump.x1, jump.y1, jump.x2,
                                  jump.y2}),
              (std::vector<float>{40, closing.x1, 0, 45, 0, 45, 40}));
    EXPECT_EQ(closing.color, kBlue);
    EXPECT_EQ(jump.color, kBlue);

    Label& largest = calc().Label2(4);
    Label& smallest = calc().Label2(5);
    EXPECT_EQ(largest.caption(), "1000");
    EXPECT_FLOAT_EQ(largest.left(), 45.2f); // at the couple itself
    EXPECT_EQ(largest.top(), 47);
    EXPECT_EQ(smallest.caption(), "0");
    EXPECT_FLOAT_EQ(smallest.left(), 5.2f);
    EXPECT_EQ(smallest.top(), -2);
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(calc().Label2(i).visible()) << i;
    EXPECT_EQ(calc().Label2(2).caption(), "5");
    EXPECT_EQ(calc().nzExtTab(1, 2), 1000);
    EXPECT_EQ(calc().nzExtTab(2, 2), 0);
    EXPECT_TRUE(services.log.empty());
}

TEST_F(TorqueDiagram, StepsCloseEverySectionWhereTheTorqueJumps) {
    // Two couples at one position, and one at the left end: one step at each section.
    enterCouples({{"100", "1"}, {"200", "1"}, {"-300", "0"}});
    click(calc().jsCom);
    const auto lines = opsOf(calc().nzPicture, DrawOp::Kind::Line);
    ASSERT_EQ(lines.size(), 25u + 3);
    const auto at = [&](std::size_t i) {
        return std::vector<float>{lines[i].x1, lines[i].y1, lines[i].y2};
    };
    EXPECT_EQ(at(26), (std::vector<float>{5, 0, -40}));
    EXPECT_EQ(at(27), (std::vector<float>{25, -40, 0}));
    EXPECT_EQ(calc().Label2(5).caption(), "-300");
    EXPECT_EQ(calc().Label2(4).caption(), "0");
}

TEST_F(TorqueDiagram, WhatCannotBeDrawnIsSaid) {
    calc().jsCom.setEnabled(true); // as after a dialog confirmed and its count lowered to 0
    type(calc().jzText, "0");
    click(calc().jsCom);
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 没有输入载荷，无法绘制扭矩图！");
    enterCouples({{"0", "1"}});
    click(calc().jsCom);
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 载荷全部为零，无法绘制扭矩图！");
    EXPECT_EQ(calc().nzPicture.displayList().size(), 25u); // the empty frame only

    type(calc().zcText, "abc");
    click(calc().jsCom);
    EXPECT_EQ(lastMessage(), "msgbox 4133 警告 | 轴长没有输入！");
    EXPECT_TRUE(calc().nzPicture.displayList().empty());
    EXPECT_EQ(calc().Label2(2).caption(), "");

    // Loads whose sum is too large for 32 bits.
    enterCouples({{"3e38", "1"}, {"3e38", "2"}});
    type(calc().zcText, "5");
    click(calc().jsCom);
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 载荷数值超出范围，无法绘制扭矩图！");
    EXPECT_EQ(opsOf(calc().nzPicture, DrawOp::Kind::Point).size(), 0u);
}

TEST_F(TorqueDiagram, LoadsNearTheTopOfTheRangeStayOnThePicture) {
    // 40·T overflows 32 bits although 40·T/prmmax is 40.
    enterCouples({{"1e38", "1"}});
    click(calc().jsCom);
    for (const DrawOp& op : calc().nzPicture.displayList()) {
        ASSERT_LE(std::fabs(op.y1), 43) << op.x1;
        ASSERT_LE(std::fabs(op.y2), 43) << op.x1;
    }
    EXPECT_EQ(calc().Label2(4).top(), 47);
    EXPECT_EQ(calc().Label2(4).caption(), "1E+38");
}

TEST_F(TorqueDiagram, LinkedRunDrawsIntoTheCombinedPictureToo) {
    state.nznl.nzLinked = true;
    enterCouples({{"1000", "2"}});
    click(calc().jsCom);
    auto& combined = app.form<wnfrm>();
    const PictureBox& picture = combined.nzPicture;
    const ScaleRect s = picture.scaleRect();
    EXPECT_EQ((std::vector<float>{s.x1, s.y1, s.x2, s.y2}), (std::vector<float>{0, 60, 130, -60}));
    // 6 axis strokes, 10 + 11 ticks, the curve, the closing line and the jump.
    const auto& ops = picture.displayList();
    EXPECT_EQ(ops.size(), 27u + 99990 + 2);
    EXPECT_EQ(opsOf(picture, DrawOp::Kind::Point).size(), 99990u);
    EXPECT_EQ(ops[5].y1, 52); // the torque axis' arrow
    EXPECT_EQ(ops.back().x1, 45);
    EXPECT_EQ(combined.Label2(4).caption(), "1000");
    EXPECT_EQ(combined.Label2(4).top(), 52);
    EXPECT_EQ(combined.Label2(5).top(), -2);
    EXPECT_EQ(combined.Label2(2).caption(), "5");
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(combined.Label2(i).visible()) << i;

    // A single-section query leaves the combined picture as it is.
    const std::size_t drawn = ops.size();
    click(calc().jmoption(0));
    services.answer("3");
    click(calc().jsCom);
    EXPECT_EQ(picture.displayList().size(), drawn);
}

} // namespace
} // namespace dremlo
