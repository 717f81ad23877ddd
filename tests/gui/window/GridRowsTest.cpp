// Rows the operator adds and deletes in the goods and departments grids, by keyboard.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpression>

#include "MainWindowOnEmulator.h"
#include "ModelChecker.h"
#include "store/Table.h"
#include "ui/window/TableModel.h"

namespace tw::ui::testing {

namespace {

using C = GoodsTableModel::Column;

// Keys as the keyboard gives them: to whatever has the focus (the grid or its cell editor),
// with what the window posted for itself handled before the next key.
void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    QCoreApplication::processEvents();
}

void typeText(const QString& text)
{
    for (const QChar c : text) {
        // As a keyboard layout gives it (QTest's own key clicks know only Latin letters).
        QKeyEvent down(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &down);
        QKeyEvent up(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(QApplication::focusWidget(), &up);
        QCoreApplication::processEvents();
    }
}

// A value typed into the cell under the cursor and confirmed with Enter.
void enter(const QString& text)
{
    typeText(text);
    press(Qt::Key_Return);
}

// New goods of a register of 40 articles, and new departments, made with "новые".
class RowsByKeyboard : public MainWindowOnEmulator
{
protected:
    void SetUp() override
    {
        open({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 40")})});
        connectRegister();
        choose("RadioGroup2", 2);
        click("Button1");
        waitIdle();
        click("Button5");
        waitIdle();
        m_grid = widget<QTableView>("DBGrid1");
        ASSERT_EQ(m_grid->model()->rowCount(), 1) << "new goods: article 1";
        EXPECT_EQ(cell(0, C::ART), QStringLiteral("1"));
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    QString cell(int row, int column) const { return cellText(m_grid, row, column).trimmed(); }
    int rows() const { return m_grid->model()->rowCount(); }
    QString bound(const char* name) { return widget<QLineEdit>(name)->text(); }

    // The rest of an article's row from its article on: name and price.
    void fillRow(const QString& article, const QString& name, const QString& price)
    {
        press(Qt::Key_Home);
        enter(article);
        press(Qt::Key_Tab);
        enter(name);
        press(Qt::Key_Tab);
        enter(price);
    }

    QTableView* m_grid = nullptr;
};

} // namespace

// Ctrl+D asks the register for its date and version from anywhere, a cell editor included: what
// was typed there is stored before the grids turn read-only for the job, not dropped.
TEST_F(RowsByKeyboard, AValueBeingTypedWhenAnOperationStartsIsStoredFirst)
{
    MainWindowOnEmulator::enterCell(m_grid, 0, C::IM_TOV);
    typeText(QStringLiteral("СИР"));
    ASSERT_NE(cell(0, C::IM_TOV), QStringLiteral("СИР")) << "still in the cell editor";
    press(Qt::Key_D, Qt::ControlModifier);
    waitIdle();
    EXPECT_EQ(cell(0, C::IM_TOV), QStringLiteral("СИР"));
    const store::Table* goods = static_cast<TableModel*>(m_grid->model())->table();
    ASSERT_NE(goods, nullptr);
    EXPECT_EQ(goods->textAt(0, "IM_TOV").trimmed(), QStringLiteral("СИР"));
}

TEST_F(RowsByKeyboard, ANewPriceListTypedInByKeyboardReachesTheRegisterAndTheDataSet)
{
    const ModelChecker checker({m_grid->model()});
    MainWindowOnEmulator::enterCell(m_grid, 0, C::IM_TOV);
    enter(QStringLiteral("ХЛІБ"));
    press(Qt::Key_Tab);
    enter(QStringLiteral("12,5"));

    // Down on the last row appends an article, twice; the cursor stays in its column.
    press(Qt::Key_Down);
    ASSERT_EQ(rows(), 2);
    EXPECT_EQ(m_grid->currentIndex().row(), 1);
    EXPECT_EQ(cell(1, C::KOD_OTD), QStringLiteral("1")) << "a new row holds the field defaults";
    fillRow(QStringLiteral("2"), QStringLiteral("МОЛОКО"), QStringLiteral("30"));
    press(Qt::Key_Down);
    fillRow(QStringLiteral("5"), QStringLiteral("ЦУКОР"), QStringLiteral("41,2"));
    EXPECT_EQ(bound("Edit8"), QStringLiteral("5"));

    // Insert puts a row before the cursor's: 3 before 5, then 4 before 5.
    press(Qt::Key_Insert);
    ASSERT_EQ(rows(), 4);
    EXPECT_EQ(m_grid->currentIndex().row(), 2);
    fillRow(QStringLiteral("3"), QStringLiteral("СІЛЬ"), QStringLiteral("8"));
    press(Qt::Key_Down);
    EXPECT_EQ(cell(m_grid->currentIndex().row(), C::ART), QStringLiteral("5")) << "Down inside the grid only moves";
    press(Qt::Key_Insert);
    fillRow(QStringLiteral("4"), QStringLiteral("ОЛІЯ"), QStringLiteral("55,9"));
    ASSERT_EQ(rows(), 5);

    // Rows added and left untouched go again: the cursor leaves one, the focus leaves another.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    ASSERT_EQ(rows(), 6);
    press(Qt::Key_Up);
    EXPECT_EQ(rows(), 5);
    press(Qt::Key_Insert);
    ASSERT_EQ(rows(), 6);
    widget("Edit2")->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget("Edit2")->hasFocus(); }, 2000));
    EXPECT_EQ(rows(), 5);

    // An article 6, deleted with Ctrl+Delete once the question is answered Yes.
    MainWindowOnEmulator::enterCell(m_grid, 4, C::ART);
    press(Qt::Key_Down);
    fillRow(QStringLiteral("6"), QStringLiteral("ЗАЙВЕ"), QStringLiteral("1"));
    ASSERT_EQ(rows(), 6);
    EXPECT_EQ(bound("Edit8"), QStringLiteral("6"));
    m_boxes.answers = {false};
    press(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(m_boxes.shown.size(), 1);
    EXPECT_EQ(m_boxes.shown[0].caption, QStringLiteral("Удаление записи"));
    EXPECT_EQ(m_boxes.shown[0].text, QStringLiteral("Удалить товар с артикулом 6?"));
    EXPECT_EQ(rows(), 6) << "No keeps the article";
    m_boxes.answers = {true};
    press(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(rows(), 5);
    EXPECT_EQ(bound("Edit7"), QStringLiteral("1"));
    EXPECT_EQ(bound("Edit8"), QStringLiteral("5"));

    const QStringList names = {QStringLiteral("ХЛІБ"), QStringLiteral("МОЛОКО"), QStringLiteral("СІЛЬ"),
                               QStringLiteral("ОЛІЯ"), QStringLiteral("ЦУКОР")};
    const QStringList prices = {QStringLiteral("12,50"), QStringLiteral("30,00"), QStringLiteral("8,00"),
                                QStringLiteral("55,90"), QStringLiteral("41,20")};
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(cell(row, C::ART), QString::number(row + 1)) << row;
        EXPECT_EQ(cell(row, C::IM_TOV), names[row]) << row;
        EXPECT_EQ(cell(row, C::CENA_TOV), prices[row]) << row;
    }

    // Written to the register and read back without a difference.
    whenRangeAsked(1, 5);
    click("Button10");
    waitIdle();
    EXPECT_FALSE(shown().window.diagnostics.errors.goodsFailed)
        << shown().window.diagnostics.goodsPanel.lines.join(u'\n').toStdString();

    // Saved as a data set, as another program reads it.
    const QString folder = m_folder.filePath(QStringLiteral("set"));
    chooseDestination(folder);
    click("Button8");
    waitIdle();
    const QJsonArray saved =
        QJsonDocument::fromJson(readWithDbfread(folder + QStringLiteral("/C_goods.dbf")).toUtf8())[u"records"].toArray();
    ASSERT_EQ(saved.size(), 5) << m_boxes.texts().join(u'|').toStdString();
    for (int row = 0; row < 5; ++row) {
        EXPECT_EQ(saved[row][u"ART"].toInt(), row + 1) << row;
        EXPECT_EQ(saved[row][u"IM_TOV"].toString(), names[row]) << row;
        EXPECT_EQ(QString::number(saved[row][u"CENA_TOV"].toDouble(), 'f', 2).replace(u'.', u','), prices[row]) << row;
    }

    // The register holds exactly these five articles.
    const QString memory = closeAndReadRegisterMemory();
    const QRegularExpression article(QStringLiteral("^article\\.(\\d+) = (\\d+),.*,([^,\\n]*)$"),
                                     QRegularExpression::MultilineOption);
    QStringList held;
    for (auto m = article.globalMatch(memory); m.hasNext();) {
        const QRegularExpressionMatch line = m.next();
        held << line.captured(1) + u' ' + line.captured(2) + u' ' + line.captured(3);
    }
    const QStringList expected = {QStringLiteral("1 1250 ХЛІБ"), QStringLiteral("2 3000 МОЛОКО"),
                                  QStringLiteral("3 800 СІЛЬ"), QStringLiteral("4 5590 ОЛІЯ"),
                                  QStringLiteral("5 4120 ЦУКОР")};
    EXPECT_EQ(held.join(u'|').toStdString(), expected.join(u'|').toStdString()) << memory.toStdString();
}

TEST_F(RowsByKeyboard, AnAddedRowIsCheckedAsAnyEditAndAnEmptyGridTakesItsFirstRow)
{
    const ModelChecker checker({m_grid->model()});
    // An article above the register's 40 is refused in a new row as anywhere; the row, still
    // untouched, goes when the cursor leaves it.
    MainWindowOnEmulator::enterCell(m_grid, 0, C::ART);
    press(Qt::Key_Down);
    ASSERT_EQ(rows(), 2);
    enter(QStringLiteral("41"));
    ASSERT_EQ(m_boxes.shown.size(), 1);
    EXPECT_EQ(m_boxes.shown[0].text, QStringLiteral("Допустимое значение артикула: 1 - 40"));
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
            auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
            return editor && m_grid->isAncestorOf(editor) && editor->text() == QStringLiteral("41");
        },
        2000))
        << "the cell stays in editing";
    press(Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_grid->hasFocus(); }, 2000));
    press(Qt::Key_Up);
    EXPECT_EQ(rows(), 1);

    // The last article deleted; Insert in the empty grid gives the first row again.
    m_boxes.answers = {true};
    press(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(rows(), 0);
    EXPECT_EQ(bound("Edit7"), QStringLiteral("0"));
    press(Qt::Key_Insert);
    ASSERT_EQ(rows(), 1);
    enter(QStringLiteral("7"));
    EXPECT_EQ(cell(0, C::ART), QStringLiteral("7"));
    EXPECT_EQ(bound("Edit7"), QStringLiteral("7"));
    EXPECT_EQ(bound("Edit8"), QStringLiteral("7"));
}

