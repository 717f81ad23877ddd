// The folder choice dialogs: the source folder must hold the six data set files (in any letter
// case); the destination folder is chosen or created with all its parents.

#include "DialogTestSupport.h"
#include "RecordingMessageBoxes.h"
#include "resources/DialogTexts.h"
#include "ui/dialogs/DestinationFolderDialog.h"
#include "ui/dialogs/FolderDialogs.h"
#include "ui/dialogs/SourceFolderDialog.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeView>
#include <gtest/gtest.h>

namespace tw::ui {
namespace {

using testing::child;
using testing::holdsFocus;
using testing::RecordingMessageBoxes;
using testing::touch;
using testing::whenModalShown;

// These are the six data set names in their usual case; the tests build upper-case copies and
// copies with one name missing from this list.
const QStringList kSixFiles{QStringLiteral("C_goods.dbf"),    QStringLiteral("C_dept.dbf"),
                            QStringLiteral("C_param.dbf"),    QStringLiteral("C_mesg.dbf"),
                            QStringLiteral("C_cashiers.dbf"), QStringLiteral("C_MfrPar.dbf")};

// Upper-case copies, for example C_goods.dbf becomes C_GOODS.DBF, show that the data set check
// ignores letter case.
QStringList upperCase(const QStringList& names)
{
    QStringList upper;
    for (const QString& name : names)
        upper << name.toUpper();
    return upper;
}

// The list is taken by value and every copy of the name is removed, so kSixFiles itself is left as
// it was.
QStringList without(QStringList names, const QString& missing)
{
    names.removeAll(missing);
    return names;
}

// Collects the item texts in row order, so the list can be compared with a QStringList.
QStringList listed(const QListWidget& list)
{
    QStringList items;
    for (int row = 0; row < list.count(); ++row)
        items << list.item(row)->text();
    return items;
}

// Puts the folder tree on a folder, as a click on it does.
void pickInTree(const QDialog& dialog, const QString& folder)
{
    auto* tree = child<QTreeView>(dialog, QStringLiteral("DirectoryListBox1"));
    auto* model = qobject_cast<QFileSystemModel*>(tree->model());
    ASSERT_NE(model, nullptr);
    // QFileSystemModel::index gives an invalid index for a path it cannot resolve, so the assert
    // stops the test instead of setting an empty current index.
    const QModelIndex index = model->index(folder);
    ASSERT_TRUE(index.isValid()) << folder.toStdString();
    tree->setCurrentIndex(index);
}

// Each test gets its own temporary root and one recorder of message boxes. The recorder is handed
// to every dialog, and the tests read what was asked for through shown and texts().
class FolderDialogs : public ::testing::Test
{
protected:
    // Gives the path of a name under the temporary root; nothing is created until touch makes the
    // folder.
    QString folder(const QString& name) const { return m_root.filePath(name); }

    // QTemporaryDir removes its folder with everything in it when the fixture is destroyed, so no
    // test sees another test's files.
    QTemporaryDir m_root;
    RecordingMessageBoxes m_boxes;
};

// ---- source folder ----

struct SourceCase
{
    const char* what;
    QStringList files;
    // Whether the files form the whole data set; this decides the expected caption, whether Choose
    // accepts, and the refusal message.
    bool complete;
};

TEST_F(FolderDialogs, SourceFolderIsChosenOnlyWithAllSixFiles)
{
    const QList<SourceCase> cases{
        {"six files", kSixFiles, true},
        {"six files in capitals", upperCase(kSixFiles), true},
        {"six files among others",
         kSixFiles + QStringList{QStringLiteral("notes.txt"), QStringLiteral("C_goods.bak")}, true},
        {"no goods", without(kSixFiles, QStringLiteral("C_goods.dbf")), false},
        {"no departments", without(kSixFiles, QStringLiteral("C_dept.dbf")), false},
        {"no parameters", without(kSixFiles, QStringLiteral("C_param.dbf")), false},
        {"no messages", without(kSixFiles, QStringLiteral("C_mesg.dbf")), false},
        {"no cashiers", without(kSixFiles, QStringLiteral("C_cashiers.dbf")), false},
        {"no factory settings", without(kSixFiles, QStringLiteral("C_MfrPar.dbf")), false},
        {"an empty folder", {}, false},
    };
    // Every case gets its own numbered subfolder (1, 2, ...), so the files of one case never show
    // up in the next.
    int n = 0;
    for (const SourceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder(QString::number(++n));
        touch(path, c.files);
        // The recorder belongs to the fixture and is shared by all cases, so it is emptied before
        // each case.
        m_boxes.shown.clear();

        SourceFolderDialog dialog(path, m_boxes, nullptr);
        dialog.show();
        // The caption is read after show and reflects the contents of the starting folder: either
        // the list of files or the note that the data is missing.
        EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("fileListCaption"))->text(),
                  c.complete ? texts::kFilesInFolder : texts::kNoDataInFolder);

