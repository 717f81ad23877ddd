#pragma once

#include "EcrMemory.h"

#include <QByteArray>

#include <optional>
#include <vector>

namespace tw::emu {

// Payloads of the register's query replies, laid out for its configuration and firmware
// version. Framing is left to the caller (frameRecord).

QByteArray configPayload(const EcrMemory& m);        // 928
QByteArray parameterPayload(const EcrMemory& m);     // 923
QByteArray countersPayload(const EcrMemory& m);      // 926
QByteArray factoryNumberPayload(const EcrMemory& m); // 924

// 925: the goods records of the articles `from` to `to`; empty for a range the register does
// not serve (outside 1..ART_QNT or more than kMaxGoodsBlock articles). The record layout
// follows the configuration, the firmware and the options byte of the parameters.
std::optional<QByteArray> goodsPayload(const EcrMemory& m, int from, int to);
int goodsRecordLength(const EcrMemory& m);
// The bar code is 8 bytes (signed) instead of 6 (unsigned) on long-code firmware with bit 7
// of the options byte set.
bool longBarcodes(const EcrMemory& m);

// 920: every department record, department 1 first.
QByteArray departmentsPayload(const EcrMemory& m);
int departmentRecordLength(const EcrMemory& m);

// 922: the receipt header, registration and final message lines at their fixed widths.
QByteArray messagesPayload(const EcrMemory& m);
// 921: one record per cashier (CASHIERS_QNT), the name first.
QByteArray cashiersPayload(const EcrMemory& m);
int cashierRecordLength(const EcrMemory& m);
// A long payload goes out as several framed replies of at most kMaxPiecePayload bytes each
// (1000 bytes on the line); a short one as one.
std::vector<QByteArray> replyPieces(const QByteArray& payload);

// 916 reads the firmware block: the whole reply covers the addresses `from` to `to`
// inclusive, so the payload holds to - from - 3 bytes starting at `from`. Empty for a range
// the register does not serve.
std::optional<QByteArray> firmwareBlockPayload(const EcrMemory& m, int from, int to);

// 918 reads the setup memory from `from` up to, not including, `to`; addresses 256..258 hold
// the service access code, then three bytes per cashier hold the passwords (cashier 1 at
// 259). An empty range gives an empty payload. Empty for a range the register does not serve.
std::optional<QByteArray> setupBlockPayload(const EcrMemory& m, int from, int to);

// The status byte that heads the parameter record: reports done, own service code, fiscal.
quint8 statusByte(const EcrMemory& m);

// A text field in the register's character set, padded with spaces or cut to `width`.
QByteArray ecrField(const QString& text, int width);

inline constexpr int kFirmwareModelAddress = 9;
inline constexpr int kFirmwareDateAddress = 26;
inline constexpr int kServiceCodeAddress = 256;
inline constexpr int kMaxBlockBytes = 64;
inline constexpr int kFirstPasswordAddress = 259;
inline constexpr int kMaxSetupBlockBytes = 3 * 256 + 3; // the code and every password
inline constexpr int kMaxPiecePayload = 996;
inline constexpr int kMaxGoodsBlock = 16;
inline constexpr int kMaxDepartmentFlagsNumber = 16; // four bits in the flags byte

} // namespace tw::emu
