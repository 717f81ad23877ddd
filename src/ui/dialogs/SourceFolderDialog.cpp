/*
 * Builds the folder chooser for a data set. A FolderPicker sits on the left; on the right are a
 * fixed legend of the needed files, the data set files found in the current folder, and that
 * folder's path. Each folder change from the picker moves the file watcher to the new folder and
 * refreshes the list, and any change on disk while the dialog is open refreshes it again. Choosing
 * is accepted only when exchange::holdsDataSet approves the folder, which then becomes
 * chosenFolder().
 */
#include "ui/dialogs/SourceFolderDialog.h"

#include "exchange/folders/DataSetFolder.h"
#include "resources/DialogTexts.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/FolderPicker.h"
#include "ui/dialogs/MessageBoxes.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>

namespace tw::ui {

namespace {

// The fixed legend: which file holds which data of the register.
QFrame* neededDataLegend(QWidget* parent)
{
    auto* legend = new QFrame(parent);
    legend->setFrameShape(QFrame::StyledPanel);
    auto* grid = new QGridLayout(legend);
    // The heading spans both columns of row 0. The column titles follow in row 1, and the data
    // rows start at row 2.
    auto* heading = new QLabel(texts::kNeededDataHeading + u'\n' + texts::kNeededDataSubheading, legend);
    heading->setAlignment(Qt::AlignHCenter);
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    grid->addWidget(heading, 0, 0, 1, 2);
    auto* dataColumn = new QLabel(texts::kNeededDataColumn, legend);
    auto* filesColumn = new QLabel(texts::kNeededFilesColumn, legend);
    dataColumn->setFont(bold);
    filesColumn->setFont(bold);
    grid->addWidget(dataColumn, 1, 0);
    grid->addWidget(filesColumn, 1, 1);
    int row = 2;
    for (const texts::NeededDataRow& needed : texts::kNeededDataRows) {
        grid->addWidget(new QLabel(needed.data, legend), row, 0);
        // The file names in the table are Latin-1 C strings, so they are converted explicitly.
        grid->addWidget(new QLabel(QString::fromLatin1(needed.file), legend), row, 1);
        ++row;
    }
    return legend;
}

// The order of fallbacks is: the trimmed start path, then the given program folder, then the
// executable's folder. For example, "  " with no program folder gives applicationDirPath().
QString startFolder(const QString& startPath, const QString& programFolder)
{
    const QString trimmed = startPath.trimmed();
    if (!trimmed.isEmpty())
        return trimmed;
    return programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
}

} // namespace

QString wrappablePath(const QString& path)
{
    QString shown = path;
    // For example, "/home/a/data" becomes "/ home/ a/ data", which gives word wrap a break after
    // every separator.
    shown.replace(u'/', QStringLiteral("/ "));
    return shown;
}

SourceFolderDialog::SourceFolderDialog(const QString& startPath, MessageBoxes& boxes, QWidget* mainWindow,
                   const QString& programFolder)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_boxes(boxes)
{
    setWindowTitle(texts::kSourceFolderTitle);

    m_picker = new FolderPicker(this);

    m_filesCaption = new QLabel(this);
    m_filesCaption->setObjectName(QStringLiteral("fileListCaption"));
    m_filesCaption->setWordWrap(true);
    m_files = new QListWidget(this);
    m_files->setObjectName(QStringLiteral("FileListBox1"));
    // The list only shows what is present: it cannot be selected or focused, and sorting keeps the
    // names in alphabetical order.
    m_files->setSelectionMode(QAbstractItemView::NoSelection);
    m_files->setFocusPolicy(Qt::NoFocus);
    m_files->setSortingEnabled(true);

    auto* chosenCaption = new QLabel(texts::kChosenFolderCaption, this);
    m_folderLabel = new QLabel(this);
    m_folderLabel->setObjectName(QStringLiteral("folderPathLabel"));
    m_folderLabel->setWordWrap(true);
    // PlainText keeps characters in a path from being read as rich text markup.
    m_folderLabel->setTextFormat(Qt::PlainText);

    auto* choose = new QPushButton(texts::kChooseFolder, this);
    choose->setObjectName(QStringLiteral("chooseButton"));
    auto* cancel = new QPushButton(texts::kCancelFolder, this);
    cancel->setObjectName(QStringLiteral("cancelButton"));

    auto* right = new QVBoxLayout;
    right->addWidget(neededDataLegend(this));
    right->addWidget(m_filesCaption);
    right->addWidget(m_files, 1);
    right->addWidget(chosenCaption);
    right->addWidget(m_folderLabel);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(choose);
    buttons->addWidget(cancel);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_picker, 1);
    layout->addLayout(right, 1);
    // The dialog is sized before it is centred, so centredOver works with the final size.
    settleSize(*this, QSize(560, 400));

    // Files copied into the folder while the dialog is open change the list and its caption.
    m_watcher = new QFileSystemWatcher(this);
    connect(m_watcher, &QFileSystemWatcher::directoryChanged, this, &SourceFolderDialog::refreshFiles);
    connect(m_picker, &FolderPicker::folderChanged, this, &SourceFolderDialog::folderChanged);
    connect(choose, &QPushButton::clicked, this, &SourceFolderDialog::chooseClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    // Setting the folder emits folderChanged, which already fills the label, the watcher and the
    // list on opening.
    m_picker->setFolder(startFolder(startPath, programFolder));
    // Without a main window the dialog keeps the position the window system gives it.
    if (mainWindow)
        move(centredOver(*mainWindow, size()));
}

void SourceFolderDialog::folderChanged(const QString& path)
{
    // Only the current folder is watched. The old path is removed first, so changes in a folder
    // left behind no longer refresh the list.
    if (!m_watcher->directories().isEmpty())
        m_watcher->removePaths(m_watcher->directories());
    m_watcher->addPath(path);
    m_folderLabel->setText(wrappablePath(path));
    refreshFiles();
}

void SourceFolderDialog::refreshFiles()
{
    m_files->clear();
    bool complete = true;
    // An empty entry stands for a data set file that was not found. Such an entry is not listed,
    // but it switches the caption to the "no data" text.
    for (const QString& found : exchange::findDataSetFiles(m_picker->folder())) {
        if (found.isEmpty())
            complete = false;
        else
            m_files->addItem(QFileInfo(found).fileName());
    }
    m_filesCaption->setText(complete ? texts::kFilesInFolder : texts::kNoDataInFolder);
}

void SourceFolderDialog::chooseClicked()
{
    const QString folder = m_picker->folder();
    // Only a folder that passes the check is stored and accepted. Otherwise m_chosen stays empty,
    // and the list is refreshed so that it shows what is actually on disk when the message
    // appears.
    if (exchange::holdsDataSet(folder)) {
        m_chosen = folder;
        accept();
        return;
    }
    refreshFiles();
    m_boxes.inform(this, QString(), texts::kCannotChooseFolder);
    // The focus goes back to the folder tree so the operator can pick another folder straight
    // away.
    m_picker->tree()->setFocus();
}

} // namespace tw::ui
