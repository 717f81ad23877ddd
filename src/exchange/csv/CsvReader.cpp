/*
 * Turns the raw bytes of a CSV file into rows of fields, and single values back into fields.
 * decodeCsvBytes chooses UTF-8 or Windows-1251 by scanning every byte with utf8SequenceAt and
 * locates the first refused byte with placeOf. detectSeparator takes the separator from the first
 * line, parseCsv splits the whole text by it, and csvField quotes one value for writing. No state
 * is kept between calls.
 */
#include "exchange/csv/CsvReader.h"


#include "store/CodePages.h"

namespace tw::exchange {

namespace {

// The line (from 1) and column (from 1, in fields) of a byte offset, counting fields by the
// separator the header uses; quotes are not followed, which is close enough to name a place.
CsvPlace placeOf(const QByteArray& bytes, qsizetype offset)
{
    CsvPlace place{1, 1};
    const char separator = detectSeparator(QString::fromLatin1(bytes.left(bytes.indexOf('\n')))).toLatin1();
    // Counting stops at the offset: in "a;b\nc;d" the offset 6 of "d" gives row 2, column 2.
    for (qsizetype i = 0; i < offset && i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            ++place.row;
            place.column = 1;
        } else if (bytes[i] == separator) {
            ++place.column;
        }
    }
    return place;
}

// Length of the UTF-8 sequence at i when it is a valid one (1 for ASCII), else 0.
int utf8SequenceAt(const QByteArray& b, qsizetype i)
{
    const auto byte = [&](qsizetype k) { return k < b.size() ? static_cast<unsigned char>(b[k]) : 0u; };
    const unsigned c = byte(i);
    int length = 0;
    if (c < 0x80)
        return 1;
    // Continuation bytes 80..BF, C0, C1 and F5..FF never start a sequence.
    if (c >= 0xC2 && c <= 0xDF)
        length = 2;
    else if (c >= 0xE0 && c <= 0xEF)
        length = 3;
    else if (c >= 0xF0 && c <= 0xF4)
        length = 4;
    else
        return 0;
    // The second byte's range rules out overlong forms, surrogates and code points past U+10FFFF,
    // which are no UTF-8 and would be read as replacement characters.
    const unsigned second = byte(i + 1);
    if ((c == 0xE0 && second < 0xA0) || (c == 0xED && second > 0x9F) || (c == 0xF0 && second < 0x90)
        || (c == 0xF4 && second > 0x8F))
        return 0;
    // Every following byte must have the form 10xxxxxx; bytes past the end read as 0, so a
    // sequence cut off at the end of the file fails.
    for (int k = 1; k < length; ++k)
        if ((byte(i + k) & 0xC0) != 0x80)
            return 0;
    return length;
}

} // namespace

CsvText decodeCsvBytes(const QByteArray& raw)
{
    CsvText out;
    // A byte order mark is dropped before scanning and counts as evidence of UTF-8, as anyLetter
    // starts true.
    const bool bom = raw.startsWith("\xEF\xBB\xBF");
    const QByteArray bytes = bom ? raw.mid(3) : raw;
    qsizetype firstBad = -1;
    bool anyLetter = bom;
    // Every byte is scanned: an invalid byte is stepped over one at a time, and only the first
    // such position is kept.
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = utf8SequenceAt(bytes, i);
        if (length == 0) {
            if (firstBad < 0)
                firstBad = i;
            ++i;
            continue;
        }
        // Only a valid multi-byte sequence marks the file as holding UTF-8 letters; ASCII alone
        // leaves the choice open.
        anyLetter = anyLetter || length > 1;
        i += length;
    }
    if (firstBad < 0) {
        out.text = QString::fromUtf8(bytes);
        out.encoding = QStringLiteral("UTF-8");
        out.ok = true;
    } else if (anyLetter) {
        out.badBytes = placeOf(bytes, firstBad);
    } else if (const qsizetype hole = bytes.indexOf('\x98'); hole >= 0) {
        // The one byte Windows-1251 leaves undefined.
        out.badBytes = placeOf(bytes, hole);
    } else {
        // Bytes that are not UTF-8 with no valid multi-byte sequence anywhere, and no undefined
        // byte, are read as Windows-1251.
        out.text = store::fromCp1251(bytes);
        out.encoding = QStringLiteral("Windows-1251");
        out.ok = true;
    }
    return out;
}

QChar detectSeparator(const QString& text)
{
    // Only the first line is counted, up to a line break outside quotes, so separators in later
    // rows do not change the choice.
    int semicolons = 0;
    int commas = 0;
    int tabs = 0;
    bool quoted = false;
    for (const QChar c : text) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && (c == u'\n' || c == u'\r'))
            break;
        else if (!quoted && c == u';')
            ++semicolons;
        else if (!quoted && c == u',')
            ++commas;
        else if (!quoted && c == u'\t')
            ++tabs;
    }
    // Tab wins only when it outnumbers both others, and comma only when it outnumbers semicolons;
    // "a,b;c" and a line with no separator both give ";".
    if (tabs > semicolons && tabs > commas)
        return u'\t';
    return commas > semicolons ? u',' : u';';
}

CsvRows parseCsv(const QString& text, QChar separator)
{
    CsvRows out;
    QStringList row;
    QString field;
    bool quoted = false;     // inside a quoted field
    bool fieldStarted = false;
    int line = 1;
    CsvPlace quoteStart;
    const auto endField = [&] {
        row << field;
        field.clear();
        fieldStarted = false;
    };
    const auto endRow = [&] {
        endField();
        out.rows << row;
        row.clear();
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == u'"') {
                // Inside quotes a doubled quote is one literal quote, and a single quote closes
                // the field.
                if (i + 1 < text.size() && text[i + 1] == u'"') {
                    field += u'"';
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                // Line breaks inside quotes stay in the field but still advance the line count
                // used for quoteStart.
                if (c == u'\n')
                    ++line;
                field += c;
            }
            continue;
        }
        // A quote opens a quoted field only at the start of a field; after other characters it is
        // kept as text, and text after a closing quote is appended to the same field.
        if (c == u'"' && !fieldStarted) {
            quoted = true;
            fieldStarted = true;
            // The column is the number of fields already in the row plus one.
            quoteStart = {line, int(row.size()) + 1};
        } else if (c == separator) {
            endField();
        } else if (c == u'\r' || c == u'\n') {
            // CRLF is one line break; CR or LF alone also end a row, and an empty line becomes a
            // row of one empty field.
            if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
                ++i;
            ++line;
            endRow();
        } else {
            field += c;
            fieldStarted = true;
        }
    }
    // The place where the open field began is returned with ok set to false.
    if (quoted) {
        out.ok = false;
        out.unterminated = quoteStart;
        return out;
    }
    // A last line without a break is still a row; text that ends in a break adds no empty row,
    // since nothing was started after it.
    if (fieldStarted || !row.isEmpty())
        endRow();
    return out;
}

QString csvField(const QString& value, QChar separator)
{
    // Besides the separator, quotes and line breaks, a blank at either end also makes the field
    // quoted; a"b is written as "a""b".
    const bool quote = value.contains(separator) || value.contains(u'"') || value.contains(u'\n')
                       || value.contains(u'\r') || value.startsWith(u' ') || value.endsWith(u' ');
    if (!quote)
        return value;
    QString doubled = value;
    doubled.replace(QStringLiteral("\""), QStringLiteral("\"\""));
    return u'"' + doubled + u'"';
}

} // namespace tw::exchange
