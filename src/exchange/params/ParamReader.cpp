#include "ParamReader.h"

#include "CashierReader.h"
#include "CountersRecord.h"
#include "EcrSession.h"
#include "MessageRecord.h"
#include "ExchangeTexts.h"
#include "FactorySettings.h"
#include "MessageReader.h"
#include "ParamQueries.h"
#include "link/ParameterRecord.h"
#include "ParamTexts.h"
#include "RateText.h"
#include "link/EcrConfigurator.h"
#include "link/Identification.h"
#include "link/VersionGroups.h"

namespace tw::exchange {

namespace {

const QString kRoutine = QStringLiteral("Read923");

// Stores amounts (hundredths) or counts into consecutive fields; fields beyond the list's end
// keep their value, values beyond the fields are not stored.
void storeAmounts(store::Table& t, const QList<std::int64_t>& values, std::initializer_list<const char*> fields)
{
    int i = 0;
    for (const char* f : fields) {
        if (i < values.size())
            t.setNumber(f, double(values[i]) / 100.0);
        ++i;
    }
}

void storeCounts(store::Table& t, const QList<int>& values, std::initializer_list<const char*> fields)
{
    int i = 0;
    for (const char* f : fields) {
        if (i < values.size())
            t.setNumber(f, values[i]);
        ++i;
    }
}

double sumOf(const QList<std::int64_t>& values)
{
    std::int64_t sum = 0;
    for (std::int64_t v : values)
        sum += v;
    return double(sum) / 100.0;
}

void storeCounters(store::Table& t, const CountersRecord& c)
{
    storeAmounts(t, c.turnovers, {"TURNOVER_1", "TURNOVER_2", "TURNOVER_3", "TURNOVER_4", "TURNOVER_5"});
    t.setNumber("DAYLY_SUM", sumOf(c.turnovers));
    t.setNumber("DISC_SUM", double(c.discount) / 100.0);
    t.setNumber("EXTRA_SUM", double(c.markup) / 100.0);
    storeAmounts(t, c.paymentSums, {"PAY_CASHS", "PAY_CHECKS", "PAY_CREDS", "PAY_CARDS"});
    storeCounts(t, c.paymentCounts, {"PAY_CASHK", "PAY_CHECKK", "PAY_CREDK", "PAY_CARDK"});
    storeAmounts(t, c.taxSums, {"TAX_SUM1", "TAX_SUM2", "TAX_SUM3", "TAX_SUM4"});
    if (c.payouts) {
        storeAmounts(t, c.payoutTurnovers, {"DISBURSE_1", "DISBURSE_2", "DISBURSE_3", "DISBURSE_4", "DISBURSE_5"});
        t.setNumber("DAYLY_SUMD", sumOf(c.payoutTurnovers));
        t.setNumber("DISC_SUMD", double(c.payoutDiscount) / 100.0);
        t.setNumber("EXTRA_SUMD", double(c.payoutMarkup) / 100.0);
        storeAmounts(t, c.payoutSums, {"PAY_CASHSD", "PAY_CHCKSD", "PAY_CREDSD", "PAY_CARDSD"});
        storeCounts(t, c.payoutCounts, {"PAY_CASHKD", "PAY_CHCKKD", "PAY_CREDKD", "PAY_CARDKD"});
        t.setNumber("RECPT_CNTD", c.payoutReceipts);
    }
    storeAmounts(t, c.balances, {"BAL_CASH", "BAL_CHECK", "BAL_CRED", "BAL_CARD"});
    t.setNumber("ADVANCE_S", double(c.advance) / 100.0);
    storeAmounts(t, c.collections, {"COL_CASHS", "COL_CHECKS", "COL_CREDS", "COL_CARDS"});
    t.setNumber("RECPT_CNT", c.receipts);
}

// Double-height and active marks of the messages table.
void storeMessageFlags(store::Table& mesg, const link::ParameterValues& v, const link::EcrConfigRecord& config)
{
    if (!mesg.isOpen())
        return;
    const int headerLines = std::min(5, config.initialStrQnt);
    for (mesg.first(); !mesg.eof(); mesg.next()) {
        const QByteArray kind = mesg.asBytes("T_MSG");
        const int n = mesg.asInteger("N_MSG");
        mesg.edit();
        if (kind == "S" && n >= 1 && n <= headerLines)
            mesg.setText("H_MSG", onMark(v.headerDoubleHeight(n)));
        if (kind == "F") {
            if (config.finalQnt >= 1)
                mesg.setText("H_MSG", onMark(v.finalDoubleHeight()));
            mesg.setText("ON_OFF", onMark(n == v.activeFinal));
        }
        mesg.post();
    }
    mesg.first();
}

void showParameters(EcrSession& s, const link::ParameterValues& v, bool extended, bool levyKind, int serviceCode)
{
    ParamFields& f = s.window.params;
    f.CheckBox24 = v.shortestInterval();
    f.CheckBox25 = v.toJournal();
    f.CheckBox1 = v.copyToPc;
    f.CheckBox2 = v.printerOff;
    f.CheckBox3 = v.powerSaving;
    f.CheckBox5 = v.discountsOff;
    f.CheckBox4 = v.markupsOff;
    f.RadioGroup1 = v.taxKind;
    if (link::isLevyVersion(s.state.EcrVersion))
        s.window.link.levyRateFieldsEnabled = v.taxKind == 2;
    if (extended) {
        f.CheckBox8 = v.discountsInGoodsReport();
        f.CheckBox7 = v.onlineEvents();
        f.RadioGroup4 = v.salesMode();
    }
    s.window.link.extendedControlsVisible = extended;
    f.Edit26 = QString::number(v.cashiersSetUp);
    f.MaskEdit9 = rateFixedText(v.discountRate);
    f.MaskEdit6 = rateFixedText(v.markupRate);
    for (int g = 0; g < 4 && g < v.taxRates.size(); ++g) {
        f.vatField(g) = rateFixedText(v.taxRates[g]);
        f.levyField(g) = rateFixedText(levyKind && g < v.levyRates.size() ? v.levyRates[g] : 0);
    }
    f.Edit2 = QString::number(serviceCode);
}

} // namespace

bool Read923(EcrSession& session)
{
    const link::EcrConfigRecord& config = session.state.EcrConfig;
    const QString& version = session.state.EcrVersion;
    store::Table& param = session.tables.param();
    session.tables.openWorking(param);
    param.empty();

    const std::optional<QByteArray> counters = param_queries::counters(session, kRoutine);
    if (!counters)
        return false;
    param.append();
    storeCounters(param, decodeCounters(*counters, config));
    param.post();

    const std::optional<QByteArray> record = param_queries::parameters(session, kRoutine);
    if (!record)
        return false;
    const link::ParameterValues v = link::decodeParameters(*record, config, version);
    const bool extended = link::isExtendedVersion(version);
    const bool levyKind = link::isLevyVersion(version) && v.taxKind == 2;

    storeMessageFlags(session.tables.mesg(), v, config);
    if (extended)
        link::EcrConfigurator(session.exchange, session.state, session.tables, session.window.link)
            .takeBarcodeSettings(*record);

    param.first();
    param.edit();
    param.setFlag("OEM", false);
    param.setFlag("Z5", v.shortestInterval());
    param.setFlag("ZZ", v.toJournal());
    param.setFlag("PRN_PC", v.copyToPc);
    param.setFlag("PRN_OFF", v.printerOff);
    param.setFlag("EKKA_OFF", v.powerSaving);
    param.setFlag("SKID_OFF", v.discountsOff);
    param.setFlag("NAC_OFF", v.markupsOff);
    param.setInteger("VID_NLG", v.taxKind);
    param.setInteger("VID_TOV", extended ? v.salesMode() : 0);
    param.setFlag("FLAG_PAROL", v.ownServiceCode);
    param.setInteger("NKONS", v.activeFinal);
    param.setInteger("KOL_KASIR", v.cashiersSetUp);
    param.setInteger("N_KASIR", v.cashierNumber);
    param.setInteger("SKID_TAX", v.discountRate);
    param.setInteger("NAC_TAX", v.markupRate);
    static const char* const taxFields[] = {"TAX1", "TAX2", "TAX3", "TAX4"};
    static const char* const levyFields[] = {"ADDTAX1", "ADDTAX2", "ADDTAX3", "ADDTAX4"};
    for (int g = 0; g < 4 && g < v.taxRates.size(); ++g) {
        param.setNumber(taxFields[g], v.taxRates[g] / 100.0);
        param.setNumber(levyFields[g], levyKind && g < v.levyRates.size() ? v.levyRates[g] / 100.0 : 0.0);
    }

    int serviceCode = link::Identification::DefaultServiceCode;
    if (v.ownServiceCode) {
        const std::optional<int> code = param_queries::serviceCode(session, kRoutine);
        if (!code) {
            param.post();
            return false;
        }
        serviceCode = *code;
    }
    param.setNumber("KOD_PAROL", serviceCode);
    param.post();
    param.first();

    showParameters(session, v, extended, levyKind, serviceCode);
    session.window.operations.setParamOrigin(store::DataOrigin::Ecr);
    return true;
}

bool Read_param(EcrSession& session)
{
    if (!session.checkLink(false))
        return false;
    WindowState& view = session.window;
    view.diagnostics.Memo3.restore();
    view.diagnostics.Memo4.restore();
    view.diagnostics.Memo3.lines.clear();
    view.diagnostics.Memo4.lines.clear();
    view.diagnostics.errors.ParamWriteErrors = false;
    view.diagnostics.errors.MsgWriteErrors = false;
    view.diagnostics.errors.CashierWriteErrors = false;
    session.stateChanged();
    session.clock().sleepMs(3);
    session.setProcessCaption(param_texts::ReadingParams);

    QString errors;
    {
        link::SupervisionPause pause(session.supervisor);
        if (link::isExtendedVersion(session.state.EcrVersion))
            link::EcrConfigurator(session.exchange, session.state, session.tables, session.window.link).Get928();
        const std::pair<bool (*)(EcrSession&), const QString*> parts[] = {
            {&Read922, &param_texts::PartMessages},
            {&Read923, &param_texts::PartParams},
            {&Read_cashiers, &param_texts::PartCashiers},
            {&MFR_param, &param_texts::PartFactory},
        };
        for (const auto& [read, name] : parts) {
            if (!read(session))
                errors += (errors.isEmpty() ? QString() : param_texts::ListSeparator) + *name;
        }
    }
    session.window.params.ParamsLoaded = true;
    session.setProcessCaption(QString());
    session.supervisor.showLinkBack();
    session.setStatus(errors.isEmpty() ? param_texts::ParamsReadOk : param_texts::ReadErrorsHead + errors);
    session.clock().sleepMs(5);
    return errors.isEmpty();
}

} // namespace tw::exchange
