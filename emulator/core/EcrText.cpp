/*
 * Converts between Unicode text and the register's 7-bit codes, one character per byte; either
 * direction returns nullopt at the first character or byte it cannot map, so no partial result is
 * returned.
 */
#include "EcrText.h"

namespace tw::emu {

namespace {

std::optional<char> ecrCode(QChar ch)
{
    const char16_t u = ch.toUpper().unicode();
    // Uppercasing comes first; ';', '\\' and '_' are refused because their codes carry Є, І and Ї.
    if (u >= 0x20 && u < 0x60 && u != u';' && u != u'\\' && u != u'_')
        return static_cast<char>(u);
    // А..Ъ is contiguous, so its 27 letters take 0x60..0x7A; the remaining capitals get
    // 0x7B..0x7F.
    if (u >= u'А' && u <= u'Ъ')
        return static_cast<char>(0x60 + (u - u'А'));
    switch (u) {
    case u'Ь':
        return '{';
    case u'Ю':
        return '|';
    case u'Я':
        return '}';
    case u'Ы':
        return '~';
    case u'Э':
        return '\x7f';
    case u'Є':
        return ';';
    case u'І':
        return '\\';
    case u'Ї':
        return '_';
    default:
        return std::nullopt;
    }
}

} // namespace

std::optional<QString> decodeEcrText(const QByteArray& codes)
{
    static const char16_t high[] = {u'Ь', u'Ю', u'Я', u'Ы', u'Э'}; // 0x7B..0x7F
    QString text;
    text.reserve(codes.size());
    for (char byte : codes) {
        const auto b = static_cast<unsigned char>(byte);
        if (b < 0x20 || b > 0x7F)
            return std::nullopt;
        if (b == ';')
            text += u'Є';
        else if (b == '\\')
            text += u'І';
        else if (b == '_')
            text += u'Ї';
        else if (b < 0x60)
            text += QChar(b);
        else if (b <= 0x7A)
            text += QChar(static_cast<char16_t>(u'А' + (b - 0x60)));
        else
            text += QChar(high[b - 0x7B]);
    }
    return text;
}

std::optional<QByteArray> encodeEcrText(const QString& text)
{
    QByteArray out;
    out.reserve(text.size());
    for (QChar ch : text) {
        const std::optional<char> code = ecrCode(ch);
        if (!code)
            return std::nullopt;
        out.append(*code);
    }
    return out;
}

} // namespace tw::emu
