// The combined form: the linked opening of the calculators with its flags, and the two
// strength checks over the diagrams it has collected.

#include "app_fixture.h"
#include "bending/beam_dialogs.h"
#include "bending/xblnlfrm.h"
#include "combined/wnfrm.h"
#include "platform/convert.h"
#include "shell/tavomdi.h"
#include "stress/ylfrm.h"
#include "torsion/load_dialogs.h"
#include "torsion/nznlfrm.h"

#include <array>
#include <cmath>

#include <vector>

namespace dremlo {
namespace {

class Combined : public AppFixture {
  protected:
    Combined() {
        app.form<tavomdi>().openCalculator("wnmenu");
        app.collect();
    }
    wnfrm& form() { return *app.loaded<wnfrm>(); }
    void press(int index) { click(form().Command1(index)); }
    void inputs(const std::string& outer, const std::string& inner, const std::string& allowed) {
        type(form().Text1, outer);
        type(form().Text2, inner);
        type(form().Text3, allowed);
    }
    std::vector<std::string> results() {
        std::vector<std::string> out;
        for (auto [i, label] : form().xdLabel)
            out.push_back(label->caption());
        return out;
    }

    // The shaft of the hand calculation: T = 3000 N·m between 0.5 m and 1.5 m, plane 1 a 2 m
    // cantilever with 1000 N at its tip, plane 2 with 500 N at 1 m; the worst section lies
    // just right of 0.5 m with M1 = -1500, M2 = -250 and T = 3000 N·m.
    void keepHandShaft() {
        std::vector<double> couples{3000, 0.5, -3000, 1.5};
        std::vector<double> tip{1000, 2};
        std::vector<double> middle{500, 1};
        form().keepTorsion(drawnFrom(TorqueLoads{couples, {}}, 2));
        form().keepBending(0, drawnFrom(BeamDrawing{Support::LeftFixed, 2, {tip, {}, {}}, 1400}));
        form().keepBending(1, drawnFrom(BeamDrawing{Support::LeftFixed, 2, {middle, {}, {}}, 700}));
        // The calculators' tables change afterwards; the form keeps what was drawn.
        couples.assign(couples.size(), 0);
        tip.assign(tip.size(), 0);
        middle.assign(middle.size(), 0);
    }
};

struct LinkCase {
    int button;
    const char* calculator;
    bool staysShown; // the combined form, behind the calculator
    bool nzLinked, xblLinked;
    std::int16_t plane;
};

class CombinedLinks : public Combined, public ::testing::WithParamInterface<LinkCase> {};

TEST_P(CombinedLinks, OpenTheCalculatorLinkedAndComeBackOnItsExit) {
    const LinkCase& c = GetParam();
    state.xbl.xblPlane = static_cast<std::int16_t>(1 - c.plane);
    press(c.button);
    Form* calculator = app.loaded(c.calculator);
    ASSERT_TRUE(calculator);
    EXPECT_TRUE(calculator->visible());
    EXPECT_EQ(calculator->left(), 0);
    EXPECT_EQ(calculator->top(), 0);
    ASSERT_TRUE(app.loaded<wnfrm>());
    EXPECT_EQ(form().visible(), c.staysShown);
    EXPECT_EQ(state.nznl.nzLinked, c.nzLinked);
    EXPECT_EQ(state.xbl.xblLinked, c.xblLinked);
    if (c.xblLinked) {
        EXPECT_EQ(state.xbl.xblPlane, c.plane);
    }

    click(*calculator->find("endcom"));
    EXPECT_FALSE(app.loaded(c.calculator));
    ASSERT_TRUE(app.loaded<wnfrm>());
    EXPECT_TRUE(form().visible());
    EXPECT_EQ(state.nznl.nzLinked, c.nzLinked); // leaving clears no flag
    EXPECT_EQ(state.xbl.xblLinked, c.xblLinked);
}

INSTANTIATE_TEST_SUITE_P(Buttons, CombinedLinks,
                         ::testing::Values(LinkCase{0, "nznlfrm", false, true, false, 0},
                                           LinkCase{1, "xblnlfrm", false, false, true, 0},
                                           LinkCase{2, "xblnlfrm", true, false, true, 1}));

// The calculators draw, each with one load entered through its dialog, on a 5 m member.
class CombinedDrawing : public Combined {
  protected:
    // One load through a calculator's count box and its dialog.
    template <class Dialog>
    void enterOne(TextBox& count, CommandButton& open, const char* value, const char* position) {
        type(count, "1");
        click(open);
        auto& dialog = app.form<Dialog>();
        type(dialog.szText, value);
        type(dialog.wzText, position);
        click(dialog.okCom);
    }
    void drawTorsion(const char* torque) {
        press(0);
        auto& calc = app.form<nznlfrm>();
        enterOne<jzlofrm>(calc.jzText, calc.jzcom, torque, "0");
        click(calc.jsCom);
        click(calc.endcom);
    }
    void drawPlane(int plane, const char* force) {
        press(1 + plane);
        auto& calc = app.form<xblnlfrm>();
        enterOne<jzzhfrm>(calc.jzzhText, calc.jbcom, force, "5");
        click(calc.jsCom);
        EXPECT_EQ(form().wjpicture(plane).displayList().size(),
                  calc.wjPicture.displayList().size());
        click(calc.endcom);
    }
    // How often each picture has been cleared: a redraw starts with a clear.
    std::array<std::uint64_t, 3> clears() {
        return {form().nzPicture.clearCount(), form().wjpicture(0).clearCount(),
                form().wjpicture(1).clearCount()};
    }
};

TEST_F(CombinedDrawing, EachLinkedDrawRedrawsOnlyItsOwnPicture) {
    struct Step {
        int picture; // 0 the torque, 1 and 2 the planes
        const char* load;
    };
    for (const Step& step :
         {Step{0, "100"}, Step{1, "1000"}, Step{2, "500"}, Step{1, "2000"}, Step{0, "300"}}) {
        auto expected = clears();
        if (step.picture == 0)
            drawTorsion(step.load);
        else
            drawPlane(step.picture - 1, step.load);
        ++expected[static_cast<std::size_t>(step.picture)];
        EXPECT_EQ(clears(), expected) << "picture " << step.picture;
        ASSERT_TRUE(app.loaded<wnfrm>());
        EXPECT_TRUE(form().visible());
    }
    for (PictureBox* p : {&form().nzPicture, &form().wjpicture(0), &form().wjpicture(1)})
        EXPECT_GT(p->displayList().size(), 1000u) << p->ref();

    // The check reads what each picture was last drawn from: T = 300 N·m all along, plane 1
    // 2000 N and plane 2 500 N at the tip; the worst section is the fixed end, just right of
    // the couple: M1 = -10000, M2 = -2500, T = 300 N·m.
    inputs("100", "", "110");
    press(3);
    const double stress =
        std::sqrt(10000.0 * 10000 + 2500.0 * 2500 + 300.0 * 300) * 1000 / sectionModulus(100, 0);
    EXPECT_EQ(results(), (std::vector<std::string>{"σr3max=" + signedText(single(stress)) + "MPa",
                                                   "位于x=0m", "安全!"}));
}

// Members of different lengths: a metre is as wide in every picture, a shorter member's axis
// ends where it does, its labels stay on its drawing, and the form says what it collected.
TEST_F(CombinedDrawing, DrawsMembersOfDifferentLengthsOnOneScale) {
    const auto draw = [&](int picture, const char* length) {
        press(picture);
        if (picture == 0) {
            auto& calc = app.form<nznlfrm>();
            type(calc.zcText, length);
            enterOne<jzlofrm>(calc.jzText, calc.jzcom, "300", "1");
            click(calc.jsCom);
            click(calc.endcom);
        } else {
            auto& calc = app.form<xblnlfrm>();
            type(calc.zcText, length);
            enterOne<jzzhfrm>(calc.jzzhText, calc.jbcom, "1000", "1");
            click(calc.jsCom);
            click(calc.endcom);
        }
    };
    // Where an abscissa of a picture's drawing lies across the picture, from 0 to 1.
    const auto across = [](const PictureBox& p, float x) {
        const ScaleRect s = p.scaleRect();
        return (x - s.x1) / (s.x2 - s.x1);
    };
    draw(0, "5");
    EXPECT_EQ(form().zcLabel.caption(), "");
    const float lengthLabel = form().Label2(2).left();
    draw(1, "6");
    EXPECT_EQ(form().zcLabel.caption(),
              "各图的轴长不同：扭矩图5m，第一平面6m，各图按同一比例绘制。");
    const PictureBox &torque = form().nzPicture, &beam = form().wjpicture(0);
    EXPECT_NEAR(across(torque, 5), across(beam, 5), 1e-6);
    EXPECT_NEAR(across(torque, 105), across(beam, 5 + 100 * 5.0f / 6), 1e-6);
    EXPECT_FLOAT_EQ(across(beam, 105), 105.0f / 130);
    EXPECT_FLOAT_EQ(form().Label2(2).left(), lengthLabel);

    // The same length again: one scale of its own, nothing to say.
    draw(1, "5");
    EXPECT_EQ(form().zcLabel.caption(), "");
    EXPECT_FLOAT_EQ(across(torque, 105), 105.0f / 130);
}

// A verdict stands only for what it was computed from: a new D, d or [σ] or a linked redraw
// empties it, and a redraw that draws no diagram leaves nothing of it to check.
TEST_F(CombinedDrawing, AVerdictGoesWithWhatItWasComputedFrom) {
    const std::vector<std::string> none{"", "", ""};
    drawTorsion("300");
    inputs("100", "", "110");
    press(3);
    EXPECT_EQ(results()[2], "安全!");
    for (TextBox* box : {&form().Text1, &form().Text2, &form().Text3}) {
        press(3);
        type(*box, box->text() + "0");
        EXPECT_EQ(results(), none) << box->ref();
    }
    inputs("100", "", "110");
    press(4);
    EXPECT_EQ(form().Label2(4).caption(), "300");
    drawTorsion("0"); // all loads zero: the torsion calculator draws no curve
    EXPECT_EQ(services.log.back(), "msgbox 0 警告 | 载荷全部为零，无法绘制扭矩图！");
    EXPECT_EQ(results(), none);
    EXPECT_EQ(form().Label2(4).caption(), "");
    EXPECT_EQ(form().Label2(5).caption(), "");
    press(3);
    EXPECT_EQ(services.log.back(), "msgbox 0 警告 | 还没有绘制扭矩图或弯矩图！");

    drawTorsion("300");
    press(3);
    drawPlane(0, "1000");
    EXPECT_EQ(results(), none);
}

TEST_F(Combined, LeavingKeepsThePicturesAndWhatTheyWereDrawnFrom) {
    keepHandShaft();
    form().nzPicture.line(0, 0, 10, 10);
    form().Label2(4).setCaption("3000");
    inputs("50", "", "300");
    state.nznl.nzLinked = true;
    press(5);
    EXPECT_FALSE(app.loaded<wnfrm>());
    EXPECT_TRUE(state.nznl.nzLinked);

    app.form<tavomdi>().openCalculator("wnmenu");
    app.collect();
    EXPECT_EQ(form().nzPicture.displayList().size(), 1u);
    EXPECT_EQ(form().Label2(4).caption(), "3000");
    EXPECT_EQ(form().Text1.text(), "50");
    press(3);
    EXPECT_EQ(form().xdLabel(2).caption(), "安全!");
}

TEST_F(Combined, ChecksByTheThirdAndFourthTheory) {
    keepHandShaft();
    struct Case {
        const char *outer, *inner, *allowed;
        int button;
        std::vector<std::string> shown;
    };
    const Case cases[] = {
        {"50", "", "300", 3, {"σr3max= 274.075MPa", "位于x=0.5m", "安全!"}},
        {"50", "0", "274.075", 3, {"σr3max= 274.075MPa", "位于x=0.5m", "安全!"}}, // equal
        {"50", "0", "274.07", 3, {"σr3max= 274.075MPa", "位于x=0.5m", "不安全!"}},
        {"60mm", "30", "160", 3, {"σr3max= 169.1821MPa", "位于x=0.5m", "不安全!"}},
        {"60", "30", "160", 4, {"σr4max= 151.4255MPa", "位于x=0.5m", "安全!"}},
    };
    for (const Case& c : cases) {
        inputs(c.outer, c.inner, c.allowed);
        press(c.button);
        EXPECT_EQ(results(), c.shown) << c.outer << " " << c.inner << " " << c.allowed;
    }
    EXPECT_TRUE(services.log.empty());
}

TEST_F(Combined, SaysWhatIsMissingAndKeepsTheLastResult) {
    struct Case {
        const char *outer, *inner, *allowed, *message;
    };
    const Case cases[] = {
        {"50", "", "160", "还没有绘制扭矩图或弯矩图！"}, // before any diagram is kept
        {"", "", "160", "外径D没有输入或不是正数！"},
        {"-50", "", "160", "外径D没有输入或不是正数！"},
        {"50", "-1", "160", "内径d不能为负数！"},
        {"50", "50", "160", "内径d必须小于外径D！"},
        {"50", "60", "160", "内径d必须小于外径D！"},
        {"50", "", "", "许用应力[σ]没有输入或不是正数！"},
        {"50", "", "0", "许用应力[σ]没有输入或不是正数！"},
        {"1e-320", "", "160", "数值超出范围，无法校核！"},
    };
    for (const Case& c : cases) {
        for (int button : {3, 4}) {
            inputs(c.outer, c.inner, c.allowed);
            form().xdLabel(1).setCaption("位于x=1m");
            press(button);
            ASSERT_EQ(services.log.size(), 1u) << c.message;
            EXPECT_EQ(services.log[0], std::string("msgbox 0 警告 | ") + c.message);
            EXPECT_EQ(results(), (std::vector<std::string>{"", "位于x=1m", ""}));
            services.log.clear();
        }
        keepHandShaft();
    }
}

// "危险点应力状态" opens the stress-state form at the critical point of the last check: its
// boxes read back the point's exact stresses, and its theory shows the check's stress.
TEST_F(Combined, OpensTheStressStateAtTheCriticalPoint) {
    keepHandShaft();
    inputs("60", "30", "160");
    EXPECT_FALSE(form().ylCom.enabled());
    struct Case {
        int button;
        int theory; // the stress-state form's σr label of the same theory
    };
    for (const Case& c : {Case{3, 2}, Case{4, 3}}) {
        press(c.button);
        ASSERT_TRUE(form().ylCom.enabled());
        click(form().ylCom);
        const auto* stress = app.loaded<ylfrm>();
        ASSERT_TRUE(stress && stress->visible());
        for (const TextBox* box : {&stress->sxText, &stress->txText}) {
            const auto value = strictNumber(box->text());
            ASSERT_TRUE(value) << box->text();
            EXPECT_EQ(shortestText(*value), box->text());
        }
        EXPECT_EQ(stress->syText.text(), "0");
        EXPECT_EQ(stress->xyText.text(), "160");
        // "σr3max= 169.1821MPa" and "σr3= 169.1821MPa  不安全!" show the same number.
        const std::string checked = form().xdLabel(0).caption();
        const std::string value = checked.substr(checked.find('=') + 1);
        EXPECT_EQ(stress->llLabel(c.theory).caption().rfind(
                      "σr" + std::to_string(c.theory + 1) + "=" + value, 0),
                  0u)
            << stress->llLabel(c.theory).caption() << " " << checked;
    }
    EXPECT_TRUE(services.log.empty());
    // A verdict that no longer stands takes the button with it.
    type(form().Text3, "200");
    EXPECT_FALSE(form().ylCom.enabled());
}

} // namespace
} // namespace dremlo
