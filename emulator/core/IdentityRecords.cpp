/*
 * Builds the 924 factory-number payload and the byte-by-address reads behind 916 and 918. The
 * firmware block maps addresses to the version tag, the model letter and the firmware date. The
 * setup block maps them to the three-byte service code and to three bytes per cashier password.
 * Addresses that hit none of these read as zero, so any range that passes the size checks gives a
 * payload.
 */
#include "QueryRecords.h"
#include "RecordWriter.h"
#include "VersionGroups.h"

namespace tw::emu {

// 924: the factory number, then a tail the program does not read: 24 bytes, 30 on the
// long-number firmware, 6 more with payouts (OPTION_5).
QByteArray factoryNumberPayload(const EcrMemory& m)
{
    const EcrConfig& c = m.config;
    int tail = inVersionGroup(m.version(), VersionGroup::LongNumber) ? 30 : 24;
    if (c.option(5))
        tail += 6;
    RecordWriter w;
    w.bytes(ecrField(m.factoryNumber, c.ecrNumLen));
    w.zeros(tail);
    return w.payload();
}

namespace {

char firmwareByte(const EcrMemory& m, int address)
{
    const QByteArray version = m.version().toLatin1();
    if (address < version.size())
        return version.at(address);
    if (address == kFirmwareModelAddress)
        return ecrField(m.modelLetter, 1).at(0);
    const QByteArray date = m.firmwareDate.toLatin1();
    const int offset = address - kFirmwareDateAddress;
    if (offset >= 0 && offset < date.size())
        return date.at(offset);
    return '\0';
}

char setupByte(const EcrMemory& m, int address)
{
    // Multi-byte values go low byte first: offset 0 is bits 0..7 of the service code.
    const int offset = address - kServiceCodeAddress;
    if (offset >= 0 && offset < 3)
        return static_cast<char>((m.serviceCode >> (8 * offset)) & 0xFF);
    const int passwordOffset = address - kFirstPasswordAddress;
    // Each cashier takes three bytes: passwordOffset 4 is cashier 2, byte 1 (bits 8..15).
    const int cashier = passwordOffset / 3 + 1;
    if (passwordOffset >= 0 && cashier <= m.config.cashiersQnt)
        return static_cast<char>((m.cashier(cashier).password >> (8 * (passwordOffset % 3))) & 0xFF);
    return '\0';
}

} // namespace

std::optional<QByteArray> firmwareBlockPayload(const EcrMemory& m, int from, int to)
{
    // The end is three past the last address read: from 0 to 10 returns bytes 0..6.
    const int length = to - from - 3;
    if (from < 0 || length < 0 || length > kMaxBlockBytes)
        return std::nullopt;
    QByteArray payload;
    for (int a = from; a < from + length; ++a)
        payload.append(firmwareByte(m, a));
    return payload;
}

std::optional<QByteArray> setupBlockPayload(const EcrMemory& m, int from, int to)
{
    const int length = to - from;
    if (from < 0 || length < 0 || length > kMaxSetupBlockBytes)
        return std::nullopt;
    QByteArray payload;
    for (int a = from; a < to; ++a)
        payload.append(setupByte(m, a));
    return payload;
}

} // namespace tw::emu