        // With a complete set, Choose accepts the dialog and shows no message. Otherwise one
        // message is shown, the dialog stays open without a result, and the focus goes back to the
        // folder tree.
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("chooseButton")), Qt::LeftButton);
        if (c.complete) {
            EXPECT_TRUE(m_boxes.shown.isEmpty());
            EXPECT_EQ(dialog.result(), QDialog::Accepted);
            EXPECT_EQ(dialog.chosenFolder(), std::optional<QString>(path));
        } else {
            EXPECT_EQ(m_boxes.texts(),
                      QStringList{QStringLiteral("Нельзя выбрать указанную папку\r\rв папке нет необходимых "
                                                 "данных для программирования ЭККА")});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.chosenFolder(), std::nullopt);
            EXPECT_TRUE(holdsFocus(dialog, child<QTreeView>(dialog, QStringLiteral("DirectoryListBox1"))));
        }
    }
}

// Only whole names of the set are kept, in any case. readme.txt, goods.dbf (no C_ prefix) and
// C_goods.dbf.old (extra suffix) are left out, and the two kept files appear as they are spelled
// on disk, not in the set's usual spelling.
TEST_F(FolderDialogs, SourceFileListShowsOnlyTheDataSetFilesAsNamedOnDisk)
{
    const QString path = folder(QStringLiteral("set"));
    touch(path, QStringList{QStringLiteral("C_GOODS.DBF"), QStringLiteral("c_dept.dbf"),
                            QStringLiteral("readme.txt"), QStringLiteral("goods.dbf"),
                            QStringLiteral("C_goods.dbf.old")});
    SourceFolderDialog dialog(path, m_boxes, nullptr);
    EXPECT_EQ(listed(*child<QListWidget>(dialog, QStringLiteral("FileListBox1"))),
              (QStringList{QStringLiteral("C_GOODS.DBF"), QStringLiteral("c_dept.dbf")}));
}

// The caption, the path label and the file list all follow the folder chosen in the tree, and they
// also follow changes made to that folder's contents.
TEST_F(FolderDialogs, SourceFollowsTheTreeAndTheFolderContents)
{
    const QString empty = folder(QStringLiteral("empty"));
    const QString full = folder(QStringLiteral("full"));
    touch(empty, {});
    touch(full, kSixFiles);
    SourceFolderDialog dialog(empty, m_boxes, nullptr);
    dialog.show();
    auto* caption = child<QLabel>(dialog, QStringLiteral("fileListCaption"));
    auto* shownPath = child<QLabel>(dialog, QStringLiteral("folderPathLabel"));
    EXPECT_EQ(caption->text(), texts::kNoDataInFolder);
    EXPECT_EQ(shownPath->text(), wrappablePath(empty));

    // Moving the tree to the full folder changes the caption and the path label, and the list then
    // holds the six files.
    pickInTree(dialog, full);
    EXPECT_EQ(caption->text(), texts::kFilesInFolder);
    EXPECT_EQ(shownPath->text(), wrappablePath(full));
    EXPECT_EQ(child<QListWidget>(dialog, QStringLiteral("FileListBox1"))->count(), 6);

    // Files copied in while the dialog is open are seen without moving the tree.
    pickInTree(dialog, empty);
    touch(empty, kSixFiles);
    // The dialog sees the newly copied files only once the event loop has run, so qWaitFor spins
    // the loop for up to five seconds until the caption changes.
    EXPECT_TRUE(QTest::qWaitFor([&] { return caption->text() == texts::kFilesInFolder; }, 5000));
}

// wrappablePath puts a blank after every slash so that a long path can wrap in a label. The root
// "/" therefore gets a trailing blank, and a path with no slash comes back unchanged.
TEST(FolderPathText, EachSeparatorIsFollowedByABlank)
{
    const QList<std::pair<QString, QString>> cases{
        {QStringLiteral("/"), QStringLiteral("/ ")},
        {QStringLiteral("/home/shop/data sets/2013"), QStringLiteral("/ home/ shop/ data sets/ 2013")},
        {QStringLiteral("relative"), QStringLiteral("relative")},
    };
    for (const auto& [path, shown] : cases)
        EXPECT_EQ(wrappablePath(path), shown) << path.toStdString();
}

