#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "link/EcrConfig.h"

namespace tw::exchange {

// One line of the receipt messages as the messages table holds it.
struct MessageRow
{
    char kind = 'S';  // T_MSG: "S" header, "R" registration, "F" final
    int nMsg = 0;     // N_MSG
    int nStr = 0;     // N_STR
    QString text;     // MESG, decoded, at full length
};

// The message block: payload of the answer to command 922. All lines one after the other,
// fixed widths, no separators:
//
//  header       INITIAL_STR_QNT x INITIAL_LEN
//  registration REG_STR_QNT x REG_STR_LEN
//  final        FINAL_QNT x FINAL_STR_QNT x FINAL_LEN
//
// Every header line is a message of its own (N_MSG = line); registration lines belong to
// message 1; final lines are numbered message by message. Zero bytes of registration and final
// lines stand for blanks.
int messageBlockLength(const link::EcrConfigRecord& config);

// The rows a received block gives: rows follow the reply (a row is taken while its start lies
// below the reply's byte count - 5), never more than the configuration has lines.
QList<MessageRow> decodeMessageBlock(const QByteArray& reply, const link::EcrConfigRecord& config);

// The TIP text of a kind.
QString messageKindText(char kind);

// A register text field as Windows text: register characters to Windows-1251, "N~" to "№".
QString decodeEcrText(const QByteArray& ecr);

// The mark of a switched-on message or double-height line: "v", or empty.
inline QString onMark(bool on)
{
    return on ? QStringLiteral("v") : QString();
}

} // namespace tw::exchange
