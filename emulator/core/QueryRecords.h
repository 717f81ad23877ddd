#pragma once

#include "EcrMemory.h"

#include <QByteArray>

#include <optional>

namespace tw::emu {

// Payloads of the register's query replies, laid out for its configuration and firmware
// version. Framing is left to the caller (frameRecord).

QByteArray configPayload(const EcrMemory& m);        // 928
QByteArray parameterPayload(const EcrMemory& m);     // 923
QByteArray countersPayload(const EcrMemory& m);      // 926
QByteArray factoryNumberPayload(const EcrMemory& m); // 924

// 916 reads the firmware block: the whole reply covers the addresses `from` to `to`
// inclusive, so the payload holds to - from - 3 bytes starting at `from`. Empty for a range
// the register does not serve.
std::optional<QByteArray> firmwareBlockPayload(const EcrMemory& m, int from, int to);

// 918 reads the setup memory from `from` up to, not including, `to`; addresses 256..258 hold
// the service access code. Empty for a range the register does not serve.
std::optional<QByteArray> setupBlockPayload(const EcrMemory& m, int from, int to);

// The status byte that heads the parameter record: reports done, own service code, fiscal.
quint8 statusByte(const EcrMemory& m);

// A text field in the register's character set, padded with spaces or cut to `width`.
QByteArray ecrField(const QString& text, int width);

inline constexpr int kFirmwareModelAddress = 9;
inline constexpr int kFirmwareDateAddress = 26;
inline constexpr int kServiceCodeAddress = 256;
inline constexpr int kMaxBlockBytes = 64;

} // namespace tw::emu