// Surrounding blanks are trimmed. An empty or blank path falls back to the folder passed as the
// fourth argument, and a folder that no longer exists gives its nearest existing parent.
TEST_F(FolderDialogs, SourceStartsInTheTrimmedPathOrTheProgramFolder)
{
    const QString start = folder(QStringLiteral("start"));
    const QString program = folder(QStringLiteral("program"));
    touch(start, {});
    touch(program, {});
    const QList<std::pair<QString, QString>> cases{
        {QStringLiteral("  ") + start + QStringLiteral("  "), start},
        {QString(), program},
        {QStringLiteral("   "), program},
        // A folder deleted since it was chosen: its nearest parent that is still there.
        {start + QStringLiteral("/gone/too"), start},
    };
    for (const auto& [given, expected] : cases) {
        SCOPED_TRACE(given.toStdString());
        SourceFolderDialog dialog(given, m_boxes, nullptr, program);
        EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("folderPathLabel"))->text(), wrappablePath(expected));
    }
    // Without a fourth argument the fallback is the folder of the running program,
    // QCoreApplication::applicationDirPath().
    SourceFolderDialog byDefault(QString(), m_boxes, nullptr);
    EXPECT_EQ(child<QLabel>(byDefault, QStringLiteral("folderPathLabel"))->text(),
              wrappablePath(QCoreApplication::applicationDirPath()));
}

TEST_F(FolderDialogs, DriveListShowsTheVolumeAndMovesTheTreeToAnother)
{
    const QString start = folder(QStringLiteral("start"));
    touch(start, {});
    DestinationFolderDialog dialog(start, m_boxes, nullptr);
    auto* drives = child<QComboBox>(dialog, QStringLiteral("DriveComboBox1"));
    auto* edit = child<QLineEdit>(dialog, QStringLiteral("Edit1"));
    ASSERT_GE(drives->currentIndex(), 0);
    // The current drive entry must be a prefix of the start folder, that is, the root of the
    // volume that holds it.
    EXPECT_TRUE(start.startsWith(drives->currentText())) << drives->currentText().toStdString();

    // With only one volume there is nothing to switch to, so the rest of the test is skipped
    // rather than failed.
    if (drives->count() < 2)
        GTEST_SKIP() << "one volume only";
    // Any entry other than the current one will do: the second if the first is current, otherwise
    // the first.
    const int other = drives->currentIndex() == 0 ? 1 : 0;
    const QString otherRoot = drives->itemText(other);
    drives->setCurrentIndex(other);
    // Choosing another volume puts that volume's root into the path field, and the drive list
    // keeps the new choice.
    EXPECT_EQ(edit->text(), otherRoot);
    EXPECT_EQ(drives->currentIndex(), other);
}

TEST_F(FolderDialogs, BothDialogsHaveNoWindowButtonsAndStandCentredOverTheMainWindow)
{
    QWidget main;
    main.setGeometry(100, 50, 1000, 700);
    SourceFolderDialog source(QString(), m_boxes, &main);
    DestinationFolderDialog destination(QString(), m_boxes, &main);
    for (QDialog* dialog : QList<QDialog*>{&source, &destination}) {
        SCOPED_TRACE(dialog->windowTitle().toStdString());
        EXPECT_FALSE(dialog->windowFlags().testFlag(Qt::WindowCloseButtonHint));
        EXPECT_TRUE(dialog->windowFlags().testFlag(Qt::CustomizeWindowHint));
        // Main window 100,50 1000x700: its middle is at 600,400.
        for (const bool shown : {false, true}) {
            dialog->setVisible(shown);
            const QRect frame(dialog->pos(), dialog->size());
            EXPECT_NEAR(frame.left() + frame.width() / 2.0, 600, 0.5);
            EXPECT_NEAR(frame.top() + frame.height() / 2.0, 400, 0.5);
        }
    }
    EXPECT_EQ(source.windowTitle(), QStringLiteral("Выбор папки с исходными данными"));
    EXPECT_EQ(destination.windowTitle(), QStringLiteral("Создание или выбор папки для сохранения данных"));
}

