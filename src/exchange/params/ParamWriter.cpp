/*
 * Writes the parameter window's fields to the register. sendParameters first checks every field
 * with invalidParamFields, and only when all of them hold valid values does it run
 * ParamWriteStages. The stages run in a fixed order, each followed by one progress step, and then
 * come the cashiers and the verification. Every stage that walks the messages table rewinds its
 * cursor afterwards, because the next stage and the verification expect to start from the first
 * record. A changed header or tax rate may first need the owed reports; when the operator
 * declines, an error flag is raised and that stage sends nothing. writeParameters adds a link
 * check, a supervision pause and, on extended firmware, the re-reads.
 */
#include "exchange/params/ParamWriter.h"

#include <algorithm>

#include "exchange/params/FactorySettings.h"
#include "exchange/params/ParamCommands.h"
#include "exchange/params/ParamGroups.h"
#include "exchange/params/ParamVerification.h"
#include "exchange/params/RateText.h"
#include "exchange/records/RecordEdit.h"
#include "exchange/records/RefusalLines.h"
#include "exchange/records/TableCursor.h"
#include "exchange/reports/ReportIssue.h"
#include "exchange/session/EcrSession.h"
#include "link/EcrCharset.h"
#include "link/EcrConfigurator.h"
#include "link/Identification.h"
#include "link/VersionGroups.h"
#include "resources/ExchangeTexts.h"
#include "resources/ParamTexts.h"
#include "store/CodePages.h"

namespace tw::exchange {

using namespace param_texts;
namespace cmd = param_commands;

namespace {

// This must equal the number of step() calls in run(), which is thirteen, so that the last step
// reaches the maximum given to setProgress.
constexpr int Stages = 13;
// validNumber compares against this value, so a service code of 16777216 is refused and 16777215
// is taken.
constexpr int MaxServiceCode = 0xFFFFFF; // the register keeps it in three bytes

// A whole number the register can take; empty only where `emptyIsZero`.
bool validNumber(const QString& text, int maximum)
{
    // Trimming lets the edit mask's blanks pass, so "  42 " is 42. An empty text fails because
    // toLongLong reports no success, which is why callers test for emptiness themselves. A
    // negative value such as "-1" fails the lower bound, and a leading '+' is refused although it
    // parses.
    const QString t = text.trimmed();
    bool ok = false;
    const qlonglong v = t.toLongLong(&ok);
    return ok && v >= 0 && v <= maximum && !t.startsWith(QLatin1Char('+'));
}



// Gives the byte form that the header, final message and cashier name commands take: the trimmed
// text, encoded in code page 1251 and passed through link::nameToDigits.
QByteArray digitsOf(const QString& text)
{
    return link::nameToDigits(store::toCp1251(text.trimmed()));
}

// The 13 stages of sendParameters, in their order, over one session; run() sends them all and
// verifies.
class ParamWriteStages
{
public:
    // m_f refers to the window's own fields, not a copy, so the zeroed discount and markup rates
    // set in run() stay in the window after the write.
    explicit ParamWriteStages(EcrSession& s) : m_s(s), m_f(s.window.params), m_view(s.window) {}

    void run();

private:
    // The counter is raised before it is shown, so the first call reports 1 of 13 and the
    // thirteenth reports 13 of 13.
    void step()
    {
        ++m_stage;
        m_s.setProgress(m_stage, 0, Stages);
    }
    // No reply is checked here; whether the register kept a value is judged only by
    // verifyParameters at the end of run().
    void send(const QByteArray& text) { m_s.exchange.sendCommand(text); }
    // The reference into the session state is read anew on every call, so once serviceCode()
    // replaces the suffix, every later command, including the cashier commands, carries the new
    // one.
    const QByteArray& suffix() const { return m_s.state.ServiceCodeSuffix; }
    bool mesgOpen() const { return m_s.tables.mesg().isOpen(); }
    bool hasKind(const QByteArray& kind);

    void start();
    void activeFinalMessage();
    void receiptHeader();
    void printFlags();
    void taxKindAndSales();
    void taxRates();
    void finalMessages();
    void rates();
    void serviceCode();

