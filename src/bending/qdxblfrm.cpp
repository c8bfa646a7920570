/*
 * A strength-check form for a beam's cross-section. It takes the largest shear and moment that the
 * bending calculation left in the shared xblModule and judges the section's normal and shear
 * stresses against the allowables typed in. One of four shapes is chosen with graphical option
 * buttons, each showing its own parameter frame. jhCom_Click computes the stresses; xxCom_Click
 * picks the lightest passing I-beam and then runs the check on it; solution builds the worked
 * solution from the same inputs. Results go into two columns of labels plus a separate shear
 * readout, all hidden whenever the shape changes.
 */
#include "bending/qdxblfrm.h"

#include "bending/section_solution.h"
#include "bending/section_stress.h"
#include "mechanics/profiles.h"
#include "platform/application.h"
#include "platform/convert.h"
#include "platform/diagram.h"
#include "solution/jtfrm.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace dremlo {
namespace {

// Messages of a check that cannot be made.
constexpr const char* kNoBox = "请输入截面参数：B·H³－b·h³不能为0。";
constexpr const char* kNoRing = "请输入截面参数：D⁴－d⁴不能为0。";
constexpr const char* kNoThreeRectangles = "请输入截面参数：截面面积和惯性矩Iz不能为0。";
constexpr const char* kNoDiagrams = "请先在弯曲计算中选择“全部截面”绘内力图，再作强度校核。";
constexpr const char* kOutOfRange = "计算结果超出范围，请检查截面参数。";
constexpr const char* kNoProfile = "请先选择工字钢型号。";
constexpr const char* kNoAllowed = "请先输入许用应力[σ] 和 [τ]（须大于0），再选型。";
constexpr const char* kNoneFits = "GB/T 706型钢表中没有满足强度条件的工字钢（最大为I63c）。";
// Shapes by option index: 0 box, 1 ring, 2 three rectangles, 3 rolled I-beam. shape() returns
// kShapes when none is checked.
constexpr int kShapes = 4;

// The I-beams the list offers, in the standard's order.
const std::vector<const Profile*>& beams() {
    // Built on first use and kept. xhCombo's items are filled from it in the same order, so a list
    // index is an index into it.
    static const std::vector<const Profile*> kBeams = profilesOf(ProfileKind::IBeam);
    return kBeams;
}

} // namespace

namespace {

constexpr const char* kNormal = "最大正应力σmax为：";
constexpr const char* kShear = "最大剪应力τmax为：";
constexpr const char* kTension = "最大拉应力σ+max为：";
constexpr const char* kCompression = "最大压应力σ-max为：";

// A label's index in Label1 and its position in its container.
struct Caption {
    int index;
    const char* text;
    float left, top;
};

} // namespace

