// The real widgets of the program, driven as a user would, checked against the model.

#include "bending/beam_dialogs.h"
#include "bending/xblnlfrm.h"
#include "platform/application.h"
#include "qt/picture_widget.h"
#include "qt/qt_view.h"
#include "platform/scripted_services.h"
#include "shell/program.h"
#include "shell/tavomdi.h"
#include "state/shared_state.h"
#include "torsion/load_dialogs.h"
#include "torsion/nznlfrm.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextLayout>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace dremlo {
namespace {

class QtViewTest : public ::testing::Test {
  protected:
    QtViewTest() {
        registerForms(app, state);
        startProgram(app, false);
    }

    QMainWindow* mainWindow() const {
        const Form* main = app.loaded("tavomdi");
        return main ? qobject_cast<QMainWindow*>(view.window(*main)) : nullptr;
    }
    QMdiArea* mdiArea() const { return qobject_cast<QMdiArea*>(mainWindow()->centralWidget()); }
    QAction* menuAction(const QString& text) const {
        for (QAction* action : mainWindow()->findChildren<QAction*>())
            if (action->text() == text) return action;
        return nullptr;
    }
    template <class W> W* widgetOf(const Control& control) const {
        return qobject_cast<W*>(view.widget(control));
    }
    // What the event loop does between the user's actions, deferred deletes included.
    static void settle() {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }
    nznlfrm& openTorsion() {
        menuAction("扭转计算")->trigger();
        settle();
        return *app.loaded<nznlfrm>();
    }
    static void typeInto(QLineEdit* edit, const QString& text) {
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, text);
    }

    ScriptedServices services;
    SharedState state;
    Application app{services};
    QtView view{app};
};

TEST_F(QtViewTest, TitleNamesTheProblemFileAndMarksChanges) {
    QMainWindow* main = mainWindow();
    ASSERT_NE(main, nullptr);
    auto& mdi = app.form<tavomdi>();
    QTemporaryDir dir;
    ASSERT_TRUE(mdi.session().saveTo((dir.path() + "/shaft").toStdString()));
    EXPECT_EQ(main->windowTitle(), QString::fromUtf8("Dremlo — shaft.dremlo[*]"));
    mdi.setModified(true);
    EXPECT_TRUE(main->isWindowModified());
    mdi.session().newProblem();
    EXPECT_EQ(main->windowTitle(), "Dremlo[*]");
}

TEST_F(QtViewTest, MainWindowHasItsCaptionClientAreaAndMenu) {
    QMainWindow* main = mainWindow();
    ASSERT_NE(main, nullptr);
    EXPECT_TRUE(main->isVisible());
    EXPECT_EQ(main->windowTitle(), "Dremlo[*]");
    EXPECT_FALSE(main->isWindowModified());
    EXPECT_FALSE(main->windowIcon().isNull());
    EXPECT_EQ(mdiArea()->viewport()->size(), QSize(759, 634)); // 11385 x 9510 twips
    EXPECT_EQ(mdiArea()->background().color(), QApplication::palette().color(QPalette::Shadow));

    const QList<QAction*> top = main->menuBar()->actions();
    ASSERT_EQ(top.size(), 4);
    EXPECT_EQ(top[0]->text(), "文件(_&F)");
    EXPECT_EQ(top[1]->text(), "窗口(&W)");
    EXPECT_EQ(top[2]->text(), "语言/&Language");
    EXPECT_EQ(top[3]->text(), "关于");
    QStringList entries;
    for (QAction* action : top[0]->menu()->actions())
        entries << (action->isSeparator() ? "-" : action->text());
    // The exit entry's access key is Q, after the "_" of its caption.
    // No recent files yet: their entries and separator stay out of the menu.
    EXPECT_EQ(entries, QStringList({"扭转计算", "弯曲计算", "弯扭计算", "稳定计算", "超静定梁(&S)",
                                    "应力状态(&Y)", "截面几何性质(&J)", "轴向拉压", "剪切与挤压",
                                    "练习(&P)",
                                    "-", "新建", "打开…", "保存", "另存为…", "-", "导出图形…",
                                    "导出计算书…", "导出练习题…", "打印…", "打印预览", "-", "退出(_&Q)"}));
    EXPECT_EQ(menuAction("退出(_&Q)")->shortcut(), QKeySequence("Ctrl+Q"));
    EXPECT_EQ(menuAction("新建")->shortcut(), QKeySequence("Ctrl+N"));
    EXPECT_EQ(menuAction("打开…")->shortcut(), QKeySequence("Ctrl+O"));
    EXPECT_EQ(menuAction("保存")->shortcut(), QKeySequence("Ctrl+S"));
}

