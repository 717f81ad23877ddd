#pragma once

#include <QByteArray>
#include <QList>
#include <array>
#include <optional>

namespace tw::exchange::param_commands {

// Programming commands for parameters, messages and cashiers. `suffix` is the service-code
// suffix (the code and "=", or empty); numbers are decimal; names and message lines are given
// already as nameToDigits text.

QByteArray printerSwitch();                                   // "KK203=1="
// Active final message n: "KK400=" for none, "KK40n=" for 1..9, "KK410=" for 10; there is no
// command for higher numbers.
std::optional<QByteArray> activeFinalMessage(int n);
QByteArray receiptHeader(const QByteArray& suffix, const QList<QByteArray>& lineDigits); // 605
QByteArray printFlags(const QByteArray& suffix, int value);                              // 606
// 607: the four VAT rates, and the four levy rates when given; hundredths of a percent.
QByteArray taxRates(const QByteArray& suffix, const std::array<int, 4>& vat,
                    const std::optional<std::array<int, 4>>& levies);
QByteArray taxKind(const QByteArray& suffix, int kind);                                   // 608
QByteArray salesOptions(const QByteArray& suffix, int value);                             // 619
// 610: final-message line j (0-based over all final lines), the last one closed with "=".
QByteArray finalMessageLine(const QByteArray& suffix, int j, const QByteArray& digits, bool last);
// 621 discounts prohibited, 622 markups prohibited, 625 power saving.
QByteArray switchCommand(int command, const QByteArray& suffix, bool on);
// 623 discount rate, 624 markup rate.
QByteArray rateCommand(int command, const QByteArray& suffix, int hundredths);
QByteArray serviceCode(const QByteArray& suffix, const QByteArray& code);                 // 699
QByteArray cashierCount(const QByteArray& suffix, const QByteArray& count);               // 630
// Password of cashier n: "KK30n=" (n < 10) or "KK3n=", the old password when above 0, then
// the new one twice.
QByteArray cashierPassword(int n, int oldPassword, int newPassword);
QByteArray cashierNames(const QByteArray& suffix, const QList<QByteArray>& nameDigits);  // 609

// Print-flag value of command 606.
struct PrintFlags
{
    bool copyToPc = false;          // copyPrintToPc
    bool journal = false;           // messagesToJournal
    bool shortestInterval = false;  // shortReceiptInterval
    bool finalDoubleHeight = false; // H_MSG of the first final line
    QList<bool> headerDoubleHeight; // H_MSG of the leading header lines
};
int printFlagsValue(const PrintFlags& flags);

// Sales-option value of command 619.
int salesOptionsValue(bool byCodes, bool onlineEvents, bool discountsInGoodsReport, bool longBarcodes);

} // namespace tw::exchange::param_commands
