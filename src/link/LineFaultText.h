#pragma once

#include <QString>

namespace tw::link {

// A message about the register's silence with what the port knows of its cause (a network
// server that closed the connection), put as a line of its own after the message's line
// `afterLine` (1: after the first). Without a fault the message stays as it is.
inline QString withLineFault(const QString& text, const QString& fault, int afterLine)
{
    if (fault.isEmpty())
        return text;
    qsizetype end = -1;
    for (int line = 0; line < afterLine; ++line) {
        end = text.indexOf(u'\r', end + 1);
        if (end < 0)
            return text + u'\r' + fault;
    }
    return text.left(end + 1) + fault + u'\r' + text.mid(end + 1);
}

} // namespace tw::link
