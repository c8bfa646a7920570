/*
 * Drives the critical-load form through its controls: the fixture opens it from the main form's
 * menu, helpers type a steel and a rod, and tests press the calculate button and read the four
 * result captions. The support and shape list indices feed lengthFactor and the dimension
 * captions, the calculation stores slenderness, and any warning goes to services.log. Each test
 * checks the captions, the stored values and the log together.
 */
#include "stability/wdfrm.h"

#include "app_fixture.h"

namespace dremlo {
namespace {

class WdfrmTest : public AppFixture {
  protected:
    WdfrmTest() {
        app.form("tavomdi").findMenu("wdmenu")->onClick();
        app.collect();
    }
    wdfrm& form() { return app.form<wdfrm>(); }

    // Steel with λp ≈ 99.3 and λs ≈ 61.6.
    void steel() {
        // The five boxes take, in order, E in GPa, a, b, the proportional limit and the yield
        // limit, matching kSteel in the kernel tests.
        type(form().txmlText, "200");
        type(form().caText, "304");
        type(form().cbText, "1.12");
        type(form().clblText, "200");
        type(form().clqfText, "235");
    }
    // support and shape are list indices: supports 0 to 3 give μ = 1, 0.5, 2 and 0.7, and shapes
    // 0, 1 and 2 are the rectangle, the solid circle and the hollow circle, as the caption tests
    // show.
    void rod(int support, int shape, const char* length, const char* first,
             const char* second = "") {
        form().ysxxcombo.setListIndex(support);
        form().zmlxCombo.setListIndex(shape);
        type(form().gcText, length);
        type(form().zmText1, first);
        type(form().zmText2, second);
    }
    std::vector<std::string> results() {
        std::vector<std::string> out;
        // Label2 indices 0 to 3 hold λ, λp, λs and Pcr.
        for (int i = 0; i < 4; ++i)
            out.push_back(form().Label2(i).caption());
        return out;
    }
};

TEST_F(WdfrmTest, OpensFromTheMenuWithItsDesignValues) {
    wdfrm& f = form();
    EXPECT_TRUE(f.visible());
    EXPECT_EQ(f.caption(), "临界压力计算");
    EXPECT_EQ(f.ysxxcombo.text(), "两端铰支");
    EXPECT_EQ(f.zmlxCombo.text(), "矩形");
    EXPECT_EQ(f.lengthFactor, 1.0f);
    EXPECT_EQ(f.Label1(10).caption(), "b          m");
    EXPECT_EQ(f.Label1(9).caption(), "h          m");
    EXPECT_EQ(f.Label2(3).foreColor(), kBlue);
    EXPECT_EQ(results(), std::vector<std::string>(4, ""));
}

TEST_F(WdfrmTest, EndSupportsSetTheLengthFactor) {
    const double expected[] = {1, 0.5, 2, 0.7};
    for (int i = 0; i < 4; ++i) {
        form().ysxxcombo.setListIndex(i);
        EXPECT_EQ(form().lengthFactor, expected[i]) << i;
    }
}

TEST_F(WdfrmTest, SectionShapeSetsCaptionsAndKeepsTheSecondText) {
    wdfrm& f = form();
    type(f.zmText2, "0.03");
    f.zmlxCombo.setListIndex(1);
    EXPECT_EQ(f.Label1(10).caption(), "D          m");
    EXPECT_FALSE(f.Label1(9).visible());
    EXPECT_FALSE(f.zmText2.visible());
    EXPECT_EQ(f.Label1(9).caption(), "h          m");
    f.zmlxCombo.setListIndex(2);
    EXPECT_EQ(f.Label1(9).caption(), "d          m");
    EXPECT_TRUE(f.zmText2.visible());
    EXPECT_EQ(f.zmText2.text(), "0.03");
    f.zmlxCombo.setListIndex(0);
    EXPECT_EQ(f.Label1(10).caption(), "b          m");
    EXPECT_EQ(f.Label1(9).caption(), "h          m");
}

TEST_F(WdfrmTest, CalculationShowsTheFourResults) {
    steel();
    // Shape 1 is the solid circle: d = 0.04 and length 1 give λ = 100, just above λp = 99.35, so
    // the load is Euler's.
    rod(0, 1, "1", "0.04");
    click(form().Command1);
    EXPECT_EQ(results(), (std::vector<std::string>{"λ= 100", "λp= 99.34589", "λs= 61.60714",
                                                   "Pcr= 248050.213442399N"}));
    EXPECT_EQ(form().slenderness, 100.0f);
    EXPECT_TRUE(services.log.empty());

    // The solid circle does not read the hidden second box, whatever it holds.
    type(form().zmText2, "abc");
    // Halving the length halves λ to 50, below λs, even with letters in the hidden second box.
    type(form().gcText, "0.5");
    click(form().Command1);
    EXPECT_EQ(form().Label2(0).caption(), "λ= 50");
    EXPECT_TRUE(services.log.empty());
}

// The regime follows the exact λ and λp, not their shown texts: σp typed a hair below 20·π²
// puts λp a hair above λ = 100, although both show as 100.
TEST_F(WdfrmTest, TheRegimeFollowsTheExactSlenderness) {
    steel();
    type(form().clblText, "197.392088021787");
    rod(0, 1, "1", "0.04");
    click(form().Command1);
    EXPECT_EQ(form().Label2(0).caption(), "λ= 100");
    EXPECT_EQ(form().Label2(1).caption(), "λp= 100");
    // At λ = 100 the straight line gives 304 - 1.12·100 = 192 MPa over π·0.04²/4 m², about 241274
    // N.
    EXPECT_EQ(form().Label2(3).caption(), "Pcr= 241274.315795696N"); // the line, not Euler's
}

// Inputs the calculation cannot use: a warning naming the box, and the results shown go (they
// were for other inputs); the stored section stays.
TEST_F(WdfrmTest, UnusableInputsWarnAndEmptyTheResults) {
    struct Case {
        const char* box;
        const char* text;
        const char* prompt;
    };
    const Case cases[] = {
        {"gcText", "", "杆长不是数字，请重新输入。"},
        {"txmlText", "2e", "弹性模量不是数字，请重新输入。"},
        {"cbText", "1.12m", "材料常数b不是数字，请重新输入。"},
        {"zmText1", "x", "截面尺寸b不是数字，请重新输入。"},
        {"zmText2", "", "截面尺寸h不是数字，请重新输入。"},
        {"gcText", "0", "杆长不能为0。"},
        {"txmlText", "-200", "弹性模量不能为负数。"},
        {"cbText", "0", "材料常数b不能为0。"},
        {"clblText", "0", "材料比例极限必须大于0。"},
        {"clblText", "-200", "材料比例极限必须大于0。"},
        {"zmText1", "0", "截面尺寸b不能为0。"},
        {"zmText1", "1e-300", "计算结果超出范围，请检查输入数据。"},
    };
    steel();
    rod(0, 0, "1", "0.02", "0.04");
    click(form().Command1);
    const double lambda = form().slenderness;
    // Each case starts from the good inputs and a fresh result, so emptied captions can only come
    // from the bad text; the box is restored afterwards.
    for (const Case& c : cases) {
        auto& box = static_cast<TextBox&>(*form().find(c.box));
        const std::string good = box.text();
        click(form().Command1);
        ASSERT_NE(results()[0], "");
        type(box, c.text);
        services.log.clear();
        click(form().Command1);
        // There must be exactly one warning, and it names the offending box; the log is cleared
        // just before the click, so the earlier good run leaves nothing in it.
        EXPECT_EQ(services.log,
                  std::vector<std::string>{std::string("msgbox 0 警告 | ") + c.prompt})
            << box.name() << " = " << c.text;
        EXPECT_EQ(results(), std::vector<std::string>(4)) << box.name() << " = " << c.text;
        // slenderness keeps the value from the good rectangle run, so a refused calculation stores
        // nothing.
        EXPECT_EQ(form().slenderness, lambda);
        type(box, good);
    }

    // Another section shape: the results of the last one go.
    click(form().Command1);
    form().zmlxCombo.setListIndex(2);
    EXPECT_EQ(results(), std::vector<std::string>(4));
}

TEST_F(WdfrmTest, HollowCircleOfZeroOuterDiameterIsRefused) {
    steel();
    // Support 2 and shape 2 give a hollow circle with μ = 2 and D = 0, which is refused before any
    // result is shown.
    rod(2, 2, "2", "0", "0.04");
    click(form().Command1);
    EXPECT_EQ(services.log, std::vector<std::string>{"msgbox 0 警告 | 截面尺寸D不能为0。"});
    EXPECT_EQ(form().Label2(0).caption(), "");
}

TEST_F(WdfrmTest, ExitUnloadsAndTheNextOpeningKeepsTheInputs) {
    form().ysxxcombo.setListIndex(2);
    type(form().gcText, "3");
    // The exit button unloads the form; reopening it through the menu shows the support and length
    // typed before, but no results.
    click(form().endcom);
    EXPECT_EQ(app.loaded<wdfrm>(), nullptr);
    app.form("tavomdi").findMenu("wdmenu")->onClick();
    app.collect();
    EXPECT_EQ(form().lengthFactor, 2.0f);
    EXPECT_EQ(form().gcText.text(), "3");
    EXPECT_EQ(form().Label2(0).caption(), "");
}

} // namespace
} // namespace dremlo
