// The real dialogs of the Qt services, answered by a timer as a user would.

#include "qt/qt_services.h"
#include "qt/qt_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

#include <unistd.h>

namespace dremlo {
namespace {

// Runs `act` on the modal dialog once it is up.
template <class Dialog> void whenShown(std::function<void(Dialog&)> act) {
    // A zero-delay single shot runs only once the event loop turns, which here is the modal
    // dialog's own loop. So each test calls whenShown before the call that opens the dialog, or
    // nothing would answer it.
    QTimer::singleShot(0, [act] {
        auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
        // A failed assertion leaves only this lambda, so act is skipped.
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
    // Each case pairs a style passed to msgBox with the icon, standard buttons and Chinese button
    // captions it must give. For example, style 0 gives no icon and one "确定".
    for (const Case& c : {Case{4133,
                               QMessageBox::Question,
                               QMessageBox::Retry | QMessageBox::Cancel,
                               {"重试", "取消"}},
                          Case{0, QMessageBox::NoIcon, QMessageBox::Ok, {"确定"}}}) {
        // Set by the queued answer. If msgBox never showed a modal QMessageBox, the case would
        // otherwise pass without checking anything.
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
            // Rejecting ends the box's loop so msgBox returns, and the next case queues its own
            // answer.
            box.reject();
        });
        services.msgBox("轴长没有输入！", c.style, "警告");
        EXPECT_TRUE(seen) << c.style;
    }
}

TEST(QtServicesTest, DialogsSpeakTheServicesLanguage) {
    QtServices services;
    // The text, title and captions are passed in Chinese, as in the test above. With the services
    // set to English the dialog must show their English forms.
    services.language = Language::English;
    whenShown<QMessageBox>([](QMessageBox& box) {
        EXPECT_EQ(box.windowTitle(), "Warning");
        EXPECT_EQ(box.text(), "The shaft length is missing!");
        QStringList names;
        for (QAbstractButton* button : box.buttons())
            names << button->text();
        // Sorting makes the comparison independent of the order in which the box lays out its
        // buttons.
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
    // The input box's title and prompt are translated the same way.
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

    // On cancel the result is an empty string, not the default "7" put in the box.
    whenShown<QInputDialog>([](QInputDialog& dialog) { dialog.reject(); });
    EXPECT_EQ(services.inputBox("第1个力偶矩", "集中力偶", "7"), "");
}

TEST(QtServicesTest, QtsOwnDialogsSpeakTheInterfacesLanguage) {
    // Loads Qt's own translation files. It reports false when they cannot be found, and the test
    // stops there.
    ASSERT_TRUE(speakQtDialogs(Language::Chinese))
        << "Qt's translations are missing: install qt6-translations-l10n (scripts/deps.sh)";
    QFileDialog dialog;
    // Without this Qt may use the platform's dialog, and then there would be no QDialogButtonBox
    // child to find.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    auto* buttons = dialog.findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    EXPECT_EQ(buttons->button(QDialogButtonBox::Cancel)->text(), "取消");
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "OK"), "确定");
    // The program's own buttons beside Qt's read alike.
    QtServices services;
    whenShown<QMessageBox>([](QMessageBox& box) {
        QStringList names;
        for (QAbstractButton* button : box.buttons())
            names << button->text();
        for (const char* name : {"保存", "不保存", "取消"})
            EXPECT_TRUE(names.contains(name)) << names.join(' ').toStdString();
        box.reject();
    });
    services.askToSave("当前题目已经修改，是否保存？", "Dremlo");
    // Switching back to English is checked too, and it leaves Qt's dialogs in English for the
    // tests that follow in this process.
    ASSERT_TRUE(speakQtDialogs(Language::English));
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), "Cancel");
}

// Settings are written only into the user's configuration folder; without one (HOME unset,
// "/" or missing) they are kept for the run, and nothing is written anywhere else.
TEST(QtServicesTest, RecentFilesAreNotWrittenOutsideTheUsersConfiguration) {
    // The environment is shared by the whole process, so both values are kept and put back at the
    // end. XDG_CONFIG_HOME is unset so that the configuration folder depends on HOME alone.
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qunsetenv("XDG_CONFIG_HOME");
    struct Case {
        const char* home; // null: unset
        bool written;
    };
    // A path inside the temporary folder that is never created, standing for a home that does not
    // exist.
    const QByteArray missing = (dir.path() + "/missing").toLocal8Bit();
    for (const Case& c : {Case{nullptr, false}, Case{"/", false}, Case{"relative", false},
                          Case{missing.constData(), false}}) {
        if (c.home)
            qputenv("HOME", c.home);
        else
            qunsetenv("HOME");
        EXPECT_FALSE(settingsWritable()) << (c.home ? c.home : "unset");
    }
    qputenv("HOME", dir.path().toLocal8Bit());
    EXPECT_TRUE(settingsWritable());
    // With HOME unset, setRecentFiles must keep the list in memory. Nothing may appear under
    // "/.config" or in the temporary folder.
    qunsetenv("HOME");
    QtServices().setRecentFiles({"/tmp/a.dremlo"});
    EXPECT_FALSE(QFileInfo::exists("/.config/" + QCoreApplication::organizationName()));
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
    qputenv("HOME", home);
    // A null value means the variable was not set before, so it is left unset.
    if (!config.isNull()) qputenv("XDG_CONFIG_HOME", config);
}

TEST(QtServicesTest, AnUnwritableHomeKeepsTheSettingsForTheRun) {
    if (::geteuid() == 0) GTEST_SKIP() << "root may write any folder, so none is unwritable";
    const QByteArray home = qgetenv("HOME"), config = qgetenv("XDG_CONFIG_HOME");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    qunsetenv("XDG_CONFIG_HOME");
    qputenv("HOME", dir.path().toLocal8Bit());
    // Read and search but no write, so no configuration folder can be made inside this home.
    QFile::setPermissions(dir.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    EXPECT_FALSE(settingsWritable());
    // Write permission is given back so that QTemporaryDir can remove the folder when dir goes out
    // of scope.
    QFile::setPermissions(dir.path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", home);
    if (!config.isNull()) qputenv("XDG_CONFIG_HOME", config);
}

TEST(QtServicesTest, ScreenIsInTwipsAndRandomSequenceIsFixed) {
    QtServices first, second;
    const ScreenSize screen = first.screen();
    EXPECT_GT(screen.width, 0);
    // A width in twips that is a whole number of 15-twip pixels. For example, 759 pixels give
    // 11385.
    EXPECT_EQ(static_cast<int>(screen.width) % 15, 0);
    // A fresh RandomSequence gives the expected values. Two QtServices made separately must both
    // follow it, draw for draw.
    RandomSequence reference;
    for (int i = 0; i < 5; ++i) {
        const float expected = reference.next();
        EXPECT_EQ(first.random(), expected);
        EXPECT_EQ(second.random(), expected);
    }
}

} // namespace
} // namespace dremlo
