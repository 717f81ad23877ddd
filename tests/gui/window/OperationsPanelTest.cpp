// The operations panel: its display states, the folder dialogs, printing without a printer.

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTableView>

#include "exchange/folders/DataSetFolder.h"
#include "MainWindowOnEmulator.h"
#include "store/CodePages.h"
#include "store/DbfFormat.h"
#include "ui/dialogs/DestinationFolderDialog.h"
#include "ui/dialogs/FolderPicker.h"
#include "ui/dialogs/SourceFolderDialog.h"
#include "ui/window/OperationsPanel.h"
#include "ui/window/TableModel.h"

namespace tw::ui::testing {

using OperationsPanel = MainWindowOnEmulator;

// Each case picks one item of the receive group (RadioGroup2) or the transfer group (RadioGroup3).
// It then checks which widgets that item leaves visible and whether it opened a folder dialog.
TEST_F(OperationsPanel, EachChoiceShowsItsButtonsPathFieldAndCheckBoxes)
{
    openWindowOnly();
    struct Case
    {
        const char* group;
        int choice;
        bool allButtons;   // all four rows, or "все данные" only
        bool pathField;
        bool oem;          // oemCodePage
        bool preview;      // CheckBox6
        bool dialogOpens;
    };
    // Item 1 is the folder choice in both groups: it hides the first three rows, shows the path
    // field and its label, and opens a dialog. On transfer it also shows the OEM tick. Transfer
    // item 2 shows CheckBox6 instead.
    const Case cases[] = {
        {"RadioGroup2", 1, false, true, false, false, true},
        {"RadioGroup2", 2, true, false, false, false, false},
        {"RadioGroup2", 0, true, false, false, false, false},
        {"RadioGroup3", 1, false, true, true, false, true},
        {"RadioGroup3", 2, true, false, false, true, false},
        {"RadioGroup3", 0, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        // The two groups use different button names for the same four rows. The fourth row
        // (Button7 or Button8) must be visible in every case, so it is checked apart from the
        // other three.
        const bool receive = QLatin1StringView(c.group) == QLatin1StringView("RadioGroup2");
        const char* rows[] = {receive ? "Button5" : "Button10", receive ? "Button1" : "Button4",
                              receive ? "Button6" : "Button3", receive ? "Button7" : "Button8"};
        bool dialogShown = false;
        {
            // The watch lives only in this block. A choice that opens no dialog leaves no poller
            // behind to catch a later case's dialog. Any QDialog that does come is cancelled.
            ModalWatch<QDialog> cancel([](QDialog& dialog) {
                QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
            });
            choose(c.group, c.choice); // a folder dialog is modal: it has come and gone when this returns
            // seen() counts the dialogs the watch handled; more than zero means the choice opened
            // one.
            dialogShown = cancel.seen() > 0;
        }
        // Prefixed to every failure, e.g. "RadioGroup3 item 1", so a failure names the case it
        // came from.
        const std::string where = std::string(c.group) + " item " + std::to_string(c.choice);
        EXPECT_EQ(dialogShown, c.dialogOpens) << where;
        for (int row = 0; row < 3; ++row)
            EXPECT_EQ(widget(rows[row])->isVisible(), c.allButtons) << where << " row " << row;
        EXPECT_TRUE(widget(rows[3])->isVisible()) << where;
        EXPECT_EQ(widget(receive ? "Edit4" : "Edit5")->isVisible(), c.pathField) << where;
        EXPECT_EQ(widget(receive ? "Label2" : "Label5")->isVisible(), c.pathField) << where;
        EXPECT_EQ(widget("CheckBox26")->isVisible(), c.oem) << where;
        EXPECT_EQ(widget("CheckBox6")->isVisible(), c.preview) << where;
    }
    // The loop only changes choices and never clicks the ticks, so afterwards they still hold
    // their start values.
    EXPECT_TRUE(widget<QCheckBox>("CheckBox6")->isChecked());
    EXPECT_FALSE(widget<QCheckBox>("CheckBox26")->isChecked());
}

TEST_F(OperationsPanel, PathFieldHintsAndStatusTexts)
{
    // A path of only blanks gets the generic text in place of the path. Either way the
    // double-click note follows after an empty line.
    EXPECT_EQ(pathHint(QStringLiteral("   ")), QStringLiteral("Путь к папке\n\n2-й щелчок: выбор папки"));
    EXPECT_EQ(pathHint(QStringLiteral("/srv/shop")), QStringLiteral("/srv/shop\n\n2-й щелчок: выбор папки"));
    // The flag only changes the spacing: true puts three spaces before the path and seven after
    // it, false puts two and six.
    EXPECT_EQ(pathStatus(QStringLiteral("/srv/shop"), true),
              QStringLiteral("Путь к папке:   /srv/shop       <Enter>  - выбрать папку"));
    EXPECT_EQ(pathStatus(QStringLiteral("/srv/shop"), false),
              QStringLiteral("Путь к папке:  /srv/shop      <Enter>  - выбрать папку"));
}

TEST_F(OperationsPanel, PrintingSaysWhenTheDataAreMissing)
{
    openWindowOnly();
    // Item 2 of the transfer group shows all four print rows. With nothing read, each of them must
    // show exactly the one "no data" message.
    choose("RadioGroup3", 2);
    for (const char* button : {"Button10", "Button4", "Button3", "Button8"}) {
        // Cleared for every button, so each button is judged by its own messages; ASSERT stops at
        // the first one that differs.
        m_boxes.shown.clear();
        click(button);
        ASSERT_EQ(m_boxes.texts(), QStringList{QStringLiteral("Нет данных для печати")}) << button;
    }
    // busy() false confirms that none of the clicks started a job.
    EXPECT_FALSE(m_window->busy()); // nothing went to the register's thread
}

TEST_F(OperationsPanel, ADataSetSavedToANewFolderLoadsBackThroughTheTwoDialogs)
{
    // A profile with 20 articles; Button7 then reads all data from the emulated register, so there
    // is something to save.
    open({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 20"), QStringLiteral("goods_seed = 5")})});
    connectRegister();
    click("Button7");
    waitIdle();

    // This folder does not exist yet; the destination dialog has to create it.
    const QString folder = m_folder.filePath(QStringLiteral("shop/Today"));
    // Scheduled before the choice, because choosing item 1 opens the destination dialog modally.
    // The step types the path and confirms it.
    whenDialog([&](QDialog& destination) {
        auto* path = destination.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        path->setText(folder);
        QTest::mouseClick(destination.findChild<QPushButton*>(QStringLiteral("chooseButton")), Qt::LeftButton);
    });
    choose("RadioGroup3", 1);
    // Polls for up to 5 seconds until the chosen path reaches Edit5.
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget<QLineEdit>("Edit5")->text() == folder; }, 5000));
    EXPECT_TRUE(QDir(folder).exists()); // the dialog created it
    EXPECT_EQ(widget("Edit5")->toolTip(), folder + QStringLiteral("\n\n2-й щелчок: выбор папки"));
    // Button8 saves the data set into the folder; each of the six files below must then exist
    // there.
    click("Button8");
    waitIdle();
    for (const char* file : {"C_goods.dbf", "C_dept.dbf", "C_param.dbf", "C_mesg.dbf", "C_cashiers.dbf", "C_MfrPar.dbf"})
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QLatin1StringView(file)))) << file;

    // With the folder set as the receive source, Button7 loads from the folder instead of the
    // register, and Label47 says so.
    chooseSource(folder);
    click("Button7");
    waitIdle();
    // On a failure, the texts of any message boxes shown explain why the load did not happen.
    EXPECT_EQ(widget<QLabel>("Label47")->text(), QStringLiteral("(данные из папки)"))
        << m_boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(shown().tables.all());

    // Leaving the folder choice forgets the path.
    choose("RadioGroup2", 0);
    // The forgotten path is checked in three places: the field, the window's shown state and the
    // register thread's own copy.
    EXPECT_TRUE(widget<QLineEdit>("Edit4")->text().isEmpty());
    EXPECT_TRUE(shown().window.operations.sourceFolder.isEmpty());
    EXPECT_TRUE(registerThreadState().operations.sourceFolder.isEmpty()) << "and so does the register's thread";
}

