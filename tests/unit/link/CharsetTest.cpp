/*
 * Tests the conversion between Windows Cyrillic text and the register's character set through
 * nameToDigits, ecrToText and textToEcr, plus queryText for query commands. The conversion tests
 * are parameterized over ConversionCase. Its what text labels each case in gtest output through
 * PrintTo.
 */
#include <gtest/gtest.h>

#include "link/CommandText.h"
#include "link/EcrCharset.h"

using namespace tw::link;

namespace {

struct ConversionCase
{
    const char* what;
    QByteArray input;
    QByteArray expected;
};

// gtest picks this overload to print a test parameter, so failures show the case label instead of
// raw bytes.
void PrintTo(const ConversionCase& c, std::ostream* os)
{
    *os << c.what;
}

class NameToDigitsTest : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(NameToDigitsTest, EncodesTwoDigitsPerCharacter)
{
    // In every case each character gives its register code minus 31 as two digits. For example,
    // space (32) gives 01, 'A' (65) gives 34, and Cyrillic A, register code 0x60 (96), gives 65.
    EXPECT_EQ(nameToDigits(GetParam().input), GetParam().expected);
}

// The numero sign becomes the two register characters N and ^, so numero followed by "1" gives 47,
// 63 and then 18.
INSTANTIATE_TEST_SUITE_P(
    Names, NameToDigitsTest,
    testing::Values(ConversionCase{"AB", "AB", "3435"}, ConversionCase{"empty name travels as a space", "", "01"},
                    ConversionCase{"numero sign and digit", "\xB9" "1", "476318"},
                    ConversionCase{"lowercase folds", "ab", "3435"},
                    ConversionCase{"space", " ", "01"},
                    ConversionCase{"control character becomes a space", "\t", "01"},
                    ConversionCase{"0x7F from Cyrillic E", "\xDD", "96"},
                    ConversionCase{"Cyrillic A", "\xC0", "65"}));

TEST(nameToDigits, LongNameKeepsFirst24Characters)
{
    // The literal's 28 characters plus "23" make 30. Only the first 24, A to X, are kept, giving
    // 48 digits.
    const QByteArray name = QByteArray("ABCDEFGHIJKLMNOPQRSTUVWXYZ01", 28) + "23";
    ASSERT_EQ(name.size(), 30);
    const QByteArray digits = nameToDigits(name);
    EXPECT_EQ(digits.size(), 48);
    EXPECT_EQ(digits.right(2), "57"); // "X" (0x58) is the 24th character
}

TEST(nameToDigits, NumeroSignsAreCutAt48Digits)
{
    // Each numero sign takes four digits, so the 48-digit cap keeps only 12 of the 24.
    const QByteArray digits = nameToDigits(QByteArray(24, '\xB9'));
    EXPECT_EQ(digits.size(), 48);
    EXPECT_EQ(digits.left(8), "47634763");
}

class EcrToTextTest : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(EcrToTextTest, ConvertsRegisterCharacters)
{
    EXPECT_EQ(ecrToText(GetParam().input), GetParam().expected);
}

// "^" after a capital N turns into the numero sign. After a lowercase n, which is register
// Cyrillic O, or on its own, it becomes "~".
INSTANTIATE_TEST_SUITE_P(
    Register, EcrToTextTest,
    testing::Values(ConversionCase{"N^5 becomes numero and 5", "N^5", "\xB9" "5"},
                    ConversionCase{"0x60 is Cyrillic A", "\x60", "\xC0"},
                    ConversionCase{"Ukrainian letters", ";\\_", "\xAA\xB2\xAF"},
                    ConversionCase{"soft sign, Yu, Ya, Y, E", "{|}~\x7F", "\xDC\xDE\xDF\xDB\xDD"},
                    ConversionCase{"0x7A is hard sign", "\x7A", "\xDA"},
                    ConversionCase{"digits and Latin stay", "AZ09 ", "AZ09 "},
                    ConversionCase{"0x6E is Cyrillic O, not n", "n^", "\xCE~"},
                    ConversionCase{"caret alone is tilde", "^", "~"}));

class TextToEcrTest : public testing::TestWithParam<ConversionCase>
{
};

TEST_P(TextToEcrTest, ConvertsWindowsText)
{
    EXPECT_EQ(textToEcr(GetParam().input), GetParam().expected);
}

// textToEcr folds to upper case and gives upper- and lowercase Cyrillic letters the same register
// codes. Digits and "=" stay as they are.
INSTANTIATE_TEST_SUITE_P(
    Windows, TextToEcrTest,
    testing::Values(ConversionCase{"Kofe", "\xCA\xEE\xF4\xE5", "\x6A\x6E\x74\x65"},
                    ConversionCase{"abc folds", "abc", "ABC"},
                    ConversionCase{"punctuation", ";\\|_`~", "://-''"},
                    ConversionCase{"Ukrainian letters", "\xAA\xBA\xAF\xBF\xB2\xB3", ";;__\\\\"},
                    ConversionCase{"Y, soft sign, E, Yu, Ya", "\xDB\xFB\xDC\xFC\xDD\xFD\xDE\xFE\xDF\xFF",
                                   "~~{{\x7F\x7F||}}"},
                    ConversionCase{"hard sign both cases", "\xDA\xFA", "\x7A\x7A"},
                    ConversionCase{"digits and equals stay", "K925=47163=", "K925=47163="}));

TEST(Charset, CyrillicRoundTripsThroughTheRegister)
{
    // Only the uppercase range 0xC0 to 0xDF can round-trip, since textToEcr folds lowercase to
    // upper.
    QByteArray upper;
    for (int c = 0xC0; c <= 0xDF; ++c)
        upper.append(char(c));
    EXPECT_EQ(ecrToText(textToEcr(upper)), upper);
}

struct QueryCase
{
    int command;
    std::initializer_list<int> arguments;
    const char* expected;
};

TEST(CommandText, QueriesCarryTheAccessCodeAndArguments)
{
    // Each query text is K and the command number, then "=", the same fixed number, and each
    // argument followed by "=".
    const QueryCase cases[] = {
        {928, {}, "K928=47163="},
        {925, {1, 16}, "K925=47163=1=16="},
        {918, {256, 272}, "K918=47163=256=272="},
        {916, {9, 29}, "K916=47163=9=29="},
        {916, {26, 34}, "K916=47163=26=34="},
    };
    for (const QueryCase& c : cases)
        EXPECT_EQ(queryText(c.command, c.arguments), QByteArray(c.expected)) << c.expected;
}

} // namespace
