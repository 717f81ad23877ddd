/*
 * Checks a completed write by reading the parameters, messages and cashiers back from the register
 * and comparing them with the operator's own tables and fields. verifyParameters reads the
 * messages into the control table together with the parameters, then the cashiers, and lastly
 * compares the parameter fields. readParametersBack stores what it decodes in
 * session.paramReadback, which the comparisons and the change checks read. Differences and
 * refusals go to the lists and parameters panels, the three failure flags record which part
 * differed, and summarise then closes both panels and sets the status. compareReceiptHeader and
 * compareTaxRates only report whether the register differs from what is to be written.
 */
#include "exchange/params/ParamVerification.h"

#include <algorithm>

#include "exchange/params/CashierReader.h"
#include "exchange/params/MessageReader.h"
#include "exchange/params/MessageRecord.h"
#include "exchange/params/ParamGroups.h"
#include "exchange/params/ParamQueries.h"
#include "exchange/params/ParamReader.h"
#include "exchange/params/RateText.h"
#include "exchange/records/RecordEdit.h"
#include "exchange/records/RefusalLines.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/EcrSession.h"
#include "link/EcrConfigurator.h"
#include "link/Identification.h"
#include "link/ParameterRecord.h"
#include "link/VersionGroups.h"
#include "resources/ExchangeTexts.h"
#include "resources/ParamTexts.h"