// Item 2 of the receive group makes the clicked kind new. With no register connected, a message
// comes first, yet the three parameter captions must still read as new.
TEST_F(OperationsPanel, NewParametersWithoutALinkStillMarkTheOriginNew)
{
    openWindowOnly();
    choose("RadioGroup2", 2);
    click("Button6");
    waitIdle();
    // Guards the index used on the next line.
    ASSERT_FALSE(m_boxes.shown.isEmpty());
    EXPECT_TRUE(m_boxes.shown[0].text.startsWith(QStringLiteral("Прежде чем считать из ЭККА данные")));
    for (const char* caption : {"Label43", "Label44", "Label46"})
        EXPECT_EQ(widget<QLabel>(caption)->text(), QStringLiteral("(новые данные)")) << caption;
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

// A focused field puts its hint in the status line, and the line clears when the focus leaves. The
// frame's statusText must keep the last hint all the same.
TEST_F(OperationsPanel, TheStatusLineKeepsItsTextWhileItIsOff)
{
    openWindowOnly();
    const QString folder = m_folder.path();
    // Puts the folder into Edit5, whose focus hint then carries that path.
    chooseDestination(folder);
    auto* status = widget<QStatusBar>("StatusBar1");
    // The dialog took the activation; the window is made active again and awaited before the focus
    // is moved between its widgets.
    m_window->activateWindow(); // back from the dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    widget("Edit5")->setFocus();
    // Two spaces before the path and six after it, the same spacing pathStatus gives for false.
    const QString expected = QStringLiteral("Путь к папке:  ") + folder + QStringLiteral("      <Enter>  - выбрать папку");
    EXPECT_EQ(status->currentMessage(), expected);
    widget("Button8")->setFocus(); // leaving the field switches the line off
    EXPECT_TRUE(status->currentMessage().isEmpty());
    EXPECT_EQ(shown().window.frame().statusText, expected) << "kept while the line is off";
    // The OEM tick's hint replaces the path hint, and the kept text follows it once the line is
    // off again.
    widget("CheckBox26")->setFocus();
    EXPECT_EQ(status->currentMessage(),
              QStringLiteral("Выполнение перекодировки из \"Windows-кода\" --> в \"OEM-код\" при копировании данных в папку"));
    widget("Button8")->setFocus();
    EXPECT_TRUE(status->currentMessage().isEmpty());
    EXPECT_TRUE(shown().window.frame().statusText.startsWith(QStringLiteral("Выполнение"))) << "and kept again";
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

namespace {

// "новые" under "Прием" once everything was read from the register: what a button makes new,
// and what it leaves as read.
struct NewDataCase
{
    // The suffix of the test name, also what PrintTo writes.
    const char* name;
    // Object name of the button clicked after choosing new data.
    const char* button;
    // Whether the goods caption and table become new.
    bool goods;
    bool departments;
    bool parameters; // the parameter, message and tax captions marked new
};

// Lets gtest print a case by its name instead of its raw bytes.
void PrintTo(const NewDataCase& c, std::ostream* os)
{
    *os << c.name;
}

class NewData : public MainWindowOnEmulator, public ::testing::WithParamInterface<NewDataCase>
{
};

// Sizes given to the emulator's profile; after the read the tables must show exactly these many
// rows.
constexpr int kArticlesRead = 20;
constexpr int kDepartments = 12;
const QString kNewData = QStringLiteral("(новые данные)");
const QString kFromRegister = QStringLiteral("(данные из ЭККА)");
const QString kNewDataCaption = QStringLiteral("Ввод новых данных");
// The questions keep their \r breaks, because the recording boxes store the text exactly as it is
// asked.
const QString kGoodsReplaced = QStringLiteral("Отображаемые данные о товарах будут аннулированы\r"
                                              "               для ввода новых данных\r\r"
                                              "                       Продолжить?");
const QString kDepartmentsReplaced = QStringLiteral("Отображаемые данные об отделах будут аннулированы\r"
                                                    "                           для ввода новых данных\r\r"
                                                    "                                     Продолжить?");

} // namespace

TEST_P(NewData, MakesItsKindNewAfterTheQuestionAndLeavesTheRestAsRead)
{
    const NewDataCase& c = GetParam();
    open({QStringLiteral("--profile"),
          profile({QStringLiteral("ART_QNT = %1").arg(kArticlesRead), QStringLiteral("goods_seed = 10"),
                   QStringLiteral("DEP_QNT = %1").arg(kDepartments)})});
    connectRegister();
    click("Button7");
    waitIdle();
    ASSERT_TRUE(shown().tables.all()) << m_boxes.texts().join(u'|').toStdString();
    auto* goods = widget<QTableView>("DBGrid1");
    auto* departments = widget<QTableView>("DBGrid2");
    ASSERT_EQ(goods->model()->rowCount(), kArticlesRead);
    ASSERT_EQ(departments->model()->rowCount(), kDepartments);
    // The first character of the register's tax codes, decoded from cp1251; departments made new
    // must carry this code.
    const QString firstTaxCode = store::fromCp1251(shown().connection.EcrConfig.taxCods.left(1));
    ASSERT_FALSE(firstTaxCode.isEmpty());

    // Receive item 2 is new data. Two yes answers are queued because a button asks at most two
    // questions, and Button7 asks both.
    choose("RadioGroup2", 2);
    m_boxes.shown.clear();
    m_boxes.answers = {true, true};
    click(c.button);
    waitIdle();

    // Each kind made new asks first, its data being shown: the departments before the goods.
    QList<RecordingMessageBoxes::Shown> asked;
    // The expected list is built in the order the questions come: departments first, then goods.
    if (c.departments)
        asked.append({kNewDataCaption, kDepartmentsReplaced});
    if (c.goods)
        asked.append({kNewDataCaption, kGoodsReplaced});
    EXPECT_EQ(m_boxes.shown, asked) << m_boxes.texts().join(u'|').toStdString();

    EXPECT_EQ(widget<QLabel>("Label47")->text(), c.goods ? kNewData : kFromRegister);
    // Edit7 reads 1 in every case. Edit8 drops to 1 when the goods are made new and otherwise
    // keeps the 20 articles read.
    EXPECT_EQ(widget<QLineEdit>("Edit7")->text(), QStringLiteral("1"));
    EXPECT_EQ(widget<QLineEdit>("Edit8")->text(), c.goods ? QStringLiteral("1") : QString::number(kArticlesRead));
    if (c.goods) {
        // A goods table made new holds one article, numbered 1; the guard keeps cellText off an
        // empty model.
        EXPECT_EQ(goods->model()->rowCount(), 1) << "the one new article";
        if (goods->model()->rowCount() > 0) {
            EXPECT_EQ(cellText(goods, 0, GoodsTableModel::ART).trimmed(), QStringLiteral("1"));
        }
    } else {
        EXPECT_EQ(goods->model()->rowCount(), kArticlesRead);
    }

    EXPECT_EQ(widget<QLabel>("Label48")->text(), c.departments ? kNewData : kFromRegister);
    // The department count stays at 12 either way. Made new, the rows are numbered 1 to 12, carry
    // the first tax code and have empty names.
    ASSERT_EQ(departments->model()->rowCount(), kDepartments);
    if (c.departments) {
        for (int row = 0; row < kDepartments; ++row) {
            EXPECT_EQ(cellText(departments, row, DeptTableModel::K_OTD).trimmed(), QString::number(row + 1));
            EXPECT_EQ(cellText(departments, row, DeptTableModel::F_NLG).trimmed(), firstTaxCode) << row;
            EXPECT_TRUE(cellText(departments, row, DeptTableModel::IM_OTD).trimmed().isEmpty()) << row;
        }
    }

    // Only the all-data button (Button7) marks the parameter, message and tax captions new.
    for (const char* caption : {"Label43", "Label44", "Label46"})
        EXPECT_EQ(widget<QLabel>(caption)->text(), c.parameters ? kNewData : kFromRegister) << caption;
}

// The lambda turns each case's name into the test's suffix, e.g. .../Goods.
INSTANTIATE_TEST_SUITE_P(
    OperationsPanel, NewData,
    ::testing::Values(NewDataCase{"Goods", "Button5", true, false, false},
                      NewDataCase{"Departments", "Button1", false, true, false},
                      NewDataCase{"AllData", "Button7", true, true, true}),
    [](const ::testing::TestParamInfo<NewDataCase>& info) { return std::string(info.param.name); });

TEST_F(OperationsPanel, TheOemTickDecidesTheCodePageOfTheSavedDataSet)
{
    open({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 5"), QStringLiteral("goods_seed = 5")})});
    connectRegister();
    click("Button7");
    waitIdle();
    ASSERT_TRUE(shown().tables.all()) << m_boxes.texts().join(u'|').toStdString();
    // A name whose letters have other codes in the OEM page than in the Windows one.
    const QString name = QStringLiteral("КЕФИР");
    // Guards the premise of the test: if both encodings gave the same bytes, the saved file could
    // not show what the tick did.
    ASSERT_NE(store::toCp866(name), store::toCp1251(name));
    // Renames article 1 in a job on the register's thread that claims the goods table for change.
    // The post only happens if locate, edit and setText all succeed.
    ASSERT_TRUE(m_window->runJob([name](exchange::EcrSession& s) {
        store::Table& goods = s.tables.goods();
        if (goods.locate("ART", 1) && goods.edit().isOk() && goods.setText("IM_TOV", name).isOk())
            (void)goods.post();
    }, TableClaims::of(TableUse::Change, {ShownTable::Goods})));
    waitIdle();

    struct Case
    {
        bool oem;
        quint8 codePage;
        QByteArray name;
        QString status;
    };
    // The OEM save first: it leaves the parameters read with all data open, so the next save
    // finds them.
    const Case cases[] = {
        {true, store::dbf::kCodePageOem866, store::toCp866(name), QStringLiteral("OEM-данные успешно записаны в папку")},
        {false, store::dbf::kCodePageWindows1251, store::toCp1251(name), QStringLiteral("данные успешно записаны в папку")},
    };
    for (const Case& c : cases) {
        // Each case saves into its own folder, so the second save cannot overwrite the first one's
        // files.
        const QString folder = m_folder.filePath(c.oem ? QStringLiteral("oem") : QStringLiteral("windows"));
        chooseDestination(folder);
        auto* oem = widget<QCheckBox>("CheckBox26");
        ASSERT_TRUE(oem->isVisible());
        // Clicks only when the tick differs. The click focuses the box, and the wait lets its hint
        // reach the status line before the save's outcome replaces it.
        if (oem->isChecked() != c.oem) {
            QTest::mouseClick(oem, Qt::LeftButton);
            // Its hint in the status line comes with the focus, before the save's outcome.
            ASSERT_TRUE(QTest::qWaitFor([&] { return oem->hasFocus(); }, 5000));
        }
        ASSERT_EQ(oem->isChecked(), c.oem);
        m_boxes.shown.clear();
        click("Button8");
        waitIdle();
        // A successful save shows no box and reports only through the status text; the OEM save's
        // text adds "OEM-" in front.
        EXPECT_TRUE(m_boxes.shown.isEmpty()) << m_boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(shown().window.frame().statusText, c.status) << c.oem;

        for (const exchange::DataSetFile& f : exchange::kDataSetFiles) {
            QFile file(QDir(folder).filePath(QLatin1StringView(f.savedName)));
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << f.savedName;
            store::DbfTable saved;
            ASSERT_TRUE(store::readDbf(file.readAll(), saved).isOk()) << f.savedName;
            // Every file's header must carry the case's code page. Only C_goods.dbf is checked
            // further, for the encoded name.
            EXPECT_EQ(saved.header.languageDriver, c.codePage) << f.savedName << " oem " << c.oem;
            if (QLatin1StringView(f.savedName) != QLatin1StringView("C_goods.dbf"))
                continue;
            ASSERT_FALSE(saved.records.empty());
            // The field's offset and length cut IM_TOV out of the first raw record. Trimmed of
            // padding, it must equal the encoded bytes of the name.
            const store::DbfField& field = saved.header.fields[saved.header.fieldIndex("IM_TOV")];
            EXPECT_EQ(saved.records.front().mid(field.offset, field.length).trimmed(), c.name) << "oem " << c.oem;
        }
        choose("RadioGroup3", 0); // the next case chooses its own folder
    }
}

// Both path fields reopen their own dialog, started on the current path, by a double click or by
// Enter. Afterwards the arrow keys move the focus between the visible rows.
TEST_F(OperationsPanel, APathFieldOpensItsDialogAgainOnADoubleClickOrEnterAndItsArrowsMoveTheFocus)
{
    openWindowOnly();
    // The source dialog takes only a folder that holds a data set's six files.
    const auto dataSet = [&](const QString& name) {
        const QString folder = m_folder.filePath(name);
        EXPECT_TRUE(QDir().mkpath(folder));
        for (const exchange::DataSetFile& f : exchange::kDataSetFiles) {
            // The files are created empty; opening each one for writing is enough to make it
            // exist.
            QFile file(QDir(folder).filePath(QLatin1StringView(f.savedName)));
            EXPECT_TRUE(file.open(QIODevice::WriteOnly)) << f.savedName;
        }
        return folder;
    };
    // The destination dialog takes a typed path in Edit1, the source dialog a folder set on its
    // FolderPicker; both confirm with chooseButton.
    const auto chooseIn = [](QDialog& dialog, const QString& folder) {
        if (qobject_cast<DestinationFolderDialog*>(&dialog))
            dialog.findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(folder);
        else
            dialog.findChild<FolderPicker*>()->setFolder(folder);
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("chooseButton")), Qt::LeftButton);
    };
    const QString source = dataSet(QStringLiteral("from"));
    whenDialog([&](QDialog& dialog) { chooseIn(dialog, source); });
    choose("RadioGroup2", 1);
    ASSERT_EQ(widget<QLineEdit>("Edit4")->text(), source);
    const QString destination = m_folder.filePath(QStringLiteral("to"));
    whenDialog([&](QDialog& dialog) { chooseIn(dialog, destination); });
    choose("RadioGroup3", 1);
    ASSERT_EQ(widget<QLineEdit>("Edit5")->text(), destination);

    struct Reopen
    {
        const char* field;
        bool doubleClick; // else Enter
        QString chosen;
    };
    // dataSet runs while the array is built, so the source folders exist before their dialogs
    // open. The destination folders, the nested to3/new included, do not exist yet.
    const Reopen reopens[] = {
        {"Edit4", true, dataSet(QStringLiteral("from2"))},
        {"Edit4", false, dataSet(QStringLiteral("from3"))},
        {"Edit5", true, m_folder.filePath(QStringLiteral("to2"))},
        {"Edit5", false, m_folder.filePath(QStringLiteral("to3/new"))},
    };
    for (const Reopen& c : reopens) {
        auto* field = widget<QLineEdit>(c.field);
        const bool sourceField = QLatin1StringView(c.field) == QLatin1StringView("Edit4");
        const QString before = field->text();
        bool sourceDialog = false;
        QString openedOn;
        // Records which kind of dialog opened and the folder it started on, then chooses the
        // case's folder.
        whenDialog([&](QDialog& dialog) {
            sourceDialog = qobject_cast<SourceFolderDialog*>(&dialog) != nullptr;
            openedOn = dialog.findChild<FolderPicker*>()->folder();
            chooseIn(dialog, c.chosen);
        });
        if (c.doubleClick) {
            QTest::mouseDClick(field, Qt::LeftButton);
        } else {
            field->setFocus();
            QTest::keyClick(field, Qt::Key_Return);
        }
        const std::string what = std::string(c.field) + (c.doubleClick ? " double click" : " Enter");
        ASSERT_FALSE(openedOn.isEmpty()) << what << ": no dialog";
        EXPECT_EQ(sourceDialog, sourceField) << what;
        // Both paths are canonicalized before comparing, so two spellings of one existing folder
        // count as equal.
        EXPECT_EQ(QDir(openedOn).canonicalPath(), QDir(before).canonicalPath()) << what << ": the path shown";
        EXPECT_EQ(field->text(), c.chosen) << what;
    }

    m_window->activateWindow(); // back from the dialogs
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    struct Arrow
    {
        const char* field;
        Qt::Key key;
        const char* focus;
    };
    // Both choices on "папка": each column shows only its path field and "все данные". (Up from
    // the source field reaches the transfer choice, which hands the focus straight back.)
    const Arrow arrows[] = {
        {"Edit4", Qt::Key_Down, "Button7"},
        {"Edit5", Qt::Key_Up, "Button7"},
        {"Edit5", Qt::Key_Down, "Button8"},
        {"Edit5", Qt::Key_Left, "Edit5"}, // the other keys leave the focus where it is
    };
    // Each case starts from a known focus, asserted, so the check afterwards only reflects the key
    // press.
    for (const Arrow& c : arrows) {
        widget(c.field)->setFocus();
        ASSERT_EQ(QApplication::focusWidget(), widget(c.field));
        QTest::keyClick(widget(c.field), c.key);
        EXPECT_EQ(QApplication::focusWidget(), widget(c.focus)) << c.field << " key " << c.key;
    }
}

} // namespace tw::ui::testing