TEST_F(QtViewTest, TorsionMenuShowsCalculatorAtTopLeftOfClientArea) {
    nznlfrm& torsion = openTorsion();
    auto* sub = qobject_cast<QMdiSubWindow*>(view.window(torsion));
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(mdiArea()->subWindowList(), QList<QMdiSubWindow*>{sub});
    EXPECT_TRUE(sub->isVisible());
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
    EXPECT_EQ(sub->widget()->size(), QSize(634, 528)); // 9510 x 7920 twips
    EXPECT_EQ(sub->windowTitle(), "扭转内力计算");
    EXPECT_FALSE(sub->windowFlags() &
                 (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(widgetOf<QComboBox>(torsion.typecombo)->currentText(), "1");
    EXPECT_EQ(widgetOf<QLabel>(torsion.Label1(0))->text(), "输入类型：");
    // A control inside a frame is placed in the frame's coordinates.
    auto* count = widgetOf<QLineEdit>(torsion.jzText);
    EXPECT_EQ(count->parentWidget(), view.widget(torsion.lgsframe));
    EXPECT_EQ(count->geometry(), QRect(128, 24, 30, 24));
}

TEST_F(QtViewTest, ChildWindowFollowsTheModelsMovesAndResizes) {
    nznlfrm& torsion = openTorsion();
    auto* sub = qobject_cast<QMdiSubWindow*>(view.window(torsion));
    const QSize frame = sub->size() - sub->widget()->size();
    menuAction("关于")->trigger();
    settle();
    QWidget* about = view.window(*app.loaded("aboutfrm"));
    ASSERT_EQ(mdiArea()->activeSubWindow(), about);
    torsion.move(300, 150, 9000, 6000);
    EXPECT_EQ(mdiArea()->activeSubWindow(), about); // a move does not bring it to the front
    EXPECT_EQ(sub->pos(), QPoint(20, 10));
    EXPECT_EQ(sub->widget()->size(), QSize(600, 400));
    EXPECT_EQ(sub->size(), QSize(600, 400) + frame);
    torsion.show();
    EXPECT_EQ(mdiArea()->activeSubWindow(), sub);
    // Still a fixed size, and without minimise and maximise in its system menu.
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize());
    QStringList shown;
    for (QAction* action : sub->systemMenu()->actions())
        if (action->isVisible()) shown << action->text();
    EXPECT_FALSE(shown.join(' ').contains("imize")) << shown.join(' ').toStdString();
}

TEST_F(QtViewTest, TypingIntoCountBoxRunsItsSelfCorrection) {
    nznlfrm& torsion = openTorsion();
    auto* count = widgetOf<QLineEdit>(torsion.jzText);
    auto* button = widgetOf<QPushButton>(torsion.jzcom);
    struct Case {
        QString typed, shown;
        bool enabled;
        bool pasted; // typed key by key, "2." would already have become "2"
    };
    for (const Case& c : {Case{"12", "12", true, false}, Case{"-3", "0", false, false},
                          Case{"2.7", "2", true, true}, Case{"0.5", "0", false, false}}) {
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(c.typed);
            count->selectAll();
            QTest::keyClick(count, Qt::Key_V, Qt::ControlModifier);
        } else {
            typeInto(count, c.typed);
        }
        settle();
        EXPECT_EQ(torsion.jzText.text(), c.shown.toStdString()) << c.typed.toStdString();
        EXPECT_EQ(count->text(), c.shown) << c.typed.toStdString();
        EXPECT_EQ(button->isEnabled(), c.enabled) << c.typed.toStdString();
    }
}

