/*
 * Reads the register's parameter set into the working tables and the window. readParameters runs
 * the configuration read (extended firmware only) and then the message, parameter, cashier and
 * factory-settings reads in a fixed order, and puts the names of the failed parts in the status
 * line. The parameter part empties the parameter table and queries the counters (926), the
 * parameter record (923) and, when the record says so, the service code (918). The counters are
 * appended as a new record, and the parameters are then written into that same record. Values a
 * table refuses are collected in RefusedValues rather than stopping the read, and at the end they
 * go to a diagnostics panel through tookEverything.
 */
#include "exchange/params/ParamReader.h"

#include "exchange/params/CashierReader.h"
#include "exchange/params/FactorySettings.h"
#include "exchange/params/MessageReader.h"
#include "exchange/params/MessageRecord.h"
#include "exchange/params/ParamDiagnostics.h"
#include "exchange/params/ParamFieldValues.h"
#include "exchange/params/ParamQueries.h"
#include "exchange/records/RecordEdit.h"
#include "exchange/records/RefusalLines.h"
#include "exchange/records/TableCursor.h"
#include "exchange/reports/CountersRecord.h"
#include "exchange/session/EcrSession.h"
#include "link/EcrConfigurator.h"
#include "link/ParameterRecord.h"
#include "link/VersionGroups.h"
#include "resources/ExchangeTexts.h"
#include "resources/ParamTexts.h"

