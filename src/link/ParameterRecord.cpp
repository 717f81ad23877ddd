/*
 * Computes where each field of the parameter record lies for a configuration and firmware version,
 * and decodes a reply by those offsets. parameterLayout is the single source of offsets: the
 * record length, the accepted reply count and the decoder all call it, so a change to the layout
 * reaches all three. Fields the layout marks -1 are skipped when decoding, and bytes missing from
 * a short reply read as zero through the payload helpers.
 */
#include "link/ParameterRecord.h"

#include <algorithm>

#include "link/ReplyPayload.h"
#include "link/VersionGroups.h"

namespace tw::link {

ParameterLayout parameterLayout(const EcrConfigRecord& config, const QString& version)
{
    ParameterLayout l;
    // A register with no tax group still gets zero rates, not a negative count.
    l.rateCount = std::max(config.taxQnt - 1, 0);
    const bool cashiers = config.cashiersQnt > 0;
    // Status and mode keep the struct's defaults, 0 and 2; only the later offsets depend on the
    // configuration.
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
    // Example: five tax groups, two cashiers, option 3 only, no levies: message 6, options 7,
    // cashiers 8 and 9, discount 16, markup 18, tax rates 20..27, length 36.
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

ParameterValues decodeParameters(const QByteArray& reply, const EcrConfigRecord& config, const QString& version)
{
    const ParameterLayout l = parameterLayout(config, version);
    ParameterValues v;
    v.status = payload::byteAt(reply, l.status);
    const std::uint8_t status = v.status;
    const std::uint8_t mode = payload::byteAt(reply, l.mode);
    v.ownServiceCode = (status >> 6) & 1;
    v.copyToPc = mode & 1;
    v.printerOff = (mode >> 1) & 1;
    v.powerSaving = (mode >> 2) & 1;
    v.discountsOff = (mode >> 3) & 1;
    v.markupsOff = (mode >> 4) & 1;
    if (config.option(4)) {
        // On levy firmware bit 6 wins over bit 7; without option 4 the kind stays VAT included.
        if (isLevyVersion(version) && ((mode >> 6) & 1))
            v.taxKind = VatAndLevies;
        else if ((mode >> 7) & 1)
            v.taxKind = VatAdded;
    }
    v.message = payload::byteAt(reply, l.message);
    v.options = payload::byteAt(reply, l.options);
    v.activeFinal = v.options & 0x0F;
    if (l.cashiersSetUp >= 0) {
        v.cashiersSetUp = payload::byteAt(reply, l.cashiersSetUp);
        v.cashierNumber = payload::byteAt(reply, l.cashierNumber);
    }
    v.discountRate = payload::int16At(reply, l.discountRate);
    v.markupRate = payload::int16At(reply, l.markupRate);
    for (int j = 0; j < l.rateCount; ++j)
        v.taxRates.append(payload::int16At(reply, l.taxRates + 2 * j));
    if (l.levyRates >= 0) {
        for (int j = 0; j < l.rateCount; ++j)
            v.levyRates.append(payload::int16At(reply, l.levyRates + 2 * j));
    }
    return v;
}

int parameterAcceptedCount(const EcrConfigRecord& config, const QString& version)
{
    const ParameterLayout l = parameterLayout(config, version);
    // With the example layout above: 36 + 1 - 2 x 4 = 29.
    return l.length + 1 - 2 * l.rateCount;
}

int decodeServiceCode(const QByteArray& reply)
{
    return payload::uint24At(reply, 0);
}

} // namespace tw::link
