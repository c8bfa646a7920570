// Dremlo: the desktop program. The forms run in the headless toolkit model; the Qt view
// renders them and the Qt services give them dialogs, the screen and the end of the run.

#include "platform/application.h"
#include "platform/memory.h"
#include "qt/qt_outputs.h"
#include "qt/qt_services.h"
#include "qt/qt_support.h"
#include "qt/qt_view.h"
#include "exercises_command.h"
#include "report_command.h"
#include "shell/program.h"
#include "shell/tavomdi.h"
#include "state/shared_state.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QSettings>
#include <QWidget>

#include <clocale>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr const char* kUsage = R"(Usage: dremlo [OPTION]... [FILE]
Dremlo, a calculator for teaching mechanics of materials.

  FILE                  open the problem file FILE (.dremlo) at start
  --lang zh|en          show the program in Chinese (zh) or English (en); without it, in the
                        language last chosen in its 语言/Language menu, else in the system's
  --report FILE OUT     write the calculation report of problem FILE to OUT (.pdf or .html)
                        without a window, then exit
  --exercises N,N,... --students FILE OUT.pdf
                        write the practice set of templates N (numbered from 0 as the
                        practice lists them) for every student number in FILE (one a line)
                        with its answer key to OUT.pdf without a window, then exit; after
                        --lang en, in English
  -h, --help            print this help and exit
  -v, --version         print the name and version and exit
)";

struct CommandLine {
    std::optional<dremlo::Language> language;
    bool help = false;
    bool version = false;
    bool report = false;    // --report FILE OUT, handled by the report command
    bool exercises = false; // --exercises ..., the rest handled by the exercises command
    std::string file;    // a problem to open at start
    std::string error;   // what makes the command line unusable
};

CommandLine parseCommandLine(int argc, char* argv[]) {
    CommandLine line;
    for (int i = 1; i < argc && line.error.empty(); ++i) {
        const std::string_view arg = argv[i];
        if (arg == "-h" || arg == "--help") {
            line.help = true;
        } else if (arg == "-v" || arg == "--version") {
            line.version = true;
        } else if (arg == "--lang") {
            line.language = i + 1 < argc ? dremlo::languageOfCode(argv[++i]) : std::nullopt;
            if (!line.language) line.error = "--lang takes zh or en";
        } else if (arg == "--report") {
            line.report = true;
            i += 2; // the report command reads its two arguments itself
        } else if (arg == "--exercises") {
            line.exercises = true;
            break; // the exercises command reads what follows itself
        } else if (!arg.starts_with('-') && line.file.empty()) {
            line.file = arg;
        } else {
            line.error = "unknown argument: " + std::string(arg);
        }
    }
    return line;
}

// The language chosen in the program's menu, kept between runs.
constexpr const char* kLanguageKey = "language";

std::optional<dremlo::Language> savedLanguage() {
    return dremlo::languageOfCode(QSettings().value(kLanguageKey).toString().toStdString());
}

void saveLanguage(dremlo::Language language) {
    if (!dremlo::settingsWritable()) return;
    QSettings().setValue(kLanguageKey, language == dremlo::Language::Chinese ? "zh" : "en");
}

// The main window: at first nine tenths of the screen, then as the student left it.
constexpr const char* kWindowKey = "mainWindow";

void placeMainWindow(QWidget& window) {
    if (window.restoreGeometry(QSettings().value(kWindowKey).toByteArray())) return;
    if (const QScreen* screen = window.screen()) {
        const QRect area = screen->availableGeometry();
        window.resize(area.size() * 0.9);
        window.move(area.center() - window.rect().center());
    }
}

void keepMainWindow(QWidget& window) {
    if (dremlo::settingsWritable()) QSettings().setValue(kWindowKey, window.saveGeometry());
}

int run(int argc, char* argv[]) {
    // Answered before Qt looks for a display, so that they work anywhere.
    const CommandLine line = parseCommandLine(argc, argv);
    if (!line.error.empty()) {
        std::fprintf(stderr, "dremlo: %s\nTry 'dremlo --help'.\n", line.error.c_str());
        return 2;
    }
    if (line.help) std::fputs(kUsage, stdout);
    if (line.version) std::printf("Dremlo %s\n", DREMLO_VERSION);
    if (line.help || line.version) return 0;

    // The user's locale, as QApplication sets it anyway; the number conversions do not follow it.
    std::setlocale(LC_ALL, "");
    dremlo::keepFreedMemoryForReuse();
    if (line.report)
        return dremlo::reportCommand(argc, argv, line.language.value_or(dremlo::Language::Chinese))
            .value_or(2);
    if (line.exercises)
        return dremlo::exercisesCommand(argc, argv,
                                        line.language.value_or(dremlo::Language::Chinese))
            .value_or(2);
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dremlo"));
    QApplication::setOrganizationName(QStringLiteral("Dremlo"));
    QApplication::setApplicationVersion(QStringLiteral(DREMLO_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral("dremlo"));
    // dremlo FILE: the problem opens at once, in place of the welcome screen.
    const std::string& problem = line.file;

    dremlo::QtServices services;
    services.language = line.language.value_or(
        savedLanguage().value_or(dremlo::languageOfLocale(QLocale::system().name().toStdString())));
    dremlo::SharedState state;
    dremlo::Application app(services);
    dremlo::QtView view(app);
    view.languageChosen = saveLanguage;
    view.mainWindowShown = placeMainWindow;
    view.mainWindowClosing = keepMainWindow;
    dremlo::QtOutputs outputs(services.language);
    QApplication::setWindowIcon(dremlo::resourceIcon("icons/dremlo.png"));
    dremlo::registerForms(app, state, &outputs);
    dremlo::startProgram(app, problem.empty());
    if (!problem.empty())
        view.dispatch([&] { app.form<dremlo::tavomdi>().session().openFile(problem); });
    return app.ended() ? 0 : QApplication::exec();
}

} // namespace

int main(int argc, char* argv[]) {
    // Whatever escapes a command ends the run with one line, never with an abort.
    try {
        return run(argc, argv);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "dremlo: %s\n", error.what());
    } catch (...) {
        std::fputs("dremlo: internal error\n", stderr);
    }
    return 1;
}
