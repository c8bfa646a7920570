#include "bending/exact_diagram.h"
#include "bending/ndfrm.h"

#include "beam_fixture.h"

#include <cmath>

namespace dremlo {
namespace {

class NdfrmTest : public BeamFixture {
  protected:
    NdfrmTest() {
        click(calc().ndCom);
        type(form().EText, "200");
        type(form().IText, "1000");
        type(form().ydText, "25");
    }
    ndfrm& form() { return app.form<ndfrm>(); }
    static std::vector<DrawOp> curve(const PictureBox& picture) {
        return ops(picture, DrawOp::Kind::Point, kBlue);
    }
};

TEST_F(NdfrmTest, DrawsBothCurvesScaledToTheirLargestMagnitude) {
    forces({{"1000", "5"}});
    click(form().jsCom);
    EXPECT_TRUE(form().visible());
    for (PictureBox* picture : {&form().zjPicture, &form().ndPicture}) {
        const auto points = curve(*picture);
        ASSERT_EQ(points.size(), 10000u);
        EXPECT_EQ(points.front().x1, 5);
        EXPECT_EQ(points.front().y1, 0); // the fixed end
        EXPECT_EQ(points.back().x1, 105);
        EXPECT_FLOAT_EQ(points.back().y1, -48); // the free end, where both are largest
    }
    // Only the extreme that is not 0 is labelled, with its value and position.
    const auto texts = labels(form().ndPicture);
    ASSERT_EQ(texts.size(), 2u); // L below the axis, then the extreme
    EXPECT_EQ(texts[1].second, "-20.8333mm（x=5m）");
    EXPECT_EQ(form().Label2(0).caption(), "最大挠度|w|max=20.8333mm，位于x=5m处");
    EXPECT_EQ(form().Label2(3).caption(), "安全!");
}

TEST_F(NdfrmTest, AnUnloadedBeamDrawsFlatLines) {
    click(form().jsCom);
    EXPECT_TRUE(services.log.empty());
    for (PictureBox* picture : {&form().zjPicture, &form().ndPicture}) {
        const auto points = curve(*picture);
        ASSERT_EQ(points.size(), 10000u);
        for (const DrawOp& p : points)
            ASSERT_EQ(p.y1, 0);
    }
}

TEST_F(NdfrmTest, BadInputNamesTheBoxAndKeepsTheLastResult) {
    forces({{"1000", "5"}});
    click(form().jsCom);
    const std::size_t drawn = form().ndPicture.displayList().size();
    struct Case {
        TextBox* box;
        const char* text;
        std::string message;
    };
    for (const Case& c : {Case{&form().EText, "", "弹性模量E没有输入（须大于0），无法计算挠度！"},
                          Case{&form().IText, "-5", "惯性矩I没有输入（须大于0），无法计算挠度！"},
                          Case{&form().ydText, "0", "许用挠度[w]没有输入（须大于0），无法判断刚度！"}}) {
        const std::string kept = c.box->text();
        type(*c.box, c.text);
        click(form().jsCom);
        EXPECT_EQ(lastMessage(), "msgbox 0 警告 | " + c.message);
        EXPECT_EQ(form().ndPicture.displayList().size(), drawn);
        type(*c.box, kept);
    }
    EXPECT_EQ(form().Label2(3).caption(), "安全!");
}

// A curve scaled past what a picture can place keeps the points it can place, in their order:
// here x on its first metre, against a largest value of 1e-300, leaves its 0 at the end and
// the zeros past its domain.
TEST_F(NdfrmTest, ACurveLeavesOffThePointsItCannotPlace) {
    const PiecewisePolynomial f({0, 1}, {Polynomial{0, 1}});
    const Range tiny{{1, 1e-300}, {0, 0}};
    drawExactCurve(form().zjPicture, "rad", {f, tiny, 2});
    const auto points = curve(form().zjPicture);
    ASSERT_EQ(points.size(), 5001u); // the section at 0 and those from 1 m on
    EXPECT_EQ(points.front().x1, 5);
    EXPECT_FLOAT_EQ(points[1].x1, static_cast<float>(5 + 100 * (2.0 * 5000 / 9999) / 2));
    for (std::size_t i = 0; i < points.size(); ++i) {
        ASSERT_EQ(points[i].y1, 0) << i;
        if (i > 0) {
            ASSERT_LT(points[i - 1].x1, points[i].x1) << i;
        }
    }
}

} // namespace
} // namespace dremlo
