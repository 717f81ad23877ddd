#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

#include "EcrConfig.h"

namespace tw::link {

// Fields of the parameter record (answer to command 923) that the link itself reads.
//
//  payload 0   status byte: bit 0/1/2/5 clear = report 501/502/503/510 owed,
//                           bit 6 = own service code, bit 7 = fiscalized
//  payload 2   mode byte:   bit 1 = printer off
//  payload 6   options byte (7 when OPTION_3 is on): bits 4..7 are the option bits
namespace parameter_record {
inline constexpr int StatusOffset = 0;
inline constexpr int ModeOffset = 2;
inline constexpr int OptionsOffset = 6;

inline bool statusBit(const QByteArray& reply, int bit)
{
    return (payloadByte(reply, StatusOffset) >> bit) & 1;
}
inline bool printerOff(const QByteArray& reply)
{
    return (payloadByte(reply, ModeOffset) >> 1) & 1;
}
inline std::uint8_t optionsByte(const QByteArray& reply, const EcrConfigRecord& config)
{
    return payloadByte(reply, OptionsOffset + (config.option(3) ? 1 : 0));
}
} // namespace parameter_record

// Payload length W of the parameter record for this configuration and firmware version.
int parameterRecordLength(const EcrConfigRecord& config, const QString& version);

} // namespace tw::link
