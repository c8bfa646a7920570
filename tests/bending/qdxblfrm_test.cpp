/*
 * Exercises the strength-check form. The fixture shows the form, and beamDrawn writes the beam
 * results the form reads from shared state: the largest shear and moment, and the greatest and
 * least moment. Each test types section dimensions and allowable stresses, picks a shape option
 * and presses the check button. It then reads both result columns as title, value and verdict, or
 * "hidden", together with the message log. A warning must leave every label as it was, and the
 * last test covers picking an I-beam from the section table with the choose button.
 */
#include "bending/qdxblfrm.h"

#include "app_fixture.h"

namespace dremlo {
namespace {

class QdxblfrmTest : public AppFixture {
  protected:
    // The form is shown and collected before any test touches it, so form() finds it loaded, and
    // so do the tests that click before they type.
    QdxblfrmTest() {
        app.form("qdxblfrm").show();
        app.collect();
    }
    qdxblfrm& form() { return app.form<qdxblfrm>(); }

    // What the beam's last all-sections draw leaves behind.
    void beamDrawn(float shear, float moment, float greatest, float least) {
        // xblAbsMax holds {shear, moment}. Row 1 of column 2 of xblMomentExt holds the greatest
        // moment and row 2 the least. For example, beamDrawn(20000, 10000, 10000, 0) with a solid
        // 100×200 box gives σ = 15 MPa and τ = 1.5 MPa, the same values boxBending and
        // rectangleShear give in the section-stress test.
        state.xbl.xblAbsMax = {shear, moment};
        state.xbl.xblMomentExt.size(2);
        state.xbl.xblMomentExt(1, 2) = greatest;
        state.xbl.xblMomentExt(2, 2) = least;
    }
    void fill(ControlArray<TextBox>& boxes, const std::vector<const char*>& texts) {
        // Texts go into boxes 0, 1, 2 and so on, in order. Boxes past the list keep their text,
        // and an empty string clears its box: {"15", "", "1"} leaves no compression allowable.
        int i = 0;
        for (const char* text : texts)
            type(boxes(i++), text);
    }
    void check(int shape) {
        // The shape option is clicked before the check button, so the shape switch, which hides
        // earlier results, runs before every check.
        click(form().Option1(shape));
        click(form().jhCom);
    }
    // Title, value and verdict of a column, or "hidden".
    std::vector<std::string> column(int i) {
        qdxblfrm& f = form();
        // A column counts as hidden by its title label alone. When the title shows, the value and
        // verdict labels must show as well.
        if (!f.Label3(i).visible()) return {"hidden"};
        EXPECT_TRUE(f.Label5(i).visible() && f.Label4(i).visible());
        return {f.Label3(i).caption(), f.Label5(i).caption(), f.Label4(i).caption()};
    }
    using Column = std::vector<std::string>;
};

TEST_F(QdxblfrmTest, LoadsWithTheBoxChosenAndNoResults) {
    qdxblfrm& f = form();
    EXPECT_EQ(f.caption(), "强度校核");
    EXPECT_TRUE(f.Option1(0).value());
    EXPECT_TRUE(f.Frame2(0).visible());
    EXPECT_FALSE(f.Frame2(1).visible());
    EXPECT_FALSE(f.Frame2(2).visible());
    EXPECT_TRUE(f.Option1(2).graphical);
    EXPECT_EQ(f.Option1(2).picture, "sections/ishape.png");
    EXPECT_EQ(column(0), Column{"hidden"});
    EXPECT_EQ(column(1), Column{"hidden"});
    EXPECT_EQ(f.Label3(1).caption(), "最大剪应力τmax为：");
    EXPECT_EQ(f.Label5(0).foreColor(), kDarkBlue);

    click(f.Option1(2));
    EXPECT_FALSE(f.Frame2(0).visible());
    EXPECT_TRUE(f.Frame2(2).visible());
    EXPECT_TRUE(f.gtext(5).reachable());
    EXPECT_FALSE(f.jtext(0).reachable());
}

TEST_F(QdxblfrmTest, BoxSection) {
    beamDrawn(20000, 10000, 10000, 0);
    fill(form().jtext, {"100", "0", "200", "0"});
    fill(form().cltext, {"15", "", "1"});
    check(0);
    // σ = 15 against an allowable of 15 is safe, while τ = 1.5 against 1 is not.
    EXPECT_EQ(column(0), (Column{"最大正应力σmax为：", " 15MPa", "安全!"})); // equal is safe
    EXPECT_EQ(column(1), (Column{"最大剪应力τmax为：", " 1.5MPa", "不安全!"}));

    // A hollow box has no shear result: the right column goes with the solid box's.
    fill(form().jtext, {"100", "80", "200", "180"});
    click(form().jhCom);
    EXPECT_EQ(column(0), (Column{"最大正应力σmax为：", " 35.9884836852207MPa", "不安全!"}));
    EXPECT_EQ(column(1), Column{"hidden"});
    EXPECT_TRUE(services.log.empty());
}

TEST_F(QdxblfrmTest, RingSection) {
    beamDrawn(10000, 1000, 1000, 0);
    fill(form().yText, {"100", "50"});
    fill(form().cltext, {"11", "", "2"});
    // The ring 100/50 gives only σ. Setting the inner diameter to 0 below turns it into a solid
    // circle, which also gets a τ column.
    check(1);
    EXPECT_EQ(column(0), (Column{"最大正应力σmax为：", " 10.8649774484067MPa", "安全!"}));
    EXPECT_EQ(column(1), Column{"hidden"});

    type(form().yText(1), "0");
    click(form().jhCom);
    EXPECT_EQ(column(0), (Column{"最大正应力σmax为：", " 10.1859163578813MPa", "安全!"}));
    EXPECT_EQ(column(1), (Column{"最大剪应力τmax为：", " 1.69765272631355MPa", "安全!"}));
}

TEST_F(QdxblfrmTest, ThreeRectangleSections) {
    fill(form().cltext, {"30", "30", ""});
    fill(form().gtext, {"100", "20", "10", "160", "100", "20"});
    beamDrawn(0, 10000, 10000, 0);
    check(2);
    EXPECT_EQ(column(0), (Column{"最大拉应力σ+max为：", " 27.8189910979229MPa", "安全!"}));
    EXPECT_EQ(column(1), (Column{"最大压应力σ-max为：", " 27.8189910979229MPa", "安全!"}));

    // The T: the records are read afresh at every click.
    fill(form().gtext, {"120", "20", "20", "120", "0", "0"});
    // The least moment of -3000 reaches the stress calculation as 3000, matching the T case of the
    // section-stress test: 53.73 and 32.24, both over 30.
    beamDrawn(0, 5000, 5000, -3000);
    click(form().jhCom);
    EXPECT_EQ(column(0), (Column{"最大拉应力σ+max为：", " 53.7330316742081MPa", "不安全!"}));
    EXPECT_EQ(column(1), (Column{"最大压应力σ-max为：", " 32.2398190045249MPa", "不安全!"}));

    // Back to the box: the T's results go with the switch, a hollow box shows one column, a
    // solid one both.
    click(form().Option1(0));
    EXPECT_EQ(column(0), Column{"hidden"});
    EXPECT_EQ(column(1), Column{"hidden"});
    fill(form().jtext, {"100", "80", "200", "180"});
    click(form().jhCom);
    EXPECT_EQ(column(0)[0], "最大正应力σmax为：");
    EXPECT_EQ(column(1), Column{"hidden"});
    type(form().jtext(1), "0");
    click(form().jhCom);
    EXPECT_EQ(column(1)[0], "最大剪应力τmax为：");
}

// Every check needs the moments of a beam drawn for all sections: before that it gives no
// verdict.
TEST_F(QdxblfrmTest, BeforeAnyBeamCalculation) {
    // Every shape has usable dimensions, and only the beam results are missing, because beamDrawn
    // is not called. Each shape must therefore log exactly this one warning.
    fill(form().jtext, {"100", "0", "200", "0"});
    fill(form().yText, {"100", "0"});
    fill(form().gtext, {"100", "20", "10", "160", "100", "20"});
    for (int shape : {0, 1, 2}) {
        services.log.clear();
        check(shape);
        EXPECT_EQ(services.log,
                  std::vector<std::string>{
                      "msgbox 0 警告 | 请先在弯曲计算中选择“全部截面”绘内力图，再作强度校核。"})
            << shape;
        EXPECT_EQ(column(0), Column{"hidden"}) << shape;
    }
}

// Sections the formulas cannot divide by: a warning, and every label as it was.
TEST_F(QdxblfrmTest, SectionsWithoutStiffnessWarnAndChangeNothing) {
    struct Case {
        int shape;
        std::vector<const char*> dimensions;
        const char* prompt;
    };
    const Case cases[] = {
        {0, {"", "", "", ""}, "请输入截面参数：B·H³－b·h³不能为0。"},
        {0, {"100", "100", "200", "200"}, "请输入截面参数：B·H³－b·h³不能为0。"},
        {1, {"", ""}, "请输入截面参数：D⁴－d⁴不能为0。"},
        {1, {"abc", "0"}, "请输入截面参数：D⁴－d⁴不能为0。"},
        {2, {"", "", "", "", "", ""}, "请输入截面参数：截面面积和惯性矩Iz不能为0。"},
        {2, {"100", "0", "100", "0", "100", "0"}, "请输入截面参数：截面面积和惯性矩Iz不能为0。"},
        {0, {"1e-310", "0", "1", "0"}, "计算结果超出范围，请检查截面参数。"},
    };
    const std::vector<const char*> usable[] = {
        {"100", "0", "200", "0"}, {"100", "0"}, {"100", "20", "10", "160", "100", "20"}};
    // beamDrawn is set once, so a failure in a case below can only come from its dimensions.
    beamDrawn(20000, 10000, 10000, -5000);
    for (const Case& c : cases) {
        qdxblfrm& f = form();
        // The shape index picks the box array: 0 for the box, 1 for the ring, 2 for the three
        // rectangles.
        ControlArray<TextBox>& boxes = c.shape == 0 ? f.jtext : c.shape == 1 ? f.yText : f.gtext;
        // The usable dimensions are checked first, so the columns hold a real result that the bad
        // input must leave untouched.
        fill(boxes, usable[c.shape]);
        check(c.shape);
        const Column left = column(0), right = column(1);
        int i = 0;
        for (const char* text : c.dimensions)
            type(boxes(i++), text);
        // The log is cleared only after the usable check, so the expectation sees just the bad
        // check's message.
        services.log.clear();
        click(f.jhCom);
        EXPECT_EQ(services.log,
                  std::vector<std::string>{std::string("msgbox 0 警告 | ") + c.prompt})
            << c.shape << " " << c.dimensions[0];
        EXPECT_EQ(column(0), left);
        EXPECT_EQ(column(1), right);
    }
}

TEST_F(QdxblfrmTest, ExitUnloadsAndTheNextOpeningShowsTheInputsWithoutResults) {
    click(form().Option1(1));
    type(form().yText(0), "100");
    click(form().jhCom);
    // The exit button unloads the form. Reopening keeps the chosen shape and the typed diameter
    // but shows no result, so the inputs outlive the form and the results do not.
    click(form().endcom);
    EXPECT_EQ(app.loaded<qdxblfrm>(), nullptr);
    app.form("qdxblfrm").show();
    EXPECT_TRUE(form().Option1(1).value());
    EXPECT_EQ(form().yText(0).text(), "100");
    EXPECT_EQ(column(0), Column{"hidden"});
}

} // namespace
} // namespace dremlo

