#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace tw::link {

// The register's configuration: the payload of its answer to command 928.
//
//  offset  width  key
//   0      1      OPTION_0..OPTION_7 (bit n = OPTION_n)
//   1      1      TYPE_COD (character)      2  1  TYPE_KBD (character)
//   3      1      PRT_LEN                   4  1  ECR_NUM_LEN
//   5      1      INITIAL_STR_QNT           6  1  INITIAL_LEN
//   7      1      REG_STR_QNT               8  1  REG_STR_LEN
//   9      1      FINAL_QNT                10  1  FINAL_STR_QNT
//  11      1      FINAL_LEN                12  1  DEC_QNT_RRICE
//  13      1      DEC_QTY_QNT              14  1  TAX_FORM_QNT
//  15      1      TAX_QNT (T)              16  1  PAYMENT_QNT (P)
//  17      1      DEP_QNT                  18  1  DEP_NAME_LEN
//  19      2      ART_QNT, signed little-endian
//  21      1      ART_NAME_LEN             22  1  PC_ART_NAME_LEN
//  23      1      CASHIERS_QNT (C)         24  1  CASHIER_NAME_LEN
//  25      T      TAX_CODS, register characters
struct EcrConfigRecord
{
    bool present = false; // false until a register or a data set supplied one
    std::uint8_t options = 0;
    char typeCod = 0;
    char typeKbd = 0;
    int prtLen = 0;
    int ecrNumLen = 0;
    int initialStrQnt = 0;
    int initialLen = 0;
    int regStrQnt = 0;
    int regStrLen = 0;
    int finalQnt = 0;
    int finalStrQnt = 0;
    int finalLen = 0;
    int decQntPrice = 0;
    int decQtyQnt = 0;
    int taxFormQnt = 0;
    int taxQnt = 0;
    int paymentQnt = 0;
    int depQnt = 0;
    int depNameLen = 0;
    int artQnt = 0;
    int artNameLen = 0;
    int pcArtNameLen = 0;
    int cashiersQnt = 0;
    int cashierNameLen = 0;
    QByteArray taxCods; // Windows-1251, TAX_QNT characters

    bool option(int bit) const { return (options >> bit) & 1; }

    bool operator==(const EcrConfigRecord&) const = default;
};

// Decodes a framed 928 reply (header, payload, CR). Bytes the register did not send read as
// "+" (0x2B), so a short reply never reads past what was received.
EcrConfigRecord decodeEcrConfig(const QByteArray& reply);

// Byte k of the payload of a framed reply, or "+" when the reply is shorter.
std::uint8_t payloadByte(const QByteArray& reply, int offset);

} // namespace tw::link