qdxblfrm::qdxblfrm(Application& app, SharedState& state)
    : Form(app, kName, "强度校核", 7185, 7170), Frame1(add<Frame>("Frame1", 240, 240, 4215, 1575)),
      Frame3(add<Frame>("Frame3", 480, 3360, 4935, 1455)),
      xhCombo(add<ComboBox>("xhCombo", 900, 330, 1335, 405, &profileFrame())),
      xxCom(add<CommandButton>("xxCom", 2520, 323, 975, 420, &Frame2(3))),
      xxLabel(add<Label>("xxLabel", 195, 780, 4695, 540, &Frame2(3))),
      jhCom(add<CommandButton>("jhCom", 2280, 6480, 1215, 615)),
      endcom(add<CommandButton>("endcom", 3840, 6480, 1095, 615)),
      jtCom(add<CommandButton>("jtCom", 5400, 6480, 1215, 615)), state_(state) {
    icon = "icons/dremlo.png";
    Frame1.setCaption("选择截面");
    const char* pictures[] = {"sections/box.png", "sections/ring.png", "sections/ishape.png",
                              "sections/profile.png"};
    for (int i = 0; i < kShapes; ++i) {
        // Options sit 960 apart in Frame1, and each click passes its index to Option1_Click.
        auto& option = add<OptionButton>("Option1", i, 240 + 960.0f * i, 360, 1000, 1000, &Frame1);
        option.graphical = true;
        option.picture = pictures[i];
        option.onClick = [this, i] { Option1_Click(i); };
        Option1.add(option);
        if (i == 3) continue; // made with its controls
        auto& frame = add<Frame>("Frame2", i, 500, 2000, 5055, 1335);
        frame.setCaption("截面参数");
        Frame2.add(frame);
    }

    // The parameter frames share their rows: labels at tops 480 and 840, boxes at 413 and 773.
    auto labels = [this](Control& container, std::initializer_list<Caption> captions) {
        for (const Caption& c : captions) {
            // Label1 indices run across all frames, so each caption's index is unique in the
            // array.
            auto& label = add<Label>("Label1", c.index, c.left, c.top, 600, 255, &container);
            label.setCaption(c.text);
            label.transparent = true; // on the frame's face
            Label1.add(label);
        }
    };
    struct Place {
        float left, top;
    };
    auto boxes = [this](ControlArray<TextBox>& array, const char* name, Control& container,
                        std::initializer_list<Place> places) {
        // Box indices follow the order of places: for jtext 0 is B, 1 b, 2 H, 3 h; for gtext 0 is
        // b1, 1 h1, 2 b2, 3 h2, 4 b3, 5 h3. jhCom_Click and solution read the boxes by these
        // indices.
        int index = 0;
        for (const Place& p : places)
            array.add(add<TextBox>(name, index++, p.left, p.top, 855, 375, &container));
    };
    labels(Frame2(0), {{0, "B", 195, 480},
                       {2, "mm b", 1500, 480},
                       {6, "mm", 3120, 480},
                       {1, "H", 195, 840},
                       {3, "mm h", 1500, 840},
                       {7, "mm", 3120, 840}});
    labels(
        Frame2(1),
        {{21, "D", 195, 480}, {15, "mm", 1500, 480}, {20, "d", 195, 840}, {14, "mm", 1500, 840}});
    labels(Frame2(2), {{29, "b1", 200, 480},
                       {27, "mm b2", 1400, 480},
                       {25, "mm b3", 3000, 480},
                       {23, "mm", 4600, 480},
                       {28, "h1", 200, 840},
                       {26, "mm h2", 1400, 840},
                       {24, "mm h3", 3000, 840},
                       {22, "mm", 4600, 840}});
    labels(Frame3, {{8, "[σt]", 720, 307},
                    {9, "[σc]", 720, 667},
                    {12, "[τ]", 720, 1027},
                    {10, "MPa", 2325, 307},
                    {11, "MPa", 2325, 667},
                    {13, "MPa", 2325, 1027}});
    boxes(jtext, "jtext", Frame2(0), {{500, 413}, {2100, 413}, {500, 773}, {2100, 773}});
    boxes(yText, "yText", Frame2(1), {{500, 413}, {500, 773}});
    boxes(gtext, "gtext", Frame2(2),
          {{500, 413}, {500, 773}, {2040, 413}, {2040, 773}, {3700, 413}, {3700, 773}});
    // cltext 0 is [σt], 1 is [σc] and 2 is [τ]; a Result's allowable field indexes these boxes.
    boxes(cltext, "cltext", Frame3, {{1425, 240}, {1425, 600}, {1425, 960}});
    // The rolled I-beam: its list, "选型" and what it chose.
    labels(Frame2(3), {{30, "型号", 195, 397}});
    for (const Profile* p : beams())
        xhCombo.items.push_back(p->designation);
    xxCom.setCaption("选型");
    xxCom.onClick = [this] {
        xxCom_Click();
        jtfrm::refresh(this->app(), kName, [this] { return solution(); });
    };
    xxLabel.transparent = true;
    xxLabel.wordWrap = true;
    xxLabel.setForeColor(kDarkBlue);
    Frame3.setCaption("材料参数");

    // Two result columns 3120 apart, each holding a title, a stress and a verdict, all hidden
    // until a check fills them. Column 0 starts titled for σmax and column 1 for τmax.
    for (int i = 0; i < 2; ++i) {
        const float shift = 3120.0f * i;
        auto result = [&](ControlArray<Label>& array, const char* name, float left, float top,
                          float width, const char* caption) {
            auto& label = add<Label>(name, i, left + shift, top, width, 300);
            label.setCaption(caption);
            label.setForeColor(kDarkBlue);
            label.setVisible(false);
            array.add(label);
        };
        result(Label3, "Label3", 600, 5040, 3000, i == 0 ? kNormal : kShear);
        result(Label5, "Label5", 960, 5520, 2400, "");
        result(Label4, "Label4", 1560, 6000, 1200, "安全");
    }
    // Beside the shape choice, which leaves that corner free.
    for (int i = 0; i < 2; ++i) {
        auto& label = add<Label>("tauLabel", i, 4680, i == 0 ? 480 : 1260, 2400, 300);
        label.setCaption(i == 0 ? kShear : "安全!");
        label.setForeColor(kDarkBlue);
        label.autoSize = i == 0;
        label.wordWrap = i == 0;
        label.setVisible(false);
        tauLabel.add(label);
    }
    jhCom.setCaption("强度校核");
    jhCom.onClick = [this] {
        jhCom_Click();
        jtfrm::refresh(this->app(), kName, [this] { return solution(); });
    };
    wireSolutionButton(jtCom, [this] { return solution(); });
    endcom.setCaption("退出");
    endcom.onClick = [this] { endcom_Click(); };
    defaultButtons = {&jhCom};
    cancelButton = &endcom;
}

