#include "FolderDialogs.h"

#include "TNew_fld.h"
#include "TOpn_fld.h"

#include <QWidget>

namespace tw::ui {

namespace {

template <typename Dialog>
std::optional<QString> chooseIn(QWidget* mainWindow, const QString& currentPath, MessageBoxes& boxes)
{
    Dialog dialog(currentPath, boxes, mainWindow);
    dialog.exec();
    if (mainWindow)
        mainWindow->activateWindow();
    return dialog.chosenFolder();
}

} // namespace

std::optional<QString> FromDir(QWidget* mainWindow, const QString& currentPath, MessageBoxes& boxes)
{
    return chooseIn<TOpn_fld>(mainWindow, currentPath, boxes);
}

std::optional<QString> ToDir(QWidget* mainWindow, const QString& currentPath, MessageBoxes& boxes)
{
    return chooseIn<TNew_fld>(mainWindow, currentPath, boxes);
}

} // namespace tw::ui
