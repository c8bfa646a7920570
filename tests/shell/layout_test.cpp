// Forms as laid out: a button never lies over another control, so nothing a student must read
// or press is hidden, except where the design stacks buttons that are shown one at a time.

#include "app_fixture.h"

#include <algorithm>
#include <set>
#include <string>
#include <utility>

namespace dremlo {
namespace {

bool overlap(const Control& a, const Control& b) {
    return a.left() < b.left() + b.width() && b.left() < a.left() + a.width() &&
           a.top() < b.top() + b.height() && b.top() < a.top() + a.height();
}

std::string nameOf(const Control& c) {
    return c.index() < 0 ? c.name() : c.name() + "(" + std::to_string(c.index()) + ")";
}

class Layout : public AppFixture {};

TEST_F(Layout, NoButtonHidesAnotherControl) {
    // Stacked by design: one of each group is visible at a time, or they share a border.
    const std::set<std::pair<std::string, std::string>> designed{
        {"nznlfrm", "glcom jzcom"},  {"nznlfrm", "jbcom jzcom"},  {"nznlfrm", "glcom jbcom"},
        {"xblnlfrm", "glcom jbcom"}, {"xblnlfrm", "glcom jzcom"}, {"xblnlfrm", "Command1 jsCom"}};
    for (const std::string& name : app.formNames()) {
        const auto& controls = app.form(name).controls();
        for (const auto& button : controls) {
            if (button->kind() != ControlKind::CommandButton) continue;
            for (const auto& other : controls) {
                if (other == button || other->container() != button->container()) continue;
                if (other->kind() == ControlKind::Timer || !overlap(*button, *other)) continue;
                // Each pair of buttons once.
                if (other->kind() == ControlKind::CommandButton && nameOf(*other) < nameOf(*button))
                    continue;
                const std::string a = nameOf(*button), b = nameOf(*other);
                if (!designed.contains({name, std::min(a, b) + " " + std::max(a, b)}))
                    ADD_FAILURE() << name << ": " << nameOf(*button) << " lies over "
                                  << nameOf(*other);
            }
        }
    }
}

} // namespace
} // namespace dremlo