namespace tw::exchange {

namespace gt = texts::gd;

namespace {

// Routine name passed to every query of this read; the operator's give-up prompt is named after
// it.
const QString kRoutine = QStringLiteral("Read923");

// Stores values into consecutive fields, each divided by `unit` (100 for amounts in hundredths,
// 1 for counts); fields beyond the list's end keep their value, values beyond the fields are not
// stored.
template <typename Value>
void storeValues(store::Table& t, RefusedValues& refused, const QList<Value>& values,
                 std::initializer_list<const char*> fields, double unit)
{
    // Counts positions in `fields`, not in `values`, so a short list leaves the trailing fields
    // untouched.
    int i = 0;
    for (const char* f : fields) {
        if (i < values.size())
            refused.check(t.setNumber(f, double(values[i]) / unit));
        ++i;
    }
}

// Amounts come in hundredths, so 12345 is stored as 123.45.
void storeAmounts(store::Table& t, RefusedValues& refused, const QList<std::int64_t>& values,
                  std::initializer_list<const char*> fields)
{
    storeValues(t, refused, values, fields, 100.0);
}

// Counts are stored as they are (unit 1).
void storeCounts(store::Table& t, RefusedValues& refused, const QList<int>& values,
                 std::initializer_list<const char*> fields)
{
    storeValues(t, refused, values, fields, 1.0);
}

// Adds the hundredths before dividing, so {12345, 55} gives 12400, stored as 124.00.
double sumOf(const QList<std::int64_t>& values)
{
    std::int64_t sum = 0;
    for (std::int64_t v : values)
        sum += v;
    return double(sum) / 100.0;
}

// Each setter result goes to RefusedValues, so one refused field does not stop the others; the
// returned status combines every refusal.
Status storeCounters(store::Table& t, const CountersRecord& c)
{
    RefusedValues r;
    storeAmounts(t, r, c.turnovers, {"TURNOVER_1", "TURNOVER_2", "TURNOVER_3", "TURNOVER_4", "TURNOVER_5"});
    r.check(t.setNumber("DAYLY_SUM", sumOf(c.turnovers)));
    r.check(t.setNumber("DISC_SUM", double(c.discount) / 100.0));
    r.check(t.setNumber("EXTRA_SUM", double(c.markup) / 100.0));
    storeAmounts(t, r, c.paymentSums, {"PAY_CASHS", "PAY_CHECKS", "PAY_CREDS", "PAY_CARDS"});
    storeCounts(t, r, c.paymentCounts, {"PAY_CASHK", "PAY_CHECKK", "PAY_CREDK", "PAY_CARDK"});
    storeAmounts(t, r, c.taxSums, {"TAX_SUM1", "TAX_SUM2", "TAX_SUM3", "TAX_SUM4"});
    // Without payouts no payout field is written at all.
    if (c.payouts) {
        storeAmounts(t, r, c.payoutTurnovers, {"DISBURSE_1", "DISBURSE_2", "DISBURSE_3", "DISBURSE_4", "DISBURSE_5"});
        r.check(t.setNumber("DAYLY_SUMD", sumOf(c.payoutTurnovers)));
        r.check(t.setNumber("DISC_SUMD", double(c.payoutDiscount) / 100.0));
        r.check(t.setNumber("EXTRA_SUMD", double(c.payoutMarkup) / 100.0));
        storeAmounts(t, r, c.payoutSums, {"PAY_CASHSD", "PAY_CHCKSD", "PAY_CREDSD", "PAY_CARDSD"});
        storeCounts(t, r, c.payoutCounts, {"PAY_CASHKD", "PAY_CHCKKD", "PAY_CREDKD", "PAY_CARDKD"});
        r.check(t.setNumber("RECPT_CNTD", c.payoutReceipts));
    }
    storeAmounts(t, r, c.balances, {"BAL_CASH", "BAL_CHECK", "BAL_CRED", "BAL_CARD"});
    r.check(t.setNumber("ADVANCE_S", double(c.advance) / 100.0));
    storeAmounts(t, r, c.collections, {"COL_CASHS", "COL_CHECKS", "COL_CREDS", "COL_CARDS"});
    r.check(t.setNumber("RECPT_CNT", c.receipts));
    return r.status();
}

// Double-height and active marks of the messages table; the diagnostics lines of the rows
// whose marks were refused.
QStringList storeMessageFlags(store::Table& mesg, const Parameters& p, const link::EcrConfigRecord& config)
{
    // A closed messages table gives an empty list, so the caller counts it as nothing refused.
    QStringList refusals;
    if (!mesg.isOpen())
        return refusals;
    // Capped at 5 because headerDoubleHeight is indexed 0..4; with initialStrQnt 7, only S rows
    // 1..5 get H_MSG.
    const int headerLines = std::min(5, config.initialStrQnt);
    for (rewind(mesg); !mesg.eof(); stepForward(mesg)) {
        const QByteArray kindBytes = mesg.asBytes("T_MSG");
        // An empty T_MSG becomes a blank kind, which matches neither the 'S' nor the 'F' branch,
        // so the row is left unchanged.
        const char kind = kindBytes.isEmpty() ? ' ' : kindBytes.front();
        const int n = mesg.asInteger("N_MSG");
        Status unstored;
        // `stored` is the table's status for the edit and `unstored` holds the values the lambda
        // reported as refused; they are merged below, so either one gets the row listed.
        Status stored = changeInPlace(
            mesg,
            [&](store::Table& t) {
                RefusedValues r;
                if (kind == 'S' && n >= 1 && n <= headerLines)
                    r.check(t.setText("H_MSG", onMark(p.headerDoubleHeight[std::size_t(n - 1)])));
                if (kind == 'F') {
                    // The final double-height mark is written only when the configuration has at
                    // least one final message; ON_OFF is written for every F row.
                    if (config.finalQnt >= 1)
                        r.check(t.setText("H_MSG", onMark(p.finalDoubleHeight)));
                    // With activeFinal 2, the F row numbered 2 is marked on and every other F row
                    // off.
                    r.check(t.setText("ON_OFF", onMark(n == p.activeFinal)));
                }
                return r.status();
            },
            unstored);
        stored.also(unstored);
        if (!stored)
            refusals += refusalLines(messageRowLabel(kind, n, mesg.asInteger("N_STR")),
                                     gt::kValueNotStored, stored.message());
    }
    // Rewound so that the next user of the table starts at its first row.
    rewind(mesg);
    return refusals;
}

// The working table's record; the service code only when it is known.
Status storeParameters(store::Table& t, const Parameters& p)
{
    RefusedValues r;
    // OEM is always cleared, whatever the register reports.
    r.check(t.setFlag("OEM", false));
    r.check(t.setFlag("Z5", p.shortestInterval));
    r.check(t.setFlag("ZZ", p.messagesToJournal));
    r.check(t.setFlag("PRN_PC", p.copyToPc));
    r.check(t.setFlag("PRN_OFF", p.printerOff));
    r.check(t.setFlag("EKKA_OFF", p.powerSaving));
    r.check(t.setFlag("SKID_OFF", p.discountsForbidden));
    r.check(t.setFlag("NAC_OFF", p.markupsForbidden));
    r.check(t.setInteger("VID_NLG", p.taxKind));
    r.check(t.setInteger("VID_TOV", p.salesMode));
    r.check(t.setFlag("FLAG_PAROL", p.ownServiceCode));
    r.check(t.setInteger("NKONS", p.activeFinal));
    r.check(t.setInteger("KOL_KASIR", p.cashiersSetUp));
    r.check(t.setInteger("N_KASIR", p.cashierNumber));
    r.check(t.setInteger("SKID_TAX", p.discountRate));
    r.check(t.setInteger("NAC_TAX", p.markupRate));
    static const char* const taxFields[] = {"TAX1", "TAX2", "TAX3", "TAX4"};
    static const char* const levyFields[] = {"ADDTAX1", "ADDTAX2", "ADDTAX3", "ADDTAX4"};
    // One tax and one levy field per rate group, from hundredths: 2000 is stored as 20.00.
    for (int g = 0; g < p.rateGroups; ++g) {
        r.check(t.setNumber(taxFields[g], p.taxRates[std::size_t(g)] / 100.0));
        r.check(t.setNumber(levyFields[g], p.levyRates[std::size_t(g)] / 100.0));
    }
    // Without a known code, KOD_PAROL keeps what the record already holds.
    if (p.serviceCode)
        r.check(t.setNumber("KOD_PAROL", *p.serviceCode));
    return r.status();
}

// Shows what the read found, the extended firmware's options on extended firmware only.
void showReadParameters(EcrSession& s, const Parameters& p, bool extended)
{
    // On standard firmware the extended-only fields keep their previous values.
    ParamFields& f = s.window.params;
    if (extended) {
        f.discountsInGoodsReport = p.discountsInGoodsReport;
        f.onlineEventsToPc = p.onlineEvents;
        f.salesBy = p.salesMode;
    }
    s.window.link.extendedControlsVisible = extended;
    showParameters(s, p);
}

// The parameter record (counters, parameters, service code) with the message flags. False when
// the operator gave up, a table failed or message flags were refused; the values the parameter
// record refused go to `refused`.
bool readParameterRecord(EcrSession& session, store::Table& param, RefusedValues& refused)
{
    // Order: counters, then parameters, message flags and barcode settings, then the service code,
    // then the edit of the parameter record. A give-up returns false at the step where it
    // happened.
    const link::EcrConfigRecord& config = session.state.EcrConfig;
    const QString& version = session.state.EcrVersion;
    // Given up here, the parameter table stays empty, because the caller emptied it before this
    // read.
    const std::optional<QByteArray> counters = param_queries::counters(session, kRoutine);
    if (!counters)
        return false;
    const CountersRecord c = decodeCounters(*counters, config);
    Status countersUnstored;
    // appendInPlace creates the record; a table failure ends the read, while refused counter
    // values are only remembered.
    const Status appended =
        appendInPlace(param, [&](store::Table& t) { return storeCounters(t, c); }, countersUnstored);
    if (!appended)
        return tableFailed(session, appended);
    refused.check(countersUnstored);

    const std::optional<QByteArray> record = param_queries::parameters(session, kRoutine);
    if (!record)
        return false;
    // The layout depends on both the configuration and the firmware version.
    const link::ParameterValues v = link::decodeParameters(*record, config, version);
    const bool extended = link::isExtendedVersion(version);
    // The levy kind is used only on levy firmware whose decoded tax kind is VAT plus levies.
    const bool levyKind = link::isLevyVersion(version) && v.taxKind == link::VatAndLevies;
    Parameters p = parametersOf(v, config, extended, levyKind);

    // The result is held back until the end, so refused message flags do not stop the parameters
    // from being stored.
    const bool flagsStored = tookEverything(session, session.window.diagnostics.listsPanel,
                                            storeMessageFlags(session.tables.mesg(), p, config));
    // The barcode settings are taken from the same 923 reply.
    if (extended)
        link::EcrConfigurator(session.exchange, session.state, session.tables, session.window.link)
            .takeBarcodeSettings(*record);

    // Asked before the record changes: a read given up here still keeps the parameters.
    if (v.ownServiceCode)
        p.serviceCode = param_queries::serviceCode(session, kRoutine);
    // Rewound so that changeInPlace edits the record that the counters just appended.
    rewind(param);
    Status paramsUnstored;
    const Status changed =
        changeInPlace(param, [&](store::Table& t) { return storeParameters(t, p); }, paramsUnstored);
    if (!changed)
        return tableFailed(session, changed);
    refused.check(paramsUnstored);
    rewind(param);
    // Without a service code the read stops here: the record keeps the parameters, but the fields
    // are not shown and the origin is not set.
    if (!p.serviceCode)
        return false;

    // Only a read that reached this point shows its values and marks the parameters as coming from
    // the register.
    showReadParameters(session, p, extended);
    session.window.operations.setParamOrigin(store::DataOrigin::Ecr);
    return flagsStored;
}

} // namespace

Status openWorkingEmpty(EcrSession& session, store::Table& table)
{
    const Status opened = session.tables.openWorking(table);
    // table.empty() is called only on a table that opened; otherwise the opening failure is
    // returned.
    return opened ? table.empty() : opened;
}

bool openEmptied(EcrSession& session, store::Table& table)
{
    const Status ready = openWorkingEmpty(session, table);
    // tableFailed runs only when the table is not ready, and it always yields false.
    return ready || tableFailed(session, ready);
}

bool tableFailed(EcrSession& session, const Status& failure)
{
    // Shown without a title; only the failure's message is given.
    session.op().inform(QString(), failure.message());
    return false;
}

bool tookEverything(EcrSession& session, DiagnosticsPanel& memo, const QStringList& refusals)
{
    if (refusals.isEmpty())
        return true;
    // SummaryEnd closes the block of refusal lines.
    memo.lines << refusals << param_texts::SummaryEnd;
    memo.show();
    // Makes the window pick up the changed panel.
    session.stateChanged();
    return false;
}

bool readParametersAndTaxes(EcrSession& session)
{
    store::Table& param = session.tables.param();
    if (!openEmptied(session, param))
        return false;
    RefusedValues refused;
    // Values refused before a give-up are still collected and listed.
    const bool read = readParameterRecord(session, param, refused);
    // Listed however the read ended: the record keeps what it took.
    const Status unstored = refused.status();
    // A status that is OK leaves the list empty, so tookEverything gives true for the table part.
    const QStringList lines =
        unstored ? QStringList()
                 : refusalLines(param_texts::ReadErrorsHead + param_texts::PartParams, gt::kValueNotStored,
                                unstored.message());
    // tookEverything is evaluated first, so the refusals are shown even when the read itself
    // failed.
    return tookEverything(session, session.window.diagnostics.parametersPanel, lines) && read;
}

void startParamReadListing(DiagnosticsView& diagnostics)
{
    // Both panels are reset, because a parameter read lists to the lists panel too (message flags,
    // cashiers).
    for (DiagnosticsPanel* memo : {&diagnostics.parametersPanel, &diagnostics.listsPanel}) {
        memo->restore();
        memo->lines.clear();
    }
}

bool readParameters(EcrSession& session)
{
    // Without a link nothing is cleared or read.
    if (!session.checkLink(false))
        return false;
    WindowState& view = session.window;
    startParamReadListing(view.diagnostics);
    // The failure flags are cleared so that marks from an earlier operation do not show with this
    // read.
    view.diagnostics.errors.parametersFailed = false;
    view.diagnostics.errors.messagesFailed = false;
    view.diagnostics.errors.cashiersFailed = false;
    session.stateChanged();
    session.setProcessCaption(param_texts::ReadingParams);

    QString errors;
    {
        // The pause lives only inside these braces, so it ends before the caption, link display
        // and status are set.
        link::SupervisionPause pause(session.supervisor);
        // The configuration read is not counted among the failed parts.
        if (link::isExtendedVersion(session.state.EcrVersion))
            link::EcrConfigurator(session.exchange, session.state, session.tables, session.window.link).readConfiguration();
        // Messages come first because the parameter read stores its message flags on the rows of
        // the messages table.
        const std::pair<bool (*)(EcrSession&), const Text*> parts[] = {
            {&readMessages, &param_texts::PartMessages},
            {&readParametersAndTaxes, &param_texts::PartParams},
            {&readCashiers, &param_texts::PartCashiers},
            {&readFactorySettings, &param_texts::PartFactory},
        };
        // Every part runs even after an earlier one failed; the names of the failed parts are
        // joined with the separator, for example messages and cashiers.
        for (const auto& [read, name] : parts) {
            if (!read(session))
                errors += (errors.isEmpty() ? QString() : param_texts::ListSeparator) + *name;
        }
    }
    // Marked loaded even when some parts failed.
    session.window.params.loaded = true;
    session.setProcessCaption(QString());
    session.supervisor.showLinkBack();
    session.setStatus(errors.isEmpty() ? param_texts::ParamsReadOk : param_texts::ReadErrorsHead + errors);
    return errors.isEmpty();
}

} // namespace tw::exchange
