/*
 * Parses lists like "3,5-9,12" into the set of whole numbers they name within lo..hi.
 */
#include "NumberList.h"

#include <QStringList>

namespace tw::emu {

std::optional<std::set<int>> parseNumberList(const QString& text, int lo, int hi)
{
    std::set<int> numbers;
    if (text.trimmed().isEmpty())
        return numbers;
    constexpr int kLongestRange = 100000; // keeps a mistyped range from filling memory
    for (const QString& item : text.split(QLatin1Char(','))) {
        // Each comma item is one number or "first-last", and "7" gives first and last both 7. An
        // empty item, or a leading minus that leaves an empty first end, fails toInt.
        const QStringList ends = item.trimmed().split(QLatin1Char('-'));
        if (ends.size() > 2)
            return std::nullopt;
        bool okFirst = false;
        bool okLast = false;
        const int first = ends.first().toInt(&okFirst);
        const int last = ends.last().toInt(&okLast);
        if (!okFirst || !okLast || first < lo || last > hi || first > last || last - first > kLongestRange)
            return std::nullopt;
        // Overlapping items collapse in the set.
        for (int n = first; n <= last; ++n)
            numbers.insert(n);
    }
    return numbers;
}

} // namespace tw::emu
