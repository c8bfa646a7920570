// Dremlo: the desktop program. The forms run in the headless toolkit model; the Qt view
// renders them and the Qt services give them dialogs, the screen and the end of the run.

#include "platform/application.h"
#include "platform/qt/qt_outputs.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_support.h"
#include "platform/qt/qt_view.h"
#include "report_command.h"
#include "shell/program.h"
#include "shell/tavomdi.h"
#include "state/shared_state.h"

#include <QApplication>

#include <clocale>
#include <filesystem>

int main(int argc, char* argv[]) {
    // The user's locale, as QApplication sets it anyway; the number conversions do not follow it.
    std::setlocale(LC_ALL, "");
    if (const auto status = dremlo::reportCommand(argc, argv)) return *status;
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dremlo"));
    QApplication::setOrganizationName(QStringLiteral("Dremlo"));
    // dremlo FILE: the problem opens at once, in place of the welcome screen.
    const QStringList args = QApplication::arguments();
    const QString problem = args.size() > 1 ? args.at(1) : QString();

    dremlo::QtServices services;
    dremlo::SharedState state;
    dremlo::Application app(services);
    dremlo::QtView view(app);
    dremlo::QtOutputs outputs;
    QApplication::setWindowIcon(dremlo::resourceIcon("icons/dremlo.png"));
    dremlo::registerForms(app, state, &outputs);
    dremlo::startProgram(app, problem.isEmpty());
    if (!problem.isEmpty())
        view.dispatch([&] { app.form<dremlo::tavomdi>().session().openFile(problem.toStdString()); });
    return app.ended() ? 0 : QApplication::exec();
}
