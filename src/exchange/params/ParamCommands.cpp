/*
 * Builds the "KK<number>=" programming commands as byte strings, with each value followed by "="
 * and some commands closed with "=X". It also computes the bit values of the print-flag and
 * sales-option commands. The helpers command and joined supply the common prefix and the
 * "="-terminated value runs. The caller supplies the service-code suffix and the name and message
 * digits already converted.
 */
#include "exchange/params/ParamCommands.h"
#include "link/ParameterRecord.h"

namespace tw::exchange::param_commands {

namespace {

QByteArray command(int number, const QByteArray& suffix)
{
    // Example: command(605, "12=") gives "KK605=12=".
    return "KK" + QByteArray::number(number) + '=' + suffix;
}

QByteArray joined(const QList<QByteArray>& values)
{
    QByteArray out;
    // Each value is followed by '=': {"a", "b"} gives "a=b=", and an empty list gives nothing.
    for (const QByteArray& v : values)
        out += v + '=';
    return out;
}

} // namespace

QByteArray printerSwitch()
{
    return "KK203=1=";
}

std::optional<QByteArray> activeFinalMessage(int n)
{
    if (n < 0 || n > 10)
        return std::nullopt;
    // 10 needs the three-digit form "KK410="; 0..9 give "KK400=".."KK409=".
    return n == 10 ? QByteArray("KK410=") : "KK40" + QByteArray::number(n) + '=';
}

QByteArray receiptHeader(const QByteArray& suffix, const QList<QByteArray>& lineDigits)
{
    return command(605, suffix) + joined(lineDigits);
}

QByteArray printFlags(const QByteArray& suffix, int value)
{
    return command(606, suffix) + QByteArray::number(value) + "=X";
}

QByteArray taxRates(const QByteArray& suffix, const std::array<int, 4>& vat,
                    const std::optional<std::array<int, 4>>& levies)
{
    QByteArray out = command(607, suffix);
    for (int r : vat)
        out += QByteArray::number(r) + '=';
    if (levies) {
        for (int r : *levies)
            out += QByteArray::number(r) + '=';
    }
    return out;
}

QByteArray taxKind(const QByteArray& suffix, int kind)
{
    // Any kind other than VatAdded or VatAndLevies is sent as VatIncluded.
    return command(608, suffix) + QByteArray::number(kind == link::VatAdded || kind == link::VatAndLevies ? kind : link::VatIncluded) + '=';
}

QByteArray salesOptions(const QByteArray& suffix, int value)
{
    return command(619, suffix) + QByteArray::number(value) + "=X";
}

QByteArray finalMessageLine(const QByteArray& suffix, int j, const QByteArray& digits, bool last)
{
    // j '=' characters come before the digits: j = 2 gives the suffix, "==", the digits, then
    // "=X", or "=" for the last line.
    return command(610, suffix) + QByteArray(j, '=') + digits + (last ? "=" : "=X");
}

QByteArray switchCommand(int number, const QByteArray& suffix, bool on)
{
    return command(number, suffix) + (on ? "1=" : "0=");
}

QByteArray rateCommand(int number, const QByteArray& suffix, int hundredths)
{
    return command(number, suffix) + QByteArray::number(hundredths) + '=';
}

QByteArray serviceCode(const QByteArray& suffix, const QByteArray& code)
{
    // The code is sent twice, each time followed by '='.
    return command(699, suffix) + code + '=' + code + '=';
}

QByteArray cashierCount(const QByteArray& suffix, const QByteArray& count)
{
    return command(630, suffix) + count + '=';
}

QByteArray cashierPassword(int n, int oldPassword, int newPassword)
{
    // Example: n = 5 gives "KK305=", n = 12 gives "KK312=".
    QByteArray out = (n < 10 ? "KK30" : "KK3") + QByteArray::number(n) + '=';
    if (oldPassword > 0)
        out += QByteArray::number(oldPassword) + '=';
    return out + QByteArray::number(newPassword) + '=' + QByteArray::number(newPassword) + '=';
}

QByteArray cashierNames(const QByteArray& suffix, const QList<QByteArray>& nameDigits)
{
    return command(609, suffix) + joined(nameDigits);
}

int printFlagsValue(const PrintFlags& flags)
{
    // Bits: copy 256, journal 128, 64 when the shortest interval is off, final double height 32.
    // Example: journal on, shortest interval off, header flags {true, false, true} give 128 + 64 +
    // 1 + 4 = 197.
    int v = (flags.copyToPc ? 256 : 0) + (flags.journal ? 128 : 0) + (flags.shortestInterval ? 0 : 64) +
            (flags.finalDoubleHeight ? 32 : 0);
    // Only the first five header flags count, as bits 0..4; any further ones are ignored.
    for (int k = 0; k < flags.headerDoubleHeight.size() && k < 5; ++k)
        v += flags.headerDoubleHeight[k] ? 1 << k : 0;
    return v;
}

int salesOptionsValue(bool byCodes, bool onlineEvents, bool discountsInGoodsReport, bool longBarcodes)
{
    // Example: byCodes and longBarcodes give 1 + 8 = 9.
    return (byCodes ? 1 : 0) + (onlineEvents ? 2 : 0) + (discountsInGoodsReport ? 4 : 0) + (longBarcodes ? 8 : 0);
}

} // namespace tw::exchange::param_commands
