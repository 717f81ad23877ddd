// tillwright-window-shot: pictures the main window after connecting to the register on the
// given port and reading everything from it (for the README; run on the offscreen platform).
// With a goods column, the cursor stands in that column of the first article. The language is
// TILLWRIGHT_LANG's, else the system's, as the program's.
//
//   tillwright-window-shot OUT.png PORT [GOODS_COLUMN]

#include <QApplication>
#include "ui/window/ObjectNames.h"
#include <QDeadlineTimer>
#include <QPushButton>
#include <QTableView>
#include <QThread>
#include <cstdio>

#include "resources/Language.h"
#include "store/Startup.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/MainWindow.h"

using namespace tw;

namespace {

// Answers Yes, tells nothing: the picture is taken without anybody at the keyboard.
class SilentBoxes : public ui::MessageBoxes
{
public:
    bool askYesNo(QWidget*, const QString&, const QString&) override { return true; }
    void inform(QWidget*, const QString&, const QString& text) override
    {
        std::fprintf(stderr, "%s\n", ui::boxText(text).toUtf8().constData());
    }
    bool confirmLinkLost(QWidget*, const QString&, const QString&) override { return false; }
};

bool waitUntilIdle(ui::MainWindow& window, int seconds)
{
    QDeadlineTimer deadline(seconds * 1000);
    while (window.busy() && !deadline.hasExpired()) {
        QApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    for (int i = 0; i < 10; ++i)
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return !window.busy();
}

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    bool columnGiven = args.size() == 3;
    const int column = columnGiven ? args[2].toInt(&columnGiven) : -1;
    if ((args.size() != 2 && args.size() != 3) || (args.size() == 3 && !columnGiven)) {
        std::fprintf(stderr, "usage: tillwright-window-shot OUT.png PORT [GOODS_COLUMN]\n");
        return 2;
    }
    installLanguageAtStart(std::nullopt);
    store::StartupOptions startup = store::startupOptionsFromEnvironment(QCoreApplication::applicationDirPath());
    const store::StartupResult prepared = store::prepareWorkingFolder(startup);
    if (!prepared.status) {
        std::fprintf(stderr, "%s\n", prepared.status.message().toUtf8().constData());
        return 1;
    }
    SilentBoxes boxes;
    ui::MainWindow window(prepared.workingDir, {args[1]}, boxes);
    window.show();
    for (const char* button : {ui::names::connectButton, ui::names::receiveAllButton}) {
        window.findChild<QPushButton*>(QLatin1StringView(button))->click();
        if (!waitUntilIdle(window, 300)) {
            std::fprintf(stderr, "the register did not finish in time\n");
            return 1;
        }
    }
    if (columnGiven) {
        auto* grid = window.findChild<QTableView*>(ui::names::of(ui::names::goodsGrid));
        window.activateWindow();
        grid->setFocus();
        grid->setCurrentIndex(grid->model()->index(0, column));
        for (int i = 0; i < 10; ++i)
            QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    const bool saved = window.grab().save(args[0]);
    window.close();
    while (window.isVisible())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    return saved ? 0 : 1;
}
