#include "ProgrammingFaults.h"

#include "NumberList.h"

#include <QStringList>

#include <limits>

namespace tw::emu {

namespace {

constexpr int kHighestNumber = std::numeric_limits<qint16>::max();

} // namespace

QString parseRefusedArticles(const QString& text, ProgrammingFaults& faults)
{
    const QString usage = QStringLiteral("expected articles such as 5,7:2,10-12 (\":N\" refuses the first N tries)");
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QStringList parts = item.trimmed().split(QLatin1Char(':'));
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
    const QString usage = QStringLiteral("expected items such as art:7,dept:3,art:10-12");
    for (const QString& item : text.split(QLatin1Char(','))) {
        const QString trimmed = item.trimmed();
        const qsizetype colon = trimmed.indexOf(QLatin1Char(':'));
        const QString kind = trimmed.left(colon);
        if (colon < 0 || (kind != QLatin1String("art") && kind != QLatin1String("dept")))
            return usage;
        const std::optional<std::set<int>> numbers = parseNumberList(trimmed.mid(colon + 1), 1, kHighestNumber);
        if (!numbers || numbers->empty())
            return usage;
        (kind == QLatin1String("art") ? faults.ignoredArticles : faults.ignoredDepartments).insert(numbers->begin(),
                                                                                                  numbers->end());
    }
    return {};
}

} // namespace tw::emu
