#pragma once
// The section-properties calculator: a section built of rectangles, circles and rolled
// profiles (any of them a hole) gives its area, centroid, moments and product of inertia, its
// principal axes, Wz, the radii of gyration and the static moment above the neutral axis; the
// section to scale with its centroid and principal axes, and Mohr's circle of inertia.

#include "mechanics/built_section.h"
#include "platform/form.h"
#include "report/document.h"
#include "state/shared_state.h"

#include <optional>
#include <string>
#include <vector>

namespace dremlo {

class jmfrm : public Form {
  public:
    static constexpr const char* kName = "jmfrm";
    jmfrm(Application& app, SharedState& state);

    void Form_Load() override;
    void bjText_Change();
    void bjCom_Click();
    void jsCom_Click();
    void endcom_Click();
    // The parts table changed: the dialog confirmed it, or a problem put it back.
    void partsEntered();
    // The worked solution for the parts as they stand.
    Document solution() const;
    // "properties": one row A yc zc Iz Iy Izy α0 Imax Imin Wz, exact, of the last calculation.
    std::optional<std::string> variable(const std::string& name) const override;

    // The parts of the table, as many as the count box says and the table holds.
    std::vector<SectionPart> parts() const;

    ControlArray<Label> Label1;
    TextBox& bjText;
    CommandButton& bjCom;
    Label& bjLabel; // the parts entered
    CommandButton& jsCom;
    CommandButton& jtCom;
    CommandButton& endcom;
    ControlArray<Label> jgLabel; // the results
    PictureBox& jmPicture;       // the section to scale
    PictureBox& mrPicture;       // Mohr's circle of inertia

  private:
    void warn(const std::string& prompt);
    void clearResults();
    void listParts();

    SharedState& state_;
    std::vector<std::vector<double>> properties_;
};

// Why a section cannot be computed, as the calculator says it.
std::string sectionRefusal(const SectionFault& fault);

} // namespace dremlo
