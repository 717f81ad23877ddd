#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace tw::emu {

// The configuration record the register answers to 928: counts, lengths and capability flags.
struct EcrConfig
{
    quint8 options = 0; // bit n is OPTION_n
    QString typeCod;    // one character
    QString typeKbd;    // one character
    quint8 prtLen = 0;
    quint8 ecrNumLen = 0;
    quint8 initialStrQnt = 0;
    quint8 initialLen = 0;
    quint8 regStrQnt = 0;
    quint8 regStrLen = 0;
    quint8 finalQnt = 0;
    quint8 finalStrQnt = 0;
    quint8 finalLen = 0;
    quint8 decQntPrice = 0;
    quint8 decQtyQnt = 0;
    quint8 taxFormQnt = 0;
    quint8 taxQnt = 0;
    quint8 paymentQnt = 0;
    quint8 depQnt = 0;
    quint8 depNameLen = 0;
    qint16 artQnt = 0;
    quint8 artNameLen = 0;
    quint8 pcArtNameLen = 0;
    quint8 cashiersQnt = 0;
    quint8 cashierNameLen = 0;
    QString taxCods; // one code letter per tax group

    bool option(int bit) const { return (options >> bit) & 1; }
    // Groups whose rates and tax sums travel: every group but the first rate-free one.
    int rateGroups() const { return taxQnt > 0 ? taxQnt - 1 : 0; }
};

// The day's counters the register answers to 926.
struct EcrCounters
{
    std::vector<qint32> turnover;      // per tax group
    qint32 discountTotal = 0;
    qint32 markupTotal = 0;
    std::vector<qint32> paymentSums;   // per payment form
    std::vector<qint32> paymentCounts; // per payment form, 16-bit on the line
    std::vector<qint32> taxSums;       // per rate group
    std::vector<qint32> payoutTurnover;
    qint32 payoutDiscount = 0;
    qint32 payoutMarkup = 0;
    std::vector<qint32> payoutSums;
    std::vector<qint32> payoutCounts;
    std::vector<qint32> balances;
    qint32 advance = 0;
    std::vector<qint32> collections;
    qint32 receiptCount = 0;
    qint32 payoutReceiptCount = 0;
};

// Everything the register knows: its firmware identity (fixed by the profile) and its memory
// (kept in the state file so that a restarted register keeps what was programmed).
struct EcrMemory
{
    // Firmware identity.
    QString versionLine; // sent without its CR; begins with the 7-character version tag
    QString modelLetter; // one character
    QString firmwareDate;
    QString factoryNumber;
    EcrConfig config;

    // Memory.
    bool fiscalized = false;
    bool due501 = false;
    bool due502 = false;
    bool due503 = false;
    bool due510 = false;
    bool hasServiceCode = false;
    quint32 serviceCode = 0; // 24 bits
    quint8 modeByte = 0;
    quint8 messageByte = 0;
    quint8 optionsByte = 0;
    quint8 cashiersInUse = 0;
    quint8 cashierNumber = 0;
    qint32 discountRate = 0; // hundredths of a percent, 16-bit on the line
    qint32 markupRate = 0;
    std::vector<qint32> taxRates;  // per rate group
    std::vector<qint32> levyRates; // per rate group
    EcrCounters counters;

    QString version() const { return versionLine.left(7); }
};

// The register the emulator is when no profile says otherwise: a fiscalized VELT-500.02.
EcrMemory defaultMemory();

} // namespace tw::emu
