#include "store/FieldCodec.h"

#include <QtEndian>
#include <algorithm>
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

// The first and last sizeof(Word) bytes, which cover n bytes from sizeof(Word) to twice that.
template<typename Word>
void copyOverlapping(char* to, const char* from, size_t n)
{
    Word head;
    Word tail;
    memcpy(&head, from, sizeof head);
    memcpy(&tail, from + n - sizeof tail, sizeof tail);
    memcpy(to, &head, sizeof head);
    memcpy(to + n - sizeof tail, &tail, sizeof tail);
}

// Field values are a few bytes long: moved in words, overlapping at the end, rather than through
// a library call that costs more than the move.
void copyShort(char* to, const char* from, size_t n)
{
    if (n >= 8 && n <= 16) {
        copyOverlapping<quint64>(to, from, n);
    } else if (n >= 4 && n < 8) {
        copyOverlapping<quint32>(to, from, n);
    } else if (n < 4) {
        for (size_t i = 0; i < n; ++i)
            to[i] = from[i];
    } else {
        memcpy(to, from, n);
    }
}

void fillBlanks(char* to, size_t n)
{
    constexpr quint64 kBlanks = 0x2020202020202020ull;
    if (n >= 8 && n <= 32) {
        for (size_t i = 0; i + 8 < n; i += 8)
            memcpy(to + i, &kBlanks, 8);
        memcpy(to + n - 8, &kBlanks, 8);
    } else if (n >= 4 && n < 8) {
        memcpy(to, &kBlanks, 4);
        memcpy(to + n - 4, &kBlanks, 4);
    } else if (n < 4) {
        for (size_t i = 0; i < n; ++i)
            to[i] = ' ';
    } else {
        memset(to, ' ', n);
    }
}

// A decimal number's text taken apart: its value is digits * 10^(point - digits.size()).
struct DecimalText
{
    bool negative = false;
    QByteArray digits; // all of them, before and after the point
    qint64 point = 0;  // where the point stands among the digits, the exponent counted in
};

// The largest exponent taken: far beyond any column, and no digit string grows without bound.
constexpr qint64 kLargestExponent = 400;

std::optional<DecimalText> splitDecimal(QByteArrayView text)
{
    text = trimmed(text);
    DecimalText d;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        d.negative = text[i++] == '-';
    const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
    for (; i < text.size() && isDigit(text[i]); ++i)
        d.digits += text[i];
    d.point = d.digits.size();
    if (i < text.size() && text[i] == '.') {
        for (++i; i < text.size() && isDigit(text[i]); ++i)
            d.digits += text[i];
    }
    if (d.digits.isEmpty())
        return std::nullopt;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '-' || text[i] == '+'))
            negativeExponent = text[i++] == '-';
        qint64 exponent = 0;
        const qsizetype start = i;
        for (; i < text.size() && isDigit(text[i]) && exponent <= kLargestExponent; ++i)
            exponent = exponent * 10 + (text[i] - '0');
        if (i == start || exponent > kLargestExponent)
            return std::nullopt;
        d.point += negativeExponent ? -exponent : exponent;
    }
    if (i != text.size())
        return std::nullopt;
    return d;
}

