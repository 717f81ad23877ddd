/*
 * Runs the source and destination folder dialogs in the same way through one template. The
 * template needs a dialog type built from (path, boxes, main window) with a chosenFolder() result;
 * it shows the dialog modally, reactivates the main window and returns the choice.
 */
#include "ui/dialogs/FolderDialogs.h"

#include "ui/dialogs/DestinationFolderDialog.h"
#include "ui/dialogs/SourceFolderDialog.h"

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
    // The optional is copied into the return value before the dialog on the stack is destroyed.
    return dialog.chosenFolder();
}

} // namespace

std::optional<QString> chooseSourceFolder(QWidget* mainWindow, const QString& currentPath, MessageBoxes& boxes)
{
    return chooseIn<SourceFolderDialog>(mainWindow, currentPath, boxes);
}

std::optional<QString> chooseDestinationFolder(QWidget* mainWindow, const QString& currentPath, MessageBoxes& boxes)
{
    // The destination dialog's programFolder is left at its default, so a blank path starts it in
    // the program's folder.
    return chooseIn<DestinationFolderDialog>(mainWindow, currentPath, boxes);
}

} // namespace tw::ui
