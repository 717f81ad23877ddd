/*
 * Converts rate texts between the window's decimal form and whole hundredths of a percent, using
 * store::decimalSeparator in both directions. rateGeneralText builds on rateFixedText and trims
 * its trailing zeros.
 */
#include "exchange/params/RateText.h"

#include <cmath>
#include <cstdlib>
#include <limits>

#include "store/DecimalSeparator.h"

namespace tw::exchange {

std::optional<int> rateHundredths(const QString& text)
{
    QString t = text;
    // Mask blanks are removed anywhere in the text, so " 7,5 " becomes "7,5".
    t.remove(QLatin1Char(' '));
    const QChar separator = store::decimalSeparator();
    bool hasDigit = false;
    for (QChar c : t)
        hasDigit = hasDigit || c.isDigit();
    if (!hasDigit)
        return t.isEmpty() || t == QString(separator) ? std::optional<int>(0) : std::nullopt;
    for (QChar c : t) {
        if (!c.isDigit() && c != separator && c != QLatin1Char('-') && c != QLatin1Char('+'))
            return std::nullopt;
    }
    t.replace(separator, QLatin1Char('.'));
    bool ok = false;
    const double value = t.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    // Rounds half away from zero: "0,125" gives 12.5, which becomes 13.
    const double hundredths = std::round(value * 100.0);
    // The bounds are -32768 to 32767 hundredths, so "327,67" is the largest rate taken.
    if (hundredths < std::numeric_limits<short>::min() || hundredths > std::numeric_limits<short>::max())
        return std::nullopt;
    return int(hundredths);
}

QString rateFixedText(int hundredths)
{
    // The sign is written separately, so -150 splits into "-", "1" and "50", which gives "-1,50".
    const int magnitude = std::abs(hundredths);
    return (hundredths < 0 ? QStringLiteral("-") : QString()) + QString::number(magnitude / 100) +
           store::decimalSeparator() + QStringLiteral("%1").arg(magnitude % 100, 2, 10, QLatin1Char('0'));
}

QString rateGeneralText(int hundredths)
{
    QString fixed = rateFixedText(hundredths);
    while (fixed.endsWith(QLatin1Char('0')) && fixed.contains(store::decimalSeparator()))
        fixed.chop(1);
    if (fixed.endsWith(store::decimalSeparator()))
        fixed.chop(1);
    return fixed;
}

} // namespace tw::exchange