constexpr char kDigitPairs[] = "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
                               "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
                               "8081828384858687888990919293949596979899";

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
// dBase writers store, is read without a general conversion: up to 15 digits form an exact
// integer and one division by an exact power of ten gives the correctly rounded value, the same
// value the general conversion gives.
std::optional<double> parseNumeric(QByteArrayView raw)
{
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                        1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const char* end = raw.data() + raw.size();
    while (end > raw.data() && (end[-1] == ' ' || end[-1] == '\0'))
        --end;
    const char* const start = skipBlanks(raw.data(), end);
    if (start == end)
        return 0.0;
    const char* p = start;
    const bool negative = *p == '-';
    if (*p == '-' || *p == '+')
        ++p;
    quint64 mantissa = 0; // wraps past 19 digits, when it is not used
    const char* digitsStart = p;
    for (unsigned digit; p < end && (digit = unsigned(*p) - '0') < 10; ++p)
        mantissa = mantissa * 10 + digit;
    qsizetype digits = p - digitsStart;
    qsizetype fraction = 0;
    if (p < end && *p == '.') {
        digitsStart = ++p;
        for (unsigned digit; p < end && (digit = unsigned(*p) - '0') < 10; ++p)
            mantissa = mantissa * 10 + digit;
        fraction = p - digitsStart;
        digits += fraction;
    }
    if (digits > 0 && digits <= 15 && p == end) {
        const double v = double(mantissa) / kPow10[fraction];
        return negative ? -v : v;
    }
    // Long or exponent forms take the general conversion.
    const char* begin = start;
    if (*begin == '+') {
        ++begin; // from_chars does not take a plus sign, and takes a minus after it: "+-9" is no number
        if (begin < end && *begin == '-')
            return std::nullopt;
    }
    double v = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, v);
    if (ec != std::errc() || ptr != end || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double roundHalfAway(double value)
{
    // Below 2^52 the distance to the integer part is exact; from there on every double is whole.
    if (!(std::fabs(value) < 4503599627370496.0))
        return std::round(value);
    const double whole = double(qint64(value));
    const double rest = value - whole;
    return rest >= 0.5 ? whole + 1 : rest <= -0.5 ? whole - 1 : whole;
}

// Writes value with the given decimals into buffer, without a negative zero; returns the text,
// or an empty view when it does not fit. Values whose scaled form is an exact integer are
// written digit by digit from the right, which is much cheaper than a general conversion.
QByteArrayView formatFixed(double value, int decimals, char* buffer, size_t size)
{
    static constexpr double kScale[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
    if (decimals >= 0 && decimals < 16 && size >= 40) {
        const double scaled = roundHalfAway(value * kScale[decimals]);
        if (std::fabs(scaled) < 9007199254740992.0) { // 2^53: every integer below is exact
            quint64 n = quint64(std::fabs(scaled));
            char* const end = buffer + size;
            char* p = end;
            // Two digits per division.
            const auto putPair = [&] {
                p -= 2;
                memcpy(p, kDigitPairs + 2 * (n % 100), 2);
                n /= 100;
            };
            int fraction = decimals;
            for (; fraction >= 2; fraction -= 2)
                putPair();
            if (fraction == 1) {
                *--p = char('0' + n % 10);
                n /= 10;
            }
            if (decimals > 0)
                *--p = '.';
            while (n >= 10) // at least one digit before the point: 5 with two decimals is 0.05
                putPair();
            if (n > 0 || p == end || *p == '.')
                *--p = char('0' + n);
            if (scaled < 0)
                *--p = '-';
            return QByteArrayView(p, end - p);
        }
    }
    const auto [end, ec] = std::to_chars(buffer, buffer + size, value, std::chars_format::fixed, decimals);
    if (ec != std::errc())
        return {};
    return QByteArrayView(buffer, end - buffer);
}

// Numbers stand right-aligned, so the text is read from its right end: digits with at most one
// point, a sign, then blanks only. Anything else goes through the full reader.
bool isNumericText(QByteArrayView raw)
{
    const char* const begin = raw.data();
    const char* p = begin + raw.size();
    while (p > begin && (p[-1] == ' ' || p[-1] == '\0'))
        --p;
    if (p == begin)
        return true; // blank
    bool digit = false;
    bool point = false;
    for (; p > begin; --p) {
        if (unsigned(p[-1]) - '0' < 10u)
            digit = true;
        else if (p[-1] == '.' && !point)
            point = true;
        else
            break;
    }
    if (p > begin && (p[-1] == '-' || p[-1] == '+'))
        --p;
    return digit && skipBlanks(begin, p) == p ? true : parseNumeric(raw).has_value();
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
    copyShort(field, bytes.data(), n);
    fillBlanks(field + n, size_t(width) - n);
}

void putRight(char* field, int width, QByteArrayView bytes)
{
    const size_t pad = size_t(width - bytes.size());
    fillBlanks(field, pad);
    copyShort(field + pad, bytes.data(), size_t(bytes.size()));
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

std::optional<int> decimalsUsed(QByteArrayView text)
{
    const std::optional<DecimalText> d = splitDecimal(text);
    if (!d)
        return std::nullopt;
    qint64 significant = d->digits.size();
    while (significant > 0 && d->digits[significant - 1] == '0')
        --significant;
    return int(std::max<qint64>(0, significant - d->point));
}

std::optional<QByteArray> wholeNumberDigits(QByteArrayView text)
{
    const std::optional<DecimalText> d = splitDecimal(text);
    if (!d || decimalsUsed(text) != 0)
        return std::nullopt;
    const bool zero = std::all_of(d->digits.cbegin(), d->digits.cend(), [](char c) { return c == '0'; });
    if (d->negative && !zero)
        return std::nullopt;
    if (d->point <= 0)
        return QByteArray("0");
    QByteArray whole = d->digits.left(qsizetype(d->point));
    if (whole.size() < d->point)
        whole.append(QByteArray(qsizetype(d->point) - whole.size(), '0'));
    return whole;
}

} // namespace tw::store::codec
