// Feeds arbitrary bytes to every decoder of register replies. The first bytes make up the
// register's configuration record, one byte picks the firmware version and one the option bits;
// the rest is the reply. Nothing may crash or read outside what arrived.

#include <QByteArray>
#include <cstdint>

#include "exchange/goods/DeptRecord.h"
#include "exchange/goods/GoodsRecord.h"
#include "exchange/params/CashierRecord.h"
#include "exchange/params/MessageRecord.h"
#include "exchange/reports/CountersRecord.h"
#include "link/EcrConfig.h"
#include "link/ParameterRecord.h"
#include "link/VersionGroups.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tw;
    constexpr size_t kConfigBytes = 32;
    if (size < kConfigBytes + 2)
        return 0;
    const auto* bytes = reinterpret_cast<const char*>(data);
    // A framed 928 reply around the first bytes.
    QByteArray configReply("|");
    configReply.append(char(kConfigBytes - 4)).append('\0').append(bytes, kConfigBytes - 4).append('\r');
    const link::EcrConfigRecord config = link::decodeEcrConfig(configReply);
    const QList<QByteArray>& tags = link::knownVersionTags();
    const QString version = QString::fromLatin1(tags[uint8_t(bytes[kConfigBytes - 4]) % tags.size()]);
    const auto optionBits = std::uint8_t(bytes[kConfigBytes - 3] & 0xF0);
    const bool longBarcodes = (bytes[kConfigBytes - 2] & 1) != 0;
    const QByteArray reply(bytes + kConfigBytes, qsizetype(size - kConfigBytes));

    const exchange::GoodsLayout goods = exchange::goodsLayout(config, longBarcodes, optionBits, version);
    exchange::decodeGoodsReply(reply, goods, 1, 5);
    exchange::decodeGoodsReply(reply, goods, 1, 3);
    exchange::decodeDeptReply(reply, exchange::deptLayout(config), config.taxCods);
    exchange::decodeCounters(reply, config);
    link::decodeParameters(reply, config, version);
    link::decodeServiceCode(reply);
    exchange::decodeMessageBlock(reply, config);
    exchange::decodePasswords(reply, config.cashiersQnt);
    for (int k = 1; k <= std::min(config.cashiersQnt, 64); ++k)
        exchange::decodeCashierName(reply, k, config);
    return 0;
}
