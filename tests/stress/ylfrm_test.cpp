// The stress-state form: what it shows for a state, what it refuses, and Mohr's circle with its
// texts clear of each other.

#include "stress/ylfrm.h"

#include "app_fixture.h"
#include "combined/wnfrm.h"
#include "shell/tavomdi.h"
#include "platform/label_layout.h"

#include <cmath>
#include <string>
#include <vector>

namespace dremlo {
namespace {

class Ylfrm : public AppFixture {
  protected:
    // The fixture opens the stress-state form from the main form, so form() dereferences
    // loaded<ylfrm>() and assumes the form stays loaded.
    Ylfrm() {
        app.form<tavomdi>().openCalculator("ylmenu");
        app.collect();
    }
    ylfrm& form() { return *app.loaded<ylfrm>(); }
    // Fills the six inputs in the order σx, σy, τx, α, μ and allowed stress; an empty allowed
    // stress leaves the safety verdicts out.
    void enter(const char* sx, const char* sy, const char* tx, const char* alpha = "0",
               const char* mu = "0.3", const char* allowed = "") {
        type(form().sxText, sx);
        type(form().syText, sy);
        type(form().txText, tx);
        type(form().aText, alpha);
        type(form().muText, mu);
        type(form().xyText, allowed);
    }
    void press() { click(form().jsCom); }
    // Collects the jgLabel captions and then the llLabel captions in their iteration order, then
    // fxLabel: twelve texts for a full result, namely seven stresses, four theories and the note.
    std::vector<std::string> shown() {
        std::vector<std::string> out;
        for (const auto* labels : {&form().jgLabel, &form().llLabel})
            for (auto [i, label] : *labels)
                out.push_back(label->caption());
        out.push_back(form().fxLabel.caption());
        return out;
    }
    // Keeps only the text draw operations, so the checks look at labels and not at lines.
    std::vector<std::string> texts(const PictureBox& picture) {
        std::vector<std::string> out;
        for (const DrawOp& op : picture.displayList())
            if (op.kind == DrawOp::Kind::Text) out.push_back(picture.textOf(op));
        return out;
    }
};

TEST_F(Ylfrm, ShowsTheHandCalculation) {
    // With an allowed stress of 106, σr3 = σ1 - σ3 ≈ 107.70 exceeds it and gets the other verdict,
    // while σr2 = σ1 - μ(σ2 + σ3) = 103.85 + 0.3·3.85 ≈ 105.01 stays below.
    enter("100", "0", "20", "30", "0.3", "106");
    press();
    EXPECT_EQ(shown(), (std::vector<std::string>{
                           "σα= 57.67949MPa", "τα= 53.30127MPa", "σ1= 103.8516MPa", "σ2= 0MPa",
                           "σ3=-3.851648MPa", "α0=-10.9007°", "τmax= 53.85165MPa",
                           "σr1= 103.8516MPa  安全!", "σr2= 105.0071MPa  安全!",
                           "σr3= 107.7033MPa  不安全!", "σr4= 105.8301MPa  安全!", ""}));
    // The variables hold a 1 by 7 row and a 1 by 4 row in full double precision, while the
    // captions show at most seven significant digits.
    EXPECT_EQ(*form().variable("stresses"),
              "1 x 7\n57.67949192431122 53.30127018922194 103.85164807134504 0 "
              "-3.851648071345039 -10.900704743175908 53.85164807134504");
    EXPECT_EQ(*form().variable("theories"),
              "1 x 4\n103.85164807134504 105.00714249274856 107.70329614269008 "
              "105.83005244258362");
    const std::vector<std::string> circle = texts(form().mrPicture);
    // C is ((σx + σy)/2, 0) = (50, 0), Dy carries -τx, and the arc text shows 2α = 60° for α =
    // 30°.
    for (const char* label :
         {"Dx(100, 20)", "Dy(0, -20)", "Dα(57.6795, 53.3013)", "C(50, 0)", "R=53.8516",
          "σ1=103.852", "σ2=0", "σ3=-3.85165", "τmax=53.8516", "2α=60°", "σ(MPa)", "τ(MPa)"})
        EXPECT_NE(std::find(circle.begin(), circle.end(), label), circle.end()) << label;
    const std::vector<std::string> element = texts(form().dyPicture);
    for (const char* label : {"σ1", "σ3", "α0", "x"})
        EXPECT_NE(std::find(element.begin(), element.end(), label), element.end()) << label;
    EXPECT_TRUE(services.log.empty());
}

TEST_F(Ylfrm, SaysWhenEveryDirectionIsPrincipalAndJudgesNothingWithoutAllowedStress) {
    enter("30", "30", "0", "25");
    press();
    // σx = σy with τx = 0 gives σ1 = σ2 = 30 and τmax = 15, and σr2 = 30 - 0.3·30 = 21.
    EXPECT_EQ(shown(), (std::vector<std::string>{"σα= 30MPa", "τα= 0MPa", "σ1= 30MPa", "σ2= 30MPa",
                                                 "σ3= 0MPa", "α0= 0°", "τmax= 15MPa", "σr1= 30MPa",
                                                 "σr2= 21MPa", "σr3= 30MPa", "σr4= 30MPa",
                                                 "任意方向都是主方向（σx = σy，τx = 0）。"}));
    // Equal principal stresses share a point of the circle and its text.
    const std::vector<std::string> circle = texts(form().mrPicture);
    EXPECT_NE(std::find(circle.begin(), circle.end(), "σ1=σ2=30"), circle.end());
}

TEST_F(Ylfrm, RefusesWhatItCannotUseAndShowsNoOldResults) {
    struct Case {
        const char *sx, *sy, *tx, *alpha, *mu, *allowed, *message;
    };
    // Blank and space-only inputs get the not-entered prompt, and text such as 3O gets the
    // not-a-number prompt; μ must lie between 0 and 0.5, and an allowed stress of 0 is refused.
    const Case cases[] = {
        {"", "0", "20", "0", "0.3", "", "σx没有输入，请输入数值。"},
        {"100", "abc", "20", "0", "0.3", "", "σy不是数字，请重新输入。"},
        {"100", "0", " ", "0", "0.3", "", "τx没有输入，请输入数值。"},
        {"100", "0", "20", "3O", "0.3", "", "α不是数字，请重新输入。"},
        {"100", "0", "20", "0", "", "", "μ没有输入，请输入数值。"},
        {"100", "0", "20", "0", "3", "", "泊松比μ须在0到0.5之间。"},
        {"100", "0", "20", "0", "-0.1", "", "泊松比μ须在0到0.5之间。"},
        {"100", "0", "20", "0", "0.3", "x", "[σ]不是数字，请重新输入。"},
        {"100", "0", "20", "0", "0.3", "0", "许用应力[σ]须大于0。"},
        // Numbers no result can be shown for, however large.
        {"1e308", "-1e308", "0", "0", "0.3", "", "计算结果超出范围，请检查输入数据。"},
        {"1e400", "0", "0", "0", "0.3", "", "计算结果超出范围，请检查输入数据。"},
        {"3e38", "-3e38", "0", "0", "0.3", "", "计算结果超出范围，请检查输入数据。"},
    };
    // Every case first runs a valid state so that labels, drawings and variables hold something;
    // the refusal must then empty all twelve captions, both pictures and the stresses variable,
    // with exactly one warning.
    for (const Case& c : cases) {
        enter("100", "0", "20");
        press();
        ASSERT_FALSE(form().mrPicture.displayList().empty());
        enter(c.sx, c.sy, c.tx, c.alpha, c.mu, c.allowed);
        press();
        ASSERT_EQ(services.log.size(), 1u) << c.message;
        EXPECT_EQ(services.log[0], std::string("msgbox 0 警告 | ") + c.message);
        EXPECT_EQ(shown(), std::vector<std::string>(12, ""));
        EXPECT_TRUE(form().mrPicture.displayList().empty());
        EXPECT_TRUE(form().dyPicture.displayList().empty());
        EXPECT_EQ(*form().variable("stresses"), "empty");
        services.log.clear();
    }
}

// The extremes a student can type are either refused or shown as numbers: never inf or nan, in
// a label, a table or a drawing.
TEST_F(Ylfrm, NeverShowsInfOrNan) {
    // Eight values, from zero and denormals to near overflow, are paired for σx and τx: 64 runs
    // with α = 1e300, μ = 0.5 and an allowed stress of 1e-300, each of which must be either
    // refused or fully finite.
    const char* values[] = {"0", "1e-300", "-1e-300", "1e38", "-1e38", "1e300", "4.9e-324", "1e15"};
    for (const char* sx : values)
        for (const char* tx : values) {
            enter(sx, "0", tx, "1e300", "0.5", "1e-300");
            press();
            // The log is cleared whatever happened, since a refusal is as acceptable here as a
            // result.
            services.log.clear();
            std::vector<std::string> all = shown();
            all.push_back(*form().variable("stresses"));
            all.push_back(*form().variable("theories"));
            for (const std::string& text : all)
                EXPECT_TRUE(text.find("inf") == std::string::npos &&
                            text.find("nan") == std::string::npos)
                    << sx << " " << tx << ": " << text;
            // Draw coordinates are checked too, because a non-finite point would not show up in
            // any text.
            for (const PictureBox* picture : {&form().mrPicture, &form().dyPicture})
                for (const DrawOp& op : picture->displayList())
                    ASSERT_TRUE(std::isfinite(op.x1) && std::isfinite(op.y1) &&
                                std::isfinite(op.x2) && std::isfinite(op.y2))
                        << sx << " " << tx;
        }
}

// However the points crowd together, no text of Mohr's circle or of the element lies over
// another, and each lies inside its picture.
TEST_F(Ylfrm, TextsOfThePicturesNeverCollide) {
    struct State {
        const char *sx, *sy, *tx, *alpha;
    };
    const State states[] = {{"100", "0", "20", "30"},      {"0", "0", "0", "0"},
                            {"100", "99.9", "0.01", "45"}, {"-80", "0", "0", "0"},
                            {"0", "0", "50", "-45"},       {"1e-5", "3e-5", "-2e-5", "170"},
                            {"-300", "-250", "10", "0"},   {"12345.678", "-0.001", "9999", "-89"}};
    for (const State& s : states) {
        enter(s.sx, s.sy, s.tx, s.alpha);
        press();
        ASSERT_TRUE(services.log.empty()) << s.sx;
        for (PictureBox* picture : {&form().mrPicture, &form().dyPicture}) {
            // Each text's box is built from the picture's own font measures, where the drawing
            // places it.
            const LabelLayout measure(*picture);
            const ScaleRect r = picture->scaleRect();
            std::vector<LabelLayout::Box> boxes;
            for (const DrawOp& op : picture->displayList()) {
                if (op.kind != DrawOp::Kind::Text) continue;
                const std::string& text = picture->textOf(op);
                // Both pictures run upward: a text hangs below its top-left corner.
                const LabelLayout::Box box{op.x1, op.y1 - measure.height(),
                                           op.x1 + measure.width(text), op.y1};
                // scaleRect may run in either direction, so the bounds take the min and max of its
                // corners.
                EXPECT_GE(box.x1, std::min(r.x1, r.x2)) << s.sx << " " << text;
                EXPECT_LE(box.x2, std::max(r.x1, r.x2)) << s.sx << " " << text;
                EXPECT_GE(box.y1, std::min(r.y1, r.y2)) << s.sx << " " << text;
                EXPECT_LE(box.y2, std::max(r.y1, r.y2)) << s.sx << " " << text;
                // Each new box is compared with all earlier ones of the same picture, so every
                // pair is checked once.
                for (const LabelLayout::Box& other : boxes)
                    EXPECT_FALSE(box.overlaps(other)) << s.sx << " " << s.sy << ": " << text;
                boxes.push_back(box);
            }
        }
    }
}

TEST_F(Ylfrm, OpensBesideTheOtherCalculatorsAndClosesNone) {
    auto& main = app.form<tavomdi>();
    main.openCalculator("wnmenu");
    app.collect();
    // The form is moved away before reopening, so a left of 0 afterwards shows that opening it
    // again puts it back rather than leaving it where it was.
    form().move(500, 500);
    main.openCalculator("ylmenu");
    app.collect();
    // Opening this form again leaves the other calculator loaded.
    ASSERT_TRUE(app.loaded<wnfrm>());
    EXPECT_TRUE(form().visible());
    EXPECT_EQ(form().left(), 0);
    // Opening two more calculators still leaves this one loaded.
    for (const char* other : {"nznlmenu", "wdmenu"}) {
        main.openCalculator(other);
        app.collect();
        EXPECT_TRUE(app.loaded<ylfrm>()) << other;
    }
}

} // namespace
} // namespace dremlo
