// What the operator (or a screen reader) can read in the window: values in the grids whole,
// caption-less controls named, and keys that only do what they are for.

#include <QAccessible>
#include <QLineEdit>
#include <QTableView>

#include "MainWindowOnEmulator.h"
#include "ui/window/CellEditing.h"
#include "ui/window/TableModel.h"

namespace tw::ui::testing {

namespace {

using C = GoodsTableModel::Column;
using D = DeptTableModel::Column;

// The widest values the goods and departments can hold, from a register with 18-digit bar codes:
// six-digit prices, three-decimal stocks, the longest name.
class ReadableGrids : public MainWindowOnEmulator
{
protected:
    // Two articles and one department, read into their grids in turn. The profile's raw fields map
    // to the shown values in the cases below: price 99999999 is expected as 999999,99, stock
    // 9999125 as 9999,125, and the department's 999999999 as 9999999,99.
    void SetUp() override
    {
        open({QStringLiteral("--profile"),
              profile({QStringLiteral("options_byte = 145"),
                       QStringLiteral("article.1 = 99999999,9999125,16,1,0,482000000000000017,0,0,0,0,"
                                      "ШОКОЛАД МОЛОЧНИЙ З ГОРІХ"),
                       QStringLiteral("article.2 = 15000,1000,2,0,0,4820000000017,0,0,0,0,ХЛІБ"),
                       QStringLiteral("department.1 = 1,0,999999999,0,0,ВІДДІЛ")})});
        connectRegister();
        // The goods read asks for a range of articles; this answers it with 1 to 2 so both
        // articles are read.
        whenRangeAsked(1, 2);
        click("Button5");
        waitIdle();
        click("Button1");
        waitIdle();
        m_goods = widget<QTableView>("DBGrid1");
        m_depts = widget<QTableView>("DBGrid2");
        ASSERT_EQ(m_goods->model()->rowCount(), 2);
        // The window is activated so that the focus changes and cell entries made by the tests
        // take effect.
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // Asks the grid's delegate whether the cell's text fits whole. If the delegate is not a
    // CellEditing, the expectation fails and false is returned.
    static bool showsWhole(const QTableView* grid, int row, int column)
    {
        const auto* cells = dynamic_cast<const CellEditing*>(grid->itemDelegate());
        EXPECT_NE(cells, nullptr);
        return cells && cells->showsWhole(grid, grid->model()->index(row, column));
    }

    QTableView* m_goods = nullptr;
    QTableView* m_depts = nullptr;
};

} // namespace

TEST_F(ReadableGrids, NumbersAndBarCodesShowWholeAtEverySizeAndANameInItsTooltip)
{
    // One value per kind of column: article number, price, stock, department code, bar code and
    // department price.
    struct Case
    {
        const char* grid;
        int column;
        QString shown;
    };
    const Case cases[] = {
        {"DBGrid1", C::ART, QStringLiteral("1")},
        {"DBGrid1", C::CENA_TOV, QStringLiteral("999999,99")},
        {"DBGrid1", C::OSTATOK, QStringLiteral("9999,125")},
        {"DBGrid1", C::KOD_OTD, QStringLiteral("16")},
        {"DBGrid1", C::SH_KOD, QStringLiteral("482000000000000017")},
        {"DBGrid2", D::CENA_OTD, QStringLiteral("9999999,99")},
    };
    // The size is read from the model's FontRole data for row 0, so each magnification step must
    // show up in the model's data for that column.
    const auto points = [&](const Case& c) {
        return widget<QTableView>(c.grid)->model()->index(0, c.column).data(Qt::FontRole).value<QFont>().pointSize();
    };
    // The opening sizes differ by grid: 8 points for goods, 7 for departments.
    const auto opening = [](const Case& c) { return QLatin1StringView(c.grid) == QLatin1StringView("DBGrid1") ? 8 : 7; };
    // As the window opens (goods at 8 points, departments at 7), in the column under the cursor
    // (10 points) and after the cursor left it (7 points).
    for (const Case& c : cases) {
        QTableView* grid = widget<QTableView>(c.grid);
        EXPECT_EQ(cellText(grid, 0, c.column).trimmed(), c.shown) << c.column;
        EXPECT_EQ(points(c), opening(c)) << c.grid << " column " << c.column;
        EXPECT_TRUE(showsWhole(grid, 0, c.column)) << "at open, column " << c.column;
    }
    // Entering each cell in turn puts the cursor in its column, which should then show 10-point
    // text that still fits whole.
    for (const Case& c : cases) {
        QTableView* grid = widget<QTableView>(c.grid);
        enterCell(grid, 0, c.column);
        EXPECT_EQ(points(c), 10) << c.grid << " column " << c.column;
        EXPECT_TRUE(showsWhole(grid, 0, c.column)) << "magnified, column " << c.column;
    }
    // Moving focus to a line edit takes the cursor out of every grid, after which all the columns
    // drop to 7 points.
    widget("Edit2")->setFocus();
    for (const Case& c : cases) {
        EXPECT_EQ(points(c), 7) << c.grid << " column " << c.column;
        EXPECT_TRUE(showsWhole(widget<QTableView>(c.grid), 0, c.column)) << "left, column " << c.column;
    }

    // A name longer than its column is cut, never elided, and its tooltip has it whole (as long
    // as the register keeps names).
    const QString name = cellText(m_goods, 0, C::IM_TOV).trimmed();
    EXPECT_TRUE(name.startsWith(QStringLiteral("ШОКОЛАД МОЛОЧНИЙ"))) << name.toStdString();
    // The long name is the one case meant not to fit; the tooltip must then give the full text
    // shown in the cell.
    EXPECT_FALSE(showsWhole(m_goods, 0, C::IM_TOV));
    EXPECT_EQ(m_goods->model()->index(0, C::IM_TOV).data(Qt::ToolTipRole).toString(), name);
    EXPECT_EQ(m_goods->model()->index(0, C::SH_KOD).data(Qt::ToolTipRole).toString(),
              QStringLiteral("482000000000000017"));
    // Every grid is checked for no elision, so an overlong value is cut rather than ended with an
    // ellipsis.
    for (const char* grid : {"DBGrid1", "DBGrid2", "DBGrid3", "DBGrid4", "DBGrid5"})
        EXPECT_EQ(widget<QTableView>(grid)->textElideMode(), Qt::ElideNone) << grid;
}

namespace {

using WindowNames = MainWindowOnEmulator;

} // namespace

// Each control without a visible caption must report the given accessible name; the window is
// opened without a register, since only names are read.
TEST_F(WindowNames, CaptionlessControlsAreNamedForScreenReaders)
{
    openWindowOnly();
    const std::pair<const char*, QString> names[] = {
        {"Button5", QStringLiteral("Прием: товары")},
        {"Button1", QStringLiteral("Прием: отделы")},
        {"Button6", QStringLiteral("Прием: параметры")},
        {"Button7", QStringLiteral("Прием: все данные")},
        {"Button10", QStringLiteral("Передача: товары")},
        {"Button4", QStringLiteral("Передача: отделы")},
        {"Button3", QStringLiteral("Передача: параметры")},
        {"Button8", QStringLiteral("Передача: все данные")},
        {"Edit4", QStringLiteral("Прием: путь к папке")},
        {"Edit5", QStringLiteral("Передача: путь к папке")},
        {"Edit7", QStringLiteral("с арт")},
        {"Edit8", QStringLiteral("по арт")},
        {"DBGrid1", QStringLiteral("ТОВАРЫ и УСЛУГИ")},
        {"DBGrid2", QStringLiteral("ОТДЕЛЫ")},
        {"DBGrid3", QStringLiteral("Сообщения на чеке")},
        {"DBGrid4", QStringLiteral("ИНФОРМАЦИЯ о КАССИРАХ")},
        {"DBGrid5", QStringLiteral("Заводские установки в ЭККА")},
    };
    for (const auto& [object, name] : names) {
        // A null interface stops the loop at the control named in the message.
        QAccessibleInterface* said = QAccessible::queryAccessibleInterface(widget(object));
        ASSERT_NE(said, nullptr) << object;
        EXPECT_EQ(said->text(QAccessible::Name), name) << object;
    }
}

namespace {

using HotKeys = MainWindowOnEmulator;

} // namespace

TEST_F(HotKeys, OnlyPlainCtrlDActsInATextFieldAndItTypesNothingThere)
{
    open();
    connectRegister();
    auto* code = widget<QLineEdit>("Edit2");
    code->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return code->hasFocus(); }, 2000));
    // The cursor is put inside the text so that a delete keystroke would have a character to
    // remove, and the text comparison would catch it.
    code->setCursorPosition(2);
    const QString before = code->text();
    // The worker's posted-job count is saved first so that any job started by a key shows up as a
    // change in this count.
    const quint64 posted = m_window->worker().postedJobs();
    for (const Qt::KeyboardModifiers modifiers : {Qt::KeyboardModifiers(Qt::AltModifier),
                                                  Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier),
                                                  Qt::KeyboardModifiers(Qt::AltModifier | Qt::ShiftModifier)}) {
        // Alt, Ctrl+Shift and Alt+Shift with D must each leave both the text and the job count
        // unchanged.
        QTest::keyClick(code, Qt::Key_D, modifiers);
        EXPECT_EQ(code->text(), before) << "modifiers " << modifiers.toInt();
        EXPECT_EQ(m_window->worker().postedJobs(), posted) << "modifiers " << modifiers.toInt();
    }
    // Ctrl+D asks the register for its firmware date and deletes no character of the field.
    QTest::keyClick(code, Qt::Key_D, Qt::ControlModifier);
    // Exactly one job is posted for plain Ctrl+D.
    EXPECT_EQ(m_window->worker().postedJobs(), posted + 1);
    EXPECT_EQ(code->text(), before);
    // The posted job is let finish before the window is torn down.
    waitIdle();
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

namespace {

using Caret = MainWindowOnEmulator;

} // namespace

// A window nobody uses stops its caret blinking (it would wake twice a second for it); a key
// starts it again.
TEST_F(Caret, StopsBlinkingWithoutInputAndBlinksAgainOnAKey)
{
    openWindowOnly();
    // The desktop's flash time is kept so that both the restart and the final restore can be
    // compared with it.
    const int blink = QApplication::cursorFlashTime();
    ASSERT_GT(blink, 0);
    auto* code = widget<QLineEdit>("Edit2");
    code->setFocus();
    // A 50 ms rest lets the stop happen within the test; a flash time of 0 means the caret has
    // stopped blinking.
    m_window->setCaretRestMs(50);
    ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::cursorFlashTime() == 0; }, 5000));
    QTest::keyClick(code, Qt::Key_Right);
    EXPECT_EQ(QApplication::cursorFlashTime(), blink);
    // Closing may take time, so this waits up to 15 s before the window is destroyed and the flash
    // time is checked once more.
    m_window->close();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->isVisible(); }, 15000));
    m_window.reset();
    EXPECT_EQ(QApplication::cursorFlashTime(), blink) << "as the desktop had it, once the window is gone";
}

} // namespace tw::ui::testing
