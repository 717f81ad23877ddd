#pragma once

#include <QString>
#include <QStringList>
#include <vector>

namespace tw::cli {

// One register's line of the table printed after a run on several.
struct SummaryRow
{
    QString port;
    QString number;
    QString outcome;
    qint64 elapsedMs = 0;
    QString folder; // read: where the data set was saved; empty when nothing was
};

// The table: a heading and a line per register, columns aligned; the data set column only when
// `withFolders` (read).
QStringList summaryTable(const std::vector<SummaryRow>& rows, bool withFolders);

// A time for people: "12.3 s".
QString secondsText(qint64 ms);

// The exit code of a run on several registers: the worst of theirs, by how far the register got
// (2: not started on it, worst; then 1: stopped short; then 3: done with differences; then 0).
int worstExitCode(const std::vector<int>& codes);

} // namespace tw::cli