TEST_F(FolderDialogs, FromDirGivesTheChosenFolderAndNothingWhenCancelled)
{
    const QString full = folder(QStringLiteral("full"));
    touch(full, upperCase(kSixFiles));
    QWidget main;

    whenModalShown([](QDialog& dialog) {
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("chooseButton")), Qt::LeftButton);
    });
    // The trailing separator of the given path is not part of the result, and upper-case file
    // names still count as a complete set.
    EXPECT_EQ(chooseSourceFolder(&main, full + u'/', m_boxes), std::optional<QString>(full));

    whenModalShown([](QDialog& dialog) {
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    // Cancel gives no folder, and over both calls no message box was asked for.
    EXPECT_EQ(chooseSourceFolder(&main, full, m_boxes), std::nullopt);
    EXPECT_TRUE(m_boxes.shown.isEmpty());
}

// ---- destination folder ----

// Replaces the text of the path field by typing.
void typePath(QLineEdit& edit, const QString& path)
{
    // The field is cleared with select-all and Backspace and then filled key by key, so the dialog
    // gets the change through key events the way typing does.
    edit.selectAll();
    QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, path);
}

TEST_F(FolderDialogs, DestinationButtonAndCaptionFollowTheTypedPath)
{
    const QString existing = folder(QStringLiteral("Existing"));
    touch(existing, {});
    touch(m_root.path(), {QStringLiteral("plain.txt")});
    struct Case
    {
        QString typed;
        bool existingFolder;
    };
    // An existing folder, with or without a trailing slash, counts as chosen. A name that differs
    // only in case, a missing nested path, a plain file and an empty field all count as new.
    const QList<Case> cases{
        {existing, true},
        {existing + u'/', true},
        {folder(QStringLiteral("existing")), false}, // another folder: names tell case apart
        {folder(QStringLiteral("new/deeper/deepest")), false},
        {folder(QStringLiteral("plain.txt")), false},
        {QString(), false},
    };
    DestinationFolderDialog dialog(m_root.path(), m_boxes, nullptr);
    auto* edit = child<QLineEdit>(dialog, QStringLiteral("Edit1"));
    auto* caption = child<QLabel>(dialog, QStringLiteral("folderCaption"));
    auto* button = child<QPushButton>(dialog, QStringLiteral("chooseButton"));
    // The field starts with the folder that was given, and it carries a tooltip saying a new
    // folder's name may be typed with its path.
    EXPECT_EQ(edit->text(), m_root.path());
    EXPECT_EQ(edit->toolTip(), QStringLiteral("можете ввести имя новой папки, указав путь"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        typePath(*edit, c.typed);
        EXPECT_EQ(edit->text(), c.typed);
        EXPECT_EQ(button->text(), c.existingFolder ? QStringLiteral("Выбрать") : QStringLiteral("Создать"));
        EXPECT_EQ(caption->text(),
                  c.existingFolder ? QStringLiteral("Выбранная папка") : QStringLiteral("Новая папка"));
        // Both the button text and the caption switch between the two states, and the caption is
        // bold only for a new folder.
        EXPECT_EQ(caption->font().bold(), !c.existingFolder);
    }
}

// All three missing levels, one of them with a blank in its name, are created by the Choose click,
// and the result is exactly the typed path.
TEST_F(FolderDialogs, DestinationCreatesTheWholeMissingPathAsTyped)
{
    const QString typed = folder(QStringLiteral("Shop/Data Sets/New"));
    QWidget main;
    whenModalShown([&typed](QDialog& dialog) {
        typePath(*child<QLineEdit>(dialog, QStringLiteral("Edit1")), typed);
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("chooseButton")), Qt::LeftButton);
    });
    EXPECT_EQ(chooseDestinationFolder(&main, m_root.path(), m_boxes), std::optional<QString>(typed));
    EXPECT_TRUE(QFileInfo(typed).isDir());
    EXPECT_TRUE(m_boxes.shown.isEmpty());
}

// The trailing slash is dropped from the result, and choosing an existing folder leaves its
// contents alone, as keep.txt still being there shows.
TEST_F(FolderDialogs, DestinationChoosesAnExistingFolderWithoutItsTrailingSeparator)
{
    const QString existing = folder(QStringLiteral("existing"));
    touch(existing, {QStringLiteral("keep.txt")});
    DestinationFolderDialog dialog(existing + QStringLiteral("/"), m_boxes, nullptr);
    dialog.show();
    QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("chooseButton")), Qt::LeftButton);
    EXPECT_EQ(dialog.chosenFolder(), std::optional<QString>(existing));
    EXPECT_TRUE(QFileInfo::exists(existing + QStringLiteral("/keep.txt")));
}

