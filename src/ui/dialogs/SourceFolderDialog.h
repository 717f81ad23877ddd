#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QFileSystemWatcher;
class QLabel;
class QListWidget;
class QPushButton;

namespace tw::ui {

class FolderPicker;
class MessageBoxes;

// "Выбор папки с исходными данными": picks the folder a data set is loaded from. Only a folder
// that holds all six data set files can be chosen. No window buttons: it closes through
// "Выбрать" (with a folder) or "Отменить" (without).
class SourceFolderDialog : public QDialog
{
    Q_OBJECT

public:
    // startPath: the source path the main window shows (trimmed; when empty the dialog starts
    // in programFolder, which defaults to the folder of the program).
    SourceFolderDialog(const QString& startPath, MessageBoxes& boxes, QWidget* mainWindow,
             const QString& programFolder = QString());

    // The folder chosen with "Выбрать"; nothing after "Отменить".
    const std::optional<QString>& chosenFolder() const { return m_chosen; }

private:
    void folderChanged(const QString& path);
    void refreshFiles();
    void chooseClicked();

    MessageBoxes& m_boxes;
    FolderPicker* m_picker = nullptr;
    QLabel* m_filesCaption = nullptr;
    QListWidget* m_files = nullptr;
    QLabel* m_folderLabel = nullptr;
    QFileSystemWatcher* m_watcher = nullptr;
    std::optional<QString> m_chosen;
};

// A folder path as the dialogs show it: each separator followed by a blank, so that a long
// path can wrap.
QString wrappablePath(const QString& path);

} // namespace tw::ui
