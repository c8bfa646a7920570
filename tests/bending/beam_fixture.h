#pragma once
// The beam calculator opened from the menu, with helpers that describe a beam and enter its
// loads through the dialogs as a student would, and that read what the pictures show.

#include "app_fixture.h"
#include "bending/beam_dialogs.h"
#include "bending/xblnlfrm.h"

#include <array>
#include <string>
#include <vector>

namespace dremlo {

class BeamFixture : public AppFixture {
  protected:
    using Rows = std::vector<std::vector<const char*>>;

    BeamFixture() {
        app.form("tavomdi").findMenu("xblmenu")->onClick();
        app.collect();
    }
    xblnlfrm& calc() { return app.form<xblnlfrm>(); }

    void cantilever(int option, const char* length) {
        click(calc().gdOption(option));
        type(calc().zcText, length);
    }
    void overhanging(const char* a, const char* l, const char* b) {
        click(calc().gdOption(2));
        type(calc().zwsText, a);
        type(calc().jzdText, l);
        type(calc().ywsText, b);
    }

    // Rows of (force, position), (intensity, start, length) and (moment, position).
    void forces(const Rows& rows) {
        enter<jzzhfrm>(calc().jzzhText, calc().jbcom, rows, [](jzzhfrm& d) {
            return std::vector{&d.szText, &d.wzText};
        });
    }
    void dists(const Rows& rows) {
        enter<jbzhfrm>(calc().jbzhText, calc().glcom, rows, [](jbzhfrm& d) {
            return std::vector{&d.szText, &d.qswzText, &d.cdText};
        });
    }
    void couples(const Rows& rows) {
        enter<jzlfrm>(calc().jzlotext, calc().jzcom, rows, [](jzlfrm& d) {
            return std::vector{&d.szText, &d.wzText};
        });
    }

    // A press of the draw button; `section` answers the input box of a single section.
    void drawAll() {
        click(calc().jmoption(1));
        click(calc().jsCom);
    }
    void query(const char* section) {
        click(calc().jmoption(0));
        services.answer(section);
        click(calc().jsCom);
    }
    std::string shear() { return calc().outlabel(0).caption(); }
    std::string moment() { return calc().outlabel(1).caption(); }

    static std::vector<DrawOp> ops(const PictureBox& picture, DrawOp::Kind kind, Color color) {
        std::vector<DrawOp> out;
        for (const DrawOp& op : picture.displayList())
            if (op.kind == kind && op.color == color) out.push_back(op);
        return out;
    }
    static std::vector<DrawOp> blueLines(const PictureBox& picture) {
        return ops(picture, DrawOp::Kind::Line, kBlue);
    }
    static std::size_t points(const PictureBox& picture) {
        return ops(picture, DrawOp::Kind::Point, kBlue).size();
    }
    // The texts printed after the frame's three: the extreme labels.
    static std::vector<std::pair<DrawOp, std::string>> labels(const PictureBox& picture) {
        std::vector<std::pair<DrawOp, std::string>> out;
        for (const DrawOp& op : picture.displayList())
            if (op.kind == DrawOp::Kind::Text) out.emplace_back(op, picture.textOf(op));
        if (out.size() >= 3) out.erase(out.begin(), out.begin() + 3);
        return out;
    }
    std::string lastMessage() const { return services.log.empty() ? "" : services.log.back(); }

  private:
    template <class D, class Inputs>
    void enter(TextBox& count, CommandButton& button, const Rows& rows, Inputs inputs) {
        type(count, std::to_string(rows.size()));
        click(button);
        D& dialog = app.form<D>();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto boxes = inputs(dialog);
            for (std::size_t j = 0; j < boxes.size(); ++j)
                type(*boxes[j], rows[i][j]);
            click(i + 1 < rows.size() ? dialog.nextCom : dialog.okCom);
        }
    }
};

} // namespace dremlo
