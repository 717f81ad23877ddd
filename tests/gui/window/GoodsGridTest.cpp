// The goods grid's own behaviour: the single-sale column, magnifying, the bounds, the status
// texts and "Поиск".

#include <QAction>
#include <QComboBox>
#include <QPushButton>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QStatusBar>
#include <QTableView>

#include "exchange/session/EcrSession.h"
#include "MainWindowOnEmulator.h"
#include "ui/window/TableModel.h"

namespace tw::ui::testing {

namespace {

using C = GoodsTableModel::Column;

class GoodsGrid : public MainWindowOnEmulator
{
protected:
    // Articles 1 to 20 of a register of 40 read, the first ten with data.
    void SetUp() override
    {
        open({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 40"), QStringLiteral("goods_seed = 10")})});
        connectRegister();
        whenRangeAsked(1, 20);
        click("Button5");
        waitIdle();
        m_grid = widget<QTableView>("DBGrid1");
        ASSERT_EQ(m_grid->model()->rowCount(), 20);
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    void enterCell(int row, int column) { MainWindowOnEmulator::enterCell(m_grid, row, column); }
    QString cell(int row, int column) const { return cellText(m_grid, row, column); }
    QString status() { return widget<QStatusBar>("StatusBar1")->currentMessage(); }

    QTableView* m_grid = nullptr;
};

} // namespace

TEST_F(GoodsGrid, TheSingleSaleColumnStoresPlusForAnyKeyButBlank)
{
    struct Case
    {
        int key;
        QString text;
        QString stored;
    };
    const Case cases[] = {
        {Qt::Key_X, QStringLiteral("x"), QStringLiteral("+")},
        {Qt::Key_Space, QStringLiteral(" "), QString()},
        {Qt::Key_Backspace, QString(), QStringLiteral("+")},
        {Qt::Key_Plus, QStringLiteral("+"), QStringLiteral("+")},
        {Qt::Key_Space, QStringLiteral(" "), QString()},
        {Qt::Key_Escape, QString(), QStringLiteral("+")},
    };
    enterCell(2, C::F_ODIN);
    for (const Case& c : cases) {
        QTest::keyClick(m_grid, Qt::Key(c.key), Qt::NoModifier);
        EXPECT_EQ(cell(2, C::F_ODIN).trimmed(), c.stored) << c.text.toStdString() << " key " << c.key;
    }
    EXPECT_FALSE(m_grid->isPersistentEditorOpen(m_grid->currentIndex()));
}

TEST_F(GoodsGrid, AMagnifiedColumnGoesBackToTheWidthTheOperatorDragged)
{
    enterCell(0, C::IM_TOV);
    const int design = 65;
    EXPECT_EQ(m_grid->columnWidth(C::IM_TOV), design + 20) << "magnified";
    enterCell(0, C::CENA_TOV);
    EXPECT_EQ(m_grid->columnWidth(C::IM_TOV), design);
    // The operator drags the name column wider, leaves the grid and comes back.
    widget("Edit2")->setFocus();
    m_grid->horizontalHeader()->resizeSection(C::IM_TOV, 120);
    enterCell(0, C::IM_TOV);
    EXPECT_EQ(m_grid->columnWidth(C::IM_TOV), 140);
    enterCell(0, C::OSTATOK);
    EXPECT_EQ(m_grid->columnWidth(C::IM_TOV), 120) << "the dragged width, not the design width";
}

TEST_F(GoodsGrid, TheUpperBoundWidensOnLeavingTheArticleColumnAndTheLowerOneNeverShrinks)
{
    ASSERT_EQ(widget<QLineEdit>("Edit7")->text(), QStringLiteral("1"));
    ASSERT_EQ(widget<QLineEdit>("Edit8")->text(), QStringLiteral("20"));
    enterCell(19, C::ART);
    ASSERT_TRUE(m_grid->model()->setData(m_grid->currentIndex(), QStringLiteral("25"), Qt::EditRole));
    EXPECT_EQ(widget<QLineEdit>("Edit8")->text(), QStringLiteral("20")) << "not before the column is left";
    enterCell(19, C::IM_TOV);
    EXPECT_EQ(widget<QLineEdit>("Edit8")->text(), QStringLiteral("25"));

    // The article that held "с арт" raised: "с арт" stays.
    enterCell(0, C::ART);
    ASSERT_TRUE(m_grid->model()->setData(m_grid->currentIndex(), QStringLiteral("22"), Qt::EditRole));
    enterCell(0, C::IM_TOV);
    EXPECT_EQ(widget<QLineEdit>("Edit7")->text(), QStringLiteral("1"));
    EXPECT_EQ(widget<QLineEdit>("Edit8")->text(), QStringLiteral("25"));

    // An article above the register's last one is refused by the table and changes nothing.
    enterCell(5, C::ART);
    EXPECT_FALSE(m_grid->model()->setData(m_grid->currentIndex(), QStringLiteral("41"), Qt::EditRole));
    enterCell(5, C::IM_TOV);
    EXPECT_EQ(widget<QLineEdit>("Edit8")->text(), QStringLiteral("25"));
}

TEST_F(GoodsGrid, StatusTextsAndSearchFollowTheColumn)
{
    struct Case
    {
        int column;
        QString status; // empty: not checked
        bool search;
    };
    const Case cases[] = {
        {C::ART, QStringLiteral("Артикул"), true},
        {C::CENA_TOV, QStringLiteral("Цена товара (если 0 - \"свободная цена\")"), true},
        {C::KOD_OTD, QStringLiteral("Номер отдела"), true},
        {C::F_ODIN, QStringLiteral("Признак одиночной продажи  (+ одиночная; пробел - нет)"), true},
        {C::KOL_VO, QString(), false},
        {C::SUMMA, QString(), false},
        {C::TIP_PROD, QStringLiteral("ТИП ОПЕРАЦИИ:   Продажа или Выплата"), false},
        {C::ERR, QStringLiteral("ТИП ОПЕРАЦИИ:   Продажа или Выплата"), true}, // keeps the text before
        {C::SH_KOD, QString(), true},
    };
    auto* search = m_window->findChild<QAction*>(QStringLiteral("N5"));
    for (const Case& c : cases) {
        enterCell(1, c.column);
        if (!c.status.isEmpty()) {
            EXPECT_EQ(status(), c.status) << c.column;
        }
        EXPECT_EQ(search->isEnabled(), c.search) << c.column;
    }
    EXPECT_TRUE(status().startsWith(QStringLiteral("<Штрих-код> или <Код> товара  ")));
    widget("Edit2")->setFocus();
    EXPECT_FALSE(search->isEnabled()) << "off outside the grid";
}

TEST_F(GoodsGrid, TheTurnoverColumnsTellSalesAndPayOutsOfBothKinds)
{
    // Article 3 was sold twice and paid out one and a half times.
    ASSERT_TRUE(m_window->runJob([](exchange::EcrSession& s) {
        store::Table& goods = s.tables.goods();
        if (goods.locate("ART", 3) && goods.edit().isOk()) {
            (void)goods.setText("TIP_PROD", QStringLiteral("П+В"));
            (void)goods.setNumber("KOL_PROD", 2);
            (void)goods.setNumber("KOL_VIPLAT", 1.5);
            (void)goods.setNumber("SUM_PROD", 20);
            (void)goods.setNumber("SUM_VIPLAT", 7.25);
            (void)goods.post();
        }
    }, TableClaims::of(TableUse::Change, {ShownTable::Goods})));
    waitIdle();
    enterCell(2, C::KOL_VO);
    EXPECT_EQ(status(), QStringLiteral("Продано количество = 2    Количество выплат = 1,5"));
    enterCell(2, C::SUMMA);
    EXPECT_EQ(status(), QStringLiteral("Продано на сумму = 20    Выплачено на сумму = 7,25"));
    enterCell(1, C::SUMMA); // a row change refreshes it
    EXPECT_EQ(status(), QStringLiteral("Продано на сумму"));
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

TEST_F(GoodsGrid, F2SearchesTheColumnUnderTheCursorAndMovesTheCursorToWhatItFinds)
{
    // A piece of article 5's name that no article before it has.
    const QString whole = cell(4, C::IM_TOV).trimmed();
    QString name;
    for (int length = 1; length <= std::min<int>(11, whole.size()) && name.isEmpty(); ++length) {
        const QString piece = whole.right(length);
        bool unique = true;
        for (int row = 0; row < 4; ++row)
            unique = unique && !cell(row, C::IM_TOV).contains(piece, Qt::CaseInsensitive);
        if (unique)
            name = piece;
    }
    ASSERT_FALSE(name.isEmpty()) << whole.toStdString();
    enterCell(0, C::IM_TOV);
    bool dialogShown = false;
    whenDialog([&](QDialog& search) {
        dialogShown = true;
        auto* value = search.findChild<QLineEdit*>(QStringLiteral("Edit1"));
        ASSERT_NE(value, nullptr);
        value->setFocus();
        // Typed as the keyboard would (QTest's own key clicks know only Latin letters).
        for (const QChar c : name) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(value, &press);
        }
        QTest::keyClick(value, Qt::Key_Return);
        QTest::keyClick(&search, Qt::Key_Escape);
    });
    QTest::keyClick(m_grid, Qt::Key_F2);
    ASSERT_TRUE(dialogShown);
    EXPECT_EQ(m_grid->currentIndex().row(), 4) << name.toStdString();
    EXPECT_EQ(m_grid->currentIndex().column(), int(C::IM_TOV));
    EXPECT_TRUE(QTest::qWaitFor([&] { return m_grid->hasFocus(); }, 2000)) << "the grid has the focus again";
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

TEST_F(GoodsGrid, ARefusedValueStaysInEditingAndAStoredOneIsInTheFileAtOnce)
{
    // An article above the register's 40 is refused with the table's message; the cell stays
    // open with what was typed.
    const auto openEditor = [&] {
        auto* focus = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        return focus && m_grid->isAncestorOf(focus) ? focus : nullptr;
    };
    enterCell(3, C::ART);
    QTest::keyClick(m_grid, Qt::Key_4); // typing starts the editor
    ASSERT_NE(openEditor(), nullptr);
    QTest::keyClick(openEditor(), Qt::Key_1);
    QTest::keyClick(openEditor(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_boxes.shown.size() == 1; }, 2000)) << "the table's message";
    EXPECT_FALSE(m_boxes.shown[0].text.isEmpty());
    ASSERT_TRUE(QTest::qWaitFor([&] { return openEditor() && openEditor()->text() == QStringLiteral("41"); }, 2000))
        << "still in editing with what was typed";
    QTest::keyClick(openEditor(), Qt::Key_Escape);
    ASSERT_TRUE(QTest::qWaitFor([&] { return openEditor() == nullptr; }, 2000)) << "Escape closes the cell";
    EXPECT_EQ(cell(3, C::ART), QStringLiteral("4"));

    // Typed and confirmed with Enter, a value the table takes is stored.
    enterCell(3, C::CENA_TOV);
    QTest::keyClick(m_grid, Qt::Key_5);
    ASSERT_NE(openEditor(), nullptr);
    QTest::keyClick(openEditor(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return cell(3, C::CENA_TOV).startsWith(u'5'); }, 2000)) << cell(3, C::CENA_TOV).toStdString();
    EXPECT_EQ(m_boxes.shown.size(), 1);

    // A new name is in the working file as soon as it is stored, as another program reads it.
    enterCell(3, C::IM_TOV);
    ASSERT_TRUE(m_grid->model()->setData(m_grid->currentIndex(), QStringLiteral("Кефир"), Qt::EditRole));
    const QString json = readWithDbfread(m_folder.filePath(QStringLiteral("CURRENT/goods.dbf")));
    EXPECT_TRUE(json.contains(QStringLiteral("\"IM_TOV\": \"Кефир\""))) << json.left(600).toStdString();
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

TEST_F(GoodsGrid, ARightClickOffersSearchByValueOnTheSearchableColumnsOnly)
{
    const int row = 2;
    for (int column = C::ART; column <= C::ERR; ++column) {
        enterCell(0, C::ART); // the cursor elsewhere first
        const QModelIndex cell = m_grid->model()->index(row, column);
        m_grid->scrollTo(cell);
        const QPoint at = m_grid->visualRect(cell).center();
        QContextMenuEvent rightClick(QContextMenuEvent::Mouse, at, m_grid->viewport()->mapToGlobal(at));
        QApplication::sendEvent(m_grid->viewport(), &rightClick);

        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        const bool offered = column <= C::F_ODIN; // article to single sale
        ASSERT_EQ(menu != nullptr, offered) << "column " << column;
        if (!menu) {
            EXPECT_EQ(m_grid->currentIndex(), m_grid->model()->index(0, C::ART)) << "column " << column;
            continue;
        }
        ASSERT_EQ(menu->actions().size(), 1) << "column " << column;
        EXPECT_EQ(menu->actions().front()->text(), QStringLiteral("Поиск по значению")) << "column " << column;
        EXPECT_EQ(m_grid->currentIndex(), cell) << "the cursor goes to the cell clicked, column " << column;
        menu->close();
        ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
    }
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

// F2 is the key of "Поиск": where the item is disabled (the turnover columns, outside the goods
// grid) it opens nothing; in a searchable column it opens the search.
TEST_F(GoodsGrid, F2SearchesOnlyWhereSearchIsEnabled)
{
    ModalWatch<QDialog> searches([](QDialog& search) { search.reject(); });
    auto* search = m_window->findChild<QAction*>(QStringLiteral("N5"));
    struct Case
    {
        const char* where; // the goods grid when null
        int column;
        bool opens;
    };
    const Case cases[] = {
        {nullptr, C::KOL_VO, false}, {nullptr, C::TIP_PROD, false}, {"Edit2", 0, false},
        {"MaskEdit2", 0, false},     {nullptr, C::IM_TOV, true},
    };
    for (const Case& c : cases) {
        if (c.where) {
            widget(c.where)->setFocus();
            ASSERT_TRUE(QTest::qWaitFor([&] { return widget(c.where)->hasFocus(); }, 2000)) << c.where;
        } else {
            enterCell(1, c.column);
        }
        const int before = searches.seen();
        EXPECT_EQ(search->isEnabled(), c.opens) << (c.where ? c.where : "grid") << " " << c.column;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
        // A search opens at once (the key runs it): after the key, it has been seen or never.
        QCoreApplication::processEvents();
        EXPECT_EQ(searches.seen() > before, c.opens) << (c.where ? c.where : "grid") << " " << c.column;
    }
}

} // namespace tw::ui::testing
