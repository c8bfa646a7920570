// Control kinds the calculators use little or not at all, on a form made for the test: a
// borderless screen with a timer, pictures, a picture button and a label in a picture box.

#include "platform/application.h"
#include "qt/picture_widget.h"
#include "qt/qt_view.h"
#include "platform/scripted_services.h"

#include <QLabel>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dremlo {
namespace {

// Form of kind Screen, 6000 x 4500 twips, holding one control of each kind under test.
class TestScreen : public Form {
  public:
    static constexpr const char* kName = "testscreen";
    // Members are built in declaration order, so box exists before mark is added into it with &box
    // as its container.
    explicit TestScreen(Application& app)
        : Form(app, kName, "", 6000, 4500, FormKind::Screen),
          timer(add<Timer>("Timer1", 0, 0, 0, 0)),
          picture(add<Image>("Image1", 150, 150, 1500, 1500)),
          face(add<OptionButton>("Option1", 0, 1800, 150, 1000, 1000)),
          box(add<PictureBox>("Picture1", 3000, 1500, 2700, 2700)),
          mark(add<Label>("Label1", 0, 0, 600, 300, &box)) {
        // At 15 twips a pixel this puts the window at (100, 50), and its 6000 x 4500 twips become
        // 400 x 300 pixels, the geometry the first test expects.
        move(1500, 750);
        // A 20 ms interval gives about six ticks in the 120 ms that TimerTicksWhileEnabled waits,
        // well above the two it requires.
        timer.interval = 20;
        timer.onTimer = [this] { events.push_back("tick"); };
        picture.setPicture("icons/dremlo.png");
        picture.onClick = [this] { events.push_back("click"); };
        picture.onDblClick = [this] { events.push_back("dblclick"); };
        onClick = [this] { events.push_back("form"); };
        // Graphical option buttons appear as a QToolButton showing this picture.
        face.graphical = true;
        face.picture = "icons/torsion.png";
        // A 0-to-100 scale in both directions puts (50, 50) at the middle of the box.
        box.scale(0, 100, 100, 0);
        mark.move(50, 50);
        mark.setCaption("M");
    }

    // Handlers append here, so tests can check both which events fired and their order.
    std::vector<std::string> events;
    Timer& timer;
    Image& picture;
    OptionButton& face;
    PictureBox& box;
    Label& mark;
};

class QtControlsTest : public ::testing::Test {
  protected:
    // Registers the factory, then form<TestScreen>() creates the form, and show() opens its
    // window.
    static TestScreen& open(Application& app) {
        app.registerForm(TestScreen::kName,
                         [](Application& a) { return std::make_unique<TestScreen>(a); });
        TestScreen& screen = app.form<TestScreen>();
        screen.show();
        return screen;
    }

    ScriptedServices services;
    Application app{services};
    // Declared before screen, so the view already exists when open() shows the form.
    QtView view{app};
    TestScreen& screen = open(app);
};

TEST_F(QtControlsTest, ScreenIsABorderlessTopLevelWindowPlacedInTwips) {
    QWidget* window = view.window(screen);
    EXPECT_TRUE(window->isWindow());
    EXPECT_TRUE(window->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_TRUE(window->windowFlags() & Qt::Tool); // no task bar entry
    EXPECT_EQ(window->geometry(), QRect(100, 50, 400, 300));
}

TEST_F(QtControlsTest, ClicksOnPicturesAndBackgroundRaiseTheirEvents) {
    QWidget* image = view.widget(screen.picture);
    QTest::mouseClick(image, Qt::LeftButton);
    QTest::mouseDClick(image, Qt::LeftButton);
    // (5, 290) lies left of the picture, which spans 10 to 110 pixels, and below the option
    // button, which spans 120 to 186, so only the form background is hit.
    QTest::mouseClick(view.window(screen), Qt::LeftButton, {}, QPoint(5, 290));
    // A double-click is one Click and one DblClick; a click on the picture is not the form's.
    EXPECT_EQ(screen.events, (std::vector<std::string>{"click", "dblclick", "form"}));
}

TEST_F(QtControlsTest, TimerTicksWhileEnabled) {
    QTest::qWait(120);
    const auto ticks = screen.events.size();
    EXPECT_GE(ticks, 2u);
    // With the timer disabled, 80 ms at a 20 ms interval would give about four ticks, so an
    // unchanged count shows that it stopped.
    screen.timer.setEnabled(false);
    QTest::qWait(80);
    EXPECT_EQ(screen.events.size(), ticks);
}

TEST_F(QtControlsTest, PicturesAndPictureLabelsAreShownWhereTheModelSays) {
    auto* image = qobject_cast<QLabel*>(view.widget(screen.picture));
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->pixmap().isNull());
    EXPECT_TRUE(image->hasScaledContents());

    auto* face = qobject_cast<QToolButton*>(view.widget(screen.face));
    ASSERT_NE(face, nullptr);
    EXPECT_FALSE(face->icon().isNull());
    // A click on the tool button must set both the model's value and the button's checked state.
    QTest::mouseClick(face, Qt::LeftButton);
    EXPECT_TRUE(screen.face.value());
    EXPECT_TRUE(face->isChecked());

    // The label stands at (50, 50) of the picture's scale: its middle.
    auto* box = dynamic_cast<PictureWidget*>(view.widget(screen.box));
    QWidget* mark = view.widget(screen.mark);
    EXPECT_EQ(mark->parentWidget(), box);
    const QRect area = box->contentsRect();
    // The label's top-left sits at (50, 50) of the 0-to-100 scale, which is half the contents
    // rectangle's width and height.
    EXPECT_EQ(mark->pos(), area.topLeft() + QPoint(area.width() / 2, area.height() / 2));
}

} // namespace
} // namespace dremlo
