/*
 * Lets the operator pick or create the folder a data set is saved to. A folder tree on the left
 * feeds a path field on the right: each folder the tree reaches overwrites the field, and each
 * change of the field re-judges the typed folder. If that folder exists, the button and caption
 * read "choose"; otherwise they read "create" and the caption turns bold. The button makes the
 * folder, with any missing parents, stores it and accepts; if it cannot be made, a message
 * appears. Cancel rejects and leaves chosenFolder empty.
 */
#include "ui/dialogs/DestinationFolderDialog.h"
#include "ui/window/ObjectNames.h"

#include "resources/DialogTexts.h"
#include "ui/dialogs/DialogPlacement.h"
#include "ui/dialogs/FolderPicker.h"
#include "ui/dialogs/MessageBoxes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tw::ui {

DestinationFolderDialog::DestinationFolderDialog(const QString& startPath, MessageBoxes& boxes, QWidget* mainWindow,
                   const QString& programFolder)
    : QDialog(mainWindow, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint), m_boxes(boxes)
{
    setWindowTitle(texts::kDestinationFolderTitle);

    m_picker = new FolderPicker(this);

    m_caption = new QLabel(texts::kChosenFolderCaption, this);
    m_caption->setObjectName(QStringLiteral("folderCaption"));
    // Paths on this system tell letter case apart: the field shows and keeps what is typed.
    m_path = new QLineEdit(this);
    m_path->setObjectName(names::of(names::destination::pathField));
    m_path->setToolTip(texts::kNewFolderHint);
    m_caption->setBuddy(m_path);

    m_button = new QPushButton(texts::kChooseFolder, this);
    m_button->setObjectName(QStringLiteral("chooseButton"));
    m_button->setDefault(true); // Enter in the path field works it
    auto* cancel = new QPushButton(texts::kCancelFolder, this);
    cancel->setObjectName(QStringLiteral("cancelButton"));

    auto* right = new QVBoxLayout;
    right->addStretch(1);
    right->addWidget(m_caption);
    right->addWidget(m_path);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_button);
    buttons->addWidget(cancel);
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(m_picker, 1);
    layout->addLayout(right, 1);
    // The size is settled before the placement at the end, so centring uses the real size: 560 ×
    // 360, or more if the layout needs it.
    settleSize(*this, QSize(560, 360));

    // setText fires textChanged, so each folder the picker reaches also re-judges the field
    // through judgeTypedFolder.
    connect(m_picker, &FolderPicker::folderChanged, m_path, &QLineEdit::setText);
    connect(m_path, &QLineEdit::textChanged, this, &DestinationFolderDialog::judgeTypedFolder);
    connect(m_button, &QPushButton::clicked, this, &DestinationFolderDialog::buttonClicked);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);

    const QString trimmed = startPath.trimmed();
    // An empty programFolder means the folder the executable is in.
    const QString program = programFolder.isEmpty() ? QCoreApplication::applicationDirPath() : programFolder;
    // The connections above come first, so the starting folder already lands in the path field.
    m_picker->setFolder(trimmed.isEmpty() ? program : trimmed);
    // The caption and button are set for the starting text directly, without waiting on a signal.
    judgeTypedFolder();
    if (mainWindow)
        move(centredOver(*mainWindow, size()));
}

// The folder the path field names: blanks around it dropped; a relative path counts from the folder the
// tree is on.
QString DestinationFolderDialog::typedFolder() const
{
    const QString typed = m_path->text().trimmed();
    if (typed.isEmpty())
        return {};
    // A relative entry resolves against the tree's folder: with the tree on /home/op,
    // "data/../out" gives /home/op/out. An absolute entry stays as typed, only cleaned.
    return QDir::cleanPath(QDir(m_picker->folder()).absoluteFilePath(typed));
}

void DestinationFolderDialog::judgeTypedFolder()
{
    const QString folder = typedFolder();
    // An empty field counts as not existing, so the button offers to create.
    const bool existing = !folder.isEmpty() && QFileInfo(folder).isDir();
    m_button->setText(existing ? texts::kChooseFolder : texts::kCreateFolder);
    m_caption->setText(existing ? texts::kChosenFolderCaption : texts::kNewFolderCaption);
    QFont font = m_caption->font();
    font.setBold(!existing);
    m_caption->setFont(font);
}

void DestinationFolderDialog::buttonClicked()
{
    const QString folder = typedFolder();
    // A file of that name, or one on the way to it, makes the folder impossible: mkpath fails.
    const bool usable = !folder.isEmpty() && (QFileInfo(folder).isDir() || QDir().mkpath(folder));
    if (usable) {
        m_chosen = folder;
        accept();
        return;
    }
    // After a failure the caption and button are judged again, so they match what is on disk now.
    judgeTypedFolder();
    m_boxes.inform(this, QString(), texts::kCannotCreateFolder);
    // m_chosen stays untouched, so a later Cancel still returns nothing.
    m_path->setFocus();
}

} // namespace tw::ui
