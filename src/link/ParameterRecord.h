#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "link/EcrConfig.h"

namespace tw::link {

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

// The interpreted content of the parameter record (answer to command 923); the layout is
// parameterLayout. Bits:
//  status   0/1/2/5 clear = report 501/502/503/510 owed, 6 own service code, 7 fiscalized
//  mode     0 copy to PC, 1 printer off, 2 power saving, 3 no discounts, 4 no markups,
//           6 / 7 tax kind "VAT + levies" / "VAT added" (OPTION_4 only)
//  message  0..4 double height of header lines 1..5, 5 of the final messages,
//           6 shortest interval between receipts OFF, 7 messages and X reports to the journal
//  options  0..3 active final message, 4 sales by codes, 5 on-line events, 6 discounts in the
//           goods report, 7 18-digit bar codes (4..7 on extended firmware only)
// The kinds of taxation, numbered as the register's parameter record and the window's choice
// number them.
enum TaxKind : int
{
    VatIncluded = 0,
    VatAdded = 1,
    VatAndLevies = 2, // the levy versions only: the levy rate fields apply
};

struct ParameterValues
{
    std::uint8_t status = 0;
    bool ownServiceCode = false;
    bool copyToPc = false;
    bool printerOff = false;
    bool powerSaving = false;
    bool discountsOff = false;
    bool markupsOff = false;
    int taxKind = VatIncluded; // VID_NLG
    std::uint8_t message = 0;
    std::uint8_t options = 0;
    int activeFinal = 0;      // NKONS
    int cashiersSetUp = 0;    // KOL_KASIR, 0 without cashiers
    int cashierNumber = 0;    // N_KASIR
    int discountRate = 0;     // hundredths of a percent
    int markupRate = 0;
    QList<int> taxRates;      // T-1 rates, hundredths
    QList<int> levyRates;     // T-1 rates on levy firmware, else empty

    // Report 501, 502, 503 or 510 is owed while its status bit 0, 1, 2 or 5 is clear.
    bool reportOwed(int bit) const { return !((status >> bit) & 1); }
    bool fiscalized() const { return (status >> 7) & 1; }
    bool headerDoubleHeight(int line) const { return (message >> (line - 1)) & 1; } // line 1..5
    bool finalDoubleHeight() const { return (message >> 5) & 1; }
    bool shortestInterval() const { return !((message >> 6) & 1); } // Z5
    bool toJournal() const { return (message >> 7) & 1; }          // ZZ
    int salesMode() const { return (options >> 4) & 1; }
    bool onlineEvents() const { return (options >> 5) & 1; }
    bool discountsInGoodsReport() const { return (options >> 6) & 1; }
};

ParameterValues decodeParameters(const QByteArray& reply, const EcrConfigRecord& config, const QString& version);

// The reply length the parameter query accepts: W + 1 - 2 x (T - 1).
int parameterAcceptedCount(const EcrConfigRecord& config, const QString& version);

// Service-code block (answer to command 918 for 256..272): the code is bytes 0..2, unsigned.
int decodeServiceCode(const QByteArray& reply);

} // namespace tw::link