// Picking a folder in the tree writes it into the field. A relative path typed afterwards is
// resolved against that folder, and Choose creates it there.
TEST_F(FolderDialogs, DestinationFollowsTheTreeAndCountsRelativePathsFromIt)
{
    const QString base = folder(QStringLiteral("base"));
    touch(base, {});
    DestinationFolderDialog dialog(m_root.path(), m_boxes, nullptr);
    dialog.show();
    auto* edit = child<QLineEdit>(dialog, QStringLiteral("Edit1"));
    pickInTree(dialog, base);
    EXPECT_EQ(edit->text(), base);

    typePath(*edit, QStringLiteral("made/here"));
    QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("chooseButton")), Qt::LeftButton);
    EXPECT_EQ(dialog.chosenFolder(), std::optional<QString>(base + QStringLiteral("/made/here")));
    EXPECT_TRUE(QFileInfo(base + QStringLiteral("/made/here")).isDir());
}

// For each path that cannot be a folder, both a click and Enter in the field show one message,
// keep the dialog open with no result, and give the focus back to the field.
TEST_F(FolderDialogs, DestinationThatCannotBeMadeIsRefusedAndTheDialogStays)
{
    touch(m_root.path(), {QStringLiteral("plain.txt")});
    const QList<std::pair<const char*, QString>> cases{
        {"a file of that name", folder(QStringLiteral("plain.txt"))},
        {"under a file", folder(QStringLiteral("plain.txt/sub/folder"))},
        {"an empty field", QString()},
    };
    for (const auto& [what, typed] : cases) {
        SCOPED_TRACE(what);
        for (const bool byEnter : {false, true}) {
            m_boxes.shown.clear();
            DestinationFolderDialog dialog(m_root.path(), m_boxes, nullptr);
            dialog.show();
            auto* edit = child<QLineEdit>(dialog, QStringLiteral("Edit1"));
            typePath(*edit, typed);
            if (byEnter)
                QTest::keyClick(edit, Qt::Key_Return);
            else
                QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("chooseButton")), Qt::LeftButton);
            EXPECT_EQ(m_boxes.texts(), QStringList{QStringLiteral("Не удается создать папку")});
            EXPECT_TRUE(dialog.isVisible());
            EXPECT_EQ(dialog.chosenFolder(), std::nullopt);
            EXPECT_TRUE(holdsFocus(dialog, edit));
        }
    }
    // The file that blocked the folder is still a plain file after all the attempts.
    EXPECT_TRUE(QFileInfo(folder(QStringLiteral("plain.txt"))).isFile());
}

// Like the source dialog, this one trims tabs and blanks and falls back to the program folder, but
// the start path is shown in the editable field, not in a label.
TEST_F(FolderDialogs, DestinationStartsInTheTrimmedPathOrTheProgramFolder)
{
    const QString start = folder(QStringLiteral("start"));
    const QString program = folder(QStringLiteral("program"));
    touch(start, {});
    touch(program, {});
    const QList<std::pair<QString, QString>> cases{
        {u'\t' + start + u' ', start},
        {QString(), program},
    };
    for (const auto& [given, expected] : cases) {
        SCOPED_TRACE(given.toStdString());
        DestinationFolderDialog dialog(given, m_boxes, nullptr, program);
        EXPECT_EQ(child<QLineEdit>(dialog, QStringLiteral("Edit1"))->text(), expected);
    }
    DestinationFolderDialog byDefault(QString(), m_boxes, nullptr);
    EXPECT_EQ(child<QLineEdit>(byDefault, QStringLiteral("Edit1"))->text(),
              QCoreApplication::applicationDirPath());
}

// A path typed and then cancelled is never created, so folders are made only when Choose is
// clicked.
TEST_F(FolderDialogs, ToDirCancelledGivesNothingAndCreatesNothing)
{
    const QString typed = folder(QStringLiteral("never"));
    QWidget main;
    whenModalShown([&typed](QDialog& dialog) {
        typePath(*child<QLineEdit>(dialog, QStringLiteral("Edit1")), typed);
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("cancelButton")), Qt::LeftButton);
    });
    EXPECT_EQ(chooseDestinationFolder(&main, m_root.path(), m_boxes), std::nullopt);
    EXPECT_FALSE(QFileInfo::exists(typed));
}

} // namespace
} // namespace tw::ui
