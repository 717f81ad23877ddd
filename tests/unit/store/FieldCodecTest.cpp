#include <gtest/gtest.h>

#include "store/FieldCodec.h"

using namespace tw::store::codec;

// Numbers as a numeric column stores them: fixed decimals, no negative zero, at least one digit
// before the point.
TEST(FieldCodec, FormatsFixedPointText)
{
    struct Case
    {
        double value;
        int decimals;
        const char* text;
    };
    const Case cases[] = {
        {0, 0, "0"},           {0, 2, "0.00"},         {7, 0, "7"},
        {12.5, 2, "12.50"},    {0.05, 2, "0.05"},      {0.005, 3, "0.005"},
        {-0.004, 2, "0.00"},   {-3.25, 3, "-3.250"},   {9999999.99, 2, "9999999.99"},
        {123456, 3, "123456.000"}, {1e20, 2, "100000000000000000000.00"}, {-1e-9, 0, "0"},
        {2.5, 0, "3"},         {-2.5, 0, "-3"},        {0.125, 2, "0.13"},
        {0.49999999999999994, 0, "0"}, {100, 0, "100"}, {10, 1, "10.0"},
        {1234567.891, 3, "1234567.891"}, {4503599627370497.0, 0, "4503599627370497"},
    };
    for (const Case& c : cases) {
        char buffer[400];
        EXPECT_EQ(formatFixed(c.value, c.decimals, buffer, sizeof buffer), QByteArrayView(c.text))
            << c.value << " with " << c.decimals;
    }
}

// What a numeric column may hold: blanks, or a number padded with blanks on either side.
TEST(FieldCodec, ReadsAndChecksNumericColumns)
{
    struct Case
    {
        QByteArray raw;
        bool readable;
        double value;
    };
    const Case cases[] = {
        {"", true, 0},
        {"                  ", true, 0},
        {"                 0", true, 0},
        {"          12500.00", true, 12500},
        {"     -3.250", true, -3.25},
        {"+7      ", true, 7},
        {QByteArray("  1.5\0\0", 7), true, 1.5},
        {"1e3", true, 1000},
        {"         12x4", false, 0},
        {"        1.2.3", false, 0},
        {"        -", false, 0},
        {"   1 2", false, 0},
        {"    .5", true, 0.5},
        {"    5.", true, 5},
        {"000000000000000001.5", true, 1.5},
        {"12345678901234567", true, 12345678901234567.0},
        {"       1.5-", false, 0},
        {QByteArray("\0   12", 6), false, 0},
        {"  -.", false, 0},
        {"+-9", false, 0},
        {"  +-1.5e2", false, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(isNumericText(c.raw), c.readable) << c.raw.constData();
        const std::optional<double> v = parseNumeric(c.raw);
        EXPECT_EQ(v.has_value(), c.readable) << c.raw.constData();
        if (v) {
            EXPECT_DOUBLE_EQ(*v, c.value) << c.raw.constData();
        }
    }
}

TEST(FieldCodec, PutsTextLeftAndNumbersRight)
{
    char field[8];
    putLeft(field, 8, "AB");
    EXPECT_EQ(QByteArrayView(field, 8), QByteArrayView("AB      "));
    putLeft(field, 8, "ABCDEFGHIJ");
    EXPECT_EQ(QByteArrayView(field, 8), QByteArrayView("ABCDEFGH"));
    putRight(field, 8, "-1.5");
    EXPECT_EQ(QByteArrayView(field, 8), QByteArrayView("    -1.5"));
}

// Numbers other programs write, as the load of their files reads them: the decimals a value
// really uses (trailing zeros are none), and the digits of a whole number for a text column.
TEST(FieldCodec, ReadsTheDecimalsAndDigitsOfOtherProgramsNumbers)
{
    struct Case
    {
        QByteArray text;
        std::optional<int> decimals;          // nothing: no number
        std::optional<QByteArray> digits;     // nothing: no whole number that is not negative
    };
    const Case cases[] = {
        {"   4820000000017", 0, "4820000000017"},
        {"482000000001712345", 0, "482000000001712345"}, // past what a double holds exactly
        {"0012345", 0, "0012345"},
        {"4.820000000017E+12", 0, "4820000000017"},
        {"4.82e3", 0, "4820"},
        {"4820.000", 0, "4820"},
        {"1.5E2 ", 0, "150"},
        {"100E-2", 0, "1"},
        {"0.0", 0, "0"},
        {"-0", 0, "0"},
        {"12.50", 1, std::nullopt},
        {"1.230", 2, std::nullopt},
        {"12.345", 3, std::nullopt},
        {"25E-3", 3, std::nullopt},
        {"4.8200000000175E+12", 1, std::nullopt},
        {"-7", 0, std::nullopt},
        {"+7", 0, "7"},
        {"", std::nullopt, std::nullopt},
        {"*****", std::nullopt, std::nullopt},
        {"1,5", std::nullopt, std::nullopt},
        {"1E", std::nullopt, std::nullopt},
        {"1E99999", std::nullopt, std::nullopt},
        {".", std::nullopt, std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(decimalsUsed(c.text), c.decimals) << c.text.constData();
        EXPECT_EQ(wholeNumberDigits(c.text), c.digits) << c.text.constData();
    }
}
