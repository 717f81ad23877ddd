/*
 * Converts text between Windows-1251 and the register's character set, one byte for one byte in
 * each direction, and encodes names as the digit pairs that programming commands carry. Sending
 * folds lowercase into uppercase codes, so ecrToText of textToEcr does not give the original text
 * back.
 */
#include "link/EcrCharset.h"

namespace tw::link {

namespace {

constexpr unsigned char NumeroSign = 0xB9; // "№" in Windows-1251

unsigned char toEcr(unsigned char c)
{
    switch (c) {
    case ';':
        return ':';
    case '\\':
    case '|':
        return '/';
    case '_':
        return '-';
    case '`':
    case '~':
        return '\'';
    case 0xAA:
    case 0xBA:
        return ';';
    case 0xAF:
    case 0xBF:
        return '_';
    case 0xB2:
    case 0xB3:
        return '\\';
    case 0xDB:
    case 0xFB:
        return '~';
    case 0xDC:
    case 0xFC:
        return '{';
    case 0xDD:
    case 0xFD:
        return 0x7F;
    case 0xDE:
    case 0xFE:
        return '|';
    case 0xDF:
    case 0xFF:
        return '}';
    default:
        break;
    }
    // Latin lowercase folds to uppercase: 'a' (0x61) becomes 'A' (0x41). The two ranges below fold
    // onto the same codes, so both 0xC0 and 0xE0 become 0x60.
    if (c >= 'a' && c <= 'z')
        return c - 0x20;
    if (c >= 0xC0 && c <= 0xDA)
        return c - 0x60;
    if (c >= 0xE0 && c <= 0xFA)
        return c - 0x80;
    return c;
}

unsigned char fromEcr(unsigned char c)
{
    switch (c) {
    case ';':
        return 0xAA;
    case '\\':
        return 0xB2;
    case '^':
        return '~';
    case '_':
        return 0xAF;
    case '{':
        return 0xDC;
    case '|':
        return 0xDE;
    case '}':
        return 0xDF;
    case '~':
        return 0xDB;
    case 0x7F:
        return 0xDD;
    default:
        break;
    }
    // Codes 0x60..0x7A come back as 0xC0..0xDA, so a character sent from the 0xE0 range reads back
    // in the 0xC0 range.
    if (c >= 0x60 && c <= 0x7A)
        return c + 0x60;
    return c;
}

QByteArray twoDigits(int n)
{
    return QByteArray::number(n).rightJustified(2, '0');
}

} // namespace

QByteArray textToEcr(const QByteArray& text)
{
    QByteArray out(text.size(), '\0');
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = char(toEcr(static_cast<unsigned char>(text[i])));
    return out;
}

QByteArray ecrToText(const QByteArray& ecr)
{
    QByteArray converted;
    converted.reserve(ecr.size());
    for (const char c : ecr)
        converted.append(char(fromEcr(static_cast<unsigned char>(c))));
    QByteArray out;
    out.reserve(converted.size());
    // This runs after the byte conversion, where the register's '^' has already become '~'. A
    // register "N^" turns into "N~" and then into the one numero byte, so the output can be
    // shorter than the input.
    for (qsizetype i = 0; i < converted.size(); ++i) {
        const char c = converted[i];
        if ((c == 'N' || c == 'n') && i + 1 < converted.size() && converted[i + 1] == '~') {
            out.append(char(NumeroSign));
            ++i;
            continue;
        }
        out.append(c);
    }
    return out;
}

QByteArray ecrFieldToText(QByteArrayView field)
{
    // With no zero byte, the whole field is converted.
    const qsizetype zero = field.indexOf('\0');
    return ecrToText((zero >= 0 ? field.first(zero) : field).toByteArray());
}

QByteArray nameToDigits(const QByteArray& text)
{
    constexpr int MaxCharacters = 24;
    const QByteArray ecr = textToEcr(text.isEmpty() ? QByteArray(" ") : text);
    QByteArray digits;
    // Each character gives two digits: 'A' (65) gives "34" and a space gives "01". Codes below
    // 0x20 or from 0x80 up travel as a space. The numero byte passes textToEcr unchanged and gives
    // four digits, 47 and 63 being 'N' and '^', so left() caps the result at 48 digits.
    for (qsizetype i = 0; i < ecr.size() && i < MaxCharacters; ++i) {
        const auto c = static_cast<unsigned char>(ecr[i]);
        if (c == NumeroSign)
            digits += "4763"; // the register's "N^"
        else if (c < 0x20 || c >= 0x80)
            digits += "01";
        else
            digits += twoDigits(c - 31);
    }
    return digits.left(2 * MaxCharacters);
}

} // namespace tw::link
