#pragma once

#include <QDialog>
#include <QString>
#include <optional>

class QLabel;
class QLineEdit;
class QPushButton;

namespace tw::ui {

class FolderPicker;
class MessageBoxes;

// "Создание или выбор папки для сохранения данных": picks an existing folder for saving a data
// set or creates the one typed into its path field, with any missing parent folders. No window buttons.
class DestinationFolderDialog : public QDialog
{
    Q_OBJECT

public:
    // startPath: the destination path the main window shows (trimmed; when empty the dialog
    // starts in programFolder, which defaults to the folder of the program).
    DestinationFolderDialog(const QString& startPath, MessageBoxes& boxes, QWidget* mainWindow,
             const QString& programFolder = QString());

    // The folder chosen or created; nothing after "Отменить".
    const std::optional<QString>& chosenFolder() const { return m_chosen; }

private:
    QString typedFolder() const;
    void judgeTypedFolder();
    void buttonClicked();

    MessageBoxes& m_boxes;
    FolderPicker* m_picker = nullptr;
    QLabel* m_caption = nullptr;
    QLineEdit* m_path = nullptr;
    QPushButton* m_button = nullptr;
    std::optional<QString> m_chosen;
};

} // namespace tw::ui
