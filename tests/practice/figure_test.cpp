// Every template's figure, read back from its display list, against the loads and stresses the
// key was worked out from (the calculator the exercise fills): an arrow the wrong way round
// would teach the student a different exercise than the key answers.

#include "app_fixture.h"
#include "practice/exercise.h"
#include "practice/figure.h"
#include "practice/lxfrm.h"

#include <cmath>
#include <string>

namespace dremlo {
namespace {

using namespace practice;

// An arrowhead: its tip and the unit direction it points.
struct Head {
    float x, y, dx, dy;
};

// Arrowheads are two strokes of equal length leaving the tip backwards, 60° apart.
std::vector<Head> headsOf(const DisplayList& list, Color color) {
    std::vector<Head> heads;
    std::vector<DrawOp> lines;
    for (const DrawOp& op : list)
        if (op.kind == DrawOp::Kind::Line && op.color == color) lines.push_back(op);
    for (std::size_t i = 0; i + 1 < lines.size(); ++i) {
        const DrawOp &a = lines[i], &b = lines[i + 1];
        const float ax = a.x2 - a.x1, ay = a.y2 - a.y1, bx = b.x2 - b.x1, by = b.y2 - b.y1;
        const float la = std::hypot(ax, ay), lb = std::hypot(bx, by);
        if (a.x1 != b.x1 || a.y1 != b.y1 || la > 2 || std::fabs(la - lb) > 1e-3f) continue;
        if (std::fabs((ax * bx + ay * by) / (la * lb) - 0.5f) > 0.01f) continue;
        const float sx = -(ax + bx), sy = -(ay + by), s = std::hypot(sx, sy);
        heads.push_back({a.x1, a.y1, sx / s, sy / s});
        ++i;
    }
    return heads;
}

// The member's ends on the picture: the dimension line below it, the longest of its colour.
std::pair<float, float> memberEnds(const DisplayList& list) {
    std::pair<float, float> ends{0, 0};
    for (const DrawOp& op : list)
        if (op.kind == DrawOp::Kind::Line && op.color == kDarkBlue && op.y1 == op.y2 &&
            op.y1 < 10 && op.x2 - op.x1 > ends.second - ends.first)
            ends = {op.x1, op.x2};
    return ends;
}

std::vector<std::vector<double>> rowsOf(const LoadTable& table) {
    std::vector<std::vector<double>> rows;
    for (int r = 1; r <= table.rows(); ++r) {
        std::vector<double> row;
        for (int c = 1; c <= table.columns(); ++c)
            row.push_back(table(r, c));
        if (row[0] != 0) rows.push_back(row);
    }
    return rows;
}

// The loads of a beam or shaft as the key's calculator holds them, signed by its rules: a
// force or intensity downward, a couple counterclockwise, a twisting couple's vector to the
// left.
struct Loads {
    double length = 0;
    std::vector<std::vector<double>> forces, stretches, couples, twists;
    double fixedAt = -1; // a wall's reactions are not drawn as loads
};

Loads loadsOf(const Exercise& e) {
    const Problem& p = e.calculator;
    Loads l;
    const auto number = [&](const char* calc, const char* key) {
        return std::stod(p.calculators.at(calc).at(key));
    };
    if (p.calculators.count("beam")) {
        l.length = number("beam", "length");
        l.forces = rowsOf(p.xbl.xblLoadTab);
        l.stretches = rowsOf(p.xbl.xblDistTab);
        l.couples = rowsOf(p.xbl.xblCoupleTab);
    } else if (p.calculators.count("indeterminate")) {
        const auto& in = p.calculators.at("indeterminate");
        l.length =
            number("indeterminate", "l1") + (in.count("l2") ? number("indeterminate", "l2") : 0);
        l.forces = rowsOf(p.cjl.cjlLoadTab);
        l.stretches = rowsOf(p.cjl.cjlDistTab);
        l.couples = rowsOf(p.cjl.cjlCoupleTab);
    } else if (p.calculators.count("shaft")) {
        l.length = number("shaft", "length");
        l.twists = rowsOf(p.nznl.nzCoupleTab);
    } else if (p.combined.planes[0]) {
        const DrawnBending& b = *p.combined.planes[0];
        l.length = b.length;
        l.fixedAt = 0;
        for (std::size_t i = 0; i + 1 < b.points.size(); i += 2)
            l.forces.push_back({b.points[i], b.points[i + 1]});
        const auto& t = p.combined.torsion->couples;
        for (std::size_t i = 0; i + 1 < t.size(); i += 2)
            l.twists.push_back({t[i], t[i + 1]});
    }
    return l;
}

bool near(float a, float b, float within) {
    return std::fabs(a - b) <= within;
}

void checkMember(const Exercise& e, const DisplayList& list) {
    const Loads loads = loadsOf(e);
    ASSERT_GT(loads.length, 0);
    const auto [left, right] = memberEnds(list);
    const auto at = [&](double x) {
        return left + static_cast<float>(x / loads.length) * (right - left);
    };
    const std::vector<Head> heads = headsOf(list, kRed);
    const auto vertical = [&](float x, bool down) {
        for (const Head& h : heads)
            if (near(h.x, x, 0.05f) && near(h.dy, down ? -1 : 1, 0.01f)) return true;
        return false;
    };
    for (const auto& f : loads.forces)
        EXPECT_TRUE(vertical(at(f[1]), f[0] > 0)) << "force at " << f[1];
    for (const auto& s : loads.stretches) {
        EXPECT_TRUE(vertical(at(s[1]), s[0] > 0)) << "stretch from " << s[1];
        EXPECT_TRUE(vertical(at(s[1] + s[2]), s[0] > 0)) << "stretch to " << s[1] + s[2];
    }
    for (const auto& c : loads.couples) {
        // The head ends the arc left of the point: going down there turns counterclockwise.
        bool found = false;
        for (const Head& h : heads)
            if (h.x < at(c[1]) && h.x > at(c[1]) - 3 && std::fabs(h.dy) > 0.3f &&
                std::fabs(h.dx) > 0.5f)
                found = found || (h.dy < 0) == (c[0] > 0);
        EXPECT_TRUE(found) << "couple at " << c[1];
    }
    for (const auto& t : loads.twists) {
        if (loads.fixedAt >= 0 && std::fabs(t[1] - loads.fixedAt) < 1e-9) continue;
        // The double-headed vector leaves the point along the axis.
        const bool leftward = t[0] > 0;
        int found = 0;
        for (const Head& h : heads)
            if (near(h.dx, leftward ? -1 : 1, 0.01f) &&
                near(h.x, at(t[1]) + (leftward ? -6.4f : 6.4f), 0.7f))
                ++found;
        EXPECT_EQ(found, 2) << "twist at " << t[1];
    }
}

void checkColumn(const DisplayList& list) {
    // The column is the two longest upright black lines; P presses down its axis.
    std::vector<DrawOp> uprights;
    for (const DrawOp& op : list)
        if (op.kind == DrawOp::Kind::Line && op.color == kBlack && op.x1 == op.x2)
            uprights.push_back(op);
    std::sort(uprights.begin(), uprights.end(), [](const DrawOp& a, const DrawOp& b) {
        return std::fabs(a.y2 - a.y1) > std::fabs(b.y2 - b.y1);
    });
    ASSERT_GE(uprights.size(), 2u);
    const float axis = (uprights[0].x1 + uprights[1].x1) / 2;
    const std::vector<Head> heads = headsOf(list, kRed);
    ASSERT_EQ(heads.size(), 1u);
    EXPECT_NEAR(heads[0].x, axis, 1e-4);
    EXPECT_NEAR(heads[0].dy, -1, 1e-4);
    EXPECT_GE(heads[0].y, std::max(uprights[0].y1, uprights[0].y2));
}

// σ arrows outward for tension; the shear on the x faces turns the element clockwise for a
// positive τx, and the shear on the y faces is the opposite couple.
void checkElement(const Exercise& e, const DisplayList& list) {
    const auto& in = e.calculator.calculators.at("stress");
    const double sx = std::stod(in.at("sigmaX")), sy = std::stod(in.at("sigmaY")),
                 tx = std::stod(in.at("tauX"));
    float cx = 0, cy = 0;
    int corners = 0;
    for (const DrawOp& op : list)
        if (op.kind == DrawOp::Kind::Line && op.color == kBlack)
            cx += op.x1, cy += op.y1, ++corners;
    ASSERT_EQ(corners, 4);
    cx /= 4, cy /= 4;
    double xFaces = 0, yFaces = 0;
    int sigmaX = 0, sigmaY = 0, shears = 0;
    for (const Head& h : headsOf(list, kRed)) {
        const float rx = h.x - cx, ry = h.y - cy;
        if (std::fabs(h.dx) > 0.99f) {
            if (std::fabs(ry) < 0.01f)
                sigmaX += (rx * h.dx > 0) == (sx > 0) ? 1 : -100;
            else
                yFaces += -ry * h.dx, ++shears;
        } else if (std::fabs(h.dy) > 0.99f) {
            if (std::fabs(rx) < 0.01f)
                sigmaY += (ry * h.dy > 0) == (sy > 0) ? 1 : -100;
            else
                xFaces += rx * h.dy, ++shears;
        }
    }
    EXPECT_EQ(sigmaX, sx == 0 ? 0 : 2);
    EXPECT_EQ(sigmaY, sy == 0 ? 0 : 2);
    EXPECT_EQ(shears, 4);
    // Counterclockwise moments are positive on the picture, whose y runs up.
    EXPECT_EQ(xFaces<0, tx> 0) << "τx=" << tx;
    EXPECT_EQ(yFaces > 0, tx > 0) << "τx=" << tx;
}

// Every "name=value" the figure writes is a datum of the statement ("b3=80" is "b3 = 80 mm").
void checkLabels(const Exercise& e, const PictureBox& picture) {
    std::string statement;
    for (const std::string& line : e.statement)
        for (char c : line)
            if (c != ' ') statement += c;
    for (const DrawOp& op : picture.displayList()) {
        if (op.kind != DrawOp::Kind::Text) continue;
        std::string text = picture.textOf(op);
        for (std::size_t start = 0; start < text.size();) {
            const std::size_t end = std::min(text.find(", ", start), text.size());
            const std::string label = text.substr(start, end - start);
            if (label.find('=') != std::string::npos) {
                // The statement gives a section's sizes in mm once, after the values.
                const std::string datum = e.figure.inset.kind != Inset::None &&
                                                  label.find_first_not_of("0123456789.", label.find('=') + 1) == std::string::npos
                                              ? label + "mm"
                                              : label;
                EXPECT_NE(statement.find(datum), std::string::npos) << datum;
            }
            start = end + 2;
        }
    }
}

class PracticeFigure : public AppFixture {};

TEST_F(PracticeFigure, DrawsTheLoadsAndStressesTheKeyAssumes) {
    PictureBox& picture = app.form<lxfrm>().tmPicture;
    for (const Template& t : templates())
        for (int n = 0; n < 25; ++n) {
            const std::string student = "2025" + std::to_string(n);
            SCOPED_TRACE(std::string(t.key) + " " + student);
            const Exercise e = exerciseFor(t, student);
            drawFigure(picture, e.figure);
            checkLabels(e, picture);
            const DisplayList& list = picture.displayList();
            switch (e.figure.kind) {
            case Figure::Beam:
            case Figure::Shaft:
                checkMember(e, list);
                break;
            case Figure::Column:
                checkColumn(list);
                break;
            case Figure::Element:
                checkElement(e, list);
                break;
            case Figure::Sketch:
                EXPECT_FALSE(list.empty());
                break;
            }
        }
}

} // namespace
} // namespace dremlo