// Makes the I-beam's parameter frame as Frame2(3) and hands it to xhCombo as its container. Frames
// 0 to 2 are added by the constructor's loop, which skips index 3.
Frame& qdxblfrm::profileFrame() {
    auto& frame = add<Frame>("Frame2", 3, 500, 2000, 5055, 1335);
    frame.setCaption("截面参数");
    Frame2.add(frame);
    return frame;
}

void qdxblfrm::Form_Load() {
    move(4170, 2235);
    Frame2(0).setVisible(true);
    Option1(0).setValue(true);
}

void qdxblfrm::Option1_Click(int) {
    for (int i = 0; i < kShapes; ++i)
        Frame2(i).setVisible(Option1(i).value());
    hideResults(); // they belong to the other shape
}

void qdxblfrm::hideResults() {
    for (auto* results : {&Label3, &Label4, &Label5, &tauLabel})
        for (auto [i, label] : *results)
            label->setVisible(false);
}

// The first checked option, or kShapes when none is checked.
int qdxblfrm::shape() const {
    int shape = 0;
    while (shape < kShapes && !Option1(shape).value())
        ++shape;
    return shape;
}

void qdxblfrm::jhCom_Click() {
    const int shape = this->shape();
    // With no shape chosen, nothing is checked and nothing is said.
    if (shape == kShapes) return;

    const xblModule& beam = state_.xbl;
    // The moments exist only once the beam's diagrams have been drawn.
    if (!beam.xblMomentExt.hasRow(2)) return warn(kNoDiagrams);
    // Index 0 of xblAbsMax is taken as the shear and index 1 as the moment.
    const double shear = beam.xblAbsMax[0];
    const double moment = beam.xblAbsMax[1];
    auto value = [](ControlArray<TextBox>& boxes, int i) { return leadingValue(boxes(i).text()); };

    std::vector<Result> results;
    std::optional<section::NeutralAxisShear> tau; // the shear the columns leave out
    const char* missing = nullptr;
    // The index of the box the normal stress is judged against, as symmetricAllowable chooses it
    // from [σt] and [σc].
    const int normal = section::symmetricAllowable(leadingValue(cltext(0).text()),
                                                   leadingValue(cltext(1).text()));
    if (shape == 0) {
        const double B = value(jtext, 0), b = value(jtext, 1), H = value(jtext, 2),
                     h = value(jtext, 3);
        results.push_back({kNormal, section::boxBending(moment, B, H, b, h), normal});
        // With b = 0 the box is solid and its shear takes column 1; otherwise the box's
        // neutral-axis shear goes to the separate readout. The ring follows the same rule with d =
        // 0.
        if (b == 0)
            results.push_back({kShear, section::rectangleShear(shear, B, H), 2});
        else
            tau = section::boxShear(shear, B, H, b, h);
        missing = kNoBox;
    } else if (shape == 1) {
        const double D = value(yText, 0), d = value(yText, 1);
        results.push_back({kNormal, section::ringBending(moment, D, d), normal});
        if (d == 0)
            results.push_back({kShear, section::circleShear(shear, D), 2});
        else
            tau = section::ringShear(shear, D, d);
        missing = kNoRing;
    } else if (shape == 3) {
        const int index = xhCombo.listIndex();
        if (index < 0 || index >= static_cast<int>(beams().size())) return warn(kNoProfile);
        const Profile& p = *beams()[static_cast<std::size_t>(index)];
        // The rolled section's Wx, d and IxSx come from the profile table.
        results.push_back({kNormal, section::profileBending(moment, p.Wx), normal});
        results.push_back({kShear, section::profileShear(shear, p.d, p.IxSx), 2});
        missing = kOutOfRange;
    } else {
        const section::ThreeRectangles s{value(gtext, 0), value(gtext, 1), value(gtext, 2),
                                         value(gtext, 3), value(gtext, 4), value(gtext, 5)};
        // The greatest moment and the negated least moment give the tension and compression of the
        // unsymmetric section. Both columns then hold normal stresses, column 0 judged against
        // [σt] and column 1 against [σc], and the shear goes to the readout.
        const double negatedLeast = -beam.xblMomentExt(2, 2);
        const auto stresses =
            section::threeRectangleStresses(s, beam.xblMomentExt(1, 2), negatedLeast);
        results.push_back(
            {kTension, stresses ? std::optional(stresses->tension) : std::nullopt, 0});
        results.push_back(
            {kCompression, stresses ? std::optional(stresses->compression) : std::nullopt, 1});
        tau = section::threeRectangleShear(shear, s);
        missing = kNoThreeRectangles;
    }

    // Show nothing unless every column of this check can be shown.
    for (const Result& r : results) {
        // A refusal returns before hideResults, so whatever an earlier check showed stays on
        // screen.
        if (!r.stress) return warn(missing);
        if (!std::isfinite(*r.stress)) return warn(kOutOfRange);
    }
    // A shear that cannot be computed (a wall of no width) is left out; the columns stand.
    const bool shearShown = tau && std::isfinite(tau->stress);
    hideResults(); // a column this check does not fill keeps nothing of an earlier one
    for (std::size_t i = 0; i < results.size(); ++i)
        show(static_cast<int>(i), results[i]);
    if (shearShown) showShear(tau->stress);
}

