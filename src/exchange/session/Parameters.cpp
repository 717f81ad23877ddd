/*
 * Builds the comparable Parameters value from a decoded parameter record. The register's
 * configuration, its firmware kind and whether levies apply decide which of the record's fields
 * are kept. Fields the register lacks stay at their defaults, so two read-backs compare equal on
 * them.
 */
#include "exchange/session/Parameters.h"

#include "link/Identification.h"

namespace tw::exchange {

Parameters parametersOf(const link::ParameterValues& v, const link::EcrConfigRecord& config, bool extended, bool levies)
{
    Parameters p;
    for (int line = 1; line <= 5; ++line)
        p.headerDoubleHeight[std::size_t(line - 1)] = config.initialStrQnt >= line && v.headerDoubleHeight(line);
    p.finalDoubleHeight = config.finalQnt >= 1 && v.finalDoubleHeight();
    p.copyToPc = v.copyToPc;
    p.printerOff = v.printerOff;
    p.powerSaving = v.powerSaving;
    p.shortestInterval = v.shortestInterval();
    p.messagesToJournal = v.toJournal();
    p.discountsForbidden = v.discountsOff;
    p.markupsForbidden = v.markupsOff;
    p.taxKind = v.taxKind;
    // On other firmware salesMode, onlineEvents and discountsInGoodsReport keep 0 and false.
    if (extended) {
        p.salesMode = v.salesMode();
        p.onlineEvents = v.onlineEvents();
        p.discountsInGoodsReport = v.discountsInGoodsReport();
    }
    p.activeFinal = v.activeFinal;
    p.cashiersSetUp = v.cashiersSetUp;
    p.cashierNumber = v.cashierNumber;
    p.discountRate = v.discountRate;
    p.markupRate = v.markupRate;
    // Capped at the four array slots: six rates in the record give 4 groups, two give 2, and the
    // remaining slots stay 0.
    p.rateGroups = int(std::min<qsizetype>(v.taxRates.size(), 4));
    for (int g = 0; g < p.rateGroups; ++g) {
        p.taxRates[std::size_t(g)] = v.taxRates[g];
        // A levy rate is taken only when levies apply and the record has an entry for that group;
        // otherwise it is 0.
        p.levyRates[std::size_t(g)] = levies && g < v.levyRates.size() ? v.levyRates[g] : 0;
    }
    p.ownServiceCode = v.ownServiceCode;
    // Always the default here, whatever the record holds; only ownServiceCode comes from the
    // record.
    p.serviceCode = link::Identification::DefaultServiceCode;
    return p;
}

} // namespace tw::exchange
