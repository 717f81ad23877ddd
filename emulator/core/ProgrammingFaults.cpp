/*
 * Fills a ProgrammingFaults from two comma-separated option texts, one for refused articles and
 * one for ignored changes. Each item is parsed on its own through parseNumberList and its numbers
 * are merged into the matching set or map. The first bad item stops parsing and returns the usage
 * text; items parsed before it stay in `faults`.
 */
#include "ProgrammingFaults.h"

#include "NumberList.h"

#include <QStringList>

#include <limits>

namespace tw::emu {

namespace {

// Numbered items run from 1 to 32767.
constexpr int kHighestNumber = std::numeric_limits<qint16>::max();

// "msg:S2", "msg:S1-3" (header lines) or "msg:F2.1" (final message 2, line 1).
bool parseIgnoredMessage(const QString& target, ProgrammingFaults& faults)
{
    if (target.startsWith(QLatin1Char('S'))) {
        // Header lines are numbered 1..255; a list that parses to nothing is refused.
        const std::optional<std::set<int>> lines = parseNumberList(target.mid(1), 1, 255);
        if (!lines || lines->empty())
            return false;
        faults.ignoredHeaderLines.insert(lines->begin(), lines->end());
        return true;
    }
    // "F2.1" splits into "2" and "1" and is stored as (2, 1); the lead letter is tested in the
    // check below, so any letter other than 'S' or 'F' is refused there.
    const QStringList parts = target.mid(1).split(QLatin1Char('.'));
    bool messageOk = false;
    bool lineOk = false;
    const int message = parts.value(0).toInt(&messageOk);
    const int line = parts.value(1).toInt(&lineOk);
    if (!target.startsWith(QLatin1Char('F')) || parts.size() != 2 || !messageOk || !lineOk || message < 1 ||
        message > 255 || line < 1 || line > 255)
        return false;
    faults.ignoredFinalLines.insert({message, line});
    return true;
}

// The number sets of the "kind:numbers" items.
std::set<int>* numberedKind(const QString& kind, ProgrammingFaults& faults)
{
    if (kind == QLatin1String("art"))
        return &faults.ignoredArticles;
    if (kind == QLatin1String("dept"))
        return &faults.ignoredDepartments;
    if (kind == QLatin1String("cashier"))
        return &faults.ignoredCashierNames;
    if (kind == QLatin1String("password"))
        return &faults.ignoredPasswords;
    if (kind == QLatin1String("cmd"))
        return &faults.ignoredCommands;
    // An unknown kind gives nullptr, which the caller turns into the usage text.
    return nullptr;
}

} // namespace

QString parseRefusedArticles(const QString& text, ProgrammingFaults& faults)
{
    const QString usage = QStringLiteral("expected articles such as 5,7:2,10-12 (\":N\" refuses the first N tries)");
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QStringList parts = item.trimmed().split(QLatin1Char(':'));
        // Without ":N" the count stays 0, which ProgrammingFaults reads as refusing every try.
        int tries = 0;
        if (parts.size() > 2)
            return usage;
        if (parts.size() == 2) {
            bool ok = false;
            tries = parts[1].toInt(&ok);
            if (!ok || tries < 1)
                return usage;
        }
        const std::optional<std::set<int>> articles = parseNumberList(parts[0], 1, kHighestNumber);
        if (!articles || articles->empty())
            return usage;
        for (int article : *articles)
            faults.refusedArticles[article] = tries;
    }
    return {};
}

QString parseIgnoredChanges(const QString& text, ProgrammingFaults& faults)
{
    const QString usage = QStringLiteral("expected items such as art:7,dept:3,art:10-12,cashier:3,password:1-2,"
                                         "msg:S2,msg:F2.1,cmd:607");
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QString trimmed = item.trimmed();
        const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
        // Both halves are taken before the colon test; when there is no colon they go unused
        // because the next check returns.
        const QString kind = trimmed.left(colon);
        const QString target = trimmed.mid(colon + 1);
        if (colon < 0)
            return usage;
        if (kind == QLatin1String("msg")) {
            if (!parseIgnoredMessage(target, faults))
                return usage;
            continue;
        }
        std::set<int>* numbers = numberedKind(kind, faults);
        const std::optional<std::set<int>> parsed = parseNumberList(target, 1, kHighestNumber);
        if (!numbers || !parsed || parsed->empty())
            return usage;
        // Sets merge, so repeated or overlapping items collapse into one entry each.
        numbers->insert(parsed->begin(), parsed->end());
    }
    return {};
}

} // namespace tw::emu
