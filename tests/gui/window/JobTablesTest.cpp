// While an operation runs, a grid keeps showing its table unless the operation fills or changes
// it; a grid whose table is being filled says so and shows the new rows when the operation ends.

#include <QDir>
#include <QLabel>
#include <QTableView>

#include "MainWindowOnEmulator.h"
#include "resources/WindowTexts.h"

namespace tw::ui::testing {

namespace {

// A register with ten articles in a range of thirty, connected, everything read.
class JobTables : public MainWindowOnEmulator
{
protected:
    void SetUp() override
    {
        open({QStringLiteral("--profile"),
              profile({QStringLiteral("ART_QNT = 30"), QStringLiteral("goods_seed = 10")})});
        connectRegister();
        click("Button7");
        waitIdle();
        ASSERT_TRUE(shown().tables.all()) << m_boxes.texts().join(u'|').toStdString();
        m_goodsRows = rows("DBGrid1");
        m_deptRows = rows("DBGrid2");
        ASSERT_GT(m_goodsRows, 0);
        ASSERT_GT(m_deptRows, 0);
    }

    int rows(const char* grid) { return widget<QTableView>(grid)->model()->rowCount(); }

    // What a grid showed at any moment of the operation posted last.
    struct Seen
    {
        int fewestRows = std::numeric_limits<int>::max();
        int mostRows = -1;
        bool editable = false;    // any cell could be edited
        QStringList notes;        // what the grid said over its rows
    };

    // Watches the grids from the moment the operation was posted until it has ended.
    std::map<QString, Seen> watchUntilIdle(const QStringList& grids)
    {
        std::map<QString, Seen> seen;
        const auto look = [&] {
            for (const QString& name : grids) {
                auto* grid = m_window->findChild<QTableView*>(name);
                Seen& s = seen[name];
                const int count = grid->model()->rowCount();
                s.fewestRows = std::min(s.fewestRows, count);
                s.mostRows = std::max(s.mostRows, count);
                for (int c = 0; c < grid->model()->columnCount(); ++c)
                    s.editable = s.editable || grid->model()->flags(grid->model()->index(0, c)).testFlag(Qt::ItemIsEditable);
                auto* note = grid->findChild<QLabel*>(name + QStringLiteral("Busy"));
                if (note && note->isVisible() && !s.notes.contains(note->text()))
                    s.notes << note->text();
            }
        };
        EXPECT_TRUE(m_window->busy()) << "the operation was not posted";
        look(); // as the window stands the moment the operation is posted
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                if (!m_window->busy())
                    return true;
                look();
                return false;
            },
            120000))
            << "the operation did not end";
        QCoreApplication::processEvents();
        return seen;
    }

    bool noteShown(const char* grid)
    {
        auto* note = m_window->findChild<QLabel*>(QLatin1StringView(grid) + QStringLiteral("Busy"));
        return note && note->isVisible();
    }

    int m_goodsRows = 0;
    int m_deptRows = 0;
};

} // namespace

// The parameters write marks the messages and cashiers and reads the factory settings again:
// the goods and departments stay on screen, read-only until it ends.
TEST_F(JobTables, AParametersWriteLeavesTheGoodsAndDepartmentsOnScreen)
{
    click("Button3");
    const auto seen = watchUntilIdle({QStringLiteral("DBGrid1"), QStringLiteral("DBGrid2"), QStringLiteral("DBGrid3")});
    const Seen& goods = seen.at(QStringLiteral("DBGrid1"));
    EXPECT_EQ(goods.fewestRows, m_goodsRows);
    EXPECT_FALSE(goods.editable) << "a grid takes no edit while an operation runs";
    EXPECT_TRUE(goods.notes.isEmpty()) << goods.notes.join(u'|').toStdString();
    EXPECT_EQ(seen.at(QStringLiteral("DBGrid2")).fewestRows, m_deptRows);
    EXPECT_EQ(seen.at(QStringLiteral("DBGrid3")).notes, QStringList{texts::kGridBeingChanged});
    EXPECT_FALSE(shown().window.diagnostics.errors.parametersFailed);

    // Editable again, and the messages back.
    EXPECT_TRUE(widget<QTableView>("DBGrid1")->model()->flags(widget<QTableView>("DBGrid1")->model()->index(0, 1))
                    .testFlag(Qt::ItemIsEditable));
    EXPECT_FALSE(noteShown("DBGrid3"));
    EXPECT_GT(rows("DBGrid3"), 0);
}

