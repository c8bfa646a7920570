// The welcome screen and the closing screen: layout, blinking, and how each hands over.

#include "platform/application.h"
#include "platform/scripted_services.h"
#include "shell/program.h"
#include "shell/screens.h"
#include "shell/tavomdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace dremlo {
namespace {

// A run of the program from its start: the welcome screen, or the main window once the welcome
// screen has gone.
struct Session {
    // The screen size is set before the forms are registered and the program starts, so the
    // welcome screen lays itself out to it at load; the default is 19200 by 10800.
    explicit Session(bool welcome, ScreenSize screen = {19200, 10800}) {
        services.screenSize = screen;
        registerForms(app, state);
        startProgram(app, welcome);
    }
    // Both accessors dereference without a check, so they hold only while that form is loaded.
    wellcome& welcome() { return *app.loaded<wellcome>(); }
    endfrm& closing() { return *app.loaded<endfrm>(); }
    // A timer tick or user action, followed by what the toolkit does between events.
    void event(const std::function<void()>& action) {
        action();
        // Collecting after each action lets the toolkit finish its follow-on work, such as unloads
        // and hand-overs, before the test looks.
        app.collect();
    }
    // The index of the one hidden bottom picture; -1 when none or several are hidden.
    int hiddenBottom() {
        // A second hidden picture returns -1 at once, and so does a row with none hidden, so -1
        // cannot tell those two cases apart.
        int hidden = -1;
        for (auto [i, image] : welcome().Image1) {
            if (image->visible()) continue;
            if (hidden >= 0) return -1;
            hidden = i;
        }
        return hidden;
    }
    void leaveBy(const std::string& how) {
        auto& main = app.form<tavomdi>();
        if (how == "exit")
            event([&] { main.findMenu("exit")->onClick(); });
        else
            event([&] { main.unload(); }); // the close box
    }
    // Each "end" line in the services log is one ending of the program; the tests expect exactly
    // one.
    long ends() const { return std::count(services.log.begin(), services.log.end(), "end"); }

