/*
 * Decodes the register's parameter record (reply to 923) and the service-code block (reply to 918)
 * into plain values. Field offsets come from link::parameterLayout, chosen by configuration and
 * firmware version; decodeParameters pulls the status, mode, message and options bytes and the
 * 16-bit rates from those offsets.
 */
#include "ParamRecord.h"

#include "ParamPayload.h"
#include "link/VersionGroups.h"

namespace tw::exchange {

ParameterValues decodeParameters(const QByteArray& reply, const link::EcrConfigRecord& config, const QString& version)
{
    const link::ParameterLayout l = link::parameterLayout(config, version);
    ParameterValues v;
    const std::uint8_t status = payload::byteAt(reply, l.status);
    const std::uint8_t mode = payload::byteAt(reply, l.mode);
    // Bit 6 of the status byte.
    v.ownServiceCode = (status >> 6) & 1;
    v.copyToPc = mode & 1;
    v.printerOff = (mode >> 1) & 1;
    v.powerSaving = (mode >> 2) & 1;
    v.discountsOff = (mode >> 3) & 1;
    v.markupsOff = (mode >> 4) & 1;
    // The tax kind is decoded only with option 4 and is 0 otherwise. Bit 6 is tested first, and
    // only on levy firmware, so mode 0xC0 gives 2 on levy firmware and 1 elsewhere.
    if (config.option(4)) {
        if (link::isLevyVersion(version) && ((mode >> 6) & 1))
            v.taxKind = 2;
        else if ((mode >> 7) & 1)
            v.taxKind = 1;
    }
    v.message = payload::byteAt(reply, l.message);
    v.options = payload::byteAt(reply, l.options);
    // The low nibble of options: 0x35 gives final message 5.
    v.activeFinal = v.options & 0x0F;
    // Layouts without cashier offsets (negative) leave both cashier values at 0.
    if (l.cashiersSetUp >= 0) {
        v.cashiersSetUp = payload::byteAt(reply, l.cashiersSetUp);
        v.cashierNumber = payload::byteAt(reply, l.cashierNumber);
    }
    v.discountRate = payload::int16At(reply, l.discountRate);
    v.markupRate = payload::int16At(reply, l.markupRate);
    // Two bytes per rate at consecutive offsets from l.taxRates.
    for (int j = 0; j < l.rateCount; ++j)
        v.taxRates.append(payload::int16At(reply, l.taxRates + 2 * j));
    // A negative levy offset leaves levyRates empty.
    if (l.levyRates >= 0) {
        for (int j = 0; j < l.rateCount; ++j)
            v.levyRates.append(payload::int16At(reply, l.levyRates + 2 * j));
    }
    return v;
}

int parameterAcceptedCount(const link::EcrConfigRecord& config, const QString& version)
{
    const link::ParameterLayout l = link::parameterLayout(config, version);
    // Subtracts the bytes of the rate list: with length 40 and 4 rates, 40 + 1 - 8 = 33.
    return l.length + 1 - 2 * l.rateCount;
}

int decodeServiceCode(const QByteArray& reply)
{
    return payload::uint24At(reply, 0);
}

} // namespace tw::exchange