TEST_F(JobTables, ADepartmentsReadLeavesTheGoodsOnScreenAndSaysTheDepartmentsAreBeingFilled)
{
    m_boxes.answers = {true}; // read them over the ones there
    click("Button1");
    const auto seen = watchUntilIdle({QStringLiteral("DBGrid1"), QStringLiteral("DBGrid2")});
    EXPECT_EQ(seen.at(QStringLiteral("DBGrid1")).fewestRows, m_goodsRows);
    const Seen& dept = seen.at(QStringLiteral("DBGrid2"));
    EXPECT_EQ(dept.fewestRows, 0) << "the departments grid lets go of the table being filled";
    EXPECT_EQ(dept.notes, QStringList{texts::kGridBeingFilled});
    EXPECT_FALSE(noteShown("DBGrid2"));
    EXPECT_EQ(rows("DBGrid2"), m_deptRows);
}

// The goods read asks for its range while the goods grid already says it is being filled; the
// departments stay; the articles read are there afterwards.
TEST_F(JobTables, DuringAGoodsReadTheGoodsGridSaysItIsBeingFilled)
{
    int goodsRowsAsked = -1;
    int deptRowsAsked = -1;
    bool noteAsked = false;
    QString noteText;
    whenDialog([&](QDialog& range) {
        goodsRowsAsked = rows("DBGrid1");
        deptRowsAsked = rows("DBGrid2");
        noteAsked = noteShown("DBGrid1");
        noteText = m_window->findChild<QLabel*>(QStringLiteral("DBGrid1Busy"))->text();
        range.findChild<QComboBox*>(QStringLiteral("ComboBox1"))->setEditText(QStringLiteral("1"));
        range.findChild<QComboBox*>(QStringLiteral("ComboBox2"))->setEditText(QStringLiteral("30"));
        QTest::mouseClick(range.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    m_boxes.answers = {true};
    click("Button5");
    waitIdle();
    EXPECT_EQ(goodsRowsAsked, 0);
    EXPECT_TRUE(noteAsked);
    EXPECT_EQ(noteText, texts::kGridBeingFilled);
    EXPECT_EQ(deptRowsAsked, m_deptRows);
    EXPECT_FALSE(noteShown("DBGrid1"));
    EXPECT_EQ(rows("DBGrid1"), m_goodsRows);
    EXPECT_EQ(cellText(widget<QTableView>("DBGrid1"), 0, 0).trimmed(), QStringLiteral("1"));
}

// A save to a folder only reads the tables: every grid keeps its rows while the files are
// written (the window paints them while the register's thread reads them).
TEST_F(JobTables, ASaveToAFolderLeavesEveryGridOnScreen)
{
    const QString folder = m_folder.filePath(QStringLiteral("saved"));
    ASSERT_TRUE(QDir().mkpath(folder));
    chooseDestination(folder);
    click("Button8");
    const QStringList grids = {QStringLiteral("DBGrid1"), QStringLiteral("DBGrid2"), QStringLiteral("DBGrid3"),
                               QStringLiteral("DBGrid4"), QStringLiteral("DBGrid5")};
    const auto seen = watchUntilIdle(grids);
    for (const QString& grid : grids) {
        const Seen& s = seen.at(grid);
        EXPECT_EQ(s.fewestRows, s.mostRows) << grid.toStdString();
        EXPECT_TRUE(s.notes.isEmpty()) << grid.toStdString();
        EXPECT_FALSE(s.editable) << grid.toStdString();
    }
    EXPECT_EQ(seen.at(QStringLiteral("DBGrid1")).fewestRows, m_goodsRows);
    EXPECT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("C_goods.dbf"))))
        << m_boxes.texts().join(u'|').toStdString();
}

} // namespace tw::ui::testing