TEST_F(QtViewTest, ChoosingInputTypeAndOptionsFollowsTheModel) {
    nznlfrm& torsion = openTorsion();
    auto* single = widgetOf<QRadioButton>(torsion.jmoption(0));
    auto* all = widgetOf<QRadioButton>(torsion.jmoption(1));
    ASSERT_TRUE(single && all);
    EXPECT_TRUE(all->isChecked());

    QTest::mouseClick(single, Qt::LeftButton);
    settle();
    EXPECT_TRUE(torsion.jmoption(0).value());
    EXPECT_FALSE(torsion.jmoption(1).value());
    EXPECT_TRUE(single->isChecked());
    EXPECT_FALSE(all->isChecked());
    EXPECT_EQ(widgetOf<QPushButton>(torsion.jsCom)->text(), "计算结果");
    // A second click keeps the option selected.
    QTest::mouseClick(single, Qt::LeftButton);
    settle();
    EXPECT_TRUE(single->isChecked());

    // The user's pick in the drop-down list: input type 2 hides the couple button.
    auto* type = widgetOf<QComboBox>(torsion.typecombo);
    type->activated(1); // what a user's choice in the popup emits
    settle();
    EXPECT_EQ(torsion.typecombo.listIndex(), 1);
    EXPECT_FALSE(view.widget(torsion.jzcom)->isVisible());
    EXPECT_TRUE(view.widget(torsion.glcom)->isVisible());
    EXPECT_EQ(widgetOf<QLineEdit>(torsion.jzText)->text(), "1");
}

TEST_F(QtViewTest, HandlerUnloadingItsOwnFormRemovesTheWindowAfterTheEvent) {
    nznlfrm& torsion = openTorsion();
    QPointer<QWidget> sub = view.window(torsion);
    QTest::mouseClick(widgetOf<QPushButton>(torsion.endcom), Qt::LeftButton);
    EXPECT_EQ(app.loaded("nznlfrm"), nullptr);
    settle();
    EXPECT_TRUE(sub.isNull());
    EXPECT_TRUE(mdiArea()->subWindowList().isEmpty());

    // Opening it again gives a fresh window with the design values.
    nznlfrm& again = openTorsion();
    EXPECT_EQ(widgetOf<QLineEdit>(again.jzText)->text(), "0");
}

TEST_F(QtViewTest, CloseBoxesGoThroughUnload) {
    nznlfrm& torsion = openTorsion();
    view.window(torsion)->close();
    settle();
    EXPECT_EQ(app.loaded("nznlfrm"), nullptr);
    EXPECT_TRUE(mdiArea()->subWindowList().isEmpty());

    QPointer<QMainWindow> main = mainWindow();
    main->close();
    settle();
    EXPECT_EQ(app.loaded("tavomdi"), nullptr);
    EXPECT_TRUE(main.isNull());
}

QColor pixelAt(const QImage& image, QPointF point) {
    return image.pixelColor(point.toPoint());
}

