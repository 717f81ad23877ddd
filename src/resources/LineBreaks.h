#pragma once

#include <QString>

namespace tw {

// A text of the program as a screen or terminal shows it: the messages break their lines with
// single carriage returns (or CR LF), which become line feeds here.
inline QString withLineBreaks(const QString& text)
{
    QString shown = text;
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    shown.replace(u'\r', u'\n');
    return shown;
}

} // namespace tw
