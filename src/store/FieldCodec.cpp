#include "FieldCodec.h"

#include <QtEndian>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstring>

namespace tw::store::codec {

namespace {

// The first byte that is not a blank. Numbers stand right-aligned, so wide numeric columns are
// mostly leading blanks: they are passed over eight at a time.
const char* skipBlanks(const char* p, const char* end)
{
    constexpr quint64 kBlanks = 0x2020202020202020ull;
    for (; end - p >= 8; p += 8) {
        if (const quint64 diff = qFromLittleEndian<quint64>(p) ^ kBlanks)
            return p + (std::countr_zero(diff) >> 3);
    }
    while (p < end && *p == ' ')
        ++p;
    return p;
}

} // namespace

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
    const char* end = raw.data() + raw.size();
    const char* start = skipBlanks(raw.data(), end);
    return QByteArrayView(start, end - start);
}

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
            char digits[24];
            const int n = int(std::to_chars(digits, digits + sizeof digits, quint64(std::fabs(scaled))).ptr - digits);
            // At least one digit before the point: 5 with two decimals is 0.05.
            const int whole = n - decimals;
            char* out = buffer;
            if (scaled < 0)
                *out++ = '-';
            if (whole > 0) {
                for (int i = 0; i < whole; ++i)
                    *out++ = digits[i];
            } else {
                *out++ = '0';
            }
            if (decimals > 0) {
                *out++ = '.';
                for (int i = whole; i < 0; ++i)
                    *out++ = '0';
                for (int i = qMax(whole, 0); i < n; ++i)
                    *out++ = digits[i];
            }
            return QByteArrayView(buffer, out - buffer);
        }
    }
    const auto [end, ec] = std::to_chars(buffer, buffer + size, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return {};
    return QByteArrayView(buffer, end - buffer);
}

// Checked in one pass without converting; anything but blank or plain decimal text goes through
// the full reader.
bool isNumericText(QByteArrayView raw)
{
    const char* end = raw.data() + raw.size();
    const char* p = skipBlanks(raw.data(), end);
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

void putLeft(char* field, int width, QByteArrayView bytes)
{
    const size_t n = size_t(qMin<qsizetype>(bytes.size(), width));
    memcpy(field, bytes.data(), n);
    memset(field + n, ' ', size_t(width) - n);
}

void putRight(char* field, int width, QByteArrayView bytes)
{
    const size_t pad = size_t(width - bytes.size());
    memset(field, ' ', pad);
    memcpy(field + pad, bytes.data(), size_t(bytes.size()));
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
