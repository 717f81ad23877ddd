#include "ParameterRecord.h"

#include <algorithm>

#include "VersionGroups.h"

namespace tw::link {

ParameterLayout parameterLayout(const EcrConfigRecord& config, const QString& version)
{
    ParameterLayout l;
    l.rateCount = std::max(config.taxQnt - 1, 0);
    const bool cashiers = config.cashiersQnt > 0;
    int at = 1 + 1 + 1 + 2;         // status, unused, mode, unused
    at += config.option(3) ? 1 : 0; // payment-form list
    l.message = at++;
    l.options = at++;
    if (cashiers) {
        l.cashiersSetUp = at++;
        l.cashierNumber = at++;
    }
    at += config.option(2) ? 1 : 0; // programmable decimal point
    at += 6;
    l.discountRate = at;
    l.markupRate = at + 2;
    l.taxRates = at + 4;
    at += 4 + 2 * l.rateCount + 6;
    at += cashiers ? 2 : 0;
    if (isLevyVersion(version)) {
        l.levyRates = at;
        at += 2 * l.rateCount;
    }
    l.length = at;
    return l;
}

int parameterRecordLength(const EcrConfigRecord& config, const QString& version)
{
    return parameterLayout(config, version).length;
}

} // namespace tw::link
