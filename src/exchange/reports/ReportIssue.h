#pragma once

#include <QByteArray>
#include <QString>

namespace tw::exchange {

class EcrSession;

// Report command: "KK" + number + "=" + service suffix, for 503 followed by "1=" + ART_QNT + "=".
QByteArray reportCommand(const QString& number, const QByteArray& suffix, int articleCount);

// Whether the register of this model and firmware takes the report: 510 is never sent to the
// "600.01", nor to the "600.04" unless its firmware is "64-02".
bool reportAccepted(const QString& number, const QString& model, const QString& version);

// Has the register print report "501", "502", "503" or "510". Nothing is read back; the owed
// report flags tell when it is done. False when the report is not sent to this register.
bool issueReport(EcrSession& session, const QString& number);

// A report item of the main menu ("501", "502", "503" or "510"; the command line's report
// command is the same): with the supervision suspended, "501" is preceded by report 510 and a
// wait until the register no longer owes it, except on the models "600.01" and "600.04"; every
// report shows its process caption and is followed by a report state query. False when the
// register does not take the report or the operator stopped the wait for report 510.
bool issueMenuReport(EcrSession& session, const QString& number);

// Shows the operator which of the reports of `list` (such as "501 ") are owed, has them printed
// on request and waits until the register reports each one done. True when the caller may go
// on writing; false when the operator declined or stopped waiting.
bool issueOwedReports(EcrSession& session, const QString& list, const QString& explanation);

// Polls of the owed-report state (every 150 ms) before the operator is asked whether to wait on.
inline constexpr int ReportPollsPerQuestion = 400;
inline constexpr int ReportPollMs = 150;

} // namespace tw::exchange
