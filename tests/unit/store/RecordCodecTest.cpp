#include <QtNumeric>
#include <gtest/gtest.h>
#include <limits>

#include "QtPrinters.h"
#include "store/DecimalSeparator.h"
#include "store/RecordCodec.h"

using namespace tw::store;
using namespace tw::store::codec;

namespace {

struct Field
{
    FieldKind kind;
    int width;
    int decimals = 0;
    int length = 0;              // run-time length of a text field
    const char* constraint = ""; // over the field "F"
};

// Field "F" two bytes into its record, as a table lays out a field after others.
constexpr int kOffset = 2;

RecordColumn columnOf(const Field& f)
{
    RecordColumn c;
    c.offset = kOffset;
    c.length = f.width;
    c.props.name = "F";
    c.props.kind = f.kind;
    c.props.width = f.width;
    c.props.decimals = f.decimals;
    c.props.length = f.length;
    c.props.displayFormat = f.kind == FieldKind::Number ? QStringLiteral("######0.00") : QString();
    if (*f.constraint) {
        c.props.constraint = QString::fromLatin1(f.constraint);
        c.props.constraintMessage = QStringLiteral("F: 1 - 99");
        c.rule = Constraint::compile(c.props.constraint, c.props.name, &c.ruleError);
        c.constrained = true;
    }
    return c;
}

// A record holding raw in the field, with bytes on both sides that no write may touch.
QByteArray recordWith(const RecordColumn& c, QByteArrayView raw)
{
    return "<<" + raw.toByteArray().leftJustified(c.length, ' ', true) + ">>";
}

class RecordCodec : public ::testing::Test
{
protected:
    void SetUp() override { setDecimalSeparator(u','); }
};

} // namespace

// A value is stored as the field's kind has it, converted as the operator means it; a value the
// field cannot hold is refused with the reason and leaves the whole record as it was.
TEST_F(RecordCodec, StoresWhatFitsAndRefusesTheRestUntouched)
{
    const Field price{FieldKind::Number, 10, 2};
    const Field small{FieldKind::Small, 6};
    const Field name{FieldKind::Text, 10, 0, 4};
    const Field flag{FieldKind::Logical, 1};
    const Field ranged{FieldKind::Number, 3, 0, 0, "(F > 0) and (F < 100)"};
    const Field unreadable{FieldKind::Number, 4, 0, 0, "(F > "};
    struct Case
    {
        Field field;
        QVariant value;
        const char* stored; // the field's bytes when taken, nullptr when refused
        const char* refusal = "";
    };
    const Case cases[] = {
        {price, QStringLiteral("8,25"), "      8.25"},
        {price, QStringLiteral(" 7.5 "), "      7.50"},
        {price, true, "      1.00"},
        {price, QVariant(), "          "},
        {price, QStringLiteral("12abc"), nullptr, "\"12abc\" - недопустимое значение для поля F."},
        {price, qQNaN(), nullptr, "Недопустимое значение для поля F."},
        {price, 1e8, nullptr, "Значение 100000000 не помещается в поле F."},
        {small, 2.5, "     3"},
        {small, -2.5, "    -3"},
        {small, 40000, nullptr, "Значение 40000 не помещается в поле F."}, // the width would take it
        {name, QStringLiteral("ABCD"), "ABCD      "},
        {name, QStringLiteral("ABCDE"), nullptr, "Значение поля F длиннее 4 символов."},
        {name, QString::fromUtf8("Хліб"), "\xd5\xeb\xb3\xe1      "},
        {name, QByteArray("\xd5\xeb"), "\xd5\xeb        "},
        {name, 1.5, "1.5       "},
        {flag, QStringLiteral("yes"), "T"},
        {flag, QStringLiteral("-"), "F"},
        {flag, QStringLiteral("  "), " "},
        {flag, 2, "T"},
        {flag, QStringLiteral("maybe"), nullptr, "\"maybe\" - недопустимое значение для поля F."},
        {ranged, 99, " 99"},
        {ranged, 100, nullptr, "F: 1 - 99"},
        {ranged, 5000, nullptr, "F: 1 - 99"}, // the field's own rule speaks before its width
        {unreadable, 1, nullptr, "Ограничение поля F не читается: "},
        {unreadable, QVariant(), "    "},
    };
    for (const Case& c : cases) {
        const RecordColumn column = columnOf(c.field);
        const QByteArray before = recordWith(column, "zzzzzzzzzzzz");
        QByteArray record = before;
        const tw::Status status = putValue(record.data(), column, c.value);
        const std::string what = c.value.toString().toStdString();
        if (c.stored) {
            EXPECT_TRUE(status.isOk()) << what << ": " << status.message().toStdString();
            EXPECT_EQ(record, recordWith(column, c.stored)) << what;
        } else {
            EXPECT_FALSE(status.isOk()) << what;
            EXPECT_TRUE(status.message().startsWith(QString::fromUtf8(c.refusal))) << status.message().toStdString();
            EXPECT_EQ(record, before) << what;
        }
    }
}