TEST_F(RowsByKeyboard, ADepartmentIsDeletedOnlyAfterYesAndNoneIsAdded)
{
    auto* grid = widget<QTableView>("DBGrid2");
    const ModelChecker checker({grid->model()});
    ASSERT_EQ(grid->model()->rowCount(), 16);
    MainWindowOnEmulator::enterCell(grid, 15, DeptTableModel::IM_OTD);
    for (const Qt::Key key : {Qt::Key_Down, Qt::Key_Insert})
        press(key);
    EXPECT_EQ(grid->model()->rowCount(), 16) << "no department below the register's last";

    MainWindowOnEmulator::enterCell(grid, 2, DeptTableModel::IM_OTD);
    m_boxes.answers = {false, true};
    press(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(m_boxes.shown.size(), 1);
    EXPECT_EQ(m_boxes.shown[0].text, QStringLiteral("Удалить отдел 3?"));
    EXPECT_EQ(grid->model()->rowCount(), 16);
    press(Qt::Key_Delete, Qt::ControlModifier);
    ASSERT_EQ(grid->model()->rowCount(), 15);
    EXPECT_EQ(cellText(grid, 2, DeptTableModel::K_OTD).trimmed(), QStringLiteral("4"));
    const QString json = readWithDbfread(m_folder.filePath(QStringLiteral("CURRENT/dept.dbf")));
    EXPECT_FALSE(json.contains(QStringLiteral("\"K_OTD\": 3,"))) << "gone from the working file at once";
    EXPECT_TRUE(json.contains(QStringLiteral("\"K_OTD\": 4,"))) << json.left(400).toStdString();
}

} // namespace tw::ui::testing