    EcrSession& m_s;
    ParamFields& m_f;
    WindowState& m_view;
    int m_stage = 0;
};

// locate moves the cursor, so the rewind runs whenever the table is open, whether or not the kind
// was found. Callers can then start from the first record. A closed table counts as not found.
bool ParamWriteStages::hasKind(const QByteArray& kind)
{
    store::Table& mesg = m_s.tables.mesg();
    const bool found = mesg.isOpen() && mesg.locate("T_MSG", QString::fromLatin1(kind));
    if (mesg.isOpen())
        rewind(mesg);
    return found;
}

// Both panels and all three error flags are reset here, so the flags that sendParameters returns
// reflect only this write.
void ParamWriteStages::start()
{
    m_view.diagnostics.parametersPanel.restore();
    m_view.diagnostics.listsPanel.restore();
    m_view.diagnostics.errors.parametersFailed = false;
    m_view.diagnostics.errors.messagesFailed = false;
    m_view.diagnostics.errors.cashiersFailed = false;
    m_view.diagnostics.parametersPanel.lines.clear();
    m_view.diagnostics.listsPanel.lines.clear();
    m_s.stateChanged();
    // The switch command carries no value, so it is sent only when the field differs from the
    // state the session knows, and that state is then set to match it.
    if (m_f.printerOff != m_s.state.PrinterOff) {
        send(cmd::printerSwitch());
        m_s.state.PrinterOff = m_f.printerOff;
    }
}

// Scans the whole table for the first "F" row whose ON_OFF is not blank. For example, with "F"
// rows 1 to 3 and only row 2 switched on, active is 2. When no row is switched on, active stays 0
// and is still passed to the command builder.
void ParamWriteStages::activeFinalMessage()
{
    if (!hasKind("F"))
        return;
    store::Table& mesg = m_s.tables.mesg();
    int active = 0;
    for (rewind(mesg); !mesg.eof(); stepForward(mesg)) {
        if (mesg.asBytes("T_MSG") == "F" && !mesg.asText("ON_OFF").trimmed().isEmpty()) {
            active = mesg.asInteger("N_MSG");
            break;
        }
    }
    rewind(mesg);
    // No command exists for a message number above 10; the verification shows it.
    if (const std::optional<QByteArray> text = cmd::activeFinalMessage(active))
        send(*text);
}

void ParamWriteStages::receiptHeader()
{
    if (!hasKind("S"))
        return;
    const ChangeCheck change = compareReceiptHeader(m_s);
    if (change.result == ChangeCheck::Unchanged)
        return;
    if (change.result == ChangeCheck::Changed) {
        // The report state is read from the register now, so that Due501 is current before it
        // decides whether a report must be issued first.
        link::Identification(m_s.exchange, m_s.state, m_s.window.link).readReportState();
        // When a report is owed and issueOwedReports returns false, the header is not sent and the
        // memo explains that the old header remains.
        if (m_s.state.Due501 &&
            !issueOwedReports(m_s, QStringLiteral("501 "), HeaderChangedHead + change.list + QLatin1Char('\r') + HeaderReportNeeded)) {
            m_view.diagnostics.errors.messagesFailed = true;
            m_view.diagnostics.listsPanel.lines << HeaderChangedHead + change.list << HeaderReport501 << ReportNotIssued << OldHeaderKept;
            return;
        }
    }
    store::Table& mesg = m_s.tables.mesg();
    QList<QByteArray> lines;
    // Reading starts at the first record and stops at the first row of another kind, so it
    // collects the "S" rows only while they lead the table's order.
    for (rewind(mesg); !mesg.eof() && mesg.asBytes("T_MSG") == "S"; stepForward(mesg))
        lines.append(digitsOf(mesg.asText("MESG")));
    rewind(mesg);
    send(cmd::receiptHeader(suffix(), lines));
}

// Each "S" row adds one double-height bit, which is set when its H_MSG is not blank. The final
// message bit comes from the first "F" row that locate finds and keeps its default when there is
// none.
void ParamWriteStages::printFlags()
{
    if (!mesgOpen())
        return;
    store::Table& mesg = m_s.tables.mesg();
    cmd::PrintFlags flags;
    flags.copyToPc = m_f.copyPrintToPc;
    flags.journal = m_f.messagesToJournal;
    flags.shortestInterval = m_f.shortReceiptInterval;
    for (rewind(mesg); !mesg.eof() && mesg.asBytes("T_MSG") == "S"; stepForward(mesg))
        flags.headerDoubleHeight.append(!mesg.asText("H_MSG").trimmed().isEmpty());
    if (mesg.locate("T_MSG", QStringLiteral("F")))
        flags.finalDoubleHeight = !mesg.asText("H_MSG").trimmed().isEmpty();
    rewind(mesg);
    send(cmd::printFlags(suffix(), cmd::printFlagsValue(flags)));
}

void ParamWriteStages::taxKindAndSales()
{
    // The whole stage is skipped unless configuration option 4 is set.
    if (!m_s.state.EcrConfig.option(4))
        return;
    const link::ConnectionState& st = m_s.state;
    // The tax kind is sent only when none of the three owed-report flags is raised.
    if (!st.Due501 && !st.Due502 && !st.Due503)
        send(cmd::taxKind(suffix(), m_f.taxKind));
    const QString& v = st.EcrVersion;
    // Sales options are sent only for the listed firmware versions and the levy versions; salesBy
    // equal to 1 becomes the boolean the value builder takes.
    if (v == QStringLiteral("!52-02!") || v == QStringLiteral("!61-01!") || link::isLevyVersion(v))
        send(cmd::salesOptions(suffix(), cmd::salesOptionsValue(m_f.salesBy == 1, m_f.onlineEventsToPc, m_f.discountsInGoodsReport,
                                                                st.LongBarcodes)));
}

void ParamWriteStages::taxRates()
{
    const ChangeCheck change = compareTaxRates(m_s);
    if (change.result == ChangeCheck::Unchanged)
        return;
    if (change.result == ChangeCheck::Changed) {
        link::Identification(m_s.exchange, m_s.state, m_s.window.link).readReportState();
        if (m_s.state.Due501 &&
            !issueOwedReports(m_s, QStringLiteral("501 "),
                       RatesChangedHead + change.list + QLatin1Char('\r') + RatesReportsQuestionTail + QLatin1Char('\r') +
                           RatesReportsNeeded)) {
            const QString& model = m_s.state.EcrModel;
            // The model decides which report text the memo names: only 501 for the two listed
            // models, and 510 with 501 for the others.
            const bool only501 = model == QStringLiteral("600.01") || model == QStringLiteral("600.04");
            m_view.diagnostics.errors.parametersFailed = true;
            m_view.diagnostics.parametersPanel.lines << RatesChangedHead + change.list << (only501 ? RatesNeed501 : RatesNeed510And501)
                               << ReportsNotIssued << RatesWriteCancelled << RatesRefusalEnd;
            return;
        }
    }
    // Groups the register lacks travel as 0; the fields were checked before anything was sent.
    const int groups = rateGroups(m_s);
    std::array<int, 4> vat{0, 0, 0, 0};
    std::array<int, 4> levy{0, 0, 0, 0};
    // For example, with 2 groups and fields "20,00" and "7", vat becomes {2000, 700, 0, 0};
    // value_or(0) is not reached for invalid text, because invalidParamFields refused it before.
    for (int g = 0; g < groups; ++g) {
        vat[std::size_t(g)] = rateHundredths(m_f.vatField(g)).value_or(0);
        levy[std::size_t(g)] = rateHundredths(m_f.levyField(g)).value_or(0);
    }
    // The levy rates go out only when leviesApply holds; otherwise the command carries the VAT
    // rates alone.
    send(cmd::taxRates(suffix(), vat, leviesApply(m_s) ? std::optional(levy) : std::nullopt));
}

void ParamWriteStages::finalMessages()
{
    if (!hasKind("F"))
        return;
    store::Table& mesg = m_s.tables.mesg();
    const link::EcrConfigRecord& config = m_s.state.EcrConfig;
    // Iteration starts at the first "F" row, and j numbers the lines from 0 across all consecutive
    // "F" rows, whatever their N_MSG.
    mesg.locate("T_MSG", QStringLiteral("F"));
    for (int j = 0; !mesg.eof() && mesg.asBytes("T_MSG") == "F"; ++j, stepForward(mesg)) {
        // A line is marked last only when its message and line numbers equal the configured
        // counts. For example, with finalQnt 3 and finalStrQnt 2, only the row with N_MSG 3 and
        // N_STR 2 is marked last.
        const bool last = mesg.asInteger("N_MSG") == config.finalQnt && mesg.asInteger("N_STR") == config.finalStrQnt;
        send(cmd::finalMessageLine(suffix(), j, digitsOf(mesg.asText("MESG")), last));
    }
    rewind(mesg);
}

void ParamWriteStages::serviceCode()
{
    const QString code = m_f.serviceCode.trimmed();
    // An empty field keeps the code the register has and the suffix that goes with it.
    if (code.isEmpty())
        return;
    // The new code is sent under the old suffix, and the suffix changes only afterwards. "0"
    // leaves no suffix, while for example "123" gives "123=".
    send(cmd::serviceCode(suffix(), code.toLatin1()));
    m_s.state.ServiceCodeSuffix = code == QStringLiteral("0") ? QByteArray() : code.toLatin1() + '=';
}

void ParamWriteStages::run()
{
    start();
    step();
    activeFinalMessage();
    step();
    receiptHeader();
    step();
    printFlags();
    step();
    taxKindAndSales();
    step();
    taxRates();
    step();
    finalMessages();
    step();
    send(cmd::switchCommand(621, suffix(), m_f.discountsForbidden));
    step();
    send(cmd::switchCommand(622, suffix(), m_f.markupsForbidden));
    step();
    // A forbidden discount also zeroes the window field, so the rate that is sent and the one the
    // verification compares are both 0.
    if (m_f.discountsForbidden)
        m_f.discountRate = QStringLiteral("0");
    send(cmd::rateCommand(623, suffix(), rateHundredths(m_f.discountRate).value_or(0)));
    step();
    if (m_f.markupsForbidden)
        m_f.markupRate = QStringLiteral("0");
    send(cmd::rateCommand(624, suffix(), rateHundredths(m_f.markupRate).value_or(0)));
    step();
    send(cmd::switchCommand(625, suffix(), m_f.powerSaving));
    step();
    serviceCode();
    step();
    // sendCashiers runs after serviceCode() so that its commands use the new suffix. The result of
    // verifyParameters is not used here; sendParameters reads the error flags that it raised.
    sendCashiers(m_s);
    verifyParameters(m_s);
}

} // namespace

// Rates are checked for at most 4 groups, and levy rates only when `levies` is true. The discount
// and markup rates are skipped when forbidden, since run() sends 0 for them. An empty service code
// or cashier count is allowed. A negative maxCashiers is treated as 0, so then only "0" passes;
// with 8, "9" is refused.
QStringList invalidParamFields(const ParamFields& f, int taxGroups, bool levies, int maxCashiers)
{
    QStringList bad;
    auto rate = [&](const QString& name, const QString& text) {
        if (!rateHundredths(text))
            bad.append(name);
    };
    for (int g = 0; g < taxGroups && g < 4; ++g)
        rate(param_texts::vatRateName(groupLetter(g)), f.vatField(g));
    for (int g = 0; levies && g < taxGroups && g < 4; ++g)
        rate(param_texts::levyRateName(groupLetter(g)), f.levyField(g));
    if (!f.discountsForbidden)
        rate(param_texts::DiscountRateName, f.discountRate);
    if (!f.markupsForbidden)
        rate(param_texts::MarkupRateName, f.markupRate);
    if (!f.serviceCode.trimmed().isEmpty() && !validNumber(f.serviceCode, MaxServiceCode))
        bad.append(param_texts::ServiceCodeName);
    if (!f.cashierCount.trimmed().isEmpty() && !validNumber(f.cashierCount, std::max(maxCashiers, 0)))
        bad.append(param_texts::CashiersSetUpName);
    return bad;
}

void sendCashiers(EcrSession& session)
{
    store::Table& cashiers = session.tables.cashiers();
    if (!cashiers.isOpen())
        return;
    const QByteArray& suffix = session.state.ServiceCodeSuffix;
    // The first count sent is the register's own cashiersQnt from its configuration; the window's
    // count goes out last, after the names.
    session.exchange.sendCommand(cmd::cashierCount(suffix, QByteArray::number(session.state.EcrConfig.cashiersQnt)));
    QList<QByteArray> names;
    for (rewind(cashiers); !cashiers.eof(); stepForward(cashiers)) {
        names.append(digitsOf(cashiers.asText("NAME")));
        const int number = cashiers.asInteger("NUMBER");
        const int password = cashiers.asInteger("PASSWORD");
        // Each password command quotes the value that the table holds as OLDPSW together with the
        // new password.
        session.exchange.sendCommand(cmd::cashierPassword(number, cashiers.asInteger("OLDPSW"), password));
        // The next password change must quote this one; if the table keeps the old, that change
        // will be refused, so the write is not clean.
        const Status stored =
            changeRecord(cashiers, [&](store::Table& t) { return t.setInteger("OLDPSW", password); });
        if (!stored) {
            DiagnosticsPanel& memo = session.window.diagnostics.listsPanel;
            memo.lines += refusalLines(CashierLabel + QString::number(number), texts::gd::kValueNotStored,
                                       stored.message());
            session.window.diagnostics.errors.cashiersFailed = true;
        }
    }
    rewind(cashiers);
    session.exchange.sendCommand(cmd::cashierNames(suffix, names));
    // An empty field is set to "0" in the window too, so the count that is sent and the one shown
    // agree.
    QString& count = session.window.params.cashierCount;
    if (count.trimmed().isEmpty())
        count = QStringLiteral("0");
    session.exchange.sendCommand(cmd::cashierCount(suffix, count.trimmed().toLatin1()));
}

bool sendParameters(EcrSession& session)
{
    WindowState& view = session.window;
    const QStringList bad = invalidParamFields(session.window.params, rateGroups(session), leviesApply(session),
                                               session.state.EcrConfig.cashiersQnt);
    // Nothing is sent at all. The panel is cleared first, so its first line names the first
    // invalid field, and the operator's message quotes that line.
    if (!bad.isEmpty()) {
        view.diagnostics.parametersPanel.lines.clear();
        for (const QString& name : bad)
            view.diagnostics.parametersPanel.lines << BadFieldHead + QLatin1Char('"') + name + QLatin1Char('"');
        view.diagnostics.parametersPanel.lines << NothingWritten << SummaryEnd;
        view.diagnostics.parametersPanel.show();
        view.diagnostics.errors.parametersFailed = true;
        session.op().inform(QString(), FixTheError + QLatin1Char('\r') + view.diagnostics.parametersPanel.lines.first());
        session.setStatus(NothingWritten);
        return false;
    }
    ParamWriteStages(session).run();
    // True only when the header, rate and cashier stages and the verification raised none of the
    // three flags.
    return !view.diagnostics.errors.parametersFailed && !view.diagnostics.errors.messagesFailed && !view.diagnostics.errors.cashiersFailed;
}

bool writeParameters(EcrSession& session)
{
    if (!session.checkLink(true))
        return false;
    // The caption is cleared before the progress bar is reset to 0 of Stages and the writing
    // caption is set.
    session.setProcessCaption(QString());
    session.setProgress(0, 0, Stages);
    session.setProcessCaption(WritingParams);
    bool ok = false;
    {
        // The pause covers both the write and the re-reads and ends when this block closes, before
        // the progress bar is hidden and the link is shown again.
        link::SupervisionPause pause(session.supervisor);
        ok = sendParameters(session);
        if (link::isExtendedVersion(session.state.EcrVersion)) {
            link::EcrConfigurator(session.exchange, session.state, session.tables, session.window.link).readConfiguration();
            readFactorySettings(session);
        }
    }
    session.setProcessCaption(QString());
    session.hideProgress();
    session.supervisor.showLinkBack();
    // The result comes from sendParameters alone; the re-reads do not change it.
    return ok;
}

} // namespace tw::exchange
