// Crowded drawings: loads close together, a Mohr's circle whose texts meet, members of
// different lengths on one scale, a bar with a short segment, every practice figure. Wherever
// the texts of a picture are shown (screen, SVG, report), none may lie over another or past
// the edge.

#include "app_fixture.h"
#include "bending/beam_dialogs.h"
#include "bending/cjl_dialogs.h"
#include "bending/cjlfrm.h"
#include "bending/xblnlfrm.h"
#include "platform/language.h"
#include "platform/text_places.h"
#include "practice/lxfrm.h"
#include "sections/bjfrm.h"
#include "sections/jmfrm.h"
#include "shell/problem_session.h"
#include "shell/tavomdi.h"
#include "stress/ylfrm.h"
#include "torsion/load_dialogs.h"
#include "torsion/nznlfrm.h"

#include <cmath>

namespace dremlo {
namespace {

class CrowdedLabels : public AppFixture {
  protected:
    void open(const char* menu) {
        app.form<tavomdi>().openCalculator(menu);
        app.collect();
    }
    // Rows of two values into a point-load dialog that is open now.
    template <class Dialog>
    void rows(Dialog& dialog, const std::vector<std::pair<const char*, const char*>>& values) {
        for (std::size_t i = 0; i < values.size(); ++i) {
            type(dialog.szText, values[i].first);
            type(dialog.wzText, values[i].second);
            click(i + 1 < values.size() ? dialog.nextCom : dialog.okCom);
        }
    }

    // Every text of every picture shown, at its place on the screen: clear of the others and
    // inside the picture.
    void expectClear(const std::string& what) {
        for (Form* form : app.loadedForms())
            for (const auto& control : form->controls()) {
                if (control->kind() != ControlKind::PictureBox || !control->shownInContainers())
                    continue;
                expectClear(static_cast<const PictureBox&>(*control), what);
            }
    }

    // In both languages: the view measures a text as it shows it, and English runs longer.
    void expectClear(const PictureBox& picture, const std::string& what) {
        for (Language language : {Language::Chinese, Language::English})
            expectClear(picture, what, language);
    }

