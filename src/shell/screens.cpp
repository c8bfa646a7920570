/*
 * Builds, lays out and times the two full-screen forms. The welcome screen is laid out for its
 * design size when built and again for the real screen in Form_Load. On each tick it hides one
 * randomly chosen picture index in both rows. The twelfth tick, or a click on the background,
 * unloads it, and unloading shows the main window. The closing screen keeps its picture and two
 * lines sized to the form; its sixth tick, its unload or a double-click on the picture ends the
 * program. Both screens expose their tick count through `variable`.
 */
#include "shell/screens.h"

#include "platform/application.h"
#include "platform/convert.h"
#include "shell/tavomdi.h"

namespace dremlo {
namespace {

// Centred, transparent title text in the brush face of the screens.
void titleLabel(Label& label, const char* caption, float points, Color color) {
    label.setCaption(caption);
    label.alignment = Align::Center;
    label.transparent = true;
    label.setForeColor(color);
    label.setFont({"隶书", points, false});
}

// Six bottom pictures and three top ones, matching the counts the welcome constructor's loop uses.
constexpr const char* kBottomPictures[] = {"screens/column.jpg",     "screens/shaft.gif",
                                           "screens/cantilever.gif", "screens/simple_beam.gif",
                                           "screens/buckling.gif",   "screens/moment_diagram.gif"};
constexpr const char* kTopPictures[] = {"screens/gear.gif", "screens/ibeam.gif",
                                        "screens/hollow_shaft.gif"};

constexpr int kWelcomeTicks = 12;
constexpr int kClosingTicks = 6;

} // namespace

wellcome::wellcome(Application& app)
    : Form(app, kName, "Dremlo", 9390, 6135, FormKind::Screen),
      Label1(add<Label>("Label1", 0, 0, 9390, 615)), Label2(add<Label>("Label2", 0, 0, 9390, 615)),
      Timer1(add<Timer>("Timer1", 120, 120, 420, 420)) {
    backColor = kLight3D;
    titleLabel(Label1, "Dremlo", 26.25f, kBlue);
    titleLabel(Label2, "Dremlo 开发组", 26.25f, kBlue);
    for (int i = 0; i < 6; ++i) {
        // Created with no size; the layout call below places each one.
        auto& bottom = add<Image>("Image1", i, 0, 0, 0, 0);
        bottom.setPicture(kBottomPictures[i]);
        Image1.add(bottom);
        // Image2(3) to Image2(5) hold no picture; they only keep the top row in step.
        auto& top = add<Image>("Image2", i, 0, 0, 0, 0);
        if (i < 3) top.setPicture(kTopPictures[i]);
        Image2.add(top);
    }
    layout(width(), height());
    Timer1.interval = 700;
    Timer1.onTimer = [this] { Timer1_Timer(); };
    onClick = [this] { unload(); }; // the background only: labels and pictures have no handler
}

// For the design size 9390 x 6135, sixth is 1565 and fifth is 1878. Label1 sits at y 1878 and
// Label2 at 6135 − 1565 − 615 = 3955. The bottom pictures are 1565 square at x 0, 1565, … 7825 and
// y 4530, and the three top ones are 1878 square at x 0, 3756 and 7512.
void wellcome::layout(float w, float h) {
    // Single precision throughout, as the screen has always been laid out.
    const float sixth = w / 6.0f;
    const float fifth = w / 5.0f;
    move(0, 0, w, h);
    Label1.setWidth(w);
    Label2.setWidth(w);
    Label1.move(0, fifth);
    Label2.move(0, h - sixth - Label2.height());
    for (int i = 0; i < 6; ++i)
        Image1(i).move(static_cast<float>(i) * w / 6.0f, h - sixth - 40.0f, sixth, sixth);
    for (int j = 0; j < 3; ++j)
        Image2(j).move(static_cast<float>(2 * j) * w / 5.0f, 0, fifth, fifth);
}

void wellcome::Form_Load() {
    const ScreenSize screen = app().services().screen();
    layout(screen.width, screen.height);
}

void wellcome::Timer1_Timer() {
    // A random value of 0.5 gives 3, so Image1(3) and Image2(3) hide and every other picture in
    // both rows is shown again.
    const int hidden = static_cast<int>(integerPart(app().services().random() * 6.0f));
    for (int i = 0; i < 6; ++i) {
        Image1(i).setVisible(i != hidden);
        Image2(i).setVisible(i != hidden);
    }
    // Counted up before the test, so the screen unloads on exactly the twelfth tick.
    if (++tickCount == kWelcomeTicks) unload();
}

void wellcome::Form_Unload() {
    app().form(tavomdi::kName).show();
}

std::optional<std::string> wellcome::variable(const std::string& name) const {
    if (name == "tickCount") return std::to_string(tickCount);
    return std::nullopt;
}

endfrm::endfrm(Application& app)
    : Form(app, kName, "Dremlo", 10635, 7395, FormKind::Screen),
      Image1(add<Image>("Image1", 0, 0, 10635, 7395)),
      Timer1(add<Timer>("Timer1", 240, 240, 420, 420)) {
    centred = true;
    Image1.setPicture("screens/bridge.jpg");
    Image1.onDblClick = [this] { Image1_DblClick(); };
    // Created after the picture, so they stand above it.
    for (int i : {0, 1}) {
        auto& line = add<Label>("Label1", i, 0, 0, 10635, 495);
        titleLabel(line, i == 0 ? "谢谢使用" : "恳请批评指正", 21.75f, kWhite);
        Label1.add(line);
    }
    layout();
    Timer1.interval = 1000;
    Timer1.onTimer = [this] { Timer1_Timer(); };
}

void endfrm::layout() {
    const float w = width();
    const float h = height();
    // The first line starts three quarters of the way down, at 5546.25 for the design height of
    // 7395, and the second line sits directly beneath it.
    const float first = h / 2.0f * 1.5f;
    Image1.move(0, 0, w, h);
    Label1(0).move(0, first, w, Label1(0).height());
    Label1(1).move(0, first + Label1(0).height(), w, Label1(1).height());
}

void endfrm::Form_Load() {
    layout();
}

void endfrm::Form_Resize() {
    layout();
}

void endfrm::Timer1_Timer() {
    if (++tickCount == kClosingTicks) unload();
}

// No other form is open by now, so closing this screen ends the program.
void endfrm::Form_Unload() {
    app().end();
}

void endfrm::Image1_DblClick() {
    app().end();
}

std::optional<std::string> endfrm::variable(const std::string& name) const {
    if (name == "tickCount") return std::to_string(tickCount);
    return std::nullopt;
}

} // namespace dremlo
