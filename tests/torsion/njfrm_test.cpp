/*
 * Covers the twist-angle chart opened from the shaft check. The fixture first enters one couple of
 * 1000 N·m at 0.5 m, then one segment 1 m long with D = 0.05 m and G = 80. The chart is drawn from
 * these inputs. Invalid or missing inputs are instead refused with a message, and the chart is
 * never loaded.
 */
#include "torsion/njfrm.h"

#include "torsion_fixture.h"

namespace dremlo {
namespace {

class NjfrmTest : public TorsionFixture {
  protected:
    NjfrmTest() {
        enterCouples({{"1000", "0.5"}});
        click(calc().qdjhCom);
        type(check().txmlText, "80");
        type(check().zcText, "1");
        type(check().wjText, "0.05");
        click(check().okCom);
    }
    qdnlfrm& check() { return app.form<qdnlfrm>(); }
    njfrm& chart() { return app.form<njfrm>(); }
};

TEST_F(NjfrmTest, OpensFromTheCheckWithTheTwistInDegrees) {
    click(check().njCom);
    ASSERT_TRUE(chart().visible());
    std::vector<DrawOp> points;
    for (const DrawOp& op : chart().njPicture.displayList())
        if (op.kind == DrawOp::Kind::Point) points.push_back(op);
    ASSERT_EQ(points.size(), 10000u);
    EXPECT_EQ(points.front().y1, 0);
    EXPECT_FLOAT_EQ(points.back().y1, 48); // the largest twist, at the right end
    // The twist stays 0 up to the couple at 0.5 m and then grows linearly to 0.0101859 rad at 1 m.
    // That is 0.0101859·180/π = 0.58361 degrees, as in the caption.
    EXPECT_EQ(chart().variable("controlSections"), "3 x 2\n0 0\n0.5 0\n1 0.0101859163578813");
    EXPECT_EQ(chart().Label1(0).caption(), "全轴扭转角φ(L)=0.58361度（0.0101859rad）");
}

TEST_F(NjfrmTest, RefusesWhatItCannotDraw) {
    type(check().txmlText, "-80");
    click(check().njCom);
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 剪切弹性模量G须大于0，无法绘制扭转角图！");
    type(check().txmlText, "80");
    click(check().cancelcom); // the segments are gone
    click(check().njCom);
    EXPECT_EQ(lastMessage(), "msgbox 0 警告 | 没有阶梯轴的分段参数，请输入分段数及各段参数！");
    type(check().fdText, "2"); // two segments, none entered yet
    click(check().njCom);
    EXPECT_EQ(lastMessage(),
              "msgbox 0 警告 | 第1段的轴长或外径没有输入，或外径不大于内径，无法绘制扭转角图！");
    EXPECT_EQ(app.loaded<njfrm>(), nullptr);
}

} // namespace
} // namespace dremlo
