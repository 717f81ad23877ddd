#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "store/Constraint.h"
#include "store/TableSchema.h"

namespace tw::fuzz {

// A value as one of the table's setters receives it.
struct FieldValue
{
    enum class Form
    {
        Blank,
        Bytes,
        Text,
        Number,
        Unreadable, // text that is no number, given to a numeric field
    };
    Form form = Form::Blank;
    QByteArray bytes;
    QString text;
    double number = 0;

    static FieldValue blank() { return {}; }
    static FieldValue ofBytes(const QByteArray& b) { return {Form::Bytes, b, {}, 0}; }
    static FieldValue ofText(const QString& t) { return {Form::Text, {}, t, 0}; }
    static FieldValue ofNumber(double v) { return {Form::Number, {}, {}, v}; }
    static FieldValue ofFlag(bool f) { return ofNumber(f ? 1 : 0); }
};

enum class Verdict
{
    Accept,
    Refuse,
    Either, // too close to a limit for the oracle to say
};

// What a field of a table must do with a value, worked out from the field's kind, width,
// decimals and rule: whether it takes it, and whether what it stored holds it.
class FieldOracle
{
public:
    explicit FieldOracle(const store::FieldProperties& field);

    const store::FieldProperties& field() const { return m_field; }

    Verdict verdict(const FieldValue& value) const;
    // stored: the column as the table shows it (without trailing blanks and NULs).
    bool readsBack(const FieldValue& value, QByteArrayView stored) const;
    // The whole column as the file holds it after the value was accepted.
    QByteArray column(const FieldValue& value, QByteArrayView stored) const;
    // Whether the column passes the field's rule; blank and unruled columns do.
    bool ruleHolds(QByteArrayView raw) const;

private:
    bool numeric() const;
    FieldValue normalized(const FieldValue& value) const;

    store::FieldProperties m_field;
    std::optional<store::Constraint> m_rule;
};

// A numeric column as other dBase readers take it: blank (zero), or decimal text with an optional
// sign, point and exponent, after leading blanks and before trailing blanks or NULs. Nothing when
// it is not a finite number; unsure is set for values too small for a double, which readers may
// take as zero or refuse.
std::optional<double> readNumber(QByteArrayView raw, bool* unsure = nullptr);

} // namespace tw::fuzz
