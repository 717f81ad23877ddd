#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <map>
#include <utility>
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

// One article of the goods memory. Amounts in hundredths, quantities in thousandths.
struct EcrArticle
{
    QString name;
    qint64 barcode = 0;
    int department = 1; // 1..16
    bool singleSale = false;
    bool flag5 = false; // flags bit 5, kept as programmed
    qint32 price = 0;
    qint32 stock = 0;
    qint32 soldAmount = 0;
    qint32 soldQuantity = 0;
    qint32 paidAmount = 0;
    qint32 paidQuantity = 0;

    bool hasSales() const { return soldQuantity != 0 || paidQuantity != 0 || soldAmount != 0 || paidAmount != 0; }
    bool operator==(const EcrArticle&) const = default;
};

// One department. Amounts in hundredths (48-bit on the line).
struct EcrDepartment
{
    QString name;
    int taxGroup = 0; // index into the tax codes, 0 for the first
    bool singleSale = false;
    qint32 price = 0;
    qint64 soldAmount = 0;
    qint64 paidAmount = 0;

    bool hasSales() const { return soldAmount != 0 || paidAmount != 0; }
    bool operator==(const EcrDepartment&) const = default;
};

// One cashier: the name printed on receipts and the password that opens the cash drawer.
struct EcrCashier
{
    QString name;
    quint32 password = 0; // 24 bits

    bool operator==(const EcrCashier&) const = default;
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
    // Programmed goods and departments by number; one not listed is blank.
    std::map<int, EcrArticle> articles;
    std::map<int, EcrDepartment> departments;
    // Receipt texts by line (a line not listed is blank): header lines 1..INITIAL_STR_QNT,
    // registration lines 1..REG_STR_QNT, final messages by (message, line).
    std::map<int, QString> headerLines;
    std::map<int, QString> registrationLines;
    std::map<std::pair<int, int>, QString> finalLines;
    // Cashiers 1..CASHIERS_QNT; one not listed has no name and password 0.
    std::map<int, EcrCashier> cashiers;

    QString version() const { return versionLine.left(7); }
    EcrArticle article(int number) const;
    EcrDepartment department(int number) const;
    QString headerLine(int line) const;
    QString registrationLine(int line) const;
    QString finalLine(int message, int line) const;
    EcrCashier cashier(int number) const;
    // The code programming commands must carry; 0 means none.
    quint32 effectiveServiceCode() const { return hasServiceCode ? serviceCode : kDefaultServiceCode; }

    static constexpr quint32 kDefaultServiceCode = 58064;
};

// The register the emulator is when no profile says otherwise: a fiscalized VELT-500.02.
EcrMemory defaultMemory();

} // namespace tw::emu
