#include "FieldCodec.h"

#include <charconv>
#include <cmath>

namespace tw::store::codec {

QByteArrayView trimmedRight(QByteArrayView raw)
{
    qsizetype n = raw.size();
    while (n > 0 && (raw[n - 1] == ' ' || raw[n - 1] == '\0'))
        --n;
    return raw.first(n);
}

QByteArrayView trimmed(QByteArrayView raw)
{
    raw = trimmedRight(raw);
    qsizetype start = 0;
    while (start < raw.size() && raw[start] == ' ')
        ++start;
    return raw.sliced(start);
}

// A numeric column's text: blank, or a decimal number.
// A numeric column's text: blank, or a decimal number. Plain fixed-point text, which is what
// dBase writers store, is read without a general conversion: the digits form an exact integer
// and one division by an exact power of ten gives the correctly rounded value.
std::optional<double> parseNumeric(QByteArrayView raw)
{
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    constexpr quint64 kExactLimit = quint64(1) << 53;
    const QByteArrayView t = trimmed(raw);
    if (t.isEmpty())
        return 0.0;
    const char* p = t.data();
    const char* end = p + t.size();
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    quint64 mantissa = 0;
    int fraction = -1;
    bool anyDigit = false;
    bool exact = true;
    for (; p < end; ++p) {
        if (*p >= '0' && *p <= '9') {
            anyDigit = true;
            if (mantissa >= kExactLimit / 10)
                exact = false;
            mantissa = mantissa * 10 + quint64(*p - '0');
            if (fraction >= 0)
                ++fraction;
        } else if (*p == '.' && fraction < 0) {
            fraction = 0;
        } else {
            break;
        }
    }
    if (anyDigit && p == end && exact && fraction <= 22) {
        double v = double(mantissa);
        if (fraction > 0)
            v /= kPow10[fraction];
        return negative ? -v : v;
    }
    // Long or exponent forms take the general conversion.
    const char* begin = t.data();
    if (*begin == '+')
        ++begin; // from_chars does not take a plus sign
    double v = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

// Writes value with the given decimals into buffer, without a negative zero; returns the text,
// or an empty view when it does not fit. Values whose scaled form is an exact integer are
// formatted as integers, which is much cheaper than a general conversion.
QByteArrayView formatFixed(double value, int decimals, char* buffer, size_t size)
{
    static constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (decimals >= 0 && decimals < 16) {
        const double scaled = std::round(value * kScale[decimals]);
        if (std::fabs(scaled) < 9007199254740992.0) { // 2^53: every integer below is exact
            quint64 units = quint64(std::fabs(scaled));
            char digits[32];
            int n = 0;
            do {
                digits[n++] = char('0' + units % 10);
                units /= 10;
            } while (units > 0 || n <= decimals);
            char* out = buffer;
            if (scaled < 0)
                *out++ = '-';
            for (int i = n - 1; i >= 0; --i) {
                *out++ = digits[i];
                if (i == decimals && decimals > 0)
                    *out++ = '.';
            }
            return QByteArrayView(buffer, out - buffer);
        }
    }
    const auto [end, ec] = std::to_chars(buffer, buffer + size, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return {};
    return QByteArrayView(buffer, end - buffer);
}

// Whether a numeric column holds blank or plain decimal text, checked in one pass without
// converting; anything else goes through the full reader.
bool isNumericText(QByteArrayView raw)
{
    const char* p = raw.data();
    const char* end = p + raw.size();
    while (p < end && *p == ' ')
        ++p;
    if (p == end)
        return true;
    if (*p == '-' || *p == '+')
        ++p;
    bool digit = false;
    bool point = false;
    for (; p < end; ++p) {
        if (*p >= '0' && *p <= '9')
            digit = true;
        else if (*p == '.' && !point)
            point = true;
        else
            break;
    }
    while (p < end && (*p == ' ' || *p == '\0'))
        ++p;
    return digit && p == end ? true : parseNumeric(raw).has_value();
}

std::optional<bool> parseLogical(char c)
{
    switch (c) {
    case 'T': case 't': case 'Y': case 'y': return true;
    case 'F': case 'f': case 'N': case 'n': case ' ': case '?': case '\0': return false;
    default: return std::nullopt;
    }
}

bool compatible(FieldKind kind, char type)
{
    switch (kind) {
    case FieldKind::Text: return type == 'C';
    case FieldKind::Number:
    case FieldKind::Small: return type == 'N' || type == 'F';
    case FieldKind::Logical: return type == 'L';
    }
    return false;
}

FieldKind kindOf(const DbfField& f)
{
    switch (f.type) {
    case 'N':
    case 'F': return f.decimals > 0 ? FieldKind::Number : FieldKind::Small;
    case 'L': return FieldKind::Logical;
    default: return FieldKind::Text;
    }
}

// Accepts either "," or "." as the decimal point, as the operator may type either.
std::optional<double> parseDecimalText(const QString& text)
{
    QString t = text.trimmed();
    t.replace(u',', u'.');
    bool ok = false;
    const double v = t.toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

} // namespace tw::store::codec