namespace dremlo {
namespace {

// "选型": the lightest I-beam whose σmax and τmax both pass, by bending or by shear, shown,
// chosen and checked; or a warning and no choice.
TEST_F(QdxblfrmTest, ChoosesTheLightestIBeamThatPasses) {
    // Moments are in N·m and stresses in MPa. An empty compression allowable is not required,
    // while an empty shear allowable gives the warning in the last case.
    const struct {
        const char* name;
        float shear, moment; // N, N·m
        const char *tension, *compression, *shear_allowed;
        const char* chosen; // "" for none
        const char* prompt; // "" for none
    } kCases[] = {
        // Wx ≥ 625 cm³: I32a (52.7 kg/m) is lighter than I36a; I28b is too weak.
        {"bending governs", 50000, 100000, "160", "", "100", "32a", ""},
        // [σc] the smaller: Wx ≥ 1000 cm³, I40a.
        {"compression governs", 50000, 100000, "160", "100", "100", "40a", ""},
        // d·(Ix:Sx) ≥ 5000 mm²: I45b is the lightest such beam.
        {"shear governs", 500000, 100000, "160", "", "100", "45b", ""},
        {"none strong enough", 50000, 1e7, "160", "", "100", "",
         "GB/T 706型钢表中没有满足强度条件的工字钢（最大为I63c）。"},
        {"no allowable shear", 50000, 100000, "160", "", "", "",
         "请先输入许用应力[σ] 和 [τ]（须大于0），再选型。"},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        qdxblfrm& f = form();
        // Each case restarts from the box shape, so one case's choice cannot carry over into the
        // next.
        click(f.Option1(0));
        // The greatest moment equals the largest one and the least is 0, so tension governs unless
        // a smaller compression allowable is typed.
        beamDrawn(c.shear, c.moment, c.moment, 0);
        type(f.cltext(0), c.tension);
        type(f.cltext(1), c.compression);
        type(f.cltext(2), c.shear_allowed);
        services.log.clear();
        click(f.Option1(3));
        click(f.xxCom);
        // A case with a prompt must give only the warning and no choice, so the selection checks
        // are skipped.
        if (*c.prompt) {
            EXPECT_EQ(services.log, std::vector<std::string>{std::string("msgbox 0 警告 | ") +
                                                             c.prompt});
            continue;
        }
        EXPECT_TRUE(services.log.empty());
        EXPECT_TRUE(f.xxLabel.caption().starts_with(std::string("工字钢 ") + c.chosen + "："))
            << f.xxLabel.caption();
        // After the choose button, option 3 stays selected, and the combo and both verdicts show
        // that the chosen beam was also put through the check.
        EXPECT_TRUE(f.Option1(3).value());
        EXPECT_EQ(f.xhCombo.text(), std::string("I") + c.chosen);
        EXPECT_EQ(column(0)[2], "安全!");
        EXPECT_EQ(column(1)[2], "安全!");
    }
}

} // namespace
} // namespace dremlo
