#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tw::exchange {

// One difference found by the parameter write verification: what differs, the value written
// and the value in the register. The memo lines render from these lists.

struct MessageDifference
{
    int row = 0;      // 1-based row of the messages table
    char kind = 'S';  // T_MSG of the row
    int nMsg = 0;
    int nStr = 0;
    QString attribute; // one of the "  Ошибка в реквизите ..." lines
    QString written;
    QString inEcr;
};

struct CashierDifference
{
    int row = 0;
    int number = 0;    // NUMBER of the cashier
    QString attribute; // one of the "  Ошибка в параметре ..." lines
    QString written;
    QString inEcr;
};

struct ParamDifference
{
    QString heading; // "Ошибка записи параметра ..." and the like
    QString written;
    QString inEcr;
};

// "  Заданное значение = " + written + "   Значение в ЭККА = " + in the register.
QString valueLine(const QString& written, const QString& inEcr);
// "  Номер сообщения = n     Номер строки = m".
QString messageRowLine(int nMsg, int nStr);
// A message row as the refusal lines name it: its kind, then messageRowLine.
QString messageRowLabel(char kind, int nMsg, int nStr);
// The section heading of a message kind.
QString messageSection(char kind);

// Memo lines of the message differences: the 41 dashes and the section once, then per row its
// row line, the attributes with their values and "......".
QStringList messageDiagnostics(const QList<MessageDifference>& differences);
// Memo lines of the cashier differences: the heading once, then per cashier its label, the
// attributes with their values, " " after each, and "......." after the cashier.
QStringList cashierDiagnostics(const QList<CashierDifference>& differences);
// Memo lines of parameter differences: heading, value line, "---" each.
QStringList paramDiagnostics(const QList<ParamDifference>& differences);

} // namespace tw::exchange
