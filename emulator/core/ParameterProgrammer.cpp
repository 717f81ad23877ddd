/*
 * Applies a parsed parameter command to the register memory in a fixed order. The order is refuse
 * when the configuration or firmware cannot take it, skip it when a fault ignores it or the
 * register holds it back, and otherwise either print a report or store the values. Storing
 * dispatches on the command number into the mode, message and options bytes, the rates and the
 * texts. The faults can also drop single header lines, cashier names, final lines or passwords
 * while the rest of the command is still stored.
 */
#include "ParameterProgrammer.h"

#include "VersionGroups.h"

#include <algorithm>

namespace tw::emu {

namespace {

void setBit(quint8& byte, int bit, bool on)
{
    // Only the chosen bit changes: byte 0b0001 with bit 1 on gives 0b0011, with bit 0 off gives
    // 0b0000.
    byte = static_cast<quint8>(on ? byte | (1u << bit) : byte & ~(1u << bit));
}

bool sameText(const QString& a, const QString& b)
{
    // Outer spaces and letter case do not count, so "  shop" and "SHOP" are the same text.
    return a.trimmed().toUpper() == b.trimmed().toUpper();
}

// Text i of the command is compared with header line i + 1, since header lines count from 1. Only
// as many lines as the command carries are compared.
bool headerChanged(const ParameterCommand& command, const EcrMemory& m)
{
    for (std::size_t i = 0; i < command.texts.size(); ++i) {
        if (!sameText(command.texts[i], m.headerLine(static_cast<int>(i) + 1)))
            return true;
    }
    return false;
}

// A group past the end of the stored list reads as 0, so a short or empty stored list compares as
// zeros.
qint32 rateOf(const std::vector<qint32>& rates, int group)
{
    return static_cast<std::size_t>(group) < rates.size() ? rates[static_cast<std::size_t>(group)] : 0;
}

// The rates travel as four tax rates, then four levy rates when given; only the register's
// own groups (T - 1 of them) are kept.
bool ratesChanged(const ParameterCommand& command, const EcrMemory& m)
{
    // Eight numbers mean the four levy rates follow the four tax rates; any other count is taken
    // as tax rates only.
    const bool levies = command.numbers.size() == 8;
    // At most four groups are compared because the command carries four per kind. With two rate
    // groups, numbers[0..1] and, with levies, numbers[4..5] are checked.
    for (int g = 0; g < std::min(m.config.rateGroups(), 4); ++g) {
        if (command.numbers[static_cast<std::size_t>(g)] != rateOf(m.taxRates, g))
            return true;
        if (levies && command.numbers[static_cast<std::size_t>(g) + 4] != rateOf(m.levyRates, g))
            return true;
    }
    return false;
}

void storeRates(const ParameterCommand& command, EcrMemory& m)
{
    const int groups = std::min(m.config.rateGroups(), 4);
    // Resizing keeps the stored values and pads new groups with 0. The levy list is touched only
    // when levies are given, so a four-number command leaves the levy rates as they were.
    m.taxRates.resize(static_cast<std::size_t>(m.config.rateGroups()), 0);
    if (command.numbers.size() == 8)
        m.levyRates.resize(static_cast<std::size_t>(m.config.rateGroups()), 0);
    for (int g = 0; g < groups; ++g) {
        const auto at = static_cast<std::size_t>(g);
        m.taxRates[at] = static_cast<qint32>(command.numbers[at]);
        if (command.numbers.size() == 8)
            m.levyRates[at] = static_cast<qint32>(command.numbers[at + 4]);
    }
}

// Why the register cannot take the command at all; empty when it can.
QString refusal(const ParameterCommand& command, const EcrMemory& m)
{
    const EcrConfig& c = m.config;
    switch (command.number) {
    case 400:
        // Positions 0..FINAL_QNT pass: with FINAL_QNT 3, position 3 is taken and 4 is refused.
        if (command.position > c.finalQnt)
            return QStringLiteral("final message %1 beyond FINAL_QNT (%2)").arg(command.position).arg(c.finalQnt);
        return {};
    case 608:
        if (!c.option(4))
            return QStringLiteral("no programmable tax forms (OPTION_4)");
        // The first number is the tax kind; kind 2 alone needs the levy firmware.
        if (command.numbers[0] == 2 && !inVersionGroup(m.version(), VersionGroup::Levy))
            return QStringLiteral("tax kind 2 needs levy firmware");
        return {};
    case 619:
        if (!inVersionGroup(m.version(), VersionGroup::Extended))
            return QStringLiteral("sales options need extended firmware");
        return {};
    case kCashierPassword: {
        const quint32 stored = m.cashier(command.position).password;
        // Three numbers start with the old password, which must match the stored one. Two numbers
        // carry no old password and are taken only while the stored password is 0.
        if (command.numbers.size() == 3 && command.numbers[0] != stored)
            return QStringLiteral("wrong old password of cashier %1").arg(command.position);
        if (command.numbers.size() == 2 && stored != 0)
            return QStringLiteral("cashier %1 has a password: the old one must come first").arg(command.position);
        return {};
    }
    default:
        return {};
    }
}

// Changes the register keeps back until its reports are printed.
bool heldBack(const ParameterCommand& command, const EcrMemory& m)
{
    switch (command.number) {
    case 605:
        // Only a header that really differs is held back; the same header sent again passes on to
        // be stored.
        return m.due501 && headerChanged(command, m);
    case 607:
        return m.due501 && ratesChanged(command, m);
    case 608:
        // The tax kind is held back whenever any of the three reports is owed, changed or not.
        return m.due501 || m.due502 || m.due503;
    default:
        return false;
    }
}

void storeTexts(const ParameterCommand& command, EcrMemory& m, const ProgrammingFaults& faults)
{
    const EcrConfig& c = m.config;
    for (std::size_t i = 0; i < command.texts.size(); ++i) {
        const int n = static_cast<int>(i) + 1;
        const QString& text = command.texts[i];
        // Header lines and cashier names are numbered from 1 and cut to the configured length. A
        // line listed in the faults is skipped while the other lines are still stored.
        if (command.number == 605 && !faults.ignoredHeaderLines.count(n))
            m.headerLines[n] = text.left(c.initialLen);
        else if (command.number == 609 && !faults.ignoredCashierNames.count(n))
            m.cashiers[n].name = text.left(c.cashierNameLen);
    }
    if (command.number != 610)
        return;
    const std::pair<int, int> line{command.position / c.finalStrQnt + 1, command.position % c.finalStrQnt + 1};
    if (!faults.ignoredFinalLines.count(line))
        m.finalLines[line] = command.texts.front().left(c.finalLen);
}

void store(const ParameterCommand& command, EcrMemory& m, const ProgrammingFaults& faults)
{
    // Commands without numbers read as 0.
    const qint64 value = command.numbers.empty() ? 0 : command.numbers.front();
    switch (command.number) {
    case 203:
        // Each 203 flips the bit, so two in a row leave it as it was.
        m.modeByte ^= 1u << 1; // the printer switch toggles
        break;
    case 400:
        // The high nibble is kept for the 619 sales options; the low nibble takes the active
        // message.
        m.optionsByte = static_cast<quint8>((m.optionsByte & 0xF0) | command.position);
        break;
    case 605:
    case 609:
    case 610:
        storeTexts(command, m, faults);
        break;
    case 606:
        // The low byte is the message byte bit for bit; 256 is copy to the PC.
        m.messageByte = static_cast<quint8>(value & 0xFF);
        // Bit 8 of the value sets mode bit 0: value 300 (0x12C) stores message byte 0x2C and sets
        // the bit.
        setBit(m.modeByte, 0, value & 0x100);
        break;
    case 607:
        storeRates(command, m);
        break;
    case 608:
        setBit(m.modeByte, 7, value == 1);
        setBit(m.modeByte, 6, value == 2);
        break;
    case 619:
        // The low nibble, the active final message, is kept; value 5 puts 0x5 in the high nibble.
        m.optionsByte = static_cast<quint8>((m.optionsByte & 0x0F) | (value << 4));
        break;
    case 621:
        setBit(m.modeByte, 3, value == 1);
        break;
    case 622:
        setBit(m.modeByte, 4, value == 1);
        break;
    case 623:
        m.discountRate = static_cast<qint32>(value);
        break;
    case 624:
        m.markupRate = static_cast<qint32>(value);
        break;
    case 625:
        setBit(m.modeByte, 2, value == 1);
        break;
    case 630:
        m.cashiersInUse = static_cast<quint8>(value);
        break;
    case 699:
        m.hasServiceCode = true;
        m.serviceCode = static_cast<quint32>(value);
        break;
    case kCashierPassword:
        if (!faults.ignoredPasswords.count(command.position))
            m.cashiers[command.position].password = static_cast<quint32>(command.numbers.back());
        break;
    default:
        break;
    }
}

} // namespace

int ignorableNumber(const ParameterCommand& command)
{
    // Message 3 goes by 403, so each active-message command can be ignored on its own.
    return command.number == 400 ? 400 + command.position : command.number;
}

QString applyParameterCommand(const ParameterCommand& command, EcrMemory& m, const ProgrammingFaults& faults,
                              ReportPrinter& printer, qint64 nowMs)
{
    // The refusal comes first, so a refused command reports its reason even when a fault would
    // ignore it.
    if (const QString why = refusal(command, m); !why.isEmpty())
        return why;
    // Ignored and held-back commands answer as accepted while storing and printing nothing.
    if (faults.ignoredCommands.count(ignorableNumber(command)) || heldBack(command, m))
        return {};
    // When owedFlag holds for the command number, the report is printed from nowMs and nothing is
    // stored.
    if (owedFlag(m, command.number))
        printer.print(command.number, nowMs);
    else
        store(command, m, faults);
    return {};
}

} // namespace tw::emu