TEST_F(QtViewTest, PictureBoxPaintsItsDrawingIncrementallyAndClearsOnCls) {
    nznlfrm& torsion = openTorsion();
    auto* picture = dynamic_cast<PictureWidget*>(view.widget(torsion.nzPicture));
    ASSERT_NE(picture, nullptr);
    PictureBox& box = torsion.nzPicture;
    box.scale(0, 100, 100, 0); // y grows upward
    box.line(10, 75, 90, 75, kRed);
    QImage shot = picture->grab().toImage();
    EXPECT_EQ(pixelAt(shot, picture->toPixels(50, 75)), QColor(Qt::red));
    EXPECT_EQ(pixelAt(shot, picture->toPixels(50, 25)), QColor(Qt::white));
    EXPECT_LT(picture->toPixels(50, 75).y(), picture->toPixels(50, 25).y());

    // Drawn later: painted over what is already there.
    for (int x = 20; x <= 80; ++x)
        box.pset(static_cast<float>(x), 25, kBlue);
    shot = picture->grab().toImage();
    EXPECT_EQ(pixelAt(shot, picture->toPixels(50, 75)), QColor(Qt::red));
    EXPECT_EQ(pixelAt(shot, picture->toPixels(50, 25)), QColor(Qt::blue));

    box.cls();
    shot = picture->grab().toImage();
    EXPECT_EQ(pixelAt(shot, picture->toPixels(50, 75)), QColor(Qt::white));
    EXPECT_EQ(pixelAt(shot, picture->toPixels(50, 25)), QColor(Qt::white));
}

// Enter presses "下一个" while it is enabled, then "确定"; after "下一个" the first box of the
// next row has the focus; Escape presses "取消".
TEST_F(QtViewTest, EnterAndEscapePressTheDialogsButtons) {
    nznlfrm& torsion = openTorsion();
    typeInto(widgetOf<QLineEdit>(torsion.jzText), "2");
    QTest::mouseClick(widgetOf<QPushButton>(torsion.jzcom), Qt::LeftButton);
    settle();
    auto& dialog = *app.loaded<jzlofrm>();
    view.window(dialog)->activateWindow();
    auto* value = widgetOf<QLineEdit>(dialog.szText);
    auto* position = widgetOf<QLineEdit>(dialog.wzText);
    value->setFocus();
    typeInto(value, "100");
    typeInto(position, "1");
    QTest::keyClick(position, Qt::Key_Return);
    EXPECT_EQ(state.nznl.nzCoupleTab(1, 1), 100);
    EXPECT_FALSE(dialog.nextCom.enabled());
    EXPECT_TRUE(value->hasFocus());
    typeInto(value, "200");
    typeInto(position, "2");
    QTest::keyClick(position, Qt::Key_Enter, Qt::KeypadModifier);
    settle();
    EXPECT_EQ(app.loaded("jzlofrm"), nullptr);
    EXPECT_TRUE(state.nznl.nzCoupleSet);
    EXPECT_EQ(state.nznl.nzCoupleTab(2, 1), 200);

    QTest::mouseClick(widgetOf<QPushButton>(torsion.jzcom), Qt::LeftButton);
    settle();
    QTest::keyClick(widgetOf<QLineEdit>(app.loaded<jzlofrm>()->szText), Qt::Key_Escape);
    settle();
    EXPECT_EQ(app.loaded("jzlofrm"), nullptr);
    EXPECT_TRUE(state.nznl.nzCoupleTab.empty());

    // In the calculator Escape is "退出".
    QTest::keyClick(widgetOf<QLineEdit>(torsion.zcText), Qt::Key_Escape);
    settle();
    EXPECT_EQ(app.loaded("nznlfrm"), nullptr);
}

// Tab goes through a form's inputs in visual order (rows from the top, each from the left, a
// frame's controls where the frame stands), then through its buttons in visual order.
TEST_F(QtViewTest, TabOrderTakesTheInputsFirstThenTheButtons) {
    const auto tabOrder = [this](const Form& form, const Control& first) {
        QStringList order;
        QWidget* w = view.widget(first);
        do {
            if ((w->focusPolicy() & Qt::TabFocus) && w != view.window(form))
                order << w->objectName();
            w = w->nextInFocusChain();
        } while (w != view.widget(first) && order.size() < 30);
        return order;
    };
    nznlfrm& torsion = openTorsion();
    EXPECT_EQ(tabOrder(torsion, torsion.typecombo),
              QStringList({"typecombo", "jmoption(0)", "jmoption(1)", "jzText", "jbText", "zcText",
                           "jzcom", "glcom", "jbcom", "jsCom", "qdjhCom", "jtCom", "endcom"}));
    // The column form: from the rod's length to the modulus, not to the chart's button beside.
    menuAction("稳定计算")->trigger();
    settle();
    const Form& column = *app.loaded("wdfrm");
    const QStringList order = tabOrder(column, *column.find("ysxxcombo"));
    ASSERT_TRUE(order.contains("gcText"));
    EXPECT_EQ(order.value(order.indexOf("gcText") + 1), "txmlText");
    const QRegularExpression button("(Com|com|Command\\d)$");
    const auto firstButton = std::find_if(
        order.begin(), order.end(), [&](const QString& name) { return name.contains(button); });
    EXPECT_GT(firstButton - order.begin(), 5);
    EXPECT_TRUE(std::all_of(firstButton, order.end(), [&](const QString& name) {
        return name.contains(button);
    })) << order.join(' ').toStdString();
}

