#include "exchange/AllData.h"
#include "exchange/folders/FolderExchange.h"
#include "link/SerialPort.h"
#include "SessionOnEmulator.h"
#include "store/Schemas.h"

using namespace tw;

namespace {

class WindowStateExchange : public test::SessionOnEmulator
{
protected:
    // The captions of the four tax rows and whether each is shown.
    QStringList taxRows(const exchange::EcrSession& session) const
    {
        QStringList rows;
        for (const link::WidgetState& label : session.window.link.taxGroupLabels)
            rows << label.text + (label.visible ? QString() : QStringLiteral(" (hidden)"));
        return rows;
    }
};

// The factory number and the tax rows have one home: what the connection shows there is what
// a read leaves, what a save writes, and what a folder load shows again.
TEST_F(WindowStateExchange, TheConnectionsFactoryNumberAndTaxRowsReachEveryLayer)
{
    // Two tax groups, so the lists of rates and sums have room for one rate and two turnovers.
    ASSERT_NO_FATAL_FAILURE(connectTo(
        {QStringLiteral("--profile"),
         profile({QStringLiteral("factory_number = ВЛ0042"), QStringLiteral("TAX_QNT = 2"), QStringLiteral("TAX_CODS = АБ"),
                  QStringLiteral("tax_rates = 2000"), QStringLiteral("levy_rates = 100"), QStringLiteral("turnover = 0,0"),
                  QStringLiteral("tax_sums = 0"), QStringLiteral("payout_turnover = 0,0")})}));
    const QStringList expectedRows = {QString::fromUtf8("А-грп"), QString::fromUtf8("Б-грп"),
                                      QString::fromUtf8("Грп3 (hidden)"), QString::fromUtf8("Грп4 (hidden)")};
    EXPECT_EQ(m_session->window.link.factoryNumber.trimmed(), QString::fromUtf8("ВЛ0042"));
    EXPECT_EQ(taxRows(*m_session), expectedRows);

    ASSERT_TRUE(exchange::readAll(*m_session)) << m_session->window.frame().statusText.toStdString();
    EXPECT_EQ(taxRows(*m_session), expectedRows);

    const QString folder = m_folder.subfolder(QStringLiteral("set"));
    ASSERT_TRUE(exchange::saveToFolder(*m_session, folder, false));
    store::Table saved(store::paramSchema());
    EXPECT_TRUE(saved.setPath(QDir(folder).filePath(QStringLiteral("C_param.dbf"))).isOk());
    ASSERT_TRUE(saved.open().isOk());
    ASSERT_TRUE(saved.first().isOk());
    EXPECT_EQ(saved.asText("NEKKA").trimmed(), QString::fromUtf8("ВЛ0042"));
    ASSERT_TRUE(saved.close().isOk());

    // Another program start, with no register, loads the data set.
    store::StartupOptions options;
    options.programDir = test::programDir();
    options.homeOverride = m_folder.subfolder(QStringLiteral("second"));
    const store::StartupResult prepared = store::prepareWorkingFolder(options);
    ASSERT_TRUE(prepared.status.isOk());
    link::SerialPort unopened;
    test::ScriptedOperator op;
    exchange::EcrSession second(unopened, m_register.clock(), op, prepared.workingDir);
    second.operatorPauses = false;
    ASSERT_TRUE(exchange::loadFolder(second, folder));
    EXPECT_EQ(second.window.link.factoryNumber.trimmed(), QString::fromUtf8("ВЛ0042"));
    EXPECT_EQ(taxRows(second), expectedRows);
    EXPECT_TRUE(second.close().isOk());
}

} // namespace
