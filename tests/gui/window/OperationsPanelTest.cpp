// The operations panel: its display states, the folder dialogs, printing without a printer.

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>

#include "FolderPicker.h"
#include "MainWindowOnEmulator.h"
#include "OperationsPanel.h"

namespace tw::ui::testing {

using OperationsPanel = MainWindowOnEmulator;

namespace {

QDialog* cancelDialog()
{
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (dialog)
        QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("cancelButton")), Qt::LeftButton);
    return dialog;
}

} // namespace

TEST_F(OperationsPanel, EachChoiceShowsItsButtonsPathFieldAndCheckBoxes)
{
    openWindowOnly();
    struct Case
    {
        const char* group;
        int choice;
        bool allButtons;   // all four rows, or "все данные" only
        bool pathField;
        bool oem;          // CheckBox26
        bool preview;      // CheckBox6
        bool dialogOpens;
    };
    const Case cases[] = {
        {"RadioGroup2", 1, false, true, false, false, true},
        {"RadioGroup2", 2, true, false, false, false, false},
        {"RadioGroup2", 0, true, false, false, false, false},
        {"RadioGroup3", 1, false, true, true, false, true},
        {"RadioGroup3", 2, true, false, false, true, false},
        {"RadioGroup3", 0, true, false, false, false, false},
    };
    for (const Case& c : cases) {
        const bool receive = QLatin1StringView(c.group) == QLatin1StringView("RadioGroup2");
        const char* rows[] = {receive ? "Button5" : "Button10", receive ? "Button1" : "Button4",
                              receive ? "Button6" : "Button3", receive ? "Button7" : "Button8"};
        bool dialogShown = false;
        QTimer::singleShot(50, [&] { dialogShown = cancelDialog() != nullptr; });
        choose(c.group, c.choice);
        QTest::qWait(100);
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
    EXPECT_TRUE(widget<QCheckBox>("CheckBox6")->isChecked());
    EXPECT_FALSE(widget<QCheckBox>("CheckBox26")->isChecked());
}

TEST_F(OperationsPanel, PathFieldHintsAndStatusTexts)
{
    EXPECT_EQ(pathHint(QStringLiteral("   ")), QStringLiteral("Путь к папке\n\n2-й щелчок: выбор папки"));
    EXPECT_EQ(pathHint(QStringLiteral("/srv/shop")), QStringLiteral("/srv/shop\n\n2-й щелчок: выбор папки"));
    EXPECT_EQ(pathStatus(QStringLiteral("/srv/shop"), true),
              QStringLiteral("Путь к папке:   /srv/shop       <Enter>  - выбрать папку"));
    EXPECT_EQ(pathStatus(QStringLiteral("/srv/shop"), false),
              QStringLiteral("Путь к папке:  /srv/shop      <Enter>  - выбрать папку"));
}

TEST_F(OperationsPanel, PrintingSaysWhenTheDataAreMissing)
{
    openWindowOnly();
    choose("RadioGroup3", 2);
    for (const char* button : {"Button10", "Button4", "Button3", "Button8"}) {
        m_boxes.shown.clear();
        click(button);
        ASSERT_EQ(m_boxes.texts(), QStringList{QStringLiteral("Нет данных для печати")}) << button;
    }
    EXPECT_FALSE(m_window->busy()); // nothing went to the register's thread
}

TEST_F(OperationsPanel, ADataSetSavedToANewFolderLoadsBackThroughTheTwoDialogs)
{
    open({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 20"), QStringLiteral("goods_seed = 5")})});
    connectRegister();
    click("Button7");
    waitIdle();

    const QString folder = m_folder.filePath(QStringLiteral("shop/Today"));
    whenDialog([&](QDialog& destination) {
        auto* path = destination.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        path->setText(folder);
        QTest::mouseClick(destination.findChild<QPushButton*>(QStringLiteral("chooseButton")), Qt::LeftButton);
    });
    choose("RadioGroup3", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget<QLineEdit>("Edit5")->text() == folder; }, 5000));
    EXPECT_TRUE(QDir(folder).exists()); // the dialog created it
    EXPECT_EQ(widget("Edit5")->toolTip(), folder + QStringLiteral("\n\n2-й щелчок: выбор папки"));
    click("Button8");
    waitIdle();
    for (const char* file : {"C_goods.dbf", "C_dept.dbf", "C_param.dbf", "C_mesg.dbf", "C_cashiers.dbf", "C_MfrPar.dbf"})
        EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QLatin1StringView(file)))) << file;

    whenDialog([&](QDialog& source) {
        source.findChild<FolderPicker*>()->setFolder(folder);
        QTest::mouseClick(source.findChild<QPushButton*>(QStringLiteral("chooseButton")), Qt::LeftButton);
    });
    choose("RadioGroup2", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget<QLineEdit>("Edit4")->text() == folder; }, 5000));
    click("Button7");
    waitIdle();
    EXPECT_EQ(widget<QLabel>("Label47")->text(), QStringLiteral("(данные из папки)"))
        << m_boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(shown().tables.all());

    // Leaving the folder choice forgets the path.
    choose("RadioGroup2", 0);
    EXPECT_TRUE(widget<QLineEdit>("Edit4")->text().isEmpty());
    QTest::qWait(200);
    EXPECT_TRUE(shown().window.operations.Edit4.isEmpty());
}

TEST_F(OperationsPanel, NewParametersWithoutALinkStillMarkTheOriginNew)
{
    openWindowOnly();
    choose("RadioGroup2", 2);
    click("Button6");
    waitIdle();
    ASSERT_FALSE(m_boxes.shown.isEmpty());
    EXPECT_TRUE(m_boxes.shown[0].text.startsWith(QStringLiteral("Прежде чем считать из ЭККА данные")));
    for (const char* caption : {"Label43", "Label44", "Label46"})
        EXPECT_EQ(widget<QLabel>(caption)->text(), QStringLiteral("(новые данные)")) << caption;
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

TEST_F(OperationsPanel, TheStatusLineKeepsItsTextWhileItIsOff)
{
    openWindowOnly();
    const QString folder = m_folder.path();
    QTimer::singleShot(50, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialog->findChild<QLineEdit*>(QStringLiteral("Edit1"))->setText(folder);
            QTest::mouseClick(dialog->findChild<QPushButton*>(QStringLiteral("chooseButton")), Qt::LeftButton);
        }
    });
    choose("RadioGroup3", 1);
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget<QLineEdit>("Edit5")->text() == folder; }, 5000));
    auto* status = widget<QStatusBar>("StatusBar1");
    m_window->activateWindow(); // back from the dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    widget("Edit5")->setFocus();
    const QString expected = QStringLiteral("Путь к папке:  ") + folder + QStringLiteral("      <Enter>  - выбрать папку");
    EXPECT_EQ(status->currentMessage(), expected);
    widget("Button8")->setFocus(); // leaving the field switches the line off
    EXPECT_TRUE(status->currentMessage().isEmpty());
    EXPECT_EQ(shown().window.frame().statusText, expected) << "kept while the line is off";
    widget("CheckBox26")->setFocus();
    EXPECT_EQ(status->currentMessage(),
              QStringLiteral("Выполнение перекодировки из \"Windows-кода\" --> в \"OEM-код\" при копировании данных в папку"));
    widget("Button8")->setFocus();
    EXPECT_TRUE(status->currentMessage().isEmpty());
    EXPECT_TRUE(shown().window.frame().statusText.startsWith(QStringLiteral("Выполнение"))) << "and kept again";
}

} // namespace tw::ui::testing
