/*
 * A folder chooser built from a drive list and a folders-only tree over a QFileSystemModel rooted
 * at the filesystem root. When the tree's current item moves, treeMoved → folderReached records
 * m_folder, sets the drive list to that folder's volume and emits folderChanged. Choosing a drive
 * calls setFolder with its root. setFolder falls back to the nearest existing parent, then to the
 * root. Signal blockers around every programmatic change of the drive list keep driveChosen from
 * firing and moving the tree back.
 */
#include "ui/dialogs/FolderPicker.h"

#include "resources/DialogTexts.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QTreeView>
#include <QVBoxLayout>

namespace tw::ui {

namespace {

// The nearest folder of the path that exists, or an empty text when none does.
QString existingFolder(const QString& path)
{
    // An empty path yields an empty result.
    if (path.isEmpty())
        return {};
    // A relative path resolves against the process's working directory.
    QString folder = QDir::cleanPath(QDir(path).absolutePath());
    // The loop walks up one level at a time: /home/op/gone/deeper → /home/op/gone → /home/op,
    // stopping at the first real folder. When a path is its own parent, the top has been reached
    // and nothing was found.
    while (!QFileInfo(folder).isDir()) {
        const QString parent = QFileInfo(folder).path();
        if (parent == folder)
            return {};
        folder = parent;
    }
    return folder;
}

} // namespace

FolderPicker::FolderPicker(QWidget* parent) : QWidget(parent)
{
    auto* driveCaption = new QLabel(texts::kDriveCaption, this);
    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("DriveComboBox1"));
    // A long mount point must not widen the dialog once it is on screen.
    m_drives->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    // The combo reserves at least 12 characters; longer roots are cut off rather than widening it.
    m_drives->setMinimumContentsLength(12);
    driveCaption->setBuddy(m_drives);

    auto* treeCaption = new QLabel(texts::kFoldersOnDriveCaption, this);
    m_model = new QFileSystemModel(this);
    // The model lists directories and drives only, without the "." and ".." entries.
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    m_model->setReadOnly(true);
    m_model->setRootPath(QDir::rootPath());
    m_tree = new QTreeView(this);
    m_tree->setObjectName(QStringLiteral("DirectoryListBox1"));
    m_tree->setModel(m_model);
    // Only column 0, the name, stays visible.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_tree->hideColumn(column);
    m_tree->setHeaderHidden(true);
    m_tree->setSelectionMode(QAbstractItemView::SingleSelection);
    treeCaption->setBuddy(m_tree);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(driveCaption);
    layout->addWidget(m_drives);
    layout->addWidget(treeCaption);
    layout->addWidget(m_tree, 1);

    // The drives are filled before the connection below is made, and under a blocker, so setting
    // up the list never moves the tree.
    fillDrives();
    connect(m_drives, &QComboBox::currentIndexChanged, this, &FolderPicker::driveChosen);
    // The lambda passes only the new current index on; the previous one is not used.
    connect(m_tree->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex& current) { treeMoved(current); });
}

void FolderPicker::fillDrives()
{
    QStringList roots;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            roots << volume.rootPath();
    }
    // The list is sorted first, so a root shared by several volumes appears once.
    roots.sort();
    roots.removeDuplicates();
    // addItems would make the first root current and fire currentIndexChanged; the blocker stops
    // that.
    const QSignalBlocker quiet(m_drives);
    m_drives->addItems(roots);
}

void FolderPicker::setFolder(const QString& path)
{
    QString folder = existingFolder(path);
    if (folder.isEmpty())
        folder = QDir::rootPath();
    // If the model has no valid index for the folder, the tree cannot select it.
    const QModelIndex index = m_model->index(folder);
    if (!index.isValid()) {
        // A folder the model cannot show: it is still the folder the dialog works on.
        folderReached(folder);
        return;
    }
    // setCurrentIndex fires currentChanged, and through treeMoved that records the folder and
    // emits; nothing here sets m_folder itself.
    m_tree->setCurrentIndex(index);
    m_tree->scrollTo(index);
}

void FolderPicker::showDriveOf(const QString& path)
{
    // The root of the volume holding the path; empty when the volume cannot be determined.
    const QString root = QStorageInfo(path).rootPath();
    if (root.isEmpty())
        return;
    const QSignalBlocker quiet(m_drives);
    int at = m_drives->findText(root);
    if (at < 0) {
        // A volume missing from the list is appended and selected.
        m_drives->addItem(root);
        at = m_drives->count() - 1;
    }
    m_drives->setCurrentIndex(at);
}

void FolderPicker::driveChosen(int index)
{
    // -1 arrives when the list has no current item, and is ignored.
    if (index >= 0)
        setFolder(m_drives->itemText(index));
}

void FolderPicker::treeMoved(const QModelIndex& current)
{
    if (!current.isValid())
        return;
    // The current folder is expanded so its subfolders show.
    m_tree->expand(current);
    // cleanPath drops a trailing separator, but "/" stays "/".
    folderReached(QDir::cleanPath(m_model->filePath(current)));
}

void FolderPicker::folderReached(const QString& folder)
{
    // Reaching the same folder again emits nothing, so the path field is not rewritten needlessly.
    if (folder == m_folder)
        return;
    m_folder = folder;
    showDriveOf(folder);
    emit folderChanged(folder);
}

} // namespace tw::ui