    // Members are built in declaration order, so services must stay above app, which takes it in
    // its initializer.
    ScriptedServices services;
    SharedState state;
    Application app{services};
};

TEST(Welcome, CoversTheScreenWithTwoRowsOfSquarePictures) {
    struct Case {
        ScreenSize screen;
        float sixth, fifth;
    };
    // The sixth and fifth are the screen width divided by six and by five: 19200 gives 3200 and
    // 3840, and 20490 gives 3415 and 4098.
    for (const Case& c : {Case{{19200, 10800}, 3200, 3840}, Case{{20490, 11520}, 3415, 4098}}) {
        Session run(true, c.screen);
        const wellcome& s = run.welcome();
        const float w = c.screen.width, h = c.screen.height;
        EXPECT_EQ(s.left(), 0);
        EXPECT_EQ(s.top(), 0);
        EXPECT_EQ(s.width(), w);
        EXPECT_EQ(s.height(), h);
        EXPECT_EQ(s.Label1.width(), w);
        EXPECT_EQ(s.Label2.width(), w);
        EXPECT_EQ(s.Label1.top(), c.fifth);
        // Label2 sits directly above the bottom row. For example, 10800 - 3200 - its height.
        EXPECT_EQ(s.Label2.top(), h - c.sixth - s.Label2.height());
        for (int i = 0; i < 6; ++i) {
            const Image& image = s.Image1(i);
            EXPECT_EQ(image.left(), static_cast<float>(i) * c.sixth) << i;
            // The bottom row is raised 40 above the screen's bottom edge: 10800 - 3200 - 40 =
            // 7560.
            EXPECT_EQ(image.top(), h - c.sixth - 40) << i;
            EXPECT_EQ(image.width(), c.sixth);
            EXPECT_EQ(image.height(), c.sixth);
        }
        for (int j = 0; j < 3; ++j) {
            // The top pictures start at even fifths, 0, 3840 and 7680 for the first case, leaving
            // a fifth-wide gap between each.
            EXPECT_EQ(s.Image2(j).left(), static_cast<float>(2 * j) * c.fifth) << j;
            EXPECT_EQ(s.Image2(j).top(), 0);
            EXPECT_EQ(s.Image2(j).width(), c.fifth);
            EXPECT_EQ(s.Image2(j).height(), c.fifth);
        }
    }
}

// The pictures hidden over the first eleven ticks of a fresh run.
std::vector<int> blinkSequence() {
    Session run(true);
    std::vector<int> seen;
    for (int t = 0; t < 11; ++t) {
        run.event([&] { run.welcome().Timer1.tick(); });
        const int hidden = run.hiddenBottom();
        for (auto [i, image] : run.welcome().Image2)
            EXPECT_EQ(image->visible(), i != hidden) << "tick " << t << " Image2(" << i << ")";
        seen.push_back(hidden);
    }
    // Eleven ticks are not enough to hand over; the welcome screen must still be up with no main
    // window.
    EXPECT_TRUE(run.app.loaded<wellcome>());
    EXPECT_FALSE(run.app.loaded<tavomdi>());
    return seen;
}

TEST(Welcome, EachTickHidesOnePictureInBothRowsTheSameWayInEveryRun) {
    const std::vector<int> first = blinkSequence();
    EXPECT_EQ(first, blinkSequence());
    // Two fresh sessions must give this exact list, so the blinking does not vary from run to run.
    EXPECT_EQ(first, (std::vector<int>{4, 3, 3, 1, 1, 4, 0, 4, 4, 4, 0}));
}

TEST(Welcome, TwelfthTickShowsTheMainWindow) {
    Session run(true);
    // The twelfth tick is the one that unloads the welcome screen and shows the main window.
    for (int t = 0; t < 12; ++t)
        run.event([&] { run.welcome().Timer1.tick(); });
    EXPECT_FALSE(run.app.loaded<wellcome>());
    ASSERT_TRUE(run.app.loaded<tavomdi>());
    EXPECT_TRUE(run.app.loaded<tavomdi>()->visible());
}

TEST(Welcome, OnlyABackgroundClickClosesIt) {
    Session run(true);
    wellcome& s = run.welcome();
    for (Control* c : {static_cast<Control*>(&s.Label1), static_cast<Control*>(&s.Label2),
                       static_cast<Control*>(&s.Image1(0)), static_cast<Control*>(&s.Image1(5)),
                       static_cast<Control*>(&s.Image2(1)), static_cast<Control*>(&s.Image2(4))})
        run.event([&] { c->click(); });
    ASSERT_TRUE(run.app.loaded<wellcome>());
    // -1 here, together with the explicit check on Image1(3), shows that none of the clicks caused
    // a blink.
    EXPECT_EQ(run.hiddenBottom(), -1); // nothing blinked: all six still shown
    EXPECT_TRUE(s.Image1(3).visible());

    // A click on the form itself, away from its labels and pictures, is the background click.
    run.event([&] { s.onClick(); });
    EXPECT_FALSE(run.app.loaded<wellcome>());
    ASSERT_TRUE(run.app.loaded<tavomdi>());
    EXPECT_TRUE(run.app.loaded<tavomdi>()->visible());
}

TEST(Closing, ExitAndTheCloseBoxBothEndThroughTheClosingScreenOnItsSixthTick) {
    for (const char* how : {"exit", "close"}) {
        Session run(false);
        run.event([&] { run.app.form<tavomdi>().openCalculator("nznlmenu"); });
        run.leaveBy(how);
        EXPECT_FALSE(run.app.loaded<tavomdi>()) << how;
        // The open calculator is unloaded along with the main window, leaving only the closing
        // screen.
        ASSERT_EQ(run.app.loadedForms().size(), 1u) << how; // the calculator went with it
        ASSERT_TRUE(run.app.loaded<endfrm>()) << how;
        EXPECT_TRUE(run.closing().visible());
        // Five ticks must not end the program; the sixth must end it exactly once and leave no
        // form loaded.
        for (int t = 0; t < 5; ++t)
            run.event([&] { run.closing().Timer1.tick(); });
        EXPECT_FALSE(run.services.ended) << how;
        run.event([&] { run.closing().Timer1.tick(); });
        EXPECT_TRUE(run.services.ended) << how;
        EXPECT_EQ(run.ends(), 1) << how;
        EXPECT_TRUE(run.app.loadedForms().empty());
    }
}

TEST(Closing, DoubleClickOnThePictureEndsAtOnce) {
    Session run(false);
    run.leaveBy("exit");
    run.event([&] { run.closing().Label1(0).dblClick(); }); // the lines of thanks do not end it
    EXPECT_FALSE(run.services.ended);
    run.event([&] { run.closing().Image1.dblClick(); });
    EXPECT_TRUE(run.services.ended);
    EXPECT_EQ(run.ends(), 1);
}

TEST(Closing, LaysOutAtLoadAndAtEveryResize) {
    Session run(false);
    run.leaveBy("exit");
    endfrm& s = run.closing();
    struct Case {
        float width, height, firstTop;
    };
    // firstTop is three quarters of the height: 7395 gives 5546.25 and 9001 gives 6750.75. A case
    // whose width matches the current one is checked without a move, so it tests the layout done
    // at load.
    for (const Case& c : {Case{10635, 7395, 5546.25f}, Case{12000, 9001, 6750.75f}}) {
        if (c.width != s.width()) s.move(s.left(), s.top(), c.width, c.height);
        EXPECT_EQ(s.Image1.left(), 0);
        EXPECT_EQ(s.Image1.top(), 0);
        EXPECT_EQ(s.Image1.width(), c.width);
        EXPECT_EQ(s.Image1.height(), c.height);
        EXPECT_EQ(s.Label1(0).width(), c.width);
        EXPECT_EQ(s.Label1(1).width(), c.width);
        EXPECT_EQ(s.Label1(0).top(), c.firstTop);
        // The second line of thanks sits directly below the first.
        EXPECT_EQ(s.Label1(1).top(), c.firstTop + s.Label1(0).height());
    }
}

} // namespace
} // namespace dremlo
