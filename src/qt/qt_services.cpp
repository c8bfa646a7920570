/*
 * Implements the program's outside services with Qt: application-modal message, input and save
 * dialogs parented to the active window, file choosers, the primary screen's size in twips, a
 * recent-files list kept in QSettings, and a queued quit. Every text goes through shown, which
 * translates it into the language the services hold, before Qt displays it. The recent-files list
 * is written only when settingsWritable finds a config folder the user can write.
 */
#include "qt/qt_services.h"

#include "qt/qt_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>

#include <array>

namespace dremlo {
namespace {

// A message box style: the low digit picks the buttons, the next the icon; the modal bits
// (4096 = system-modal) all become application-modal here.
QMessageBox::StandardButtons buttonsOf(int style) {
    using B = QMessageBox;
    // Indexed by the style's low four bits, so the table covers styles 0 to 5.
    static const std::array<QMessageBox::StandardButtons, 6> kButtons{
        B::Ok,
        B::Ok | B::Cancel,
        B::Abort | B::Retry | B::Ignore,
        B::Yes | B::No | B::Cancel,
        B::Yes | B::No,
        B::Retry | B::Cancel};
    // Any low digit from 6 to 15 falls back to Ok alone; for example, style 36 gives 36 & 0xF = 4,
    // which is Yes and No.
    const int index = style & 0xF;
    return index < static_cast<int>(kButtons.size()) ? kButtons[static_cast<std::size_t>(index)]
                                                     : B::Ok;
}

QMessageBox::Icon iconOf(int style) {
    // Only the second hex digit counts, so the modal bits such as 4096 drop out here; for example,
    // 36 & 0xF0 = 32 gives Question.
    switch (style & 0xF0) {
    case 16:
        return QMessageBox::Critical;
    case 32:
        return QMessageBox::Question;
    case 48:
        return QMessageBox::Warning;
    case 64:
        return QMessageBox::Information;
    default:
        return QMessageBox::NoIcon;
    }
}

// The dialogs' buttons speak the program's language, not the system's.
void nameButtons(QMessageBox& box, Language language) {
    static const std::array<std::pair<QMessageBox::StandardButton, const char*>, 7> kNames{{
        {QMessageBox::Ok, "确定"},
        {QMessageBox::Cancel, "取消"},
        {QMessageBox::Abort, "中止"},
        {QMessageBox::Retry, "重试"},
        {QMessageBox::Ignore, "忽略"},
        {QMessageBox::Yes, "是"},
        {QMessageBox::No, "否"},
    }};
    // button() gives null for a button the box lacks, so only the buttons the style put in are
    // renamed.
    for (const auto& [button, name] : kNames)
        if (QAbstractButton* b = box.button(button))
            b->setText(toQString(translate(name, language)));
}

} // namespace

void QtServices::msgBox(const std::string& prompt, int style, const std::string& title) {
    QMessageBox box(iconOf(style), shown(title), shown(prompt), buttonsOf(style),
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    nameButtons(box, language);
    box.exec(); // the forms ignore which button was pressed
}

std::string QtServices::inputBox(const std::string& prompt, const std::string& title,
                                 const std::string& defaultText) {
    QInputDialog dialog(QApplication::activeWindow());
    dialog.setWindowModality(Qt::ApplicationModal);
    dialog.setWindowTitle(shown(title));
    dialog.setLabelText(shown(prompt));
    dialog.setTextValue(shown(defaultText));
    dialog.setOkButtonText(shown("确定"));
    dialog.setCancelButtonText(shown("取消"));
    // Cancelling or closing the dialog gives an empty string, the same answer as an accepted empty
    // text.
    if (dialog.exec() != QDialog::Accepted) return {};
    return dialog.textValue().toStdString();
}

QString QtServices::shown(const std::string& text) const {
    return toQString(translate(text, language));
}

ScreenSize QtServices::screen() {
    const QScreen* primary = QGuiApplication::primaryScreen();
    // With no primary screen the size is a fixed 1280 by 720 pixels; 1920 pixels, for example,
    // becomes 1920 × 15 = 28800 twips.
    const QSize size = primary ? primary->geometry().size() : QSize(1280, 720);
    return {static_cast<float>(size.width()) * kTwipsPerPixel,
            static_cast<float>(size.height()) * kTwipsPerPixel};
}

SaveAnswer QtServices::askToSave(const std::string& prompt, const std::string& title) {
    QMessageBox box(QMessageBox::Question, shown(title), shown(prompt),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel,
                    QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    // These three buttons exist because the constructor above asked for them, so button() cannot
    // be null here.
    box.button(QMessageBox::Save)->setText(shown("保存"));
    box.button(QMessageBox::Discard)->setText(shown("不保存"));
    box.button(QMessageBox::Cancel)->setText(shown("取消"));
    box.setDefaultButton(QMessageBox::Save);
    // Any answer other than Save or Discard, including Escape or the close box, counts as Cancel.
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

bool QtServices::askYesNo(const std::string& prompt, const std::string& title) {
    QMessageBox box(QMessageBox::Question, shown(title), shown(prompt),
                    QMessageBox::Yes | QMessageBox::No, QApplication::activeWindow());
    box.setWindowModality(Qt::ApplicationModal);
    nameButtons(box, language);
    // With No as the default, Enter answers No, and only an explicit Yes returns true.
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::string QtServices::fileName(FileDialog kind, const std::string& title,
                                 const std::string& filter) {
    QWidget* parent = QApplication::activeWindow();
    const QString chosen =
        kind == FileDialog::Open
            ? QFileDialog::getOpenFileName(parent, shown(title), {}, shown(filter))
            : QFileDialog::getSaveFileName(parent, shown(title), {}, shown(filter));
    // An empty string when the user cancels either dialog.
    return chosen.toStdString();
}

bool settingsWritable() {
    const QString home = qEnvironmentVariable("HOME");
    // Without XDG_CONFIG_HOME, Qt derives the config folder from HOME. A HOME that is empty,
    // relative, the root folder or not a folder is refused here.
    if (qEnvironmentVariableIsEmpty("XDG_CONFIG_HOME") &&
        (home.isEmpty() || !QDir::isAbsolutePath(home) || QDir(home).isRoot() ||
         !QFileInfo(home).isDir()))
        return false;
    // The nearest folder on the way that exists must be ours to write, and not the root.
    QFileInfo at(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
    // Climbs to the parent folder until one exists; for example, with ~/.config missing, the check
    // moves to ~.
    while (!at.exists() && !at.isRoot())
        at.setFile(at.absolutePath());
    // Stopping at the root folder counts as not writable, even if the root itself could be
    // written.
    return !at.isRoot() && at.isDir() && at.isWritable();
}

// The recent files live in the user's settings of the program.
std::vector<std::string> QtServices::recentFiles() {
    std::vector<std::string> files;
    // A missing key gives an empty list, so a first run starts with no recent files.
    for (const QString& file : QSettings().value(QStringLiteral("recentFiles")).toStringList())
        files.push_back(file.toStdString());
    return files;
}

void QtServices::setRecentFiles(const std::vector<std::string>& files) {
    if (!settingsWritable()) return; // kept for this run only
    QStringList list;
    for (const std::string& file : files)
        list << toQString(file);
    // Replaces the whole stored list with this one under the same key that recentFiles reads.
    QSettings().setValue(QStringLiteral("recentFiles"), list);
}

void QtServices::end() {
    // Queued, so that it also ends a program whose event loop has not started yet.
    QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
}

} // namespace dremlo
