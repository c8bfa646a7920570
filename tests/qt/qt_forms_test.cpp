// Every form of the program as its window opens: at its design size, and every control a
// user can reach named for assistive technology, in both languages.

#include "platform/application.h"
#include "qt/picture_widget.h"
#include "qt/qt_support.h"
#include "qt/qt_view.h"
#include "platform/scripted_services.h"
#include "shell/program.h"
#include "state/shared_state.h"

#include <QAccessible>
#include <QApplication>
#include <QMdiSubWindow>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace dremlo {
namespace {

class QtFormsTest : public ::testing::TestWithParam<Language> {
  protected:
    QtFormsTest() {
        services.language = GetParam();
        registerForms(app, state);
        startProgram(app, false);
        // Counts, so that the load-entry dialogs open rather than refuse.
        for (const auto& [form, box] : {std::pair{"nznlfrm", "jzText"},
                                        {"nznlfrm", "jbText"},
                                        {"xblnlfrm", "jzzhText"},
                                        {"xblnlfrm", "jbzhText"},
                                        {"xblnlfrm", "jzlotext"},
                                        {"cjlfrm", "jzText"},
                                        {"cjlfrm", "jbText"},
                                        {"cjlfrm", "jlText"},
                                        {"lyfrm", "fdText"},
                                        {"lyfrm", "jzText"},
                                        {"lyfrm", "jbText"},
                                        {"jmfrm", "bjText"}})
            static_cast<TextBox*>(app.form(form).find(box))->setText("2");
    }
    // Opens each form in turn as the student would meet it, and hands over its window.
    void eachForm(const std::function<void(Form&, QWidget&)>& check) {
        for (const std::string& name : app.formNames()) {
            if (name == "wellcome" || name == "endfrm") continue; // screens of their own
            Form& form = app.form(name);
            form.show();
            QCoreApplication::processEvents();
            ASSERT_TRUE(app.loaded(name)) << name << " refused to open: " << services.log.back();
            QWidget* window = view.window(form);
            ASSERT_NE(window, nullptr) << name;
            check(form, *window);
        }
    }

    ScriptedServices services;
    SharedState state;
    Application app{services};
    QtView view{app};
};

TEST_P(QtFormsTest, EveryFormOpensAtLeastAtItsDesignSize) {
    eachForm([](Form& form, QWidget& window) {
        if (form.kind() == FormKind::MdiParent) return; // fitted to the screen instead
        auto* sub = qobject_cast<QMdiSubWindow*>(&window);
        const QWidget* client = sub ? sub->widget() : &window;
        EXPECT_GE(client->width(), twipsToPixels(form.width())) << form.name();
        EXPECT_GE(client->height(), twipsToPixels(form.height())) << form.name();
    });
}

// Walks the accessibility tree below `root`; every focusable control needs a name, every
// picture a description.
void walk(QAccessibleInterface* node, const std::string& form) {
    if (!node) return;
    const QAccessible::State state = node->state();
    const std::string name = node->object() ? node->object()->objectName().toStdString() : "";
    if (!state.invisible && state.focusable) {
        EXPECT_FALSE(node->text(QAccessible::Name).isEmpty()) << form << ": " << name;
    }
    if (dynamic_cast<PictureWidget*>(node->object())) {
        EXPECT_FALSE(node->text(QAccessible::Description).isEmpty()) << form << ": " << name;
    }
    for (int i = 0; i < node->childCount(); ++i)
        walk(node->child(i), form);
}

TEST_P(QtFormsTest, EveryControlAUserCanReachHasAName) {
    eachForm([](Form& form, QWidget& window) {
        walk(QAccessible::queryAccessibleInterface(&window), form.name());
    });
}

INSTANTIATE_TEST_SUITE_P(Languages, QtFormsTest,
                         ::testing::Values(Language::Chinese, Language::English),
                         [](const auto& info) {
                             return info.param == Language::Chinese ? "Chinese" : "English";
                         });

} // namespace
} // namespace dremlo
