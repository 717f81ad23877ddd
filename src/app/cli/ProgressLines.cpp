/*
 * Turns the board's rows into text for standard error. update picks by mode: redraw moves the
 * cursor back up over the lines drawn last time and rewrites every one, while news compares each
 * row with the copy of it last told and speaks only of what changed.
 */
#include "cli/ProgressLines.h"

#include <algorithm>

#include "cli/CliOperator.h"
#include "cli/RunSummary.h"
#include "resources/CliTexts.h"

namespace tw::cli {

namespace {

// Cursor up by %1 lines; then carriage return and erase the whole line.
const QString kCursorUp = QStringLiteral("\x1b[%1A");
const QString kClearLine = QStringLiteral("\r\x1b[2K");

// What a register is doing, without its port and number.
QString stepText(const RegisterProgress& row, bool withPercent)
{
    using Stage = RegisterProgress::Stage;
    if (row.stage == Stage::Waiting)
        return texts::kWaiting;
    if (row.stage == Stage::Finished)
        return row.outcome + QStringLiteral(", ") + secondsText(row.elapsedMs);
    // A running register that has shown no step yet reads as starting.
    const QString phase = row.phase.isEmpty() ? texts::kStarting : forTerminal(row.phase).simplified();
    return withPercent && row.percent >= 0 ? phase + u' ' + QString::number(row.percent) + u'%' : phase;
}

} // namespace

QString progressLine(const RegisterProgress& row, qsizetype portWidth, qsizetype numberWidth)
{
    // Each column is two wider than its longest entry.
    return row.port.leftJustified(portWidth + 2) + row.number.leftJustified(numberWidth + 2) + stepText(row, true);
}

QString ProgressLines::update(const std::vector<RegisterProgress>& rows)
{
    return m_mode == Mode::InPlace ? redraw(rows) : news(rows);
}

QString ProgressLines::redraw(const std::vector<RegisterProgress>& rows)
{
    qsizetype port = 0;
    qsizetype number = 0;
    for (const RegisterProgress& r : rows) {
        port = std::max(port, r.port.size());
        number = std::max(number, r.number.size());
    }
    // On the first call nothing has been drawn, so the cursor stays where it is.
    QString text = m_drawn > 0 ? kCursorUp.arg(m_drawn) : QString();
    for (const RegisterProgress& r : rows)
        text += kClearLine + progressLine(r, port, number).left(std::max(m_width - 1, 1)) + u'\n';
    m_drawn = int(rows.size());
    return text;
}

QString ProgressLines::news(const std::vector<RegisterProgress>& rows)
{
    using Stage = RegisterProgress::Stage;
    // New entries start as waiting rows with no phase, so a register's first step counts as news.
    m_said.resize(rows.size());
    QString text;
    for (size_t i = 0; i < rows.size(); ++i) {
        const RegisterProgress& now = rows[i];
        RegisterProgress& said = m_said[i];
        // Waiting rows and changes of percent alone print nothing.
        const bool newStep = now.stage == Stage::Running && !now.phase.isEmpty() && now.phase != said.phase;
        const bool ended = now.stage == Stage::Finished && said.stage != Stage::Finished;
        if (newStep || ended)
            text += texts::kMessageOfPort.arg(now.port, stepText(now, false)) + u'\n';
        said = now;
    }
    return text;
}

} // namespace tw::cli
