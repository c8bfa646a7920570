#pragma once
// The section strength check: the beam's extreme moment and shear, from the last beam
// calculation, on a box, ring, three-rectangle or rolled I-beam section against allowable
// stresses; "选型" chooses the lightest I-beam that passes.

#include "platform/form.h"
#include "report/document.h"
#include "state/shared_state.h"

#include <optional>

namespace dremlo {

class qdxblfrm : public Form {
  public:
    static constexpr const char* kName = "qdxblfrm";
    qdxblfrm(Application& app, SharedState& state);

    void Form_Load() override;
    void Option1_Click(int index);
    void jhCom_Click();
    void xxCom_Click();
    void endcom_Click();
    // The worked solution for the section and the beam results as they stand.
    Document solution() const;

    Frame& Frame1;
    ControlArray<OptionButton> Option1;
    ControlArray<Frame> Frame2;
    ControlArray<Label> Label1;
    ControlArray<TextBox> jtext;
    ControlArray<TextBox> yText;
    ControlArray<TextBox> gtext;
    Frame& Frame3;
    ControlArray<TextBox> cltext;
    ControlArray<Label> Label3;
    ControlArray<Label> Label5;
    ControlArray<Label> Label4;
    // The shear stress at the neutral axis of the sections whose shear the columns leave out
    // (I, T, hollow box, ring) and its verdict.
    ControlArray<Label> tauLabel;
    ComboBox& xhCombo;    // the rolled I-beam, in Frame2(3)
    CommandButton& xxCom; // "选型"
    Label& xxLabel;       // the I-beam chosen, its Wx and stresses
    CommandButton& jhCom;
    CommandButton& endcom;
    CommandButton& jtCom;

  private:
    // A stress for one result column; empty where the section cannot carry it.
    struct Result {
        const char* title;
        std::optional<double> stress;
        int allowable; // index into cltext
    };
    void show(int column, const Result& result);
    void showShear(double stress);
    void hideResults();
    void warn(const std::string& prompt);
    // The rolled I-beam's parameter frame, made before the controls it holds.
    Frame& profileFrame();
    // The shape chosen (0 to 3), or 4 for none.
    int shape() const;

    SharedState& state_;
};

} // namespace dremlo
