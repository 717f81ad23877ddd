// The grids over the working tables, between and during jobs, under Qt's item model checker.

#include <QAbstractTableModel>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>
#include <gtest/gtest-spi.h>

#include "MainWindowOnEmulator.h"
#include "ModelChecker.h"
#include "ui/dialogs/FolderPicker.h"
#include "ui/window/TableModel.h"

namespace tw::ui::testing {

using Grids = MainWindowOnEmulator;

TEST_F(Grids, TheGridsShowTheTablesReadAndAnEditReachesTheRegister)
{
    open({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 30"), QStringLiteral("goods_seed = 10")})});
    auto* goods = widget<QTableView>("DBGrid1");
    auto* departments = widget<QTableView>("DBGrid2");
    {
        // All five grids, through a read, an edit, a write (the grids let go of their tables
        // while the register's thread works) and a folder load.
        ModelChecker checker({goods->model(), departments->model(), widget<QTableView>("DBGrid3")->model(),
                              widget<QTableView>("DBGrid4")->model(), widget<QTableView>("DBGrid5")->model()});
        EXPECT_EQ(goods->model()->rowCount(), 0) << "no goods before a read";
        connectRegister();
        click("Button7");
        // While the register's thread fills the tables, the grids show none of it.
        EXPECT_EQ(goods->model()->rowCount(), 0);
        waitIdle();
        ASSERT_EQ(goods->model()->rowCount(), 30);
        EXPECT_GT(departments->model()->rowCount(), 0);
        for (const char* list : {"DBGrid3", "DBGrid4", "DBGrid5"})
            EXPECT_GT(widget<QTableView>(list)->model()->rowCount(), 0) << list;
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
        EXPECT_FALSE(shown().window.diagnostics.errors.goodsFailed)
            << shown().window.diagnostics.goodsPanel.lines.join(u'\n').toStdString();
        EXPECT_EQ(goods->model()->index(6, 2).data(Qt::EditRole).toString().replace(u'.', u','), QStringLiteral("77,50"));

        // Saved to a folder and loaded back.
        const QString folder = m_folder.filePath(QStringLiteral("set"));
        chooseDestination(folder);
        click("Button8");
        waitIdle();
        chooseSource(folder);
        click("Button7");
        waitIdle();
        ASSERT_EQ(widget<QLabel>("Label47")->text(), QStringLiteral("(данные из папки)"))
            << m_boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(goods->model()->rowCount(), 30);
        EXPECT_EQ(goods->model()->index(6, 2).data(Qt::EditRole).toString().replace(u'.', u','), QStringLiteral("77,50"));
    }
    EXPECT_TRUE(closeAndReadRegisterMemory().contains(QStringLiteral("article.7 = 7750,")));
}

namespace {

// Two rows of two cells whose alignment is no alignment Qt knows.
class MisalignedModel : public QAbstractTableModel
{
public:
    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : 2; }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid())
            return {};
        if (role == Qt::TextAlignmentRole)
            return 0x40000;
        return role == Qt::DisplayRole ? QVariant(QStringLiteral("x")) : QVariant();
    }
};

} // namespace

TEST(ModelCheckerOfTheGrids, FailsTheTestOverAModelItFindsWrong)
{
    EXPECT_NONFATAL_FAILURE(
        {
            MisalignedModel model;
            ModelChecker checker({&model});
        },
        "the item model checker");
}

} // namespace tw::ui::testing
