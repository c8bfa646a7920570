#pragma once
// The combined bending-and-torsion form: it runs the torsion and the beam calculators linked,
// collects their torque and bending-moment diagrams, and checks the shaft's strength by the
// third and fourth strength theories from what those diagrams were drawn from.

#include "combined/combined_solution.h"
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

    // What a linked all-sections draw drew from: the torque diagram, or one plane's beam
    // (plane 0 or 1, as xblPlane).
    // A draw that drew no diagram leaves nothing.
    void keepTorsion(std::optional<DrawnTorsion> drawn);
    void keepBending(int plane, std::optional<DrawnBending> drawn);

    // Lends the form's pictures to the calculators it opens linked, through the state's links;
    // the program does this once, when it registers its forms.
    static void lendPictures(Application& app, SharedState& state);
    // The torque picture with its six labels, as the form lends it.
    LentTorquePicture lentTorquePicture();
    // The copies kept so far, for a problem file; a file's copies come back through keep….
    const std::optional<DrawnTorsion>& drawnTorsion() const { return torsion_; }
    const std::array<std::optional<DrawnBending>, 2>& drawnPlanes() const { return planes_; }
    // The worked solution of the last check's theory (the third before any) as things stand.
    Document solution() const;
    // Puts the diagrams drawn so far on one x scale, the longest member's, and says so when
    // the members differ in length: a shorter member's axis ends where the member does.
    void sameScale();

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
    CommandButton& jtCom;
    CommandButton& ylCom; // the stress state at the critical point of the last check
    Label& zcLabel;       // the members' lengths, when they differ

    // Opens the stress-state form at the critical point of the last check.
    void ylCom_Click();

  private:
    // Open a calculator linked to this form, at the top-left corner of the main window.
    void linkTorsion();
    void linkBeam(std::int16_t plane);
    void strengthCheck(Theory theory);
    // The check at its critical section, or the message it gives instead.
    struct Outcome {
        std::optional<CombinedCheck> check;
        double stress = 0; // MPa
        const char* refusal = nullptr;
    };
    Outcome evaluate(Theory theory) const;
    void warn(const char* text) const;
    void clearVerdict();

    SharedState& state_;
    std::optional<DrawnTorsion> torsion_;
    std::array<std::optional<DrawnBending>, 2> planes_;
    Theory lastTheory_ = Theory::Third;
    std::optional<CombinedCheck> lastCheck_; // while its verdict is shown
};

} // namespace dremlo