// What the cursor and row accessors hand out for a field's bytes.
TEST_F(RecordCodec, ReadsFieldsAsTheTableHandsThemOut)
{
    struct Case
    {
        Field field;
        const char* raw;
        const char* text;
        QVariant value;
        const char* display;
    };
    const Case cases[] = {
        {{FieldKind::Number, 10, 2}, "     12.50", "12,5", 12.5, "12,50"},
        {{FieldKind::Number, 10, 2}, "   -0.05", "-0,05", -0.05, "-0,05"},
        {{FieldKind::Number, 10, 2}, "", "", QVariant(), ""},
        {{FieldKind::Small, 6}, "    -3", "-3", -3, "-3"},
        {{FieldKind::Small, 11}, "99999999999", "99999999999", std::numeric_limits<int>::max(), "99999999999"},
        {{FieldKind::Logical, 1}, "T", "True", true, "True"},
        {{FieldKind::Logical, 1}, "?", "False", false, "False"},
        {{FieldKind::Logical, 1}, " ", "", QVariant(), ""},
        {{FieldKind::Text, 6}, "\xd5\xeb\xb3\xe1", "Хліб", QString::fromUtf8("Хліб"), "Хліб"},
        {{FieldKind::Text, 6, 0, 3}, "ABCDEF", "ABC", QStringLiteral("ABC"), "ABC"},
    };
    for (const Case& c : cases) {
        const RecordColumn column = columnOf(c.field);
        const QByteArray record = recordWith(column, c.raw);
        EXPECT_EQ(textIn(record.constData(), column), QString::fromUtf8(c.text)) << c.raw;
        const QVariant value = valueIn(record.constData(), column);
        EXPECT_EQ(value, c.value) << c.raw;
        EXPECT_EQ(value.typeId(), c.value.typeId()) << c.raw;
        EXPECT_EQ(displayTextIn(record.constData(), column), QString::fromUtf8(c.display)) << c.raw;
        EXPECT_EQ(blankIn(record.constData(), column), !c.value.isValid()) << c.raw;
        // No record at all (an empty table, a row out of range) reads as blank.
        EXPECT_TRUE(blankIn(nullptr, column));
        EXPECT_EQ(textIn(nullptr, column), QString());
        EXPECT_FALSE(valueIn(nullptr, column).isValid());
    }
}

// The run-time length narrows what is read and written as a value; the code-page passes see and
// store the column's whole width.
TEST_F(RecordCodec, RunTimeLengthNarrowsValuesButNotStoredBytes)
{
    const RecordColumn column = columnOf({FieldKind::Text, 8, 0, 3});
    QByteArray record = recordWith(column, "ABCDEF");
    EXPECT_EQ(bytesIn(record.constData(), column), QByteArray("ABC"));
    EXPECT_EQ(storedBytesIn(record.constData(), column), QByteArray("ABCDEF"));
    EXPECT_EQ(wholeTextIn(record.constData(), column), QStringLiteral("ABCDEF"));

    EXPECT_FALSE(putBytes(record.data(), column, "ABCD").isOk());
    EXPECT_EQ(record, recordWith(column, "ABCDEF"));
    EXPECT_TRUE(putStoredBytes(record.data(), column, "ABCDEFGH").isOk());
    EXPECT_EQ(record, recordWith(column, "ABCDEFGH"));
    const tw::Status wider = putStoredBytes(record.data(), column, "ABCDEFGHI");
    EXPECT_EQ(wider.message(), QString::fromUtf8("Значение поля F длиннее 8 символов."));
    EXPECT_EQ(record, recordWith(column, "ABCDEFGH"));
}
