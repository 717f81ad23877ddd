/*
 * Predicts what one field of a table schema must do with a value given to a setter: take it,
 * refuse it, or either when the value is too close to a limit. It also predicts whether the column
 * stored afterwards still holds that value. Every check first normalizes the value: text fields
 * see cp1251 bytes, and numeric fields see a blank, a number (rounded for Small) or an unreadable
 * marker. verdict weighs that value against the width, the decimals, Small's 16-bit range and the
 * compiled rule. readsBack parses the stored column and compares it within a rounding tolerance,
 * and column rebuilds the padded column. readNumber sits outside the class and models how other
 * dBase readers parse a numeric column.
 */
#include "FieldOracle.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>

#include "FuzzFolder.h"
#include "store/CodePages.h"
#include "store/FieldCodec.h"

namespace tw::fuzz {

using store::FieldKind;

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

double powerOfTen(int n)
{
    return std::pow(10.0, n);
}

// The whole text as one double, or nothing.
std::optional<double> wholeDouble(const QByteArray& text)
{
    // An empty text is no number here, unlike readNumber, which reads a blank column as zero.
    if (text.isEmpty())
        return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.constData(), &end);
    // strtod must consume every byte: "12x" stops at the x and is refused, and so does a text with
    // a NUL inside, since strtod stops there.
    if (end != text.constData() + text.size())
        return std::nullopt;
    return v;
}

} // namespace

std::optional<double> readNumber(QByteArrayView raw, bool* unsure)
{
    qsizetype begin = 0;
    qsizetype end = raw.size();
    // Trailing blanks and NULs are cut first and leading blanks after, so a leading NUL stays in
    // and the grammar below refuses it.
    while (end > 0 && (raw[end - 1] == ' ' || raw[end - 1] == '\0'))
        --end;
    while (begin < end && raw[begin] == ' ')
        ++begin;
    // An empty or all-blank column reads as zero.
    if (begin == end)
        return 0.0;
    const std::string t(raw.data() + begin, size_t(end - begin));
    size_t i = 0;
    // The grammar is checked by hand before strtod, because strtod alone would also take forms
    // such as "inf", "nan" or hexadecimal.
    if (t[i] == '+' || t[i] == '-')
        ++i;
    size_t digits = 0;
    for (; i < t.size() && isDigit(t[i]); ++i)
        ++digits;
    // Digits before and after the point count together, so "5." and ".5" pass, while "." or "-"
    // alone fail at the next check.
    if (i < t.size() && t[i] == '.')
        for (++i; i < t.size() && isDigit(t[i]); ++i)
            ++digits;
    if (digits == 0)
        return std::nullopt;
    // An exponent mark needs at least one digit after its optional sign, so "1e" and "1e+" are
    // refused.
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        if (i < t.size() && (t[i] == '+' || t[i] == '-'))
            ++i;
        size_t exponent = 0;
        for (; i < t.size() && isDigit(t[i]); ++i)
            ++exponent;
        if (exponent == 0)
            return std::nullopt;
    }
    if (i != t.size())
        return std::nullopt;
    // errno is cleared so that an ERANGE seen afterwards comes from this strtod alone.
    errno = 0;
    const double v = std::strtod(t.c_str(), nullptr);
    // Overflow gives an infinity and is refused. Underflow, as in "1e-400", gives a finite tiny or
    // zero value with ERANGE, which only sets unsure.
    if (!std::isfinite(v))
        return std::nullopt;
    if (errno == ERANGE && unsure)
        *unsure = true;
    return v;
}

// Only numeric fields with a constraint get a compiled rule. A constraint that does not compile
// ends the run through fail.
FieldOracle::FieldOracle(const store::FieldProperties& field)
    : m_field(field)
{
    if (numeric() && !field.constraint.isEmpty()) {
        m_rule = store::Constraint::compile(field.constraint, field.name);
        if (!m_rule)
            fail("a schema's rule does not read");
    }
}

bool FieldOracle::numeric() const
{
    return m_field.kind == FieldKind::Number || m_field.kind == FieldKind::Small;
}

// Text given to a text field becomes cp1251 bytes. Bytes given to a numeric field are decoded and
// parsed like text, so " 12 " becomes 12, whitespace-only text becomes Blank, and text that does
// not parse becomes Unreadable.
FieldValue FieldOracle::normalized(const FieldValue& value) const
{
    if (!numeric()) {
        if (value.form == FieldValue::Form::Text)
            return FieldValue::ofBytes(store::toCp1251(value.text));
        return value;
    }
    switch (value.form) {
    case FieldValue::Form::Bytes: return normalized(FieldValue::ofText(store::fromCp1251(value.bytes)));
    case FieldValue::Form::Text: {
        if (value.text.trimmed().isEmpty())
            return FieldValue::blank();
        const std::optional<double> v = store::codec::parseDecimalText(value.text);
        return v ? normalized(FieldValue::ofNumber(*v)) : FieldValue{FieldValue::Form::Unreadable, {}, {}, 0};
    }
    case FieldValue::Form::Number:
        // Small fields hold integers, so 2.5 becomes 3 (std::round rounds halves away from zero)
        // before the range and read-back checks see it.
        if (m_field.kind == FieldKind::Small && std::isfinite(value.number))
            return FieldValue::ofNumber(std::round(value.number));
        return value;
    default: return value;
    }
}

