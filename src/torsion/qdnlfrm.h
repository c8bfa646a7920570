#pragma once
// The stepped-shaft check: the student enters the segments of a hollow or solid shaft, and the
// form reports the largest shear stress and angle of twist for the torsion calculator's loads,
// each with its verdict and, for a shaft that fails, a redesigned outer diameter.

#include "platform/form.h"
#include "report/document.h"
#include "state/shared_state.h"
#include "torsion/twist_kernel.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace dremlo {

class qdnlfrm : public Form {
  public:
    static constexpr const char* kName = "qdnlfrm";
    qdnlfrm(Application& app, SharedState& state);

    void Form_Load() override;
    // "segRow" and "nextCount".
    std::optional<std::string> variable(const std::string& name) const override;
    void fdText_Change();
    void nextCom_Click();
    void okCom_Click();
    void cancelcom_Click();
    void jhCom_Click();
    void gdjhcom_Click();
    void njCom_Click();
    void endcom_Click();
    // The worked solution for the segments and loads as they stand.
    Document solution() const;

    // The row written last, and the rows "下一个" has stored in the current sequence.
    std::int16_t segRow = 0;
    std::int16_t nextCount = 0;

    ControlArray<Label> Label1;
    TextBox& fdText;
    TextBox& jylText;
    TextBox& nzjText;
    TextBox& txmlText;
    CommandButton& jhCom;
    CommandButton& gdjhcom;
    Frame& Frame1;
    ControlArray<Label> Label2;
    TextBox& zcText;
    TextBox& wjText;
    TextBox& njText;
    CommandButton& nextCom;
    CommandButton& cancelcom;
    CommandButton& okCom;
    ControlArray<Label> Label3;
    ControlArray<Label> Label4;
    ControlArray<Label> Label5;
    CommandButton& endcom;
    CommandButton& njCom;
    CommandButton& jtCom;

  private:
    // One of the two checks: which result labels, what is reported, and how the redesign
    // scales the diameter.
    struct Check {
        int index;
        const char* prefix;
        const char* unit;
        TextBox* allowed;
        const char* allowedName;
        double exponent;
        double SegmentResult::*value;
    };
    void runCheck(const Check& check);
    // Reads the segments the count asks for into `segments`; the refusal when one cannot make
    // a section or the shaft is too long.
    std::optional<std::string> segmentsOf(std::vector<ShaftSegment>& segments) const;
    // The torsion calculator's loads and shaft length.
    ShaftModel calculatorLoads() const;
    // Stores the segment boxes into `row`; false, with a warning, when the table has no such row
    // or a value lies beyond the range a cell takes.
    bool storeSegment(int row);
    void warn(const std::string& text);

    SharedState& state_;
};

} // namespace dremlo