// Judged against [τ] in cltext(2).
void qdxblfrm::showShear(double stress) {
    tauLabel(0).setCaption(std::string(kShear) + signedText(stress) + "MPa");
    const bool safe = stress <= leadingValue(cltext(2).text());
    tauLabel(1).setCaption(safe ? "安全!" : "不安全!");
    tauLabel(0).setVisible(true);
    tauLabel(1).setVisible(true);
}

void qdxblfrm::show(int column, const Result& result) {
    Label3(column).setVisible(true);
    Label4(column).setVisible(true);
    Label5(column).setVisible(true);
    Label3(column).setCaption(result.title);
    Label5(column).setCaption(signedText(*result.stress) + "MPa");
    // A stress equal to its allowable passes.
    const bool safe = *result.stress <= leadingValue(cltext(result.allowable).text());
    Label4(column).setCaption(safe ? "安全!" : "不安全!");
}

// The lightest I-beam whose σmax and τmax both pass: its designation, Wx and stresses in
// xxLabel, and the shape set to it and checked.
void qdxblfrm::xxCom_Click() {
    const xblModule& beam = state_.xbl;
    if (!beam.xblMomentExt.hasRow(2)) return warn(kNoDiagrams);
    const double tension = leadingValue(cltext(0).text()),
                 compression = leadingValue(cltext(1).text());
    // The normal allowable is the box symmetricAllowable points to: [σt] when it returns 0,
    // otherwise [σc].
    const double allowed = section::symmetricAllowable(tension, compression) == 0 ? tension
                                                                                   : compression;
    const double allowedShear = leadingValue(cltext(2).text());
    if (!(allowed > 0) || !(allowedShear > 0)) return warn(kNoAllowed);
    const double shear = beam.xblAbsMax[0], moment = beam.xblAbsMax[1];
    if (const auto chosen = section::lightestIBeam(moment, shear, allowed, allowedShear)) {
        const Profile* p = chosen->profile;
        // Two lines, to six significant digits, so that the frame shows it whole.
        xxLabel.setCaption("工字钢 " + p->designation.substr(1) + "：Wx=" + resultText(p->Wx / 1000) +
                           "cm³\nσmax=" + resultText(chosen->sigma) + "MPa，τmax=" +
                           resultText(chosen->tau) + "MPa");
        // The chosen profile is found in beams() by pointer, so its position is the list index to
        // select; the check is then run on it as if jhCom had been pressed.
        const auto at = std::find(beams().begin(), beams().end(), p);
        Option1(3).setValue(true);
        xhCombo.setListIndex(static_cast<int>(at - beams().begin()));
        jhCom_Click();
        return;
    }
    // When nothing fits, the earlier selection text is cleared before the warning.
    xxLabel.setCaption("");
    warn(kNoneFits);
}

