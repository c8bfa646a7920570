#include "qt/qt_support.h"

#include <QApplication>
#include <QFile>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPalette>
#include <QTranslator>

// The resources live in a static library; naming them here keeps the linker from dropping them.
static void initResources() {
    Q_INIT_RESOURCE(resources);
}

namespace dremlo {

void loadResources() {
    initResources();
}

QColor toQColor(Color color) {
    if (color == kButtonFace) return QGuiApplication::palette().color(QPalette::Button);
    if (color == kDarkShadow) return QGuiApplication::palette().color(QPalette::Shadow);
    if (color == kLight3D) return QGuiApplication::palette().color(QPalette::Midlight);
    return QColor(static_cast<int>(color & 0xFF), static_cast<int>((color >> 8) & 0xFF),
                  static_cast<int>((color >> 16) & 0xFF));
}

void installFontSubstitutes() {
    QFont::insertSubstitution(QStringLiteral("宋体"), QStringLiteral("AR PL UMing CN"));
    QFont::insertSubstitution(QStringLiteral("隶书"), QStringLiteral("AR PL UKai CN"));
}

void installApplicationFont() {
    QFont font = QApplication::font();
    font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC")});
    QApplication::setFont(font);
    // A desktop theme may name faces of its own for these; without CJK they fall back to
    // whatever face has the characters, the brush face among them.
    for (const char* widgetClass : {"QMenu", "QMenuBar", "QMdiSubWindowTitleBar", "QMessageBox",
                                    "QMessageBoxLabel", "QPushButton", "QLabel", "QLineEdit"})
        QApplication::setFont(font, widgetClass);
}

bool speakQtDialogs(Language language) {
    // One translator for the program's run, swapped when the student switches language.
    static QTranslator* translator = nullptr;
    if (translator) {
        QCoreApplication::removeTranslator(translator);
        delete std::exchange(translator, nullptr);
    }
    // Dates and the words of Qt's own dialogs (a file's type and date) follow the interface;
    // the program's numbers never go through a locale.
    QLocale::setDefault(language == Language::Chinese ? QLocale(QLocale::Chinese, QLocale::China)
                                                      : QLocale(QLocale::English, QLocale::UnitedStates));
    if (language != Language::Chinese) return true; // Qt's own texts are English
    auto* loaded = new QTranslator;
    if (!loaded->load(QLocale(QLocale::Chinese, QLocale::China), QStringLiteral("qtbase"),
                      QStringLiteral("_"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete loaded;
        return false;
    }
    translator = loaded;
    QCoreApplication::installTranslator(translator);
    return true;
}

QFont toQFont(const Font& font) {
    // Latin letters, digits and symbols from a face where l, 1 and I differ; the Chinese from
    // the face the form names.
    QFont out;
    out.setFamilies({QStringLiteral("DejaVu Serif"), toQString(font.name)});
    // No Latin ligatures: "fi" stays two letters, which a PDF's text gives back as typed.
    out.setStyleStrategy(QFont::PreferNoShaping);
    out.setPointSizeF(font.size > 0 ? font.size : 10.5);
    out.setBold(font.bold);
    return out;
}

static QString resourcePath(const std::string& name) {
    return ":/" + toQString(name);
}

QPixmap resourcePixmap(const std::string& name) {
    if (name.empty()) return {};
    return QPixmap(resourcePath(name));
}

QIcon resourceIcon(const std::string& name) {
    const QString path = resourcePath(name);
    if (name.empty() || !QFile::exists(path)) return {};
    QIcon icon(path);
    QString stem = path;
    if (stem.endsWith(".png")) stem.chop(4);
    for (const char* size : {"-16.png", "-32.png"})
        if (QFile::exists(stem + size)) icon.addFile(stem + size);
    return icon;
}

} // namespace dremlo
