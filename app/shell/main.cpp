/*
 * Starts the program, runs the event loop until the main window finishes, then destroys what was
 * created; a failed start exits with 1.
 */
#include "app/shell/MeniTalz.h"
#include "app/shell/ProgramStart.h"
#include "platform/forms/Application.h"

int main(int argc, char* argv[]) {
    tz::forms::Application application(argc, argv);

    if (!startProgram())
        return 1;
    QObject::connect(Meni, &QDialog::finished, &application, &QApplication::quit);
    Meni->show();
    const int result = QApplication::exec();
    shutDownProgram();
    return result;
}