// A caption that wraps never breaks inside its number ("θmax: ." over "5836101°/m").
TEST_F(QtViewTest, AWrappedCaptionKeepsItsNumberOnOneLine) {
    services.language = Language::English;
    app.setLanguage(Language::English);
    Form& check = app.form("qdnlfrm");
    check.show();
    settle();
    Control& title = *check.find("Label3", 1);
    title.setCaption("最大扭转角θmax为： .5836101度/米");
    auto* label = widgetOf<QLabel>(title);
    ASSERT_TRUE(label->wordWrap());
    QTextLayout layout(label->text(), label->font());
    QTextOption option;
    option.setWrapMode(QTextOption::WordWrap);
    layout.setTextOption(option);
    layout.beginLayout();
    QStringList lines;
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(label->width());
        lines << label->text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060));
    }
    layout.endLayout();
    ASSERT_GT(lines.size(), 1) << "the caption should need two lines here";
    EXPECT_TRUE(lines.filter(".5836101").size() == 1) << lines.join('|').toStdString();
}

// Confirming a dialog of the second plane leaves the beam calculator active, not the combined
// form behind it.
TEST_F(QtViewTest, AClosingDialogHandsTheActivationBackToItsForm) {
    menuAction("弯扭计算")->trigger();
    settle();
    QTest::mouseClick(view.widget(*app.loaded("wnfrm")->find("Command1", 2)), Qt::LeftButton);
    settle();
    auto& beam = *app.loaded<xblnlfrm>();
    typeInto(widgetOf<QLineEdit>(beam.jzzhText), "1");
    QTest::mouseClick(widgetOf<QPushButton>(beam.jbcom), Qt::LeftButton);
    settle();
    QTest::mouseClick(widgetOf<QPushButton>(app.loaded<jzzhfrm>()->okCom), Qt::LeftButton);
    settle();
    EXPECT_EQ(mdiArea()->activeSubWindow(), view.window(beam));
}

// The window menu lists the shown child windows and brings the chosen one to the front.
TEST_F(QtViewTest, WindowMenuListsTheChildWindows) {
    nznlfrm& torsion = openTorsion();
    menuAction("关于")->trigger();
    settle();
    QMenu* windows = menuAction("窗口(&W)")->menu();
    emit windows->aboutToShow();
    QStringList entries;
    for (QAction* action : windows->actions())
        entries << (action->isSeparator() ? "-" : action->text());
    EXPECT_EQ(entries,
              QStringList({"层叠(&C)", "平铺(&T)", "-", "&1 扭转内力计算", "&2 关于Dremlo"}));
    emit windows->aboutToShow(); // listed afresh, not twice
    EXPECT_EQ(windows->actions().size(), entries.size());
    windows->actions()[3]->trigger();
    EXPECT_EQ(mdiArea()->activeSubWindow(), view.window(torsion));
}