void qdxblfrm::endcom_Click() {
    unload();
}

void qdxblfrm::warn(const std::string& prompt) {
    app().services().msgBox(prompt, kMsgOk, "警告");
}

// Refuses the same missing inputs that jhCom_Click warns of, with the same messages, and otherwise
// leaves the computing to sectionCheckSolution. The stresses here only decide whether to refuse.
Document qdxblfrm::solution() const {
    const int shape = this->shape();
    if (shape == kShapes) return notice(kSectionSolutionTitle, "请先选择截面形状。");
    const xblModule& beam = state_.xbl;
    if (!beam.xblMomentExt.hasRow(2)) return notice(kSectionSolutionTitle, kNoDiagrams);
    SectionCheck c;
    c.shape = static_cast<SectionShape>(shape);
    if (shape < 3) {
        const ControlArray<TextBox>& boxes = shape == 0 ? jtext : shape == 1 ? yText : gtext;
        // All of the chosen shape's boxes go into size by index: B, b, H, h for the box; D, d for
        // the ring; b1, h1 … b3, h3 for three rectangles.
        for (auto [i, box] : boxes)
            c.size[static_cast<std::size_t>(i)] = leadingValue(box->text());
    }
    for (auto [i, box] : cltext)
        c.allowed[static_cast<std::size_t>(i)] = leadingValue(box->text());
    c.shear = beam.xblAbsMax[0];
    c.moment = beam.xblAbsMax[1];
    const auto& v = c.size;
    std::optional<double> stress;
    const char* missing = nullptr;
    if (c.shape == SectionShape::Box) {
        // Box sizes are passed as B, H, b, h, that is v[0], v[2], v[1], v[3].
        stress = section::boxBending(c.moment, v[0], v[2], v[1], v[3]);
        missing = kNoBox;
    } else if (c.shape == SectionShape::Ring) {
        stress = section::ringBending(c.moment, v[0], v[1]);
        missing = kNoRing;
    } else if (c.shape == SectionShape::Profile) {
        const int index = xhCombo.listIndex();
        if (index < 0 || index >= static_cast<int>(beams().size()))
            return notice(kSectionSolutionTitle, kNoProfile);
        c.profile = beams()[static_cast<std::size_t>(index)];
        stress = section::profileBending(c.moment, c.profile->Wx);
        const auto tau = section::profileShear(c.shear, c.profile->d, c.profile->IxSx);
        // A shear that comes out non-finite is put in the bending stress's place, so the finite
        // test below refuses the profile; a finite shear leaves the bending stress.
        if (stress && tau && !std::isfinite(*tau)) stress = *tau;
        missing = kOutOfRange;
    } else {
        c.greatest = beam.xblMomentExt(1, 2);
        c.negatedLeast = -beam.xblMomentExt(2, 2);
        const section::ThreeRectangles s{v[0], v[1], v[2], v[3], v[4], v[5]};
        if (const auto t = section::threeRectangleStresses(s, c.greatest, c.negatedLeast))
            stress = std::max(t->tension, t->compression);
        missing = kNoThreeRectangles;
    }
    if (!stress) return notice(kSectionSolutionTitle, missing);
    if (!std::isfinite(*stress)) return notice(kSectionSolutionTitle, kOutOfRange);
    return sectionCheckSolution(c);
}

} // namespace dremlo
