#pragma once
// The combined bending-and-torsion form: it runs the torsion and the beam calculators linked,
// collects their torque and bending-moment diagrams, and checks the shaft's strength by the
// third and fourth strength theories from what those diagrams were drawn from.

#include "combined/strength_check.h"
#include "platform/form.h"
#include "state/shared_state.h"

#include <array>
#include <cstdint>
#include <optional>

namespace dremlo {

class wnfrm : public Form {
  public:
    static constexpr const char* kName = "wnfrm";
    wnfrm(Application& app, SharedState& state);

    void Command1_Click(int index);

    // Called by a linked all-sections draw with what it draws from: the torque diagram's
    // loads and shaft length, or one plane's beam (plane 0 or 1, as xblPlane).
    void keepTorsion(const TorqueLoads& loads, double length);
    void keepBending(int plane, const BeamDrawing& beam);
    // The copies kept so far, and putting back copies kept in an earlier run.
    const std::optional<DrawnTorsion>& drawnTorsion() const { return torsion_; }
    const std::array<std::optional<DrawnBending>, 2>& drawnPlanes() const { return planes_; }
    void restoreDrawn(std::optional<DrawnTorsion> torsion,
                      std::array<std::optional<DrawnBending>, 2> planes);

    ControlArray<CommandButton> Command1;
    Frame& Frame1;
    ControlArray<Label> Label1;
    TextBox& Text1;
    TextBox& Text2;
    TextBox& Text3;
    ControlArray<Label> dwLabel; // units beside the three inputs
    PictureBox& nzPicture;
    ControlArray<Label> Label2;
    ControlArray<PictureBox> wjpicture;
    ControlArray<Label> xdLabel; // the check's stress, its section and the verdict

  private:
    // Open a calculator linked to this form, at the top-left corner of the main window.
    void linkTorsion();
    void linkBeam(std::int16_t plane);
    void strengthCheck(Theory theory);
    void warn(const char* text) const;

    SharedState& state_;
    std::optional<DrawnTorsion> torsion_;
    std::array<std::optional<DrawnBending>, 2> planes_;
};

} // namespace dremlo
