/*
 * Exercises building blank working tables for departments and goods, and the combined new-data
 * step that asks the operator which open tables to replace. Every test runs against a register
 * that counts as connected. The fixture gives the register 16 departments and the tax codes FAB,
 * and opens the working manufacturer-parameter table before each test. Results are read back from
 * the tables, the session's window captions and the scripted operator's recorded questions and
 * messages.
 */
#include <QFile>
#include <QtEndian>

#include "exchange/newdata/NewData.h"
#include "FolderFixture.h"
#include "store/CodePages.h"

using namespace tw;
using tw::test::FolderFixture;

namespace {

// A register counts as connected; its factory settings are already shown, so nothing is read.
class NewDataTest : public FolderFixture
{
protected:
    void SetUp() override
    {
        FolderFixture::SetUp();
        // A port and speed in the session state stand for the connected register the class comment
        // describes; clearLink is used in one test to drop it.
        m_session->state.EcrPort = QStringLiteral("COM1");
        m_session->state.EcrSpeed = QStringLiteral("19200");
        // depQnt sets how many department rows newDepartments builds: 16 here, while a value of 0
        // still yields one row.
        m_session->state.EcrConfig.depQnt = 16;
        m_session->state.EcrConfig.taxCods = QByteArray("FAB");
        ASSERT_TRUE(tables().openWorking(tables().mfrParam()).isOk());
    }
};

} // namespace

TEST_F(NewDataTest, NewDepartmentsFollowTheRegister)
{
    ASSERT_TRUE(exchange::newDepartments(*m_session));
    EXPECT_TRUE(m_operator.questions.isEmpty()) << "no department table was open";
    store::Table& dept = tables().dept();
    ASSERT_EQ(dept.recordCount(), 16);
    // Rows are numbered 1 to 16 in K_OTD, each with tax code F and a zero price shown with the
    // comma separator.
    for (int k = 1; k <= 16; ++k) {
        ASSERT_TRUE(dept.setRecNo(k).isOk());
        EXPECT_EQ(dept.asInteger("K_OTD"), k);
        EXPECT_EQ(dept.asText("F_NLG"), QStringLiteral("F"));
        EXPECT_EQ(dept.displayText("CENA_OTD"), QStringLiteral("0,00"));
    }
    EXPECT_EQ(m_session->window.operations.deptOriginCaption, QString::fromUtf8("(новые данные)"));
}

TEST_F(NewDataTest, NewGoodsStartWithArticleOneStoredForTheGrid)
{
    ASSERT_TRUE(exchange::newGoods(*m_session));
    store::Table& goods = tables().goods();
    EXPECT_EQ(goods.state(), store::Table::State::Browse);
    ASSERT_EQ(goods.recordCount(), 1) << "a row the goods grid shows";
    EXPECT_EQ(goods.asInteger("ART"), 1);
    // The working file says so already, not only once the table is closed.
    QFile file(goods.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(8);
    ASSERT_EQ(header.size(), 8);
    // Bytes 4 to 7 of the file header hold the record count as a little-endian 32-bit value.
    // Reading 1 shows the new row reached the file while the table is still open.
    EXPECT_EQ(qFromLittleEndian<quint32>(header.constData() + 4), 1u) << "the record count in the file";
    EXPECT_EQ(goods.asInteger("KOD_OTD"), 1);
    // The grid's first and last article texts both point at article 1, the only row.
    EXPECT_EQ(m_session->window.grids.firstArticleText, QStringLiteral("1"));
    EXPECT_EQ(m_session->window.grids.lastArticleText, QStringLiteral("1"));
    EXPECT_EQ(m_session->window.operations.goodsOriginCaption, QString::fromUtf8("(новые данные)"));
}

TEST_F(NewDataTest, DecliningTheGoodsQuestionKeepsTheGoodsButTheRestIsNew)
{
    ASSERT_TRUE(tables().openWorking(tables().goods()).isOk());
    addRow(tables().goods(), {{"ART", 55}});
    ASSERT_TRUE(tables().openWorking(tables().dept()).isOk());
    // Answers are used in the order the questions come: the department question gets yes and the
    // goods question gets no.
    m_operator.answerYesNo({true, false}); // departments yes, goods no
    EXPECT_TRUE(exchange::newDataSet(*m_session));
    ASSERT_EQ(m_operator.questions.size(), 2);
    EXPECT_EQ(m_operator.questions[0].first, QString::fromUtf8("Ввод новых данных"));
    EXPECT_TRUE(m_operator.questions[1].second.startsWith(QString::fromUtf8("Отображаемые данные о товарах будут аннулированы")));
    // Declining keeps the open goods table with its single article 55. Departments are still
    // rebuilt to the register's 16, and the parameter and tax captions still switch to the
    // new-data caption.
    EXPECT_EQ(tables().goods().recordCount(), 1);
    EXPECT_EQ(tables().goods().asInteger("ART"), 55);
    EXPECT_EQ(tables().dept().recordCount(), 16);
    EXPECT_EQ(m_session->window.operations.paramsOriginCaption, QString::fromUtf8("(новые данные)"));
    EXPECT_EQ(m_session->window.operations.taxesOriginCaption, QString::fromUtf8("(новые данные)"));
}

TEST_F(NewDataTest, WithoutARegisterNothingChanges)
{
    m_session->state.clearLink();
    // With the link cleared the step returns false after exactly one message, opens no department
    // table and leaves the parameters caption empty.
    EXPECT_FALSE(exchange::newDataSet(*m_session));
    ASSERT_EQ(m_operator.messages.size(), 1);
    EXPECT_EQ(m_operator.messages[0].second,
              QString::fromUtf8("Для ввода новых данных\rнеобходимы данные о параметрах ЭККА\r\r"
                                "Поэтому сначала установите с ЭККА связь"));
    EXPECT_FALSE(tables().dept().isOpen());
    EXPECT_EQ(m_session->window.operations.paramsOriginCaption, QString());
}

TEST_F(NewDataTest, ARegisterWithoutDepartmentsStillGetsOne)
{
    // A register that reports no departments still gets one department row.
    m_session->state.EcrConfig.depQnt = 0;
    ASSERT_TRUE(exchange::newDepartments(*m_session));
    EXPECT_EQ(tables().dept().recordCount(), 1);
}
