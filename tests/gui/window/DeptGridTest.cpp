// The departments grid's own behaviour: locks for departments with turnover, the tax codes,
// the single-sale column, the last department.

#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "store/DataOrigin.h"
#include "ui/dialogs/FolderPicker.h"
#include <QStatusBar>
#include <QTableView>

#include "MainWindowOnEmulator.h"
#include "ui/window/TableModel.h"

namespace tw::ui::testing {

namespace {

using C = DeptTableModel::Column;

// Sixteen departments read from the register, which keeps pay-outs: the third with sales, the
// fifth with pay-outs only (12.50, nothing sold).
class DeptGrid : public MainWindowOnEmulator
{
protected:
    // The register's profile lines beyond the built-in ones.
    virtual QStringList registerProfile() const
    {
        // In "department.5", 1250 shows up as 12.5 in SUM_VIPLAT with nothing in SUM_PROD. The
        // first test checks both.
        return {QStringLiteral("OPTION_5 = 1"), QStringLiteral("sold_departments = 3"),
                QStringLiteral("department.5 = 1,0,0,0,1250,ВИПЛАТИ")};
    }

    // The register's profile goes in through --profile, then Button1 reads the departments. A
    // failed row count prints the box texts so that the cause can be seen. The window is made
    // active so that later key events reach the grid.
    void SetUp() override
    {
        open({QStringLiteral("--profile"), profile(registerProfile())});
        connectRegister();
        click("Button1");
        waitIdle();
        m_grid = widget<QTableView>("DBGrid2");
        ASSERT_EQ(m_grid->model()->rowCount(), 16) << m_boxes.texts().join(u'|').toStdString();
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void enterCell(int row, int column) { MainWindowOnEmulator::enterCell(m_grid, row, column); }
    QString cell(int row, int column) const { return cellText(m_grid, row, column); }
    // Reads the model's flags for the cell, so the answer follows whatever lock is in force when
    // it is called.
    bool editable(int row, int column) const
    {
        return m_grid->model()->flags(m_grid->model()->index(row, column)) & Qt::ItemIsEditable;
    }
    QString status() { return widget<QStatusBar>("StatusBar1")->currentMessage(); }
    // Sends only a KeyPress with Key_unknown and the text straight to the grid, so the grid's own
    // filtering decides what the current cell receives.
    void type(const QString& text)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, text);
        QApplication::sendEvent(m_grid, &press);
    }

    QTableView* m_grid = nullptr;
};

// Matched exactly, leading spaces included, against the status line's message.
const QString kNotice = QStringLiteral("        Изменения возможны после выдачи отчетов: 501,502,503");

} // namespace

TEST_F(DeptGrid, ADepartmentWithSalesOrPayOutsKeepsItsNameAndTaxGroupAndSaysWhy)
{
    const auto amount = [&](int row, int column) { return cell(row, column).replace(u',', u'.').toDouble(); };
    ASSERT_NE(amount(2, C::SUM_PROD), 0.0) << "department 3 has sales";
    ASSERT_EQ(amount(2, C::SUM_VIPLAT), 0.0) << "and no pay-outs";
    ASSERT_EQ(amount(4, C::SUM_PROD), 0.0) << "department 5 has no sales";
    // Row 4 is department 5, and it is locked for pay-outs alone: 12.5 paid out, nothing sold.
    ASSERT_EQ(amount(4, C::SUM_VIPLAT), 12.5) << "but pay-outs";
    const QString taxGroups = QStringLiteral("Возможные значения налоговой группы:  А, Б, В, Г, Д");
    struct Case
    {
        int row;
        int column;
        bool editable;
        QString status;
    };
    const Case cases[] = {
        {2, C::IM_OTD, false, kNotice},
        {0, C::IM_OTD, true, QString()},
        {2, C::CENA_OTD, true, QString()},
        {2, C::F_NLG, false, taxGroups},
        {1, C::F_NLG, true, taxGroups},
        {4, C::IM_OTD, false, kNotice},
        {4, C::CENA_OTD, true, QString()},
        {4, C::F_NLG, false, taxGroups},
        {5, C::IM_OTD, true, QString()},
    };
    for (const Case& c : cases) {
        // Entering K_OTD first makes the move into the tested column a fresh column entry, so the
        // row's lock is recomputed.
        enterCell(c.row, C::K_OTD); // a column entry recomputes the lock for the row
        enterCell(c.row, c.column);
        EXPECT_EQ(editable(c.row, c.column), c.editable) << c.row << "/" << c.column;
        EXPECT_EQ(status(), c.status) << c.row << "/" << c.column;
    }
    // Moving focus out of the grid to Edit2 lifts every lock, including the tax group of the
    // pay-out-only department.
    widget("Edit2")->setFocus();
    EXPECT_TRUE(editable(2, C::IM_OTD)) << "the lock is lifted when the grid is left";
    EXPECT_TRUE(editable(4, C::F_NLG)) << "the lock is lifted when the grid is left";
}

