/*
 * Builds the table shown after a run on several registers and picks the run's exit code.
 * summaryTable first widens each column to its longest cell, heading included, then builds every
 * line from cells padded by two spaces. worstExitCode ranks the codes with severity.
 */
#include "cli/RunSummary.h"

#include <algorithm>

#include "resources/CliTexts.h"

namespace tw::cli {

namespace {

// Higher is worse; an unknown code counts as the worst.
int severity(int code)
{
    // Ranks 0 below 3, 3 below 1, and 1 below every other code.
    switch (code) {
    case 0:
        return 0;
    case 3:
        return 1;
    case 1:
        return 2;
    default:
        return 3;
    }
}

QString cell(const QString& text, qsizetype width)
{
    return text.leftJustified(width + 2);
}

} // namespace

QString secondsText(qint64 ms)
{
    // One decimal: 12345 ms gives 12.3.
    return texts::kSeconds.arg(double(ms) / 1000.0, 0, 'f', 1);
}

QStringList summaryTable(const std::vector<SummaryRow>& rows, bool withFolders)
{
    qsizetype port = texts::kColumnPort.toString().size();
    qsizetype number = texts::kColumnNumber.toString().size();
    qsizetype outcome = texts::kColumnOutcome.toString().size();
    qsizetype time = texts::kColumnTime.toString().size();
    for (const SummaryRow& r : rows) {
        port = std::max(port, r.port.size());
        number = std::max(number, r.number.size());
        outcome = std::max(outcome, r.outcome.size());
        time = std::max(time, secondsText(r.elapsedMs).size());
    }
    const auto line = [&](const QString& p, const QString& n, const QString& o, const QString& t, const QString& f) {
        const QString text = cell(p, port) + cell(n, number) + cell(o, outcome)
                             + (withFolders ? t.rightJustified(time) + QStringLiteral("  ") + f : t.rightJustified(time));
        // Trimming drops the padding after the last cell.
        return text.trimmed();
    };
    QStringList table{line(texts::kColumnPort, texts::kColumnNumber, texts::kColumnOutcome, texts::kColumnTime,
                           texts::kColumnFolder)};
    for (const SummaryRow& r : rows)
        table << line(r.port, r.number.isEmpty() ? QStringLiteral("-") : r.number, r.outcome, secondsText(r.elapsedMs),
                      r.folder.isEmpty() ? QStringLiteral("-") : r.folder);
    return table;
}

int worstExitCode(const std::vector<int>& codes)
{
    // Starts at 0, so no codes give 0. A later code of equal severity does not replace an earlier
    // one: {2, 5} gives 2.
    int worst = 0;
    for (const int code : codes)
        if (severity(code) > severity(worst))
            worst = code;
    return worst;
}

} // namespace tw::cli
