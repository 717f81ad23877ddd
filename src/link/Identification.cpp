/*
 * Reads the register's identity and state after it has been found, one query per step through
 * EcrExchange::askRegister. Each step builds a QuerySpec, decodes the accepted reply into
 * ConnectionState and mirrors the result into LinkView. readFactoryNumber, readAccessSettings and
 * readReportState decode with m_state.EcrConfig and m_state.EcrVersion, so those must already be
 * set. When askRegister returns no reply, a step returns at once and leaves the fields it has not
 * yet written as they were.
 */
#include "link/Identification.h"

#include <algorithm>

#include "link/CommandText.h"
#include "link/EcrCharset.h"
#include "link/ParameterRecord.h"
#include "link/VersionGroups.h"
#include "resources/LinkTexts.h"
#include "store/CodePages.h"

namespace tw::link {

namespace {

// Added to the parameter record's length in repStateMinimumCount to get the whole reply's length.
constexpr int FramingBytes = 4; // "|", two length bytes, closing CR

// Sets every QuerySpec field the callers share; frameCheck and pauseBeforeEachTry keep QuerySpec's
// defaults unless a caller sets them afterwards.
QuerySpec query(const char* routine, const QByteArray& text, int tolerance, int maxLength, Acceptance accept,
                AckMode ack)
{
    QuerySpec q;
    q.routine = QString::fromLatin1(routine);
    q.text = text;
    q.tolerance = tolerance;
    q.maxLength = maxLength;
    q.accept = accept;
    q.ack = ack;
    return q;
}

QuerySpec parameterQuery(const char* routine, Acceptance accept, AckMode ack)
{
    // Every parameter-record read uses the same query text, tolerance 5, at most 60 bytes and a
    // frame check; only the routine name, the acceptance and the ack mode differ.
    QuerySpec q = query(routine, queryText(923), 5, 60, accept, ack);
    q.frameCheck = true;
    return q;
}


} // namespace

void Identification::readAccessSettings()
{
    QuerySpec params = parameterQuery("Kod_dost", Acceptance::moreThan(25), AckMode::Once);
    params.pauseBeforeEachTry = true;
    const std::optional<QByteArray> record = m_exchange.askRegister(params);
    if (!record)
        return;
    const ParameterValues parameters = decodeParameters(*record, m_state.EcrConfig, m_state.EcrVersion);
    m_state.PrinterOff = parameters.printerOff;
    // The second query is made only when the record says the register has its own code; if it
    // fails, PrinterOff is already updated but the suffix is not.
    int code = DefaultServiceCode;
    if (parameters.ownServiceCode) {
        const std::optional<QByteArray> block = m_exchange.askRegister(
            query("Kod_dost", queryText(918, {256, 272}), 0, 30, Acceptance::exactly(20), AckMode::Once));
        if (!block)
            return;
        code = decodeServiceCode(*block);
    }
    // Code 0 gives an empty suffix, any other code gives its decimal digits and '=', e.g. 58064
    // gives "58064=".
    m_state.ServiceCodeSuffix = code == 0 ? QByteArray() : QByteArray::number(code) + '=';
}

void Identification::readFactoryNumber()
{
    const EcrConfigRecord& config = m_state.EcrConfig;
    // Example: ecrNumLen 10, a short-number version and option 5 off give 10 + 24 = 34, so a reply
    // is accepted from 35 bytes on; a long-number version with option 5 gives 10 + 30 + 6 = 46.
    const int expected = config.ecrNumLen + (isLongNumberVersion(m_state.EcrVersion) ? 30 : 24) +
                         (config.option(5) ? 6 : 0);
    const std::optional<QByteArray> numberReply = m_exchange.askRegister(
        query("ReadN_F", queryText(924), 0, 50, Acceptance::atLeast(expected + 1), AckMode::EveryTry));
    if (!numberReply)
        return;
    QByteArray number;
    // Only the first ecrNumLen payload bytes form the number; they go from the register's charset
    // to CP1251 text.
    for (int i = 0; i < config.ecrNumLen; ++i)
        number.append(char(payloadByte(*numberReply, i)));
    m_state.EcrNumber = store::fromCp1251(ecrToText(number));
    m_view.factoryNumber = m_state.EcrNumber;

    // A separate parameter-record query; the factory number stays stored even when this one fails.
    const std::optional<QByteArray> record =
        m_exchange.askRegister(parameterQuery("ReadN_F", Acceptance::moreThan(10), AckMode::EveryTry));
    if (!record)
        return;
    m_state.Fiscalized = decodeParameters(*record, config, m_state.EcrVersion).fiscalized();
    m_view.fiscalState.text = m_state.Fiscalized ? texts::Fiscalized : texts::NotFiscalized;
}

QString Identification::modelFromLetter(char letter)
{
    switch (letter) {
    case '2':
    case 'F':
    case 'G':
    case 'K':
        return QStringLiteral("500.02");
    case '3':
        return QStringLiteral("500.03");
    case '7':
    case 'H':
        return QStringLiteral("600.05");
    case '8':
        return QStringLiteral("600.04");
    case 'E':
        return QStringLiteral("600.01");
    default:
        // Any letter not listed gives this placeholder rather than an empty string, so callers can
        // tell it from a failed read.
        return QStringLiteral("???.??");
    }
}

QString Identification::readModel()
{
    const std::optional<QByteArray> reply = m_exchange.askRegister(
        query("Model_ekka", queryText(916, {9, 29}), 0, 30, Acceptance::atLeast(21), AckMode::EveryTry));
    if (!reply)
        return {};
    // The model letter is the reply's fourth byte.
    return modelFromLetter(reply->at(3));
}

int Identification::repStateMinimumCount() const
{
    // The reply must reach 31 bytes, or the record length plus framing when that is less: a
    // 20-byte record gives 24, a 40-byte record gives 31. Without a config record 31 is used.
    constexpr int Usual = 31;
    if (!m_state.EcrConfig.present)
        return Usual;
    return std::min(Usual, parameterRecordLength(m_state.EcrConfig, m_state.EcrVersion) + FramingBytes);
}

void Identification::readReportState()
{
    const std::optional<QByteArray> record = m_exchange.askRegister(
        parameterQuery("Rep_state", Acceptance::atLeast(repStateMinimumCount()), AckMode::Once));
    if (!record)
        return;
    const ParameterValues parameters = decodeParameters(*record, m_state.EcrConfig, m_state.EcrVersion);
    // Owed flags at positions 0, 1, 2 and 5 map to reports 501, 502, 503 and 510.
    m_state.Due501 = parameters.reportOwed(0);
    m_state.Due502 = parameters.reportOwed(1);
    m_state.Due503 = parameters.reportOwed(2);
    m_state.Due510 = parameters.reportOwed(5);

    // 510 is kept in Due510 but not listed here.
    QString list;
    // Each owed report adds a CR and its number: 501 and 503 owed give "\r501\r503", and the
    // notice becomes the ReportsOwed text, a CR, then that list.
    for (const auto& [due, number] : {std::pair{m_state.Due501, 501}, {m_state.Due502, 502}, {m_state.Due503, 503}}) {
        if (due)
            list += QLatin1Char('\r') + QString::number(number);
    }
    m_view.reportsOwed.text = list.isEmpty() ? QString() : texts::ReportsOwed + QLatin1Char('\r') + list;
    // The notice and the reports menu depend only on 501 to 503, so Due510 alone leaves both
    // hidden and disabled.
    m_view.reportsOwed.visible = !m_view.reportsOwed.text.isEmpty();
    m_view.reportsMenu.enabled = m_view.reportsOwed.visible;
    m_exchange.op().stateChanged();
}

QString Identification::readDateAndVersion()
{
    // Without the version text shown, nothing is asked of the register.
    if (!m_view.versionText.visible)
        return {};
    const std::optional<QByteArray> reply = m_exchange.askRegister(
        query("DateVersECR", queryText(916, {26, 34}), 0, 30, Acceptance::exactly(9), AckMode::EveryTry));
    if (!reply)
        return {};
    // The first byte of the 9-byte reply is skipped; the remaining eight are the text.
    const QString text = store::fromCp1251(reply->mid(1, 8));
    m_exchange.op().inform(QString(), text);
    return text;
}

} // namespace tw::link
