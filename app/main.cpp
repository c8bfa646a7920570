// Dremlo: the desktop program. The forms run in the headless toolkit model; the Qt view
// renders them and the Qt services give them dialogs, the screen and the end of the run.

#include "platform/application.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_support.h"
#include "platform/qt/qt_view.h"
#include "shell/program.h"
#include "state/shared_state.h"

#include <QApplication>

#include <clocale>

int main(int argc, char* argv[]) {
    // The user's locale, as QApplication sets it anyway; the number conversions do not follow it.
    std::setlocale(LC_ALL, "");
    QApplication qapp(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Dremlo"));

    dremlo::QtServices services;
    dremlo::SharedState state;
    dremlo::Application app(services);
    dremlo::QtView view(app);
    QApplication::setWindowIcon(dremlo::resourceIcon("icons/dremlo.png"));
    dremlo::registerForms(app, state);
    dremlo::startProgram(app, true);
    return app.ended() ? 0 : QApplication::exec();
}
