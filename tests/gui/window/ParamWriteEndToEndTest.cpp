// The parameter groups and the lists as one: what the operator changes in the window is what the
// register is programmed with and what a saved data set holds.

#include <QDir>
#include <QLineEdit>
#include <QRegularExpression>

#include "MainWindowOnEmulator.h"

namespace tw::ui::testing {

namespace {

// Fixture that adds two grid helpers to the emulator-backed window fixture, so a test can edit a
// grid cell by its column title instead of a column number.
class ParamWriteEndToEnd : public MainWindowOnEmulator
{
protected:
    // The column of a grid by its title.
    int column(QTableView* grid, const QString& title)
    {
        // Each header is trimmed before it is compared, so a title with spaces around it still
        // matches the plain title passed in.
        for (int c = 0; c < grid->model()->columnCount(); ++c)
            if (grid->model()->headerData(c, Qt::Horizontal).toString().trimmed() == title)
                return c;
        // With no matching title, the test gets a non-fatal failure and column 0 is returned, so
        // the caller still has a valid index and goes on, though against the wrong column.
        ADD_FAILURE() << "no column " << title.toStdString();
        return 0;
    }

    // Writes the text into the cell through the model's setData with EditRole, as a committed edit
    // would, and returns whether the model took it so the caller can assert on it.
    bool setCell(const char* gridName, int row, const QString& title, const QString& text)
    {
        auto* grid = widget<QTableView>(gridName);
        return grid->model()->setData(grid->model()->index(row, column(grid, title)), text, Qt::EditRole);
    }
};

// Both values are Cyrillic, so the checks below also show that these characters reach the
// register's memory and the saved DBF files intact.
const QString kHeader = QStringLiteral("НОВИЙ ЗАГОЛОВОК");
const QString kCashier = QStringLiteral("ОКСАНА");

} // namespace

TEST_F(ParamWriteEndToEnd, ChangesMadeInTheWindowReachTheRegistersMemoryAndTheSavedDataSet)
{
    // The profile starts the first tax rate at 2000, so the rate typed later (18,00) shows up as
    // 1800 in register memory, while the second rate, 700, should stay as it is.
    open({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 20"), QStringLiteral("tax_rates = 2000,700,0,0")})},
         QStringLiteral("38400"));
    connectRegister();
    // Reads all data from the register so every grid is filled; the assertion below names the
    // message boxes if any table failed to open.
    click("Button7");
    waitIdle();
    ASSERT_TRUE(shown().tables.all()) << m_boxes.texts().join(u'|').toStdString();
    // The window must be active before keys are sent, or the clicks on the line edit would not
    // reach it.
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));

    // A VAT rate typed, a switch clicked, a header line and a cashier's name edited in their grids.
    QLineEdit* vat = widget<QLineEdit>("MaskEdit2");
    // The field is cleared and the cursor put at its start before typing, so the new rate replaces
    // the old one. The Tab after it moves focus out, which commits the value.
    vat->setFocus(Qt::TabFocusReason);
    vat->selectAll();
    QTest::keyClick(vat, Qt::Key_Delete);
    vat->setCursorPosition(0);
    QTest::keyClicks(vat, QStringLiteral("18,00"));
    QTest::keyClick(vat, Qt::Key_Tab);
    click("CheckBox3");
    ASSERT_TRUE(setCell("DBGrid3", 0, QStringLiteral("Текст сообщения"), kHeader));
    choose("RadioGroup5", 1);
    ASSERT_TRUE(setCell("DBGrid4", 0, QStringLiteral("Имя кассира"), kCashier));

    click("Button3"); // parameters to the register
    // Writing the parameters and the lists can take long, so this wait is given up to 120 s.
    waitIdle(120000);
    const exchange::WriteErrors& errors = shown().window.diagnostics.errors;
    EXPECT_FALSE(errors.parametersFailed || errors.messagesFailed || errors.cashiersFailed)
        << shown().window.diagnostics.parametersPanel.lines.join(u'\n').toStdString()
        << shown().window.diagnostics.listsPanel.lines.join(u'\n').toStdString() << m_boxes.texts().join(u'|').toStdString();

    // The same window state saved as a data set.
    const QString folder = m_folder.filePath(QStringLiteral("saved"));
    // Button8 with a destination folder chosen saves the window's current state as a data set in
    // that folder.
    chooseDestination(folder);
    click("Button8");
    waitIdle();

    const QString programmed = closeAndReadRegisterMemory();
    EXPECT_TRUE(programmed.contains(QStringLiteral("tax_rates = 1800,700,"))) << programmed.toStdString();
    EXPECT_TRUE(programmed.contains(QStringLiteral("header.1 = ") + kHeader)) << programmed.toStdString();
    // The cashier line carries a number before the name, and the pattern accepts any digits there.
    EXPECT_TRUE(programmed.contains(QRegularExpression(QStringLiteral("cashier\\.1 = \\d+,") + kCashier)))
        << programmed.toStdString();

    const QString params = readWithDbfread(QDir(folder).filePath(QStringLiteral("C_param.dbf")));
    // The pattern accepts the saved rate whether it is written as 18, 18.0 or 18.00, followed by a
    // comma or the closing brace.
    EXPECT_TRUE(params.contains(QRegularExpression(QStringLiteral("\"TAX1\": 18(\\.0+)?[,}]")))) << params.toStdString();
    EXPECT_TRUE(params.contains(QStringLiteral("\"EKKA_OFF\": true"))) << params.toStdString();
    const QString messages = readWithDbfread(QDir(folder).filePath(QStringLiteral("C_mesg.dbf")));
    EXPECT_TRUE(messages.contains(QStringLiteral("\"MESG\": \"") + kHeader + u'"')) << messages.toStdString();
    const QString cashiers = readWithDbfread(QDir(folder).filePath(QStringLiteral("C_cashiers.dbf")));
    EXPECT_TRUE(cashiers.contains(QStringLiteral("\"NAME\": \"") + kCashier + u'"')) << cashiers.toStdString();
}

} // namespace tw::ui::testing
