/*
 * Renders the differences found by write verification into memo lines built from the param_texts
 * strings. The message and cashier lists group consecutive differences of the same row under one
 * row line and close each group. The parameter list gives three lines per difference.
 */
#include "exchange/params/ParamDiagnostics.h"

#include "exchange/params/MessageRecord.h"
#include "resources/ParamTexts.h"

namespace tw::exchange {

using namespace param_texts;

QString valueLine(const QString& written, const QString& inEcr)
{
    return WrittenValue + written + EcrValue + inEcr;
}

QString messageRowLine(int nMsg, int nStr)
{
    return MessageNumber + QString::number(nMsg) + QStringLiteral("   ") + LineNumber + QString::number(nStr);
}

QString messageRowLabel(char kind, int nMsg, int nStr)
{
    // The kind's TIP text followed by the message and line numbers.
    return messageKindText(kind) + messageRowLine(nMsg, nStr);
}

QString messageSection(char kind)
{
    switch (kind) {
    case 'S':
        return HeaderSection;
    case 'R':
        return RegistrationSection;
    default:
        return FinalSection;
    }
}

QStringList messageDiagnostics(const QList<MessageDifference>& differences)
{
    QStringList lines;
    int row = -1;
    for (const MessageDifference& d : differences) {
        // The dashes and section heading are added once, before the first difference; an empty
        // list gives no lines at all.
        if (lines.isEmpty())
            lines << Dashes41 << messageSection(d.kind);
        // A new row closes the previous group and opens its own. Only adjacent entries share a
        // group, so a row that appears again later gets a second group.
        if (d.row != row) {
            if (row != -1)
                lines << RowEnd;
            lines << messageRowLine(d.nMsg, d.nStr);
            row = d.row;
        }
        lines << d.attribute << valueLine(d.written, d.inEcr);
    }
    // Closes the last group; row stays -1 only when there were no differences.
    if (row != -1)
        lines << RowEnd;
    return lines;
}

QStringList cashierDiagnostics(const QList<CashierDifference>& differences)
{
    QStringList lines;
    int row = -1;
    for (const CashierDifference& d : differences) {
        if (lines.isEmpty())
            lines << Dashes41 << CashierSection << QStringLiteral(" ");
        if (d.row != row) {
            if (row != -1)
                lines << CashierRowEnd;
            lines << CashierLabel + QString::number(d.number);
            row = d.row;
        }
        // Each attribute and value line is followed by a blank line.
        lines << d.attribute << valueLine(d.written, d.inEcr) << QStringLiteral(" ");
    }
    if (row != -1)
        lines << CashierRowEnd;
    return lines;
}

QStringList paramDiagnostics(const QList<ParamDifference>& differences)
{
    QStringList lines;
    for (const ParamDifference& d : differences)
        lines << d.heading << valueLine(d.written, d.inEcr) << ParamEnd;
    return lines;
}

} // namespace tw::exchange
