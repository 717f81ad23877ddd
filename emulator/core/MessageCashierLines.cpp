/*
 * Reads, writes and checks the header, registration, final-message and cashier lines of the
 * profile and state files. parseMessageCashierKey picks the kind by key prefix and stores the text
 * only when every character encodes for the register. messageCashierLines writes the non-blank
 * entries back in the same key form. checkMessagesAndCashiers compares what is stored against the
 * configured counts and field widths, collecting every problem rather than stopping at the first.
 */
#include "MessageCashierLines.h"

#include "EcrText.h"
#include "MemoryRecordLines.h"
#include "ParameterCommand.h"

#include <QStringList>

namespace tw::emu {

namespace {

// out is written only after the text encodes, so a refused text leaves the stored line as it was.
QString checkedText(const QString& value, QString& out)
{
    if (!encodeEcrText(value))
        return QStringLiteral("the text holds a character the register cannot show");
    out = value;
    return {};
}

// "final.2.1" -> (2, 1); (0, 0) for a bad pair.
std::pair<int, int> finalLineKey(const QString& pair)
{
    // The part after "final." must be exactly two numbers in 1..255. "2", "2.1.1" and "0.3" all
    // give (0, 0).
    const QStringList parts = pair.split(QLatin1Char('.'));
    bool messageOk = false;
    bool lineOk = false;
    const int message = parts.value(0).toInt(&messageOk);
    const int line = parts.value(1).toInt(&lineOk);
    if (parts.size() != 2 || !messageOk || !lineOk || message < 1 || message > 255 || line < 1 || line > 255)
        return {0, 0};
    return {message, line};
}

QString parseCashier(const QString& value, EcrCashier& cashier)
{
    // The password is the text before the first comma and the name is everything after it, so a
    // name may hold further commas.
    const qsizetype comma = value.indexOf(QLatin1Char(','));
    bool ok = false;
    const qint64 password = value.left(comma).trimmed().toLongLong(&ok);
    // A value with no comma is refused here, even though left(-1) yields the whole text and might
    // parse as a number.
    if (comma < 0 || !ok || password < 0 || password > kMax24)
        return QStringLiteral("expected password (0..16777215),name");
    cashier.password = static_cast<quint32>(password);
    return checkedText(value.mid(comma + 1), cashier.name);
}

void checkLine(QStringList& problems, const QString& key, const QString& text, int width)
{
    // The width is counted in string characters.
    if (text.size() > width)
        problems << QStringLiteral("%1 is longer than its %2 characters").arg(key).arg(width);
}

} // namespace

std::optional<QString> parseMessageCashierKey(const QString& name, const QString& value, EcrMemory& m)
{
    // Line numbers come from recordNumber, so any of 1..32767 is stored here; the configured
    // counts are checked only by checkMessagesAndCashiers.
    if (const std::optional<int> line = recordNumber(name, QLatin1String("header."))) {
        if (*line == 0)
            return QStringLiteral("header line number 1..INITIAL_STR_QNT expected");
        return checkedText(value, m.headerLines[*line]);
    }
    if (const std::optional<int> line = recordNumber(name, QLatin1String("registration."))) {
        if (*line == 0)
            return QStringLiteral("registration line number 1..REG_STR_QNT expected");
        return checkedText(value, m.registrationLines[*line]);
    }
    if (const std::optional<int> number = recordNumber(name, QLatin1String("cashier."))) {
        if (*number == 0)
            return QStringLiteral("cashier number 1..CASHIERS_QNT expected");
        return parseCashier(value, m.cashiers[*number]);
    }
    // A final key holds two numbers, so it is matched by its own prefix and split by finalLineKey.
    if (!name.startsWith(QLatin1String("final.")))
        return std::nullopt;
    const std::pair<int, int> line = finalLineKey(name.mid(6));
    if (line.first == 0)
        return QStringLiteral("final.MESSAGE.LINE expected, such as final.2.1");
    return checkedText(value, m.finalLines[line]);
}

QString messageCashierLines(const EcrMemory& m)
{
    QString text;
    // Blank texts are skipped, so a line blanked in a profile is not written back.
    for (const auto& [line, value] : m.headerLines) {
        if (!value.isEmpty())
            text += QStringLiteral("header.%1 = %2\n").arg(line).arg(recordValue(value));
    }
    for (const auto& [line, value] : m.registrationLines) {
        if (!value.isEmpty())
            text += QStringLiteral("registration.%1 = %2\n").arg(line).arg(recordValue(value));
    }
    for (const auto& [line, value] : m.finalLines) {
        if (!value.isEmpty())
            text += QStringLiteral("final.%1.%2 = %3\n").arg(line.first).arg(line.second).arg(recordValue(value));
    }
    for (const auto& [number, cashier] : m.cashiers) {
        if (cashier != EcrCashier{})
            text += QStringLiteral("cashier.%1 = %2\n").arg(number).arg(recordValue(
                QString::number(cashier.password) + QLatin1Char(',') + cashier.name));
    }
    return text;
}

QStringList checkMessagesAndCashiers(const EcrMemory& m)
{
    const EcrConfig& c = m.config;
    QStringList problems;
    // Blank entries are lines and cashiers the register does not have: a profile blanks the
    // built-in ones it has no room for.
    for (const auto& [line, value] : m.headerLines) {
        // Only non-blank entries above the count are reported; a blank one there stands for a line
        // the register lacks.
        if (!value.isEmpty() && line > c.initialStrQnt)
            problems << QStringLiteral("header.%1 is above INITIAL_STR_QNT (%2)").arg(line).arg(c.initialStrQnt);
        // The width check runs for every entry, but a blank text has length 0 and never trips it.
        checkLine(problems, QStringLiteral("header.%1").arg(line), value, c.initialLen);
    }
    for (const auto& [line, value] : m.registrationLines) {
        if (!value.isEmpty() && line > c.regStrQnt)
            problems << QStringLiteral("registration.%1 is above REG_STR_QNT (%2)").arg(line).arg(c.regStrQnt);
        checkLine(problems, QStringLiteral("registration.%1").arg(line), value, c.regStrLen);
    }
    for (const auto& [line, value] : m.finalLines) {
        const QString key = QStringLiteral("final.%1.%2").arg(line.first).arg(line.second);
        if (!value.isEmpty() && (line.first > c.finalQnt || line.second > c.finalStrQnt))
            problems << QStringLiteral("%1 is beyond FINAL_QNT (%2) x FINAL_STR_QNT (%3)")
                            .arg(key)
                            .arg(c.finalQnt)
                            .arg(c.finalStrQnt);
        checkLine(problems, key, value, c.finalLen);
    }
    for (const auto& [number, cashier] : m.cashiers) {
        if (cashier != EcrCashier{} && number > c.cashiersQnt)
            problems << QStringLiteral("cashier.%1 is above CASHIERS_QNT (%2)").arg(number).arg(c.cashiersQnt);
        checkLine(problems, QStringLiteral("cashier.%1").arg(number), cashier.name, c.cashierNameLen);
    }
    if (m.cashiersInUse > c.cashiersQnt)
        problems << QStringLiteral("cashiers_in_use %1 is above CASHIERS_QNT (%2)").arg(m.cashiersInUse).arg(c.cashiersQnt);
    // The low four bits of optionsByte hold the active final message number, which must not exceed
    // FINAL_QNT.
    if ((m.optionsByte & 0x0F) > c.finalQnt)
        problems << QStringLiteral("the active final message %1 is above FINAL_QNT (%2)")
                        .arg(m.optionsByte & 0x0F)
                        .arg(c.finalQnt);
    return problems;
}

} // namespace tw::emu
