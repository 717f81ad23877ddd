#include "EcrText.h"

namespace tw::emu {

namespace {

std::optional<char> ecrCode(QChar ch)
{
    const char16_t u = ch.toUpper().unicode();
    if (u >= 0x20 && u < 0x60 && u != u';' && u != u'\\' && u != u'_' && u != u'^')
        return static_cast<char>(u);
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
