#pragma once
// The torsion calculator opened from the menu, with helpers that enter loads through its
// dialogs as a student would.

#include "app_fixture.h"
#include "torsion/load_dialogs.h"
#include "torsion/nznlfrm.h"
#include "torsion/qdnlfrm.h"

#include <utility>
#include <vector>

namespace dremlo {

class TorsionFixture : public AppFixture {
  protected:
    TorsionFixture() {
        app.form("tavomdi").findMenu("nznlmenu")->onClick();
        app.collect();
    }
    nznlfrm& calc() { return app.form<nznlfrm>(); }

    // Concentrated couples (torque, position) through jzlofrm.
    void enterCouples(const std::vector<std::pair<const char*, const char*>>& couples) {
        type(calc().jzText, std::to_string(couples.size()));
        click(calc().jzcom);
        auto& dialog = app.form<jzlofrm>();
        for (std::size_t i = 0; i < couples.size(); ++i) {
            type(dialog.szText, couples[i].first);
            type(dialog.wzText, couples[i].second);
            click(i + 1 < couples.size() ? dialog.nextCom : dialog.okCom);
        }
    }

    std::vector<std::string> messages() const { return services.log; }
    std::string lastMessage() const { return services.log.empty() ? "" : services.log.back(); }
};

} // namespace dremlo
