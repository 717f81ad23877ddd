// tillwright: the desktop program with its main window.

#include <QApplication>
#include <QMessageBox>

#include "resources/WindowTexts.h"
#include "store/Startup.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/MainWindow.h"

using namespace tw;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ui::texts::kApplicationTitle);

    store::StartupOptions startup = store::startupOptionsFromEnvironment(QCoreApplication::applicationDirPath());
    startup.restrictToFirstCpu = true;
    const store::StartupResult prepared = store::prepareWorkingFolder(startup);
    if (!prepared.status) {
        QMessageBox::critical(nullptr, ui::texts::kStartFailedCaption, ui::boxText(prepared.status.message()));
        return 1;
    }

    ui::QtMessageBoxes boxes;
    // The only start parameter: the number of the port the register hangs on.
    ui::MainWindow window(prepared.workingDir, app.arguments().mid(1), boxes);
    window.show();
    return app.exec();
}
