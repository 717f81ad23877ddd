/*
 * Classifies a line from the PC as a control word, a query or a programming command. A query is
 * split on "=" into a three-digit number, an access code and numeric arguments. A "KKK" line
 * counts as a query only when its access code equals kQueryAccessCode; otherwise it falls through
 * to the programming check.
 */
#include "CommandText.h"

#include <QList>

namespace tw::emu {

namespace {

// "K928=47163=" and "KKK922=47163=1=": prefix, three digits, "=", access code, arguments,
// and every field closed by "=".
std::optional<ReceivedCommand> parseQuery(const QByteArray& line, int prefixLength)
{
    const QByteArray body = line.mid(prefixLength);
    if (!body.endsWith('='))
        return std::nullopt;
    // The final "=" is dropped before splitting, so "928=47163=" gives "928" and "47163", and
    // "922=47163=1=" adds "1"; an empty field from "==" then fails allDigits.
    const QList<QByteArray> fields = body.left(body.size() - 1).split('=');
    if (fields.size() < 2 || fields[0].size() != 3 || !allDigits(fields[0]) || !allDigits(fields[1]))
        return std::nullopt;
    ReceivedCommand command;
    command.kind = ReceivedCommand::Kind::Query;
    command.number = fields[0].toInt();
    command.accessCode = fields[1];
    command.text = line;
    for (qsizetype i = 2; i < fields.size(); ++i) {
        // At most nine digits keeps each argument below one billion, well within long long.
        if (!allDigits(fields[i]) || fields[i].size() > 9)
            return std::nullopt;
        command.arguments.push_back(fields[i].toLongLong());
    }
    return command;
}

} // namespace

bool allDigits(const QByteArray& field)
{
    if (field.isEmpty())
        return false;
    for (char ch : field) {
        if (ch < '0' || ch > '9')
            return false;
    }
    return true;
}

std::optional<ReceivedCommand> parseCommand(const QByteArray& line)
{
    if (line == "KK" || line == "KKX" || line == "@") {
        ReceivedCommand control;
        control.kind = ReceivedCommand::Kind::Control;
        control.text = line;
        return control;
    }
    if (line.startsWith("KKK")) {
        if (auto query = parseQuery(line, 3); query && query->accessCode == kQueryAccessCode)
            return query;
    } else if (!line.startsWith("KK") && line.startsWith('K')) {
        return parseQuery(line, 1);
    }
    // After "KK" or "KKK" there must be three digits and at least one more byte, e.g. "KK3011"
    // passes, while "KK301" is too short.
    const int start = line.startsWith("KKK") ? 3 : 2;
    if (line.startsWith("KK") && line.size() > start + 3 && allDigits(line.mid(start, 3))) {
        ReceivedCommand programming;
        programming.kind = ReceivedCommand::Kind::Programming;
        programming.number = line.mid(start, 3).toInt();
        programming.text = line;
        return programming;
    }
    return std::nullopt;
}

} // namespace tw::emu
