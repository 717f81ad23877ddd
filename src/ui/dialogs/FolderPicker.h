#pragma once

#include <QString>
#include <QWidget>

class QComboBox;
class QFileSystemModel;
class QTreeView;

namespace tw::ui {

// The drive list "Диск" (DriveComboBox1) and the folder tree "Папки на диске"
// (DirectoryListBox1) of the folder dialogs. The drives are the mounted volumes, shown by their
// root paths; the tree holds folders only. Choosing a drive moves the tree to its root, and the
// drive list follows the volume of whatever folder the tree is on.
class FolderPicker : public QWidget
{
    Q_OBJECT

public:
    explicit FolderPicker(QWidget* parent = nullptr);

    // Puts the tree on the folder (or, when it is gone, on its nearest existing parent).
    void setFolder(const QString& path);
    // The folder the tree is on, without a trailing separator (the root stays "/").
    QString folder() const { return m_folder; }

    QTreeView* tree() const { return m_tree; }

signals:
    void folderChanged(const QString& path);

private:
    void fillDrives();
    void showDriveOf(const QString& path);
    void driveChosen(int index);
    void treeMoved(const QModelIndex& current);
    void folderReached(const QString& folder);

    QComboBox* m_drives = nullptr;
    QFileSystemModel* m_model = nullptr;
    QTreeView* m_tree = nullptr;
    QString m_folder;
};

} // namespace tw::ui
