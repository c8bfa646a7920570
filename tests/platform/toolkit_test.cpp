// The toolkit rules the forms rely on: when events fire, how options and containers behave,
// the life of a default form instance, and the drawing surface.

#include "platform/application.h"
#include "platform/label_layout.h"
#include "platform/scripted_services.h"
#include "platform/text_places.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace dremlo {
namespace {

struct Recorder : ViewObserver {
    void formLoaded(Form& f) override { events.push_back("load " + f.name()); }
    void formUnloaded(Form& f) override { events.push_back("unload " + f.name()); }
    void controlChanged(Control& c, Prop) override { events.push_back("change " + c.ref()); }
    std::vector<std::string> events;
};

class Sample : public Form {
  public:
    static constexpr const char* kName = "sample";
    explicit Sample(Application& app)
        : Form(app, kName, "Sample", 3000, 2000), frame(add<Frame>("frame", 0, 0, 1000, 1000)),
          box(add<TextBox>("box", 0, 0, 500, 300, &frame)),
          list(add<ComboBox>("list", 0, 0, 500, 300)),
          picture(add<PictureBox>("picture", 0, 0, 1500, 1000)),
          inPicture(add<Label>("inPicture", 150, 100, 300, 200, &picture)),
          close(add<CommandButton>("close", 0, 0, 500, 300)) {
        for (int i = 0; i < 2; ++i)
            options.add(add<OptionButton>("opt", i, 0, 0, 9, 9, &frame));
        options.add(add<OptionButton>("opt", 2, 0, 0, 9, 9)); // another container
        box.onChange = [this] { ++changes; };
        list.items = {"a", "b"};
        list.onClick = [this] { ++listClicks; };
        for (auto [i, o] : options)
            o->onClick = [this, i = i] { clicked.push_back(i); };
        close.onClick = [this] {
            unload();
            box.setText("still alive"); // the handler goes on after unloading its own form
        };
    }
    void Form_Load() override { ++loads; }
    void Form_Unload() override { ++unloads; }

