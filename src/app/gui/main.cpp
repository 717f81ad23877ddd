// tillwright: the desktop program with its main window.

#include <QApplication>
#include <QMessageBox>

#include "resources/Language.h"
#include "resources/WindowTexts.h"
#include "store/Startup.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/MainWindow.h"

using namespace tw;

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(ui::texts::kApplicationTitle);

    // Besides --lang CODE, the only start parameter: the port the register hangs on.
    QStringList arguments = app.arguments().mid(1);
    const LanguageChoice language = installLanguageAtStart(takeLanguageOption(arguments));
    ui::QtMessageBoxes boxes;
    if (const QString rejected = rejectedLanguageMessage(language); !rejected.isEmpty())
        boxes.inform(nullptr, ui::texts::kApplicationTitle, rejected);

    store::StartupOptions startup = store::startupOptionsFromEnvironment(QCoreApplication::applicationDirPath());
    startup.restrictToFirstCpu = true;
    const store::StartupResult prepared = store::prepareWorkingFolder(startup);
    if (!prepared.status) {
        QMessageBox::critical(nullptr, ui::texts::kStartFailedCaption, ui::boxText(prepared.status.message()));
        return 1;
    }

    ui::MainWindow window(prepared.workingDir, arguments, boxes);
    window.show();
    return app.exec();
}
