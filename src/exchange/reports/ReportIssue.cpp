/*
 * Sends the register's report commands and waits on the owed-report flags in the connection state,
 * which only a report state query (repState) refreshes. issueReport only sends. issueMenuReport
 * and issueOwedReports add the 510-before-501 rule, the process captions and the polling wait.
 * awaitReport polls a flag held by reference, so each query's result is seen. A wait ends when the
 * flag clears, when cancel is requested, or when the operator answers no.
 */
#include "exchange/reports/ReportIssue.h"

#include "exchange/session/EcrSession.h"
#include "link/Identification.h"
#include "link/LinkSupervisor.h"
#include "resources/ParamTexts.h"

namespace tw::exchange {

namespace {

// These two models get no 510 before 501, even where reportAccepted would take 510.
bool noReport510Model(const QString& model)
{
    return model == QStringLiteral("600.01") || model == QStringLiteral("600.04");
}

// The menu's reports leave their caption up this long before they go on.
constexpr int MenuReportPauseMs = 150;

// The default pause is 15 ms; the menu passes 150 or 0.
void showProcess(EcrSession& s, const QString& text, int pauseMs = 15)
{
    s.setProcessCaption(text);
    s.clock().sleepMs(pauseMs);
}

void repState(EcrSession& s)
{
    link::Identification(s.exchange, s.state, s.window.link).readReportState();
}

// Polls until the flag clears. The operator is asked now and then whether to wait on, and the
// cancel button stops the wait too.
bool awaitReport(EcrSession& s, const bool& due, const QString& number)
{
    // `due` refers into the connection state, so repState can clear it between iterations. At 400
    // polls of 150 ms, the operator is asked about every 60 seconds, and a yes resets the count.
    int polls = 0;
    while (due) {
        // The cancel flag is checked before every poll.
        if (s.CancelRequested.load())
            return false;
        if (polls == ReportPollsPerQuestion) {
            if (!s.op().askYesNo(param_texts::ReportsNotIssuedCaption,
                                 param_texts::ReportWaitHead + number + QLatin1Char('\r') +
                                     param_texts::ReportWaitQuestion))
                return false;
            polls = 0;
        }
        s.clock().sleepMs(ReportPollMs);
        repState(s);
        ++polls;
    }
    return true;
}

// The process caption of a report of the menu.
QString issuingCaption(const QString& number)
{
    // Any other number, 510 included, gets the 510 caption.
    if (number == QStringLiteral("501"))
        return param_texts::Issuing501;
    if (number == QStringLiteral("502"))
        return param_texts::MenuIssuing502;
    if (number == QStringLiteral("503"))
        return param_texts::MenuIssuing503;
    return param_texts::Issuing510;
}

bool issueAndAwait(EcrSession& s, const QString& caption, const QString& number, const bool& due)
{
    showProcess(s, caption);
    issueReport(s, number);
    if (awaitReport(s, due, number))
        return true;
    // The caption is hidden only on failure. On success it stays until the next step replaces it.
    s.setProcessCaption(QString());
    return false;
}

} // namespace

QByteArray reportCommand(const QString& number, const QByteArray& suffix, int articleCount)
{
    // For example, number "503", suffix "S" and 200 articles give "KK503=S1=200=".
    QByteArray text = "KK" + number.toLatin1() + '=' + suffix;
    if (number == QStringLiteral("503"))
        text += "1=" + QByteArray::number(articleCount) + '=';
    return text;
}

bool reportAccepted(const QString& number, const QString& model, const QString& version)
{
    // Only report 510 depends on the model and firmware.
    if (number != QStringLiteral("510"))
        return true;
    if (model == QStringLiteral("600.01"))
        return false;
    return model != QStringLiteral("600.04") || version.contains(QStringLiteral("64-02"));
}

bool issueReport(EcrSession& session, const QString& number)
{
    if (!reportAccepted(number, session.state.EcrModel, session.state.EcrVersion))
        return false;
    session.exchange.sendCommand(
        reportCommand(number, session.state.ServiceCodeSuffix, session.state.EcrConfig.artQnt));
    return true;
}

bool issueMenuReport(EcrSession& session, const QString& number)
{
    if (!reportAccepted(number, session.state.EcrModel, session.state.EcrVersion))
        return false;
    // The pause lives until return, so the whole sequence runs with the supervision suspended.
    link::SupervisionPause pause(session.supervisor);
    bool issued = true;
    if (number == QStringLiteral("501") && !noReport510Model(session.state.EcrModel)) {
        showProcess(session, param_texts::Issuing510, MenuReportPauseMs);
        // This branch skips both models reportAccepted can refuse 510 for, so this send always
        // goes out.
        issueReport(session, QStringLiteral("510"));
        // The register is asked at least once after the command, whatever it owed before.
        session.clock().sleepMs(ReportPollMs);
        repState(session);
        issued = awaitReport(session, session.state.Due510, QStringLiteral("510"));
    }
    // When the 510 wait was stopped, the requested report is not sent and false is returned.
    if (issued) {
        showProcess(session, issuingCaption(number), 0);
        issueReport(session, number);
        // This is one query with no wait: the menu report does not wait for its own flag.
        repState(session);
        if (number == QStringLiteral("501")) {
            session.stateChanged();
            session.clock().sleepMs(MenuReportPauseMs);
        }
    }
    session.setProcessCaption(QString());
    return issued;
}

bool issueOwedReports(EcrSession& session, const QString& list, const QString& explanation)
{
    link::ConnectionState& st = session.state;
    const bool want501 = list.contains(QStringLiteral("501"));
    const bool want502 = list.contains(QStringLiteral("502"));
    const bool want503 = list.contains(QStringLiteral("503"));
    repState(session);
    // When nothing wanted is owed, the function returns true without asking the operator.
    if (!(want501 && st.Due501) && !(want502 && st.Due502) && !(want503 && st.Due503))
        return true;

    QString owed;
    // Lists the wanted and owed reports in the order 501, 502, 503, for example "501 503 ".
    for (const auto& [wanted, due, number] : {std::tuple{want501, st.Due501, "501 "}, {want502, st.Due502, "502 "},
                                              {want503, st.Due503, "503 "}}) {
        if (wanted && due)
            owed += QString::fromLatin1(number);
    }
    if (!session.op().askYesNo(param_texts::ReportsNotIssuedCaption,
                               explanation + owed + QStringLiteral("\r\r") + param_texts::IssueReportsQuestion))
        return false;

    // The flags are refreshed after the operator's answer, and these fresh values decide which
    // reports are issued.
    repState(session);
    if (want501 && st.Due501) {
        // Any stopped wait returns false at once, and the later reports stay unsent.
        if (!noReport510Model(st.EcrModel) && !issueAndAwait(session, param_texts::Issuing510, QStringLiteral("510"), st.Due510))
            return false;
        if (!issueAndAwait(session, param_texts::Issuing501, QStringLiteral("501"), st.Due501))
            return false;
    }
    if (want502 && st.Due502 && !issueAndAwait(session, param_texts::Issuing502, QStringLiteral("502"), st.Due502))
        return false;
    if (want503 && st.Due503 && !issueAndAwait(session, param_texts::Issuing503, QStringLiteral("503"), st.Due503))
        return false;

    // The final query after the pauses leaves the flags current for the caller.
    session.setProcessCaption(QString());
    session.stateChanged();
    session.clock().sleepMs(15);
    repState(session);
    session.clock().sleepMs(15);
    return true;
}

} // namespace tw::exchange
