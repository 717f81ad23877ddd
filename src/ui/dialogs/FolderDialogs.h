#pragma once

#include <QString>
#include <optional>

class QWidget;

namespace tw::ui {

class MessageBoxes;

// The source and destination folder dialogs as the operations panel uses them: shown modally
// over the main window, which gets the focus back when they close. currentPath is the path the
// main window shows now. Each returns the folder chosen (or created), or nothing when the
// operator cancelled and the shown path stays as it was.
std::optional<QString> chooseSourceFolder(QWidget* mainWindow, const QString& currentPath, MessageBoxes& boxes);
std::optional<QString> chooseDestinationFolder(QWidget* mainWindow, const QString& currentPath, MessageBoxes& boxes);

} // namespace tw::ui