// Windows the user moves (here with "层叠") stand where they were put, in the model too; a menu
// choice puts the calculator back at the corner.
TEST_F(QtViewTest, MovedWindowsAreKeptAndTheMenuPutsTheCalculatorBack) {
    nznlfrm& torsion = openTorsion();
    menuAction("关于")->trigger();
    settle();
    QWidget* sub = view.window(torsion);
    menuAction("层叠(&C)")->trigger();
    QWidget* about = view.window(*app.loaded("aboutfrm"));
    ASSERT_NE(about->pos(), QPoint(0, 0));
    EXPECT_EQ(app.loaded("aboutfrm")->left(), static_cast<float>(about->x()) * 15);
    EXPECT_EQ(app.loaded("aboutfrm")->top(), static_cast<float>(about->y()) * 15);
    torsion.move(1500, 1500);
    EXPECT_EQ(sub->pos(), QPoint(100, 100));
    openTorsion();
    EXPECT_EQ(sub->pos(), QPoint(0, 0));
}

// The language menu checks the language being spoken, and follows a switch.
TEST_F(QtViewTest, TheLanguageMenuMarksTheLanguageSpoken) {
    settle();
    EXPECT_TRUE(menuAction("中文")->isChecked());
    EXPECT_FALSE(menuAction("English")->isChecked());
    menuAction("English")->trigger();
    settle(); // the menu is built afresh after the entry has run, its old menus deleted later
    settle();
    EXPECT_FALSE(menuAction("中文")->isChecked());
    EXPECT_TRUE(menuAction("English")->isChecked());
}

// "平铺" and "层叠" on a main window too small for its windows leave every window starting in
// view and the client area unscrolled, however it was scrolled before.
TEST_F(QtViewTest, ArrangingLeavesEveryWindowInView) {
    openTorsion();
    app.form("qdnlfrm").show();
    settle();
    mainWindow()->resize(500, 400);
    settle();
    for (const char* how : {"平铺(&T)", "层叠(&C)"}) {
        mdiArea()->horizontalScrollBar()->setValue(mdiArea()->horizontalScrollBar()->maximum());
        mdiArea()->verticalScrollBar()->setValue(mdiArea()->verticalScrollBar()->maximum());
        menuAction(how)->trigger();
        settle(); // the area answers the arrangement over two turns of the event loop
        settle();
        for (QMdiSubWindow* sub : mdiArea()->subWindowList()) {
            if (!sub->isVisible()) continue;
            EXPECT_GE(sub->x(), 0) << how << ' ' << sub->objectName().toStdString();
            EXPECT_GE(sub->y(), 0) << how << ' ' << sub->objectName().toStdString();
            EXPECT_LT(sub->x(), mdiArea()->viewport()->width()) << how;
            EXPECT_LT(sub->y(), mdiArea()->viewport()->height()) << how;
        }
    }
}

// Once the application quits (QApplication::quit, the session ending) its windows close when
// asked, without the closing screen.
TEST_F(QtViewTest, QuittingTheApplicationClosesItsWindows) {
    QPointer<QMainWindow> main = mainWindow();
    QEvent quit(QEvent::Quit); // what QApplication::quit sends
    QCoreApplication::sendEvent(qApp, &quit);
    EXPECT_TRUE(main->close());
    settle();
    EXPECT_EQ(app.loaded("endfrm"), nullptr);
}

// The picture painted the plain way, one item after another with its own pen: what the
// widget's paint, with its runs of points in one call, must match pixel for pixel.
QImage paintedItemByItem(const PictureBox& box, QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(toQColor(box.backColor()));
    QPainter painter(&image);
    painter.setFont(toQFont(box.font()));
    const int ascent = painter.fontMetrics().ascent();
    const ScaleRect s = box.scaleRect();
    const auto at = [&](float x, float y) {
        const double w = s.x2 - s.x1, h = s.y2 - s.y1;
        return QPointF(std::clamp((x - s.x1) * size.width() / w, -1e6, 1e6),
                       std::clamp((y - s.y1) * size.height() / h, -1e6, 1e6));
    };
    for (const DrawOp& op : box.displayList()) {
        if (!std::isfinite(op.x1) || !std::isfinite(op.y1) || !std::isfinite(op.x2) ||
            !std::isfinite(op.y2))
            continue;
        painter.setPen(QPen(toQColor(op.color), 0));
        if (op.kind == DrawOp::Kind::Line) painter.drawLine(at(op.x1, op.y1), at(op.x2, op.y2));
        if (op.kind == DrawOp::Kind::Point) painter.drawPoint(at(op.x1, op.y1));
        if (op.kind == DrawOp::Kind::Text)
            painter.drawText(at(op.x1, op.y1) + QPointF(0, ascent), toQString(box.textOf(op)));
    }
    return image;
}

