#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

namespace tw::exchange {

// Where in a CSV file something was found: the line of the file (1 is the header) and the
// column (1 is the first). 0 when it does not apply.
struct CsvPlace
{
    int row = 0;
    int column = 0;
};

// The text of a CSV file as a spreadsheet or an accounting program writes it: UTF-8 with or
// without a byte order mark, or Windows-1251. UTF-8 is taken when the bytes read as UTF-8; a
// file that holds UTF-8 letters and also bytes that are not UTF-8 is refused at the first such
// byte rather than read as Windows-1251 (which would turn every letter into two wrong ones).
struct CsvText
{
    QString text;
    QString encoding; // "UTF-8" or "Windows-1251"
    bool ok = false;
    CsvPlace badBytes; // where the refused bytes stand
};
CsvText decodeCsvBytes(const QByteArray& bytes);

// The separator of the header line: the one of ";", "," and tab that stands most often outside
// quotes (";" first on a tie, as spreadsheets set to a decimal comma write it).
QChar detectSeparator(const QString& text);

// Rows of fields as RFC 4180 reads them: fields in double quotes may hold the separator, line
// breaks and doubled quotes; lines end with CRLF, LF or CR; an empty last line is no row.
struct CsvRows
{
    QList<QStringList> rows;
    bool ok = true;
    CsvPlace unterminated; // where a quoted field that never ends begins
};
CsvRows parseCsv(const QString& text, QChar separator);

// One field as RFC 4180 writes it: quoted when it holds the separator, a quote or a line break,
// or begins or ends with a blank.
QString csvField(const QString& value, QChar separator);

} // namespace tw::exchange
