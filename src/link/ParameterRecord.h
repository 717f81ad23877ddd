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

// Where each interpreted field of the parameter record lies for a configuration and firmware
// version (T tax groups, C cashiers):
//
//  status 1 | unused 1 | mode 1 | unused 2 | [unused 1: OPTION_3] | message 1 | options 1 |
//  [cashiers set up 1, cashier number 1: C > 0] | [unused 1: OPTION_2] | unused 6 |
//  discount rate 2 | markup rate 2 | tax rates 2 x (T-1) | unused 6 | [unused 2: C > 0] |
//  [levy rates 2 x (T-1): levy versions]
//
// Rates are signed 16-bit hundredths of a percent. An offset of -1 marks a field not present.
struct ParameterLayout
{
    int status = 0;
    int mode = 2;
    int message = 5;
    int options = 6;
    int cashiersSetUp = -1;
    int cashierNumber = -1;
    int discountRate = 0;
    int markupRate = 0;
    int taxRates = 0;  // first of T-1 rates
    int levyRates = -1; // first of T-1 rates
    int rateCount = 0;  // T-1, never negative
    int length = 0;     // W
};
ParameterLayout parameterLayout(const EcrConfigRecord& config, const QString& version);

// Payload length W of the parameter record for this configuration and firmware version.
int parameterRecordLength(const EcrConfigRecord& config, const QString& version);

} // namespace tw::link
