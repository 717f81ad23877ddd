/*
 * Checks the byte layout of the register's query replies, which pure payload functions build from
 * an EcrMemory with no line or process. registerWith() starts from defaultMemory() and sets the
 * version prefix and config counts that shape a record. Parameterised tables give expected lengths
 * and offsets per firmware group and options, and the status byte per set of owed reports.
 */
#include "EmulatorCore.h"
#include "QueryRecords.h"
#include "RecordWriter.h"

#include <gtest/gtest.h>

using namespace tw::emu;

namespace {

EcrMemory registerWith(const char* version, quint8 options, quint8 taxQnt, quint8 paymentQnt, quint8 cashiers)
{
    EcrMemory m = defaultMemory();
    // Only the version prefix varies. The tax codes are the first taxQnt letters of a five-letter
    // string.
    m.versionLine = QString::fromLatin1(version) + QStringLiteral(" VELT-500.02");
    m.config.options = options;
    m.config.taxQnt = taxQnt;
    m.config.taxCods = QStringLiteral("АБВГД").left(taxQnt);
    m.config.paymentQnt = paymentQnt;
    m.config.cashiersQnt = cashiers;
    return m;
}

int u8At(const QByteArray& payload, int offset)
{
    return static_cast<quint8>(payload.at(offset));
}

// Two bytes little-endian, sign-extended through qint16: 0x6A then 0xFF give -150.
int i16At(const QByteArray& payload, int offset)
{
    return static_cast<qint16>(u8At(payload, offset) | (u8At(payload, offset + 1) << 8));
}

// One row per firmware version group the profile can select; lengths follow the record
// tables with T = 5, P = 4, C > 0 and the options given.
struct LayoutCase
{
    const char* version;
    quint8 options;
    int parameterLength; // 923
    int optionsOffset;   // options byte in 923
    int levyOffset;      // first levy rate in 923, -1 when the firmware has none
    int numberLength;    // 924
    int countersLength;  // 926
};

class ReplyLayoutTest : public ::testing::TestWithParam<LayoutCase>
{};

TEST_P(ReplyLayoutTest, RecordsFollowVersionAndOptions)
{
    const LayoutCase& c = GetParam();
    EcrMemory m = registerWith(c.version, c.options, 5, 4, 8);
    // The options byte in the record comes from optionsByte, 0xA3. config.options decides only the
    // layout.
    m.optionsByte = 0xA3;
    m.levyRates = {111, 222, 333, 444};
    m.taxRates = {2000, 700, -150, 0};

    const QByteArray parameters = parameterPayload(m);
    EXPECT_EQ(parameters.size(), c.parameterLength);
    EXPECT_EQ(u8At(parameters, c.optionsOffset), 0xA3);
    // After the options byte come 3 bytes, plus one when OPTION_2 (bit 2) is set, then 6 and 4.
    // With 0x11 at offset 6 that is 6 + 3 + 0 + 10 = 19; with 0x1D at offset 7 it is 7 + 3 + 1 +
    // 10 = 21. Rates are two bytes apart, so the third sits at +4.
    const int taxOffset = c.optionsOffset + 3 + ((c.options >> 2) & 1) + 6 + 4;
    EXPECT_EQ(i16At(parameters, taxOffset), 2000);
    EXPECT_EQ(i16At(parameters, taxOffset + 4), -150);
    if (c.levyOffset >= 0) {
        EXPECT_EQ(i16At(parameters, c.levyOffset), 111);
        // Four two-byte levy rates close the record: 35 + 8 = 43.
        EXPECT_EQ(i16At(parameters, c.levyOffset + 6), 444);
    }
    EXPECT_EQ(factoryNumberPayload(m).size(), c.numberLength);
    EXPECT_EQ(countersPayload(m).size(), c.countersLength);
}

// Counters with OPTION_0 (journal), OPTION_4 (tax sums), T = 5, P = 4:
// 20 + 4 + 4 + 16 + 8 + 16 + 16 + 4 + 16 + 2 + 2 + 4 = 112.
constexpr quint8 kJournalAndTaxForms = 0b0001'0001;
// Payment forms (OPTION_3) and decimal point (OPTION_2) add one byte each to 923.
constexpr quint8 kAllRecordOptions = 0b0001'1101;

// Levy rates add 8 bytes to 923 (35 to 43). OPTION_2 and OPTION_3 add one byte each (to 45 or 37)
// and move the levy start from 35 to 37.
INSTANTIATE_TEST_SUITE_P(
    VersionGroups, ReplyLayoutTest,
    ::testing::Values(
        // Known only: no levy rates, short factory number record.
        LayoutCase{"!52-01!", kJournalAndTaxForms, 35, 6, -1, 34, 112},
        LayoutCase{"!53-01!", kJournalAndTaxForms, 35, 6, -1, 34, 112},
        // Extended without levy.
        LayoutCase{"!52-02!", kJournalAndTaxForms, 35, 6, -1, 34, 112},
        LayoutCase{"!61-01!", kJournalAndTaxForms, 35, 6, -1, 34, 112},
        // Levy, long-code.
        LayoutCase{"!52-03!", kJournalAndTaxForms, 43, 6, 35, 34, 112},
        LayoutCase{"!52-05!", kJournalAndTaxForms, 43, 6, 35, 34, 112},
        // Long-number: 30 bytes after the number.
        LayoutCase{"!52-09!", kJournalAndTaxForms, 43, 6, 35, 40, 112},
        LayoutCase{"!65-02!", kJournalAndTaxForms, 43, 6, 35, 40, 112},
        // Long-counter: two more counter bytes.
        LayoutCase{"!61-03!", kJournalAndTaxForms, 43, 6, 35, 40, 114},
        LayoutCase{"!64-02!", kJournalAndTaxForms, 43, 6, 35, 40, 114},
        // OPTION_3 moves the options byte to 7; OPTION_2 adds a byte after the cashiers.
        LayoutCase{"!52-09!", kAllRecordOptions, 45, 7, 37, 40, 112},
        LayoutCase{"!52-01!", kAllRecordOptions, 37, 7, -1, 34, 112}));

TEST(ReplyLayoutTest, CountersWithPayoutsAndJournalAre166Bytes)
{
    // 0b0011'0001 adds bit 5 to the journal and tax-sum options, growing counters from 112 to 166.
    EcrMemory m = registerWith("!52-09!", 0b0011'0001, 5, 4, 8);
    m.counters.receiptCount = 77;
    m.counters.payoutReceiptCount = 5;
    m.counters.advance = 123456;
    const QByteArray counters = countersPayload(m);
    ASSERT_EQ(counters.size(), 166);
    EXPECT_EQ(i16At(counters, 156), 77);
    EXPECT_EQ(i16At(counters, 158), 5);
    // Only the low 16 bits are compared, and the mask undoes i16At's sign extension: 123456 &
    // 0xFFFF is 57920, which i16At returns as -7616.
    EXPECT_EQ(i16At(counters, 136) & 0xFFFF, 123456 & 0xFFFF);
    // Payouts also lengthen the factory-number record.
    EXPECT_EQ(factoryNumberPayload(m).size(), 10 + 30 + 6);
}

TEST(ReplyLayoutTest, ParameterRecordWithoutCashiersHasNoCashierBytes)
{
    EcrMemory with = registerWith("!52-09!", 0, 5, 4, 8);
    EcrMemory without = registerWith("!52-09!", 0, 5, 4, 0);
    EXPECT_EQ(parameterPayload(with).size() - parameterPayload(without).size(), 4);
}

struct StatusCase
{
    bool due501, due502, due503, due510, ownCode, fiscalized;
    int status;
};

class StatusByteTest : public ::testing::TestWithParam<StatusCase>
{};

// From the table, a clear bit means owed: 501 clears bit 0, 502 bit 1, 503 bit 2 and 510 bit 5.
// Nothing owed gives 0x27 and all owed gives 0x00. An own service code sets bit 6 and
// fiscalisation sets bit 7, so 0x26 plus 0xC0 gives 0xE6.
TEST_P(StatusByteTest, ClearBitMeansReportOwed)
{
    const StatusCase& c = GetParam();
    EcrMemory m = defaultMemory();
    m.due501 = c.due501;
    m.due502 = c.due502;
    m.due503 = c.due503;
    m.due510 = c.due510;
    m.hasServiceCode = c.ownCode;
    m.fiscalized = c.fiscalized;
    EXPECT_EQ(u8At(parameterPayload(m), 0), c.status);
}

INSTANTIATE_TEST_SUITE_P(Reports, StatusByteTest,
                         ::testing::Values(StatusCase{false, false, false, false, false, false, 0x27},
                                           StatusCase{true, true, true, true, false, false, 0x00},
                                           StatusCase{true, false, false, false, true, true, 0xE6},
                                           StatusCase{false, true, false, false, false, true, 0xA5},
                                           StatusCase{false, false, true, false, true, false, 0x63},
                                           StatusCase{false, false, false, true, false, false, 0x07}));

TEST(ReplyLayoutTest, ConfigRecordCarriesCountsAndTaxCodes)
{
    EcrMemory m = defaultMemory();
    m.config.artQnt = 10000;
    m.config.options = 0x81;
    const QByteArray config = configPayload(m);
    ASSERT_EQ(config.size(), 25 + 5);
    EXPECT_EQ(u8At(config, 0), 0x81);
    EXPECT_EQ(config.at(1), '1');
    EXPECT_EQ(u8At(config, 4), 10);   // ECR_NUM_LEN
    EXPECT_EQ(u8At(config, 15), 5);   // TAX_QNT
    EXPECT_EQ(u8At(config, 16), 4);   // PAYMENT_QNT
    // ART_QNT 10000 is 0x2710, stored little-endian at bytes 19 and 20.
    EXPECT_EQ(u8At(config, 19), 0x10);
    EXPECT_EQ(u8At(config, 20), 0x27);
    EXPECT_EQ(u8At(config, 23), 8);   // CASHIERS_QNT
    EXPECT_EQ(config.mid(25), QByteArray("\x60\x61\x62\x63\x64"));
}

TEST(ReplyLayoutTest, FactoryNumberGoesOutInRegisterCharacters)
{
    EcrMemory m = defaultMemory();
    m.factoryNumber = QStringLiteral("ВЛ123");
    // Each letter becomes one register-character byte, and spaces pad the five-character number to
    // ten bytes.
    EXPECT_EQ(factoryNumberPayload(m).left(10), QByteArray("\x62\x6b" "123     "));
}

TEST(ReplyLayoutTest, ServiceCodeBlockHoldsCodeThenThePasswords)
{
    EcrMemory m = defaultMemory();
    m.serviceCode = 0x0A1B2C;
    m.cashiers = {{1, {QStringLiteral("А"), 0x030201}}, {4, {QString(), 0x0C0B0A}}, {5, {QString(), 0x0F0E0D}}};
    const std::optional<QByteArray> block = setupBlockPayload(m, 256, 272);
    ASSERT_TRUE(block);
    ASSERT_EQ(block->size(), 16);
    // The range 256 to 272 yields 16 bytes. It holds the service code as three little-endian
    // bytes, then three-byte passwords from 259, cashier n at 259 + 3(n - 1). Cashiers with no
    // entry read as zeros.
    EXPECT_EQ(block->left(3), QByteArray("\x2c\x1b\x0a"));
    // Cashier 1 at 259, cashiers 2 and 3 without a password, cashier 4 at 268, then the
    // first byte of cashier 5's.
    EXPECT_EQ(block->mid(3), QByteArray("\x01\x02\x03" "\0\0\0\0\0\0" "\x0a\x0b\x0c" "\x0d", 13));
}

TEST(ReplyLayoutTest, FirmwareBlockServesModelAndDateReadsAtTheirLengths)
{
    EcrMemory m = defaultMemory();
    m.modelLetter = QStringLiteral("H");
    m.firmwareDate = QStringLiteral("12.10");
    // The payload has the field's own length, not end minus start. The model read yields 21 - 4 =
    // 17 bytes, and the date read yields 5 though 8 were asked.
    const QByteArray model = frameRecord(*firmwareBlockPayload(m, 9, 29));
    EXPECT_EQ(model.size(), 21);
    EXPECT_EQ(model.at(3), 'H');
    const QByteArray date = frameRecord(*firmwareBlockPayload(m, 26, 34));
    EXPECT_EQ(date.size(), 9);
    EXPECT_EQ(date.mid(3, 5), QByteArray("12.10"));
}

TEST(ReplyLayoutTest, BlockRangesOutsideTheMemoryAreRefused)
{
    const EcrMemory m = defaultMemory();
    // Refused as empty optionals: end before start, end past the memory, a negative start, and the
    // short read from 9 to 10.
    EXPECT_FALSE(setupBlockPayload(m, 272, 256));
    EXPECT_FALSE(setupBlockPayload(m, 0, 1000));
    EXPECT_FALSE(setupBlockPayload(m, -5, 3));
    EXPECT_FALSE(firmwareBlockPayload(m, 9, 10));
    EXPECT_FALSE(firmwareBlockPayload(m, 0, 500));
}

TEST(ReplyLayoutTest, FrameCarriesLengthAndEndsWithCr)
{
    const QByteArray payload("a\rb", 3);
    // A CR inside the payload stays, since the reader relies on the length. 300 is 0x012C, so
    // 0x2C, 0x01 follow the 0x1E marker.
    EXPECT_EQ(frameRecord(payload), QByteArray("|\x03\x00" "a\rb\r", 7));
    EXPECT_EQ(frameRecord(QByteArray(300, 'x'), '\x1e').left(3), QByteArray("\x1e\x2c\x01", 3));
}

} // namespace