Verdict FieldOracle::verdict(const FieldValue& given) const
{
    const FieldValue value = normalized(given);
    switch (value.form) {
    case FieldValue::Form::Blank: return Verdict::Accept;
    case FieldValue::Form::Unreadable: return Verdict::Refuse;
    case FieldValue::Form::Bytes: return value.bytes.size() <= m_field.width ? Verdict::Accept : Verdict::Refuse;
    case FieldValue::Form::Text: break; // normalized away
    case FieldValue::Form::Number: {
        const double v = value.number;
        if (!std::isfinite(v))
            return Verdict::Refuse;
        if (!numeric())
            return QByteArray::number(v, 'g', 15).size() <= m_field.width ? Verdict::Accept : Verdict::Refuse;
        if (m_field.kind == FieldKind::Small && (v < -32768 || v > 32767))
            return Verdict::Refuse;
        const int decimals = m_field.kind == FieldKind::Small ? 0 : m_field.decimals;
        // Places left for the sign and the digits before the point.
        const int whole = m_field.width - (decimals > 0 ? decimals + 1 : 0);
        // With width 8 and 2 decimals, whole is 5, so any |v| of 1e5 or more is refused. The value
        // counts as certain only when |v| + 1 < 1e4, which leaves room for a sign and for rounding
        // up. Values in between, such as 99999.99, are Either.
        if (std::fabs(v) >= powerOfTen(whole))
            return Verdict::Refuse;
        bool certain = std::fabs(v) + 1 < powerOfTen(whole - 1);
        if (m_rule) {
            // The rule sees the value rounded to the field's decimals.
            const double step = powerOfTen(-decimals);
            certain = certain && m_rule->holds(v - step) && m_rule->holds(v) && m_rule->holds(v + step);
        }
        return certain ? Verdict::Accept : Verdict::Either;
    }
    }
    // Reached only for Text, which normalized never returns.
    return Verdict::Either;
}

bool FieldOracle::readsBack(const FieldValue& given, QByteArrayView stored) const
{
    const FieldValue value = normalized(given);
    switch (value.form) {
    // A blank value must read back as an empty column. Bytes are compared with trailing blanks
    // cut, since the table shows the column without them.
    case FieldValue::Form::Blank: return stored.isEmpty();
    case FieldValue::Form::Bytes: return stored == store::codec::trimmedRight(value.bytes);
    case FieldValue::Form::Text:
    case FieldValue::Form::Unreadable: return false; // never accepted
    case FieldValue::Form::Number: break;
    }
    const double v = value.number;
    if (!numeric()) {
        const std::optional<double> back = wholeDouble(stored.toByteArray());
        // A number in a text field must come back as text that parses whole to within a relative
        // 1e-14 of the value.
        return back && std::fabs(*back - v) <= std::fabs(v) * 1e-14;
    }
    // Right-aligned over the whole column, with exactly the field's decimals.
    if (stored.size() != m_field.width)
        return false;
    const int decimals = m_field.kind == FieldKind::Small ? 0 : m_field.decimals;
    // After the leading blanks come an optional minus, at least one digit, then the point and
    // exactly decimals fraction digits, and nothing else. With width 6 and 2 decimals, " -1.50"
    // passes and " -1.5 " fails.
    qsizetype i = 0;
    while (i < stored.size() && stored[i] == ' ')
        ++i;
    const QByteArray text = stored.sliced(i).toByteArray();
    qsizetype at = text.startsWith('-') ? 1 : 0;
    const qsizetype wholeStart = at;
    while (at < text.size() && isDigit(text[at]))
        ++at;
    if (at == wholeStart)
        return false;
    if (decimals > 0) {
        if (at >= text.size() || text[at] != '.')
            return false;
        const qsizetype fractionStart = ++at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        if (at - fractionStart != decimals)
            return false;
    }
    if (at != text.size())
        return false;
    const std::optional<double> back = wholeDouble(text);
    // Negative zero written out, such as "-0.00", is refused.
    if (!back || (*back == 0 && text.startsWith('-')))
        return false;
    // A Small column must read back exactly the rounded value, with no tolerance.
    if (m_field.kind == FieldKind::Small && *back != v)
        return false;
    // The tolerance is half the last decimal place plus a little slack. With 2 decimals it is
    // about 0.005: 1.234 stored as "1.23" passes, as "1.24" fails. The stored column must also
    // pass the rule.
    const double tolerance = 0.5 * powerOfTen(-decimals) * (1 + 1e-9) + std::fabs(v) * 1e-15;
    return std::fabs(*back - v) <= tolerance && ruleHolds(stored);
}

QByteArray FieldOracle::column(const FieldValue& given, QByteArrayView stored) const
{
    const FieldValue value = normalized(given);
    // Bytes values are padded from their own bytes. Any other value reuses the stored text, padded
    // on the right with blanks to the width.
    const QByteArray bytes = value.form == FieldValue::Form::Bytes ? value.bytes : stored.toByteArray();
    return bytes.leftJustified(m_field.width, ' ');
}

bool FieldOracle::ruleHolds(QByteArrayView raw) const
{
    // A column passes when no rule exists or the column is blank. Otherwise the rule sees
    // readNumber's value, and an unparsable column counts as 0.
    if (!m_rule || store::codec::trimmed(raw).isEmpty())
        return true;
    return m_rule->holds(readNumber(raw).value_or(0));
}

} // namespace tw::fuzz