namespace tw::exchange {

using namespace param_texts;
namespace gt = texts::gd;

namespace {

// Trimmed of blanks and control characters at both ends.
QString trimmedText(const QString& text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    // Control characters below 0x20 count as blanks besides whitespace: "\x01 ABC \t" gives "ABC".
    auto blank = [](QChar c) { return c.isSpace() || c.unicode() < 0x20; };
    while (begin < end && blank(text[begin]))
        ++begin;
    while (end > begin && blank(text[end - 1]))
        --end;
    return text.mid(begin, end - begin);
}

QString compared(const QString& text)
{
    // Upper-cased so that a difference only in letter case is not reported.
    return trimmedText(text).toUpper();
}



QString onOff(bool on)
{
    return on ? On : Off;
}

QString quoted(const QString& text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString taxKindText(int kind)
{
    const auto& texts = TaxKindNames;
    // A kind outside the known range gives an empty text, without quotes.
    return kind >= link::VatIncluded && kind <= link::VatAndLevies ? quoted(texts[kind]) : QString();
}

QString salesModeText(int mode)
{
    return quoted(mode == 1 ? SalesByCodes : SalesByArticles);
}

QString paramHeading(const QString& name)
{
    // Closes the quote that the heading text opens.
    return ParamWriteErrorHead + name + QLatin1Char('"');
}


bool rateDiffers(const QString& field, int ecr)
{
    // A field that cannot be read as hundredths always counts as differing.
    const std::optional<int> own = rateHundredths(field.trimmed());
    return !own || *own != ecr;
}

// The memo lines of a control table that failed a read-back as a whole: the table, then why.
QStringList tableRefusal(const store::Table& control, const Status& failure)
{
    return refusalLines(control.declaredName(), gt::kValueNotStored, failure.message());
}

// Opens a control table empty for a read-back; one that does not open is listed in `refusals`.
bool openControl(EcrSession& s, store::Table& control, QStringList& refusals)
{
    // A failure to open is listed under the table's name.
    const Status opened = openWorkingEmpty(s, control);
    if (!opened)
        refusals += tableRefusal(control, opened);
    return opened.isOk();
}

// Sets ON_OFF of the final message rows of the control table: on for the active message only.
void markActiveFinal(store::Table& control, int active, QStringList& refusals)
{
    // Only final-message rows are changed; every other row keeps its ON_OFF.
    for (rewind(control); !control.eof(); stepForward(control)) {
        if (control.asBytes("T_MSG") != "F")
            continue;
        const int nMsg = control.asInteger("N_MSG");
        const QString label = messageRowLabel('F', nMsg, control.asInteger("N_STR"));
        const QString mark = onMark(nMsg == active);
        const Status stored = changeRecord(control, [&](store::Table& t) { return t.setText("ON_OFF", mark); });
        if (!stored)
            refusals += refusalLines(label, gt::kValueNotStored, stored.message());
    }
    rewind(control);
}

// Sets the difference mark of the current row; a mark the table refuses is listed in `refusals`.
void markRow(store::Table& own, bool differs, const QString& label, QStringList& refusals)
{
    // A matching row gets an empty mark, which clears a mark left by an earlier check.
    const QString mark = differs ? QStringLiteral("^") : QString();
    const Status marked = changeRecord(own, [&](store::Table& t) { return t.setText("ERR", mark); });
    if (!marked)
        refusals += refusalLines(label, gt::kMarkNotStored, marked.message());
}

// Compares the message rows with their read-back and marks the rows in error.
QList<MessageDifference> compareMessages(EcrSession& s, QStringList& refusals)
{
    store::Table& own = s.tables.mesg();
    store::Table& ecr = s.tables.mesgControl();
    // A control table that did not open is listed by the read-back; there is nothing to compare.
    if (!ecr.isOpen())
        return {};
    // The double-height marks are expected from the read-back parameters, because those bits live
    // in the parameter record and not in the message block.
    const Parameters& rb = s.paramReadback;
    QList<MessageDifference> found;
    rewind(own);
    rewind(ecr);
    int row = 0;
    // Rows are paired by position, not by number, and the walk stops at the end of the shorter
    // table. The loop body runs once before eof is first tested.
    do {
        ++row;
        // An empty kind counts as 'S' here.
        const char kind = own.asBytes("T_MSG").isEmpty() ? 'S' : own.asBytes("T_MSG").at(0);
        const int nMsg = own.asInteger("N_MSG");
        const int nStr = own.asInteger("N_STR");
        // The row differs when this row appended anything past this size.
        const qsizetype before = found.size();
        auto differ = [&](const QString& attribute, const QString& written, const QString& inEcr) {
            found.append({row, kind, nMsg, nStr, attribute, written, inEcr});
        };
        const QString ownText = compared(own.asText("MESG"));
        const QString ecrText = compared(ecr.asText("MESG"));
        if (ownText != ecrText)
            differ(AttrText, ownText, ecrText);
        if (kind == 'S' || kind == 'F') {
            // F rows take the final flag; S rows 1..5 take their header flag; S rows beyond 5 are
            // expected off.
            const QString expected = onMark(kind == 'F' ? rb.finalDoubleHeight
                                                        : nMsg >= 1 && nMsg <= 5 && rb.headerDoubleHeight[std::size_t(nMsg - 1)]);
            // Only the operator's own H_MSG is compared; the control table's H_MSG is not
            // consulted.
            const QString ownMark = own.asText("H_MSG").trimmed();
            if (ownMark != expected)
                differ(AttrDoubleHeight, ownMark, expected);
        }
        const QString ownOn = own.asText("ON_OFF").trimmed();
        const QString ecrOn = ecr.asText("ON_OFF").trimmed();
        if (ownOn != ecrOn)
            differ(AttrOn, ownOn, ecrOn);
        // Every visited row is marked, so rows that match are cleared.
        markRow(own, found.size() > before, messageRowLabel(kind, nMsg, nStr), refusals);
        stepForward(own);
        stepForward(ecr);
    } while (!own.eof() && !ecr.eof());
    // Only the own table is rewound; the control table is left where the walk stopped.
    rewind(own);
    return found;
}

// Compares the cashier rows with their read-back and marks every cashier in error.
QList<CashierDifference> compareCashiers(EcrSession& s, QStringList& refusals)
{
    store::Table& own = s.tables.cashiers();
    store::Table& ecr = s.tables.cashiersControl();
    // As for the messages.
    if (!ecr.isOpen())
        return {};
    QList<CashierDifference> found;
    rewind(own);
    rewind(ecr);
    int row = 0;
    // Unlike the messages loop, an empty table compares nothing.
    while (!own.eof() && !ecr.eof()) {
        ++row;
        const int number = own.asInteger("NUMBER");
        const qsizetype before = found.size();
        const QString ownName = compared(own.asText("NAME"));
        const QString ecrName = compared(ecr.asText("NAME"));
        if (ownName != ecrName)
            found.append({row, number, AttrCashierName, ownName, ecrName});
        // Passwords are only trimmed, so letter case counts here.
        const QString ownPassword = own.asText("PASSWORD").trimmed();
        const QString ecrPassword = ecr.asText("PASSWORD").trimmed();
        if (ownPassword != ecrPassword)
            found.append({row, number, AttrPassword, ownPassword, ecrPassword});
        markRow(own, found.size() > before, CashierLabel + QString::number(number), refusals);
        stepForward(own);
        stepForward(ecr);
    }
    rewind(own);
    return found;
}

void summarise(EcrSession& s)
{
    WindowState& v = s.window;
    // Each panel either shows its failures or is restored with its success line.
    if (v.diagnostics.errors.parametersFailed) {
        v.diagnostics.parametersPanel.lines << SummaryEnd;
        v.diagnostics.parametersPanel.show();
    } else {
        v.diagnostics.parametersPanel.lines << ParamsWrittenOk << SummaryEnd;
        // The status is set in order, so the last applicable text wins: when all three parts pass,
        // AllWrittenOk replaces CashiersWrittenOk.
        s.setStatus(ParamsWrittenOk);
        v.diagnostics.parametersPanel.restore();
    }
    s.stateChanged();
    if (v.diagnostics.errors.messagesFailed || v.diagnostics.errors.cashiersFailed) {
        v.diagnostics.listsPanel.lines << SummaryEnd;
        v.diagnostics.listsPanel.show();
    } else {
        v.diagnostics.listsPanel.lines << CashiersWrittenOk << SummaryEnd;
        s.setStatus(CashiersWrittenOk);
        v.diagnostics.listsPanel.restore();
    }
    if (!v.diagnostics.errors.parametersFailed && !v.diagnostics.errors.messagesFailed && !v.diagnostics.errors.cashiersFailed)
        s.setStatus(AllWrittenOk);
    s.stateChanged();
}

} // namespace

bool readParametersBack(EcrSession& session)
{
    // A give-up returns false and leaves paramReadback as it was.
    const std::optional<QByteArray> record = param_queries::parameters(session, QStringLiteral("R923"));
    if (!record)
        return false;
    const link::EcrConfigRecord& config = session.state.EcrConfig;
    const link::ParameterValues v = link::decodeParameters(*record, config, session.state.EcrVersion);
    const bool extended = link::isExtendedVersion(session.state.EcrVersion);
    // Levies follow leviesApply for the session, not the decoded tax kind as in the read.
    Parameters found = parametersOf(v, config, extended, leviesApply(session));
    if (extended)
        link::EcrConfigurator(session.exchange, session.state, session.tables, session.window.link).takeBarcodeSettings(*record);
    // The service code is asked only when the record flags one; giving up there also leaves
    // paramReadback unchanged.
    if (v.ownServiceCode) {
        found.serviceCode = param_queries::serviceCode(session, QStringLiteral("R923"));
        if (!found.serviceCode)
            return false;
    }
    session.paramReadback = found;
    return true;
}

bool readMessagesBack(EcrSession& session, QStringList& refusals)
{
    store::Table& control = session.tables.mesgControl();
    // With no table to hold the messages they are not asked for; the parameters still are.
    const bool opened = openControl(session, control, refusals);
    if (opened) {
        const std::optional<QByteArray> block =
            param_queries::messageBlock(session, QStringLiteral("R922"), false);
        if (block) {
            const QList<MessageRow> rows = decodeMessageBlock(*block, session.state.EcrConfig);
            const Status filled = fillMessageTable(control, rows, refusals);
            // A failed fill is listed under the control table's name.
            if (!filled)
                refusals += tableRefusal(control, filled);
        }
    }
    const bool paramsRead = readParametersBack(session);
    if (opened)
        markActiveFinal(control, paramsRead ? session.paramReadback.activeFinal : 0, refusals);
    return paramsRead;
}

void readCashiersBack(EcrSession& session, QStringList& refusals)
{
    const QString routine = QStringLiteral("R_cashiers");
    store::Table& control = session.tables.cashiersControl();
    if (!openControl(session, control, refusals))
        return;
    const std::optional<QList<int>> passwords = param_queries::passwords(session, routine, true);
    // Passwords are read first; with no cashiers configured the read stops there and the control
    // table stays empty.
    if (!passwords || session.state.EcrConfig.cashiersQnt <= 0)
        return;
    const std::optional<QByteArray> records = param_queries::cashierRecords(session, routine, true);
    if (!records)
        return;
    // The names are decoded from the joined cashier records and paired with the passwords.
    const Status filled = fillCashierTable(control, cashierNames(session, *records), *passwords, refusals);
    if (!filled)
        refusals += tableRefusal(control, filled);
}

ChangeCheck compareReceiptHeader(EcrSession& session)
{
    const std::optional<QByteArray> block =
        param_queries::messageBlock(session, QStringLiteral("HeaderChange"), false);
    // The operator gave up: no line is listed.
    if (!block)
        return {ChangeCheck::Abandoned, {}};
    const link::EcrConfigRecord& config = session.state.EcrConfig;
    QStringList ecrLines;
    const QList<MessageRow> rows = decodeMessageBlock(*block, config);
    // At least one register line is taken even when initialStrQnt is 0, and never more than the
    // rows decoded.
    for (int k = 0; k < std::max(config.initialStrQnt, 1) && k < rows.size(); ++k)
        ecrLines.append(compared(rows[k].text));

    store::Table& mesg = session.tables.mesg();
    QStringList changed;
    rewind(mesg);
    for (int k = 1; k <= std::min(5, config.initialStrQnt) && !mesg.eof(); ++k, stepForward(mesg)) {
        const QString ecr = k <= ecrLines.size() ? ecrLines[k - 1] : QString();
        if (compared(mesg.asText("MESG")) != ecr)
            changed.append(QString::number(k) + OrdinalSuffix);
    }
    rewind(mesg);
    // The changed lines are joined with commas.
    return {changed.isEmpty() ? ChangeCheck::Unchanged : ChangeCheck::Changed, changed.join(QLatin1Char(','))};
}

ChangeCheck compareTaxRates(EcrSession& session)
{
    // Reads the parameters back because the register's rates are taken from paramReadback.
    if (!readParametersBack(session))
        return {ChangeCheck::Abandoned, {}};
    const ParamFields& f = session.window.params;
    const Parameters& rb = session.paramReadback;
    QStringList changed;
    const int groups = rateGroups(session);
    for (int g = 0; g < groups; ++g) {
        if (rateDiffers(f.vatField(g), rb.taxRates[std::size_t(g)]))
            changed.append(groupLetter(g) + VatSuffix);
    }
    // The levy rates are checked only when levies apply.
    if (leviesApply(session)) {
        for (int g = 0; g < groups; ++g) {
            if (rateDiffers(f.levyField(g), rb.levyRates[std::size_t(g)]))
                changed.append(groupLetter(g) + LevySuffix);
        }
    }
    return {changed.isEmpty() ? ChangeCheck::Unchanged : ChangeCheck::Changed, changed.join(QLatin1Char(','))};
}

QList<ParamDifference> compareParameters(const ParamFields& f, const Parameters& ecr, int groups, bool levies)
{
    QList<ParamDifference> d;
    auto onOffCheck = [&](const QString& name, bool own, bool inEcr) {
        if (own != inEcr)
            d.append({paramHeading(name), onOff(own), onOff(inEcr)});
    };
    auto rateCheck = [&](const QString& name, const QString& own, int inEcr) {
        if (rateDiffers(own, inEcr))
            d.append({paramHeading(name), own.trimmed(), rateGeneralText(inEcr)});
    };
    // No item selected is written as kind 0.
    const int kind = f.taxKind < 0 ? 0 : f.taxKind;
    if (kind != ecr.taxKind)
        d.append({paramHeading(TaxKindName), taxKindText(kind), taxKindText(ecr.taxKind)});
    onOffCheck(DiscountsInGoodsReportName, f.discountsInGoodsReport, ecr.discountsInGoodsReport);
    onOffCheck(OnlineEventsName, f.onlineEventsToPc, ecr.onlineEvents);
    if (f.salesBy != ecr.salesMode)
        d.append({paramHeading(SalesModeName), salesModeText(f.salesBy), salesModeText(ecr.salesMode)});
    onOffCheck(CopyToPcName, f.copyPrintToPc, ecr.copyToPc);
    onOffCheck(PrinterOffName, f.printerOff, ecr.printerOff);
    onOffCheck(PowerSavingName, f.powerSaving, ecr.powerSaving);
    onOffCheck(DiscountsOffName, f.discountsForbidden, ecr.discountsForbidden);
    onOffCheck(MarkupsOffName, f.markupsForbidden, ecr.markupsForbidden);
    rateCheck(DiscountRateName, f.discountRate, ecr.discountRate);
    rateCheck(MarkupRateName, f.markupRate, ecr.markupRate);
    // When the register reported no service code, the field is compared with the default code.
    const QString code = QString::number(ecr.serviceCode.value_or(link::Identification::DefaultServiceCode));
    if (f.serviceCode.trimmed() != code)
        d.append({paramHeading(ServiceCodeName), f.serviceCode.trimmed(), code});
    // At most four groups are compared, whatever `groups` says.
    for (int g = 0; g < groups && g < 4; ++g)
        rateCheck(vatRateName(groupLetter(g)), f.vatField(g),
                  ecr.taxRates[std::size_t(g)]);
    for (int g = 0; levies && g < groups && g < 4; ++g)
        rateCheck(levyRateName(groupLetter(g)), f.levyField(g),
                  ecr.levyRates[std::size_t(g)]);
    return d;
}

bool verifyParameters(EcrSession& session)
{
    WindowState& view = session.window;
    WriteErrors& errors = view.diagnostics.errors;
    ParamFields& f = session.window.params;
    // Set by the first successful parameter read-back, so later sections do not ask again; a
    // failed read-back is tried again.
    bool paramsRead = false;

    // Messages; a closed messages table was not written, so there is nothing to compare.
    if (session.tables.mesg().isOpen()) {
        QStringList refusals;
        paramsRead = readMessagesBack(session, refusals);
        const QList<MessageDifference> found = compareMessages(session, refusals);
        view.diagnostics.listsPanel.lines << messageDiagnostics(found) << refusals;
        if (!found.isEmpty() || !refusals.isEmpty())
            errors.messagesFailed = true;
    }

    // Cashiers, the same way.
    if (session.tables.cashiers().isOpen()) {
        QStringList refusals;
        readCashiersBack(session, refusals);
        const QList<CashierDifference> found = compareCashiers(session, refusals);
        view.diagnostics.listsPanel.lines << cashierDiagnostics(found) << refusals;
        if (!found.isEmpty() || !refusals.isEmpty())
            errors.cashiersFailed = true;
        // An empty cashier count is written back into the field as "1" before the comparison.
        if (f.cashierCount.trimmed().isEmpty())
            f.cashierCount = QStringLiteral("1");
        if (!paramsRead)
            paramsRead = readParametersBack(session);
        const QString inEcr = QString::number(session.paramReadback.cashiersSetUp);
        // The count is compared only after a successful read-back, since paramReadback may
        // otherwise be stale.
        if (paramsRead && f.cashierCount.trimmed() != inEcr) {
            view.diagnostics.listsPanel.lines << paramDiagnostics({{CashierCountHeading, f.cashierCount, inEcr}});
            errors.cashiersFailed = true;
        }
    }

    // Parameters.
    if (!paramsRead)
        paramsRead = readParametersBack(session);
    // Without the parameters there is no summary; the panels keep the lines added so far.
    if (!paramsRead)
        return false;
    // Empty fields are set to "0" in the window itself, so they compare with the register's 0.
    for (QString* field : {&f.discountRate, &f.markupRate, &f.serviceCode}) {
        if (field->trimmed().isEmpty())
            *field = QStringLiteral("0");
    }
    const QList<ParamDifference> found =
        compareParameters(f, session.paramReadback, rateGroups(session), leviesApply(session));
    view.diagnostics.parametersPanel.lines << paramDiagnostics(found);
    if (!found.isEmpty())
        errors.parametersFailed = true;
    // Runs only after a successful parameter read-back.
    summarise(session);
    return true;
}

} // namespace tw::exchange
