// The axial-bar and joint forms as a student reaches them: through the main menu, from a
// problem file that gives the tables without their counts, and the worked solution's
// compatibility step.
#include "app_fixture.h"
#include "axial/jqfrm.h"
#include "axial/lyfrm.h"
#include "problem/problem_json.h"
#include "shell/problem_forms.h"
#include "shell/tavomdi.h"
#include "solution/jtfrm.h"

namespace dremlo {
namespace {

class LyfrmTest : public AppFixture {
  protected:
    void open(const char* text) {
        const ProblemRead read = problemFromJson(text);
        ASSERT_TRUE(read.problem) << read.error;
        applyProblem(app, state, *read.problem);
        app.collect();
    }
};

TEST_F(LyfrmTest, MenuEntriesOpenBothForms) {
    for (const char* menu : {"lymenu", "jqmenu"})
        app.form<tavomdi>().openCalculator(menu);
    app.collect();
    EXPECT_TRUE(app.form<lyfrm>().visible());
    EXPECT_TRUE(app.form<jqfrm>().visible());
}

// The file as a teacher writes it: the groups' documented keys only, the press recorded.
TEST_F(LyfrmTest, AFileWithoutCountsSolvesItsTables) {
    open(R"({"format": "dremlo-problem", "version": 2,
             "axial": {"support": "fixedFixed", "deltaT": 40, "alpha": 1.25e-5,
                       "allowedTension": 100, "allowedCompression": 100,
                       "segments": [{"length": 1, "A": 100, "E": 200}],
                       "pointLoads": [{"F": 5000, "x": 0.5}]},
             "windows": [{"calculator": "axial", "left": 0, "top": 0}], "presses": ["axial.solve"]})");
    lyfrm& f = app.form<lyfrm>();
    EXPECT_EQ(f.fdText.text(), "1");
    EXPECT_EQ(f.jzText.text(), "1");
    // Heat alone: N = -EAαΔT = -2e7 × 5e-4 = -10000 N; the load adds ±2500 N either side.
    EXPECT_EQ(*f.variable("reactions"), "2 x 2\n0 7500\n1 -12500");
    EXPECT_EQ(f.jhLabel.caption(), "不安全!"); // -125 MPa
    EXPECT_TRUE(services.log.empty());

    click(f.jtCom);
    const std::string solution = *app.form<jtfrm>().variable("solution");
    EXPECT_NE(solution.find("变形协调：两端固定，杆的总伸长为零（含温度伸长αΔT·l）。"),
              std::string::npos);
    EXPECT_NE(solution.find("Δl_F + Δl_T + X·Σl/(EA) = 0"), std::string::npos);
}

} // namespace
} // namespace dremlo