TEST_F(DeptGrid, TheTaxGroupTakesOnlyTheRegistersCodesAndSingleSaleOnlyPlusOrBlank)
{
    enterCell(0, C::F_NLG);
    const QString before = cell(0, C::F_NLG);
    // "Z" is not a code, and the lowercase "а" is refused because the codes are capitals; only "В"
    // changes the cell.
    type(QStringLiteral("Z"));
    type(QStringLiteral("а")); // the codes are capitals
    EXPECT_EQ(cell(0, C::F_NLG), before);
    type(QStringLiteral("В"));
    EXPECT_EQ(cell(0, C::F_NLG).trimmed(), QStringLiteral("В"));

    enterCell(0, C::F_ODIN);
    // In F_ODIN any character other than a space becomes "+", and a space clears the cell.
    type(QStringLiteral("x"));
    EXPECT_EQ(cell(0, C::F_ODIN).trimmed(), QStringLiteral("+"));
    type(QStringLiteral(" "));
    EXPECT_EQ(cell(0, C::F_ODIN).trimmed(), QString());
}

TEST_F(DeptGrid, TheDownArrowStopsAtTheLastDepartment)
{
    // With 16 departments the last row is 15; Down at row 15 neither moves nor appends a row.
    enterCell(14, C::IM_OTD);
    QTest::keyClick(m_grid, Qt::Key_Down);
    EXPECT_EQ(m_grid->currentIndex().row(), 15);
    QTest::keyClick(m_grid, Qt::Key_Down);
    EXPECT_EQ(m_grid->currentIndex().row(), 15);
    EXPECT_EQ(m_grid->model()->rowCount(), 16);
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

namespace {

class DeptGridThreeTaxGroups : public DeptGrid
{
protected:
    QStringList registerProfile() const override
    {
        // TAX_QNT and TAX_CODS give the register three groups, so the status hint and the accepted
        // codes stop at "В".
        return {QStringLiteral("TAX_QNT = 3"), QStringLiteral("TAX_CODS = АБВ"), QStringLiteral("tax_rates = 2000,700"),
                QStringLiteral("levy_rates = 0,0"), QStringLiteral("turnover = 1234500,56000,0"),
                QStringLiteral("tax_sums = 0,0"), QStringLiteral("payout_turnover = 0,0,0"),
                QStringLiteral("sold_departments = 3")};
    }
};

} // namespace

TEST_F(DeptGridThreeTaxGroups, TheTaxGroupColumnListsTheThreeCodes)
{
    enterCell(0, C::F_NLG);
    EXPECT_EQ(status(), QStringLiteral("Возможные значения налоговой группы:  А, Б, В"));
    type(QStringLiteral("Г")); // a fourth group the register does not have
    EXPECT_NE(cell(0, C::F_NLG).trimmed(), QStringLiteral("Г"));
}

TEST_F(DeptGrid, DepartmentsLoadedFromAFolderAreNotLocked)
{
    const QString folder = m_folder.filePath(QStringLiteral("set"));
    chooseDestination(folder);
    click("Button7"); // everything read, so that the set is whole
    waitIdle();
    click("Button8");
    waitIdle();
    chooseSource(folder);
    // The four Yes answers go to the first four questions the load asks; any question after those
    // gets No from RecordingMessageBoxes.
    m_boxes.answers = {true, true, true, true};
    click("Button7");
    waitIdle();
    ASSERT_EQ(shown().window.operations.origins.DeptOrigin, store::DataOrigin::Folder)
        << m_boxes.texts().join(u'|').toStdString();
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    // Department 3 still has sales, yet it is not locked, because the departments now come from a
    // folder and not from the register.
    ASSERT_NE(cell(2, C::SUM_PROD).replace(u',', u'.').toDouble(), 0.0) << "department 3 still has sales";
    enterCell(2, C::K_OTD);
    enterCell(2, C::IM_OTD);
    EXPECT_TRUE(editable(2, C::IM_OTD));
    EXPECT_EQ(status(), QString());
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

namespace {

class DeptGridWithoutSalesByDepartment : public DeptGrid
{
protected:
    // With OPTION_7 at 0 the price and single-sale columns are hidden and the name column widens
    // to 129.
    QStringList registerProfile() const override { return {QStringLiteral("OPTION_7 = 0")}; }
};

} // namespace

TEST_F(DeptGridWithoutSalesByDepartment, ShowsNoPriceOrSingleSaleColumnAndAWiderName)
{
    EXPECT_TRUE(m_grid->isColumnHidden(C::CENA_OTD));
    EXPECT_TRUE(m_grid->isColumnHidden(C::F_ODIN));
    EXPECT_FALSE(m_grid->isColumnHidden(C::F_NLG));
    EXPECT_EQ(m_grid->columnWidth(C::IM_OTD), 129);
}

} // namespace tw::ui::testing