    Frame& frame;
    TextBox& box;
    ComboBox& list;
    PictureBox& picture;
    Label& inPicture;
    CommandButton& close;
    ControlArray<OptionButton> options;
    int changes = 0, listClicks = 0, loads = 0, unloads = 0;
    std::vector<int> clicked;
};

class Toolkit : public ::testing::Test {
  protected:
    Toolkit() {
        app.registerForm(Sample::kName, [](Application& a) { return std::make_unique<Sample>(a); });
        app.setObserver(&recorder);
    }
    ScriptedServices services;
    Application app{services};
    Recorder recorder;
};

TEST_F(Toolkit, ChangeFiresOnlyOnARealChange) {
    auto& f = app.form<Sample>();
    f.box.setText("1");
    f.box.setText("1");
    f.box.setText("");
    EXPECT_EQ(f.changes, 2);
    // Setting a list index in code raises Click, also for the same index.
    f.list.setListIndex(1);
    f.list.setListIndex(1);
    f.list.setListIndex(5); // no such item: ignored
    EXPECT_EQ(f.listClicks, 2);
    EXPECT_EQ(f.list.text(), "b");
}

TEST_F(Toolkit, OneSelectedOptionPerContainer) {
    auto& f = app.form<Sample>();
    f.options(0).setValue(true);
    f.options(2).setValue(true);
    f.options(1).click();
    EXPECT_FALSE(f.options(0).value());
    EXPECT_TRUE(f.options(1).value());
    EXPECT_TRUE(f.options(2).value()); // in another container, untouched
    EXPECT_EQ(f.clicked, (std::vector<int>{0, 2, 1}));
}

TEST_F(Toolkit, HiddenOrDisabledContainersCoverWhatTheyHold) {
    auto& f = app.form<Sample>();
    EXPECT_FALSE(f.box.reachable()); // the form is loaded but not shown
    f.show();
    EXPECT_TRUE(f.box.reachable());
    f.frame.setEnabled(false);
    EXPECT_FALSE(f.box.reachable());
    EXPECT_TRUE(f.box.enabled());
    f.frame.setEnabled(true);
    f.frame.setVisible(false);
    EXPECT_FALSE(f.box.shownInContainers());
}

TEST_F(Toolkit, DefaultInstanceLifecycle) {
    auto& f = app.form<Sample>();
    EXPECT_EQ(&app.form<Sample>(), &f); // one default instance, Load once
    EXPECT_EQ(f.loads, 1);
    f.box.setText("typed");
    f.show();
    EXPECT_TRUE(f.visible());
    f.close.click(); // unloads its own form from inside a handler
    EXPECT_EQ(f.unloads, 1);
    EXPECT_EQ(f.box.text(), "still alive");
    EXPECT_EQ(app.loaded<Sample>(), nullptr);
    app.collect();
    auto& fresh = app.form<Sample>();
    EXPECT_EQ(fresh.box.text(), ""); // design values again
    EXPECT_FALSE(fresh.visible());
    app.unload("nothing loaded by this name");
    EXPECT_EQ(recorder.events.front(), "load sample");
    EXPECT_NE(std::find(recorder.events.begin(), recorder.events.end(), "unload sample"),
              recorder.events.end());
}

TEST_F(Toolkit, ObserverHearsEachRealPropertyChangeOnce) {
    auto& f = app.form<Sample>();
    recorder.events.clear();
    f.close.setCaption("x");
    f.close.setCaption("x");
    f.close.setEnabled(true); // already enabled
    f.close.move(1, 2);
    EXPECT_EQ(recorder.events, (std::vector<std::string>{"change close", "change close"}));
}

TEST_F(Toolkit, PictureBoxKeepsWhatWasDrawnUntilCls) {
    auto& f = app.form<Sample>();
    auto& p = f.picture;
    EXPECT_EQ(p.scaleRect().x2, 1500); // twips until scaled
    p.scale(0, 50, 150, -50);
    // A label inside keeps its place on the screen: 150 twips of 1500 is 15 user units.
    EXPECT_FLOAT_EQ(f.inPicture.left(), 15);
    EXPECT_FLOAT_EQ(f.inPicture.top(), 40);
    p.line(0, 0, 10, 10, kRed);
    p.pset(5, 5, kBlue);
    p.currentX = 1;
    p.currentY = 40;
    p.print("T");
    EXPECT_FLOAT_EQ(p.currentX, 0);
    EXPECT_LT(p.currentY, 40); // next line is further down, and y grows upward here
    ASSERT_EQ(p.displayList().size(), 3u);
    EXPECT_EQ(p.displayList()[0].color, kRed);
    EXPECT_EQ(p.textOf(p.displayList()[2]), "T");
    EXPECT_EQ(p.displayList()[2].x1, 1);
    const auto clears = p.clearCount();
    p.cls();
    EXPECT_TRUE(p.displayList().empty());
    EXPECT_EQ(p.currentY, 0);
    EXPECT_EQ(p.clearCount(), clears + 1);
}

// Labels among a drawing of thousands of marks: a dense curve, sloped, then level, then
// upright, scattered points between, and marks with no place: each label keeps off every mark.
TEST_F(Toolkit, LabelsKeepOffEveryMarkOfALargeDrawing) {
    PictureBox& p = app.form<Sample>().picture;
    p.move(0, 0, 15000, 10000);
    p.scale(0, 50, 150, -50);
    LabelLayout layout(p);
    std::vector<LabelLayout::Box> marks;
    const auto mark = [&](float x, float y, float r) {
        const LabelLayout::Box box{x - r, y - r, x + r, y + r};
        marks.push_back(box);
        layout.avoid(box);
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (int i = 0; i < 3000; ++i) {
        const float x = 5 + 0.04f * static_cast<float>(i);
        mark(x, i < 1500 ? 0.01f * static_cast<float>(i) : 15, 0.3f);
        if (i % 97 == 0) mark(nan, x, 0.3f);
    }
    for (int i = 0; i < 300; ++i)
        mark(125, 15 - 0.1f * static_cast<float>(i), 0.3f);
    int scattered = 0;
    for (float x = 2; x < 150; x += 3.7f)
        for (float y = -45; y < 48; y += 2.9f) {
            mark(x, y, 0.4f);
            if (++scattered % 3 == 0) mark(x, nan, 0.4f);
        }
    int texts = 0;
    for (float x = 6; x < 140; x += 7)
        for (float y = -40; y < 45; y += 11)
            texts += layout.placeNear(x, y, "12.5", LabelLayout::Side::North, 4) ? 1 : 0;
    ASSERT_GT(texts, 10);
    for (const DrawOp& op : p.displayList()) {
        if (op.kind != DrawOp::Kind::Text) continue;
        // The picture runs upward: a text hangs below its top-left corner.
        const LabelLayout::Box box{op.x1, op.y1 - layout.height(), op.x1 + layout.width("12.5"),
                                   op.y1};
        for (const LabelLayout::Box& m : marks)
            ASSERT_FALSE(box.overlaps(m)) << op.x1 << " " << op.y1 << " over " << m.x1 << " "
                                          << m.y1;
    }
}

// A text keeps its place where it is clear; over a line, or over a text placed before it, it
// moves the least it can; every text ends up clear of the drawing and of the others.
TEST_F(Toolkit, TextsStandClearOfTheDrawingAndOfEachOther) {
    auto& sample = app.form<Sample>();
    PictureBox& p = sample.picture;
    p.scale(0, 0, 100, 67); // a unit a pixel
    const MeasureText size = [](const std::string&, const Font&) { return TextExtent{20, 10}; };
    p.currentX = 40, p.currentY = 40;
    p.print("clear");
    EXPECT_EQ(placeTexts(p, 100, 67, size).printed[0].dy, 0);

    p.line(0, 15, 100, 15, kRed); // through where the next texts stand
    for (int i = 0; i < 2; ++i) {
        p.currentX = 10, p.currentY = 10;
        p.print("over");
    }
    sample.inPicture.setCaption("label");
    sample.inPicture.move(10, 10, 20, 10); // user units: at (10, 10) as well
    const TextPlaces places = placeTexts(p, 100, 67, size);
    ASSERT_EQ(places.printed.size(), 3u);
    EXPECT_EQ(places.printed[1].dx, 0);
    EXPECT_EQ(places.printed[1].dy, -5); // just above the line, the least move
    struct Rect {
        double x, y;
    };
    std::vector<Rect> rects{{40 + places.printed[0].dx, 40 + places.printed[0].dy}};
    for (int i : {1, 2})
        rects.push_back({10 + places.printed[i].dx, 10 + places.printed[i].dy});
    const auto label = places.labels.at(&sample.inPicture);
    rects.push_back({10 + label.dx, 10 + label.dy});
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const Rect& r = rects[i];
        EXPECT_TRUE(r.y + 10 <= 15 || r.y > 15) << i << " lies over the line";
        EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + 20 <= 100 && r.y + 10 <= 67) << i;
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_TRUE(r.x >= rects[j].x + 20 || rects[j].x >= r.x + 20 ||
                        r.y >= rects[j].y + 10 || rects[j].y >= r.y + 10)
                << i << " lies over " << j;
    }
    // A picture with nothing to map to places nothing and fails on nothing.
    p.scale(0, 0, 0, 0);
    EXPECT_EQ(placeTexts(p, 100, 67, size).printed[1].dy, 0);
}

TEST_F(Toolkit, EndClosesEveryForm) {
    app.form<Sample>().show();
    app.end();
    EXPECT_TRUE(services.ended);
    EXPECT_TRUE(app.loadedForms().empty());
    EXPECT_EQ(services.log.back(), "end");
}

TEST(RandomSequence, IsTheSameInEveryRun) {
    RandomSequence a, b;
    for (int i = 0; i < 50; ++i) {
        const float v = a.next();
        EXPECT_EQ(v, b.next());
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
    }
}

} // namespace
} // namespace dremlo
