// The real dialogs of the Qt services, answered by a timer as a user would.

#include "platform/qt/qt_services.h"

#include <QAbstractButton>
#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace dremlo {
namespace {

// Runs `act` on the modal dialog once it is up.
template <class Dialog> void whenShown(std::function<void(Dialog&)> act) {
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        act(*dialog);
    });
}

TEST(QtServicesTest, MessageBoxStylesPickIconAndButtons) {
    QtServices services;
    struct Case {
        int style;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        QStringList names;
    };
    for (const Case& c : {Case{4133,
                               QMessageBox::Question,
                               QMessageBox::Retry | QMessageBox::Cancel,
                               {"重试", "取消"}},
                          Case{0, QMessageBox::NoIcon, QMessageBox::Ok, {"确定"}}}) {
        bool seen = false;
        whenShown<QMessageBox>([&](QMessageBox& box) {
            seen = true;
            EXPECT_EQ(box.windowTitle(), "警告");
            EXPECT_EQ(box.text(), "轴长没有输入！");
            EXPECT_EQ(box.icon(), c.icon);
            EXPECT_EQ(box.standardButtons(), c.buttons);
            EXPECT_EQ(box.windowModality(), Qt::ApplicationModal);
            QStringList names;
            for (QAbstractButton* button : box.buttons())
                names << button->text();
            for (const QString& name : c.names)
                EXPECT_TRUE(names.contains(name)) << c.style;
            box.reject();
        });
        services.msgBox("轴长没有输入！", c.style, "警告");
        EXPECT_TRUE(seen) << c.style;
    }
}

TEST(QtServicesTest, DialogsSpeakTheServicesLanguage) {
    QtServices services;
    services.language = Language::English;
    whenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Warning");
        EXPECT_EQ(box.text(), "The shaft length is missing!");
        QStringList names;
        for (QAbstractButton* button : box.buttons())
            names << button->text();
        names.sort();
        EXPECT_EQ(names, QStringList({"Cancel", "Retry"}));
        box.reject();
    });
    services.msgBox("轴长没有输入！", 4133, "警告");
    whenShown<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "Couples");
        EXPECT_EQ(dialog.labelText(), "Position of the section");
        dialog.accept();
    });
    services.inputBox("输入截面位置", "集中力偶", "0");
}

TEST(QtServicesTest, InputBoxReturnsTypedTextOrEmptyOnCancel) {
    QtServices services;
    whenShown<QInputDialog>([](QInputDialog& dialog) {
        EXPECT_EQ(dialog.windowTitle(), "集中力偶");
        EXPECT_EQ(dialog.labelText(), "第1个力偶矩");
        EXPECT_EQ(dialog.textValue(), "0");
        dialog.setTextValue("12.5");
        dialog.accept();
    });
    EXPECT_EQ(services.inputBox("第1个力偶矩", "集中力偶", "0"), "12.5");

    whenShown<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(services.inputBox("第1个力偶矩", "集中力偶", "7"), "");
}

TEST(QtServicesTest, ScreenIsInTwipsAndRandomSequenceIsFixed) {
    QtServices first, second;
    const ScreenSize screen = first.screen();
    EXPECT_GT(screen.width, 0);
    EXPECT_EQ(static_cast<int>(screen.width) % 15, 0);
    RandomSequence reference;
    for (int i = 0; i < 5; ++i) {
        const float expected = reference.next();
        EXPECT_EQ(first.random(), expected);
        EXPECT_EQ(second.random(), expected);
    }
}

} // namespace
} // namespace dremlo