    void expectClear(const PictureBox& picture, const std::string& what, Language language) {
        const int width = static_cast<int>(std::lround(picture.width() / 15));
        const int height = static_cast<int>(std::lround(picture.height() / 15));
        const auto measure = [language](const std::string& text, const Font& font) {
            return estimatedExtent(translate(text, language), font);
        };
        const TextPlaces places = placeTexts(picture, width, height, measure);
        const ScaleRect s = picture.scaleRect();
        if (s.x2 == s.x1 || s.y2 == s.y1) return;
        const auto px = [&](float x) { return (x - s.x1) * width / (s.x2 - s.x1); };
        const auto py = [&](float y) { return (y - s.y1) * height / (s.y2 - s.y1); };
        struct Box {
            double x1, y1, x2, y2;
            std::string text;
        };
        std::vector<Box> boxes;
        const auto add = [&](double x, double y, const std::string& text, const Font& font) {
            const TextExtent e = measure(text, font);
            boxes.push_back({x, y, x + e.width, y + e.height, translate(text, language)});
        };
        std::size_t printed = 0;
        for (const DrawOp& op : picture.displayList())
            if (op.kind == DrawOp::Kind::Text) {
                const TextPlaces::Shift shift = places.printed.at(printed++);
                add(px(op.x1) + shift.dx, py(op.y1) + shift.dy, picture.textOf(op), picture.font());
            }
        for (const auto& [label, shift] : places.labels)
            add(px(label->left()) + shift.dx, py(label->top()) + shift.dy, label->caption(),
                label->font());
        const std::string where = what + ", " + picture.form().name() + "." + picture.ref();
        for (std::size_t i = 0; i < boxes.size(); ++i) {
            const Box& a = boxes[i];
            EXPECT_TRUE(a.x1 >= -0.5 && a.y1 >= -0.5 && a.x2 <= width + 0.5 && a.y2 <= height + 0.5)
                << where << ": \"" << a.text << "\" past the edge";
            for (std::size_t j = 0; j < i; ++j) {
                const Box& b = boxes[j];
                // A pixel of touching is not an overlap.
                const bool overlap =
                    a.x1 + 1 < b.x2 && b.x1 + 1 < a.x2 && a.y1 + 1 < b.y2 && b.y1 + 1 < a.y2;
                EXPECT_FALSE(overlap)
                    << where << ": \"" << a.text << "\" over \"" << b.text << "\"";
            }
        }
    }
};

TEST_F(CrowdedLabels, BeamsShaftsAndMohrsCircle) {
    // A cantilever with three forces and a couple within 0.3 m, every section drawn.
    open("xblmenu");
    auto& beam = app.form<xblnlfrm>();
    click(beam.gdOption(0));
    type(beam.zcText, "6");
    type(beam.jzzhText, "3");
    click(beam.jbcom);
    rows(app.form<jzzhfrm>(), {{"25000", "0"}, {"-20000", "0.2"}, {"15000", "0.3"}});
    type(beam.jzlotext, "1");
    click(beam.jzcom);
    rows(app.form<jzlfrm>(), {{"-20000", "0.1"}});
    click(beam.jsCom);
    expectClear("beam");

    // A shaft with couples close together.
    open("nznlmenu");
    auto& shaft = app.form<nznlfrm>();
    type(shaft.zcText, "5");
    type(shaft.jzText, "4");
    click(shaft.jzcom);
    rows(app.form<jzlofrm>(), {{"3000", "0.5"}, {"-2800", "0.6"}, {"300", "0.7"}, {"150", "4.9"}});
    click(shaft.jsCom);
    expectClear("shaft");

    // A propped cantilever: a force at the fixed end and a couple beside it.
    open("cjlmenu");
    auto& propped = app.form<cjlfrm>();
    type(propped.l1Text, "4");
    type(propped.jzText, "2");
    click(propped.jzCom);
    rows(app.form<cjzfrm>(), {{"25000", "0"}, {"10000", "3.9"}});
    type(propped.jlText, "1");
    click(propped.jlCom);
    rows(app.form<cjofrm>(), {{"-20000", "0.2"}});
    click(propped.jsCom);
    expectClear("indeterminate beam");

    // σ2 = 0 beside C, the diameter through Dy.
    open("ylmenu");
    auto& stress = app.form<ylfrm>();
    for (auto [box, text] : {std::pair{&stress.sxText, "50"},
                             {&stress.syText, "-30"},
                             {&stress.txText, "20"},
                             {&stress.aText, "30"},
                             {&stress.muText, "0.3"}})
        type(*box, text);
    click(stress.jsCom);
    expectClear("stress state");
}

TEST_F(CrowdedLabels, EveryPictureOfCrowdedProblems) {
    // Each opens its windows and makes its calculations again: the shaft with its twist chart,
    // the indeterminate beam with its deflection, the column with its critical-stress chart,
    // the combined form with a 5 m shaft and 6 m beams, an axial bar and a bolted joint.
    for (const char* name : {"torsion", "indeterminate", "column", "combined", "axial"}) {
        const std::string path =
            std::string(DREMLO_SOURCE_DIR) + "/tests/shell/crowded/" + name + ".dremlo";
        ASSERT_TRUE(app.form<tavomdi>().session().openFile(path)) << path;
        app.collect();
        expectClear(name);
    }
}

TEST_F(CrowdedLabels, SectionPropertiesAndPracticeFigures) {
    // A T of two plates and a channel beside it: the section to scale and Mohr's circle.
    open("jmmenu");
    auto& section = app.form<jmfrm>();
    type(section.bjText, "3");
    click(section.bjCom);
    auto& part = app.form<bjfrm>();
    const struct {
        int shape;
        const char *designation, *b, *h, *y, *z;
    } parts[] = {{0, "", "100", "20", "110", "0"},
                 {0, "", "20", "100", "50", "0"},
                 {2, "[20a", "", "", "0", "20.1"}};
    for (std::size_t i = 0; i < std::size(parts); ++i) {
        const auto& p = parts[i];
        part.xzCombo.setListIndex(p.shape);
        app.collect();
        if (*p.designation) type(part.xhText, p.designation);
        if (*p.b) type(part.bText, p.b);
        if (*p.h) type(part.hText, p.h);
        type(part.yText, p.y);
        type(part.zText, p.z);
        click(i + 1 < std::size(parts) ? part.nextCom : part.okCom);
    }
    click(section.jsCom);
    expectClear("section properties");

    // Every template for a few students: couples close together, loads at one point, a
    // section beside the member.
    open("lxmenu");
    auto& practice = app.form<lxfrm>();
    for (int t = 0; t < static_cast<int>(practice.tmCombo.items.size()); ++t)
        for (const char* student : {"2023001", "2023002", "2023003", "2023004"}) {
            practice.tmCombo.setListIndex(t);
            type(practice.xhText, student);
            click(practice.ctCom);
            expectClear(practice.tmPicture,
                        practice.tmCombo.items[static_cast<std::size_t>(t)] + " " + student);
        }
}

} // namespace
} // namespace dremlo