TEST_F(QtViewTest, PictureBoxPaintsTheSamePixelsAsItemByItem) {
    nznlfrm& torsion = openTorsion();
    auto* picture = dynamic_cast<PictureWidget*>(view.widget(torsion.nzPicture));
    ASSERT_NE(picture, nullptr);
    state.nznl.nzCoupleTab.size(3);
    for (int i = 1; i <= 3; ++i) {
        state.nznl.nzCoupleTab(i, 1) = i == 2 ? -700.0f : 400.0f;
        state.nznl.nzCoupleTab(i, 2) = 1.25f * static_cast<float>(i);
    }
    state.nznl.nzCoupleSet = true;
    torsion.jzText.setText("3");
    torsion.jsCom_Click();
    PictureBox& box = torsion.nzPicture;
    const QRect area = picture->contentsRect();
    // The picture alone, without the labels it holds.
    const auto shown = [&] {
        QImage all(picture->size(), QImage::Format_RGB32);
        picture->render(&all, {}, {}, QWidget::DrawWindowBackground);
        return all.copy(area);
    };
    EXPECT_EQ(shown(), paintedItemByItem(box, area.size()));

    // Drawn after a paint, in runs broken by colour, with points off the picture and out of
    // range: painted on top of what is there.
    for (int i = 0; i < 300; ++i)
        box.pset(10 + 0.4f * static_cast<float>(i), 20 - 0.1f * static_cast<float>(i),
                 i % 50 < 25 ? kRed : kBlue);
    box.pset(std::numeric_limits<float>::infinity(), 0, kRed);
    box.pset(1e30f, -1e30f, kRed);
    box.line(20, -30, 120, 30, kDarkBlue);
    box.currentX = 60;
    box.currentY = -20;
    box.print("T=1");
    EXPECT_EQ(shown(), paintedItemByItem(box, area.size()));
}

TEST_F(QtViewTest, LanguageMenuShowsTheOpenFormsInTheChosenLanguage) {
    std::vector<Language> chosen;
    view.languageChosen = [&chosen](Language language) { chosen.push_back(language); };
    nznlfrm& torsion = openTorsion();
    auto* length = widgetOf<QLineEdit>(torsion.zcText);
    typeInto(length, "2.5");
    const auto choose = [this](const char* entry) {
        mainWindow()->findChild<QAction*>(entry)->trigger();
        settle();
    };

    choose("enmenu");
    EXPECT_EQ(services.language, Language::English);
    EXPECT_EQ(view.window(torsion)->windowTitle(), "Internal torque");
    EXPECT_EQ(widgetOf<QLabel>(torsion.Label1(1))->text(), "Couples:");
    EXPECT_EQ(mainWindow()->menuBar()->actions()[0]->text(), "&File");
    EXPECT_EQ(length->text(), "2.5"); // what the student typed stays as it is
    torsion.outLabel.setCaption("扭转内力为：-12.5Nm");
    EXPECT_EQ(widgetOf<QLabel>(torsion.outLabel)->text(), "Torque:-12.5Nm");

    choose("zhmenu");
    EXPECT_EQ(view.window(torsion)->windowTitle(), "扭转内力计算");
    EXPECT_EQ(widgetOf<QLabel>(torsion.outLabel)->text(), "扭转内力为：-12.5Nm");
    EXPECT_EQ(mainWindow()->menuBar()->actions()[0]->text(), "文件(_&F)");
    EXPECT_EQ(chosen, (std::vector<Language>{Language::English, Language::Chinese}));
}

} // namespace
} // namespace dremlo
