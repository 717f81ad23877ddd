#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>

#include "link/EcrConfig.h"
#include "link/ParameterRecord.h"

namespace tw::exchange {

// The interpreted content of the parameter record (answer to command 923); the layout is
// link::parameterLayout. Bits:
//  status   6 own service code
//  mode     0 copy to PC, 1 printer off, 2 power saving, 3 no discounts, 4 no markups,
//           6 / 7 tax kind "VAT + levies" / "VAT added" (OPTION_4 only)
//  message  0..4 double height of header lines 1..5, 5 of the final messages,
//           6 shortest interval between receipts OFF, 7 messages and X reports to the journal
//  options  0..3 active final message, 4 sales by codes, 5 on-line events, 6 discounts in the
//           goods report, 7 18-digit bar codes (4..7 on extended firmware only)
struct ParameterValues
{
    bool ownServiceCode = false;
    bool copyToPc = false;
    bool printerOff = false;
    bool powerSaving = false;
    bool discountsOff = false;
    bool markupsOff = false;
    int taxKind = 0; // VID_NLG
    std::uint8_t message = 0;
    std::uint8_t options = 0;
    int activeFinal = 0;      // NKONS
    int cashiersSetUp = 0;    // KOL_KASIR, 0 without cashiers
    int cashierNumber = 0;    // N_KASIR
    int discountRate = 0;     // hundredths of a percent
    int markupRate = 0;
    QList<int> taxRates;      // T-1 rates, hundredths
    QList<int> levyRates;     // T-1 rates on levy firmware, else empty

    bool headerDoubleHeight(int line) const { return (message >> (line - 1)) & 1; } // line 1..5
    bool finalDoubleHeight() const { return (message >> 5) & 1; }
    bool shortestInterval() const { return !((message >> 6) & 1); } // Z5
    bool toJournal() const { return (message >> 7) & 1; }          // ZZ
    int salesMode() const { return (options >> 4) & 1; }
    bool onlineEvents() const { return (options >> 5) & 1; }
    bool discountsInGoodsReport() const { return (options >> 6) & 1; }
};

ParameterValues decodeParameters(const QByteArray& reply, const link::EcrConfigRecord& config, const QString& version);

// The reply length the parameter query accepts: W + 1 - 2 x (T - 1).
int parameterAcceptedCount(const link::EcrConfigRecord& config, const QString& version);

// Service-code block (answer to command 918 for 256..272): the code is bytes 0..2, unsigned.
int decodeServiceCode(const QByteArray& reply);

} // namespace tw::exchange
