// The solution window in real widgets: opened by a calculator's button, readable, selectable
// and copyable rich text that fills the window as the user resizes it.

#include "platform/application.h"
#include "qt/qt_view.h"
#include "platform/scripted_services.h"
#include "shell/program.h"
#include "solution/jtfrm.h"
#include "state/shared_state.h"
#include "torsion/nznlfrm.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace dremlo {
namespace {

TEST(QtSolution, ButtonOpensSelectableCopyableTextThatFillsTheWindow) {
    ScriptedServices services;
    SharedState state;
    Application app{services};
    QtView view{app};
    registerForms(app, state);
    startProgram(app, false);
    nznlfrm& torsion = app.form<nznlfrm>();
    torsion.show();
    QCoreApplication::processEvents();

    auto* button = qobject_cast<QPushButton*>(view.widget(torsion.jtCom));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->text(), "解题过程");
    QTest::mouseClick(button, Qt::LeftButton);
    QCoreApplication::processEvents();

    jtfrm* window = app.loaded<jtfrm>();
    ASSERT_NE(window, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(view.window(*window));
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isVisible());
    auto* text = qobject_cast<QTextBrowser*>(view.widget(window->jtText));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->toPlainText().contains("请先输入轴上的载荷"));
    EXPECT_TRUE(text->isReadOnly());
    EXPECT_TRUE(text->textInteractionFlags() & Qt::TextSelectableByMouse);

    text->selectAll();
    text->copy();
    EXPECT_TRUE(QApplication::clipboard()->text().contains("扭转内力计算的解题过程"));

    // The user makes the window larger; the text follows.
    sub->resize(sub->size() + QSize(120, 80));
    QCoreApplication::processEvents();
    EXPECT_EQ(text->size(), sub->widget()->size());
}

} // namespace
} // namespace dremlo
