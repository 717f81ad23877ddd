// The goods and departments grids over the working tables, between and during jobs.

#include <QAbstractItemModelTester>
#include <QComboBox>
#include <QPushButton>
#include <QTableView>

#include "MainWindowOnEmulator.h"
#include "TableModel.h"

namespace tw::ui::testing {

using Grids = MainWindowOnEmulator;

TEST_F(Grids, TheGridsShowTheTablesReadAndAnEditReachesTheRegister)
{
    open({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 30"), QStringLiteral("goods_seed = 10")})});
    auto* goods = widget<QTableView>("DBGrid1");
    auto* departments = widget<QTableView>("DBGrid2");
    QAbstractItemModelTester goodsChecker(goods->model(), QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(goods->model()->rowCount(), 0) << "no goods before a read";
    connectRegister();
    click("Button7");
    // While the register's thread fills the tables, the grids show none of it.
    EXPECT_EQ(goods->model()->rowCount(), 0);
    waitIdle();
    ASSERT_EQ(goods->model()->rowCount(), 30);
    EXPECT_GT(departments->model()->rowCount(), 0);
    EXPECT_EQ(goods->model()->headerData(2, Qt::Horizontal).toString(), QStringLiteral("Цена"));
    EXPECT_EQ(goods->model()->index(6, 0).data().toString(), QStringLiteral("7"));
    EXPECT_FALSE(goods->model()->flags(goods->model()->index(0, 7)) & Qt::ItemIsEditable) << "Кол-во is read only";

    // A value the table refuses is told and not stored.
    const QModelIndex price = goods->model()->index(6, 2);
    const QString before = price.data(Qt::EditRole).toString();
    EXPECT_FALSE(goods->model()->setData(price, QStringLiteral("12x"), Qt::EditRole));
    ASSERT_EQ(m_boxes.shown.size(), 1);
    EXPECT_EQ(price.data(Qt::EditRole).toString(), before);

    // A new price, written to the register.
    ASSERT_TRUE(goods->model()->setData(price, QStringLiteral("77,5"), Qt::EditRole));
    whenRangeAsked(7, 7);
    click("Button10");
    waitIdle();
    EXPECT_FALSE(shown().window.diagnostics.errors.GoodsWriteErrors)
        << shown().window.diagnostics.Memo1.lines.join(u'\n').toStdString();
    EXPECT_EQ(goods->model()->index(6, 2).data(Qt::EditRole).toString().replace(u'.', u','), QStringLiteral("77,50"));
    EXPECT_TRUE(closeAndReadRegisterMemory().contains(QStringLiteral("article.7 = 7750,")));
}

} // namespace tw::ui::testing
