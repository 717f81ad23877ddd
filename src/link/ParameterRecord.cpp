#include "ParameterRecord.h"

#include <algorithm>

#include "VersionGroups.h"

namespace tw::link {

int parameterRecordLength(const EcrConfigRecord& config, const QString& version)
{
    const int rates = 2 * std::max(config.taxQnt - 1, 0);
    const bool cashiers = config.cashiersQnt > 0;
    int w = 1 + 1 + 1 + 2;         // status, unused, mode, unused
    w += config.option(3) ? 1 : 0; // payment-form list
    w += 1 + 1;                    // message byte, options byte
    w += cashiers ? 2 : 0;         // cashiers set up, cashier number
    w += config.option(2) ? 1 : 0; // programmable decimal point
    w += 6 + 2 + 2 + rates + 6;    // unused, discount and markup rates, tax rates, unused
    w += cashiers ? 2 : 0;
    w += isLevyVersion(version) ? rates : 0;
    return w;
}

} // namespace tw::link
