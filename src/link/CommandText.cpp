/*
 * Builds a register query text: "K", the command zero-padded to three digits, the access code,
 * then each argument, each field ending in "=".
 */
#include "link/CommandText.h"

namespace tw::link {

QByteArray queryText(int command, std::initializer_list<int> arguments)
{
    QByteArray text = "K" + QByteArray::number(command).rightJustified(3, '0') + '=' + QueryAccessCode + '=';
    for (const int argument : arguments)
        text += QByteArray::number(argument) + '=';
    return text;
}

} // namespace tw::link
