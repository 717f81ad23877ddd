/*
 * Tests how the 928 configuration reply is decoded, which groups each version tag belongs to, and
 * how long the parameter record is. It also tests how EcrConfigurator applies a configuration to
 * the working tables, the shared state and the view. ConfigBytes builds the reply. Get928Test
 * scripts the fake register: it answers K928 with that reply and K923 with a framed parameter
 * record, and polls after each acknowledgement. The tests then check the decoded state, the view's
 * captions, the tables' field lengths and constraints, and which tables are reopened when the
 * limits change.
 */
#include <gtest/gtest.h>

#include "LinkFixture.h"
#include "link/EcrConfig.h"
#include "link/EcrConfigurator.h"
#include "link/ParameterRecord.h"
#include "link/VersionGroups.h"
#include "store/Schemas.h"
#include "store/WorkingTables.h"
#include "TempFolder.h"

#include <QFile>

using namespace tw::link;
using namespace tw::test;

namespace {

// --- decoding the 928 record ----------------------------------------------------------------

TEST(EcrConfigDecode, EveryFieldComesFromItsOffset)
{
    ConfigBytes bytes;
    // 0xA5 is 1010 0101, with bits 0, 2, 5 and 7 set; the checks below sample bits 0, 1 and 7.
    bytes.options = 0xA5;
    bytes.artQnt = 10000; // 0x10 0x27
    const EcrConfigRecord c = decodeEcrConfig(bytes.reply());
    EXPECT_TRUE(c.present);
    EXPECT_EQ(c.options, 0xA5);
    EXPECT_TRUE(c.option(0));
    EXPECT_FALSE(c.option(1));
    EXPECT_TRUE(c.option(7));
    EXPECT_EQ(c.typeCod, '1');
    EXPECT_EQ(c.typeKbd, '2');
    // Each pair is a decoded field and its expected value. The loop streams the index so a failure
    // names the pair.
    const QList<QPair<int, int>> fields = {
        {c.prtLen, 24},         {c.ecrNumLen, 10},    {c.initialStrQnt, 5},  {c.initialLen, 24},
        {c.regStrQnt, 2},       {c.regStrLen, 24},    {c.finalQnt, 3},       {c.finalStrQnt, 2},
        {c.finalLen, 24},       {c.decQntPrice, 2},   {c.decQtyQnt, 3},      {c.taxFormQnt, 2},
        {c.taxQnt, 5},          {c.paymentQnt, 4},    {c.depQnt, 16},        {c.depNameLen, 17},
        {c.artQnt, 10000},      {c.artNameLen, 20},   {c.pcArtNameLen, 20},  {c.cashiersQnt, 8},
        {c.cashierNameLen, 15},
    };
    for (int i = 0; i < fields.size(); ++i)
        EXPECT_EQ(fields[i].first, fields[i].second) << "field " << i;
    EXPECT_EQ(c.taxCods, QByteArray("\xC0\xC1\xC2\xC3\xC4")); // А Б В Г Д in Windows-1251
}

TEST(EcrConfigDecode, ArticleCountIsLittleEndian)
{
    ConfigBytes bytes;
    QByteArray reply = bytes.reply();
    // Payload bytes start at reply offset 3; the article count sits at payload bytes 19 and 20,
    // low byte first, and 0x2710 is 10000.
    reply[3 + 19] = 0x10;
    reply[3 + 20] = 0x27;
    EXPECT_EQ(decodeEcrConfig(reply).artQnt, 10000);
}

TEST(EcrConfigDecode, ShortReplyNeverReadsPastWhatWasReceived)
{
    // 25 bytes keep the payload up to byte 21, so the article count (19–20) and name length (21)
    // decode, while every later field falls back to '+'.
    const QByteArray reply = ConfigBytes().reply().left(25); // accepted length: payload 0..21
    const EcrConfigRecord c = decodeEcrConfig(reply);
    // The article count still decodes from the bytes that did arrive.
    EXPECT_EQ(c.artQnt, 2000);
    EXPECT_EQ(c.artNameLen, 20);
    EXPECT_EQ(c.pcArtNameLen, '+'); // missing bytes read as "+"
    EXPECT_EQ(c.cashierNameLen, '+');
    // The tax codes fall back to one '+' per tax group.
    EXPECT_EQ(c.taxCods, QByteArray(c.taxQnt, '+'));
}

// --- version groups -------------------------------------------------------------------------

struct VersionCase
{
    const char* version;
    // One expected answer per version group, in the order checked below.
    bool known, extended, levy, longCode, longNumber, longCounter;
};

void PrintTo(const VersionCase& c, std::ostream* os)
{
    *os << c.version;
}

class VersionGroupTest : public testing::TestWithParam<VersionCase>
{
};

TEST_P(VersionGroupTest, BelongsToItsGroups)
{
    const VersionCase& c = GetParam();
    const QString v = QString::fromLatin1(c.version);
    EXPECT_EQ(isKnownVersion(v), c.known);
    EXPECT_EQ(isExtendedVersion(v), c.extended);
    EXPECT_EQ(isLevyVersion(v), c.levy);
    EXPECT_EQ(isLongCodeVersion(v), c.longCode);
    EXPECT_EQ(isLongNumberVersion(v), c.longNumber);
    EXPECT_EQ(isLongCounterVersion(v), c.longCounter);
}

// In every row the true flags form a prefix of the six, so for these tags each group lies inside
// the one before it. "!65-02!" stops before long counters, the 53, 64 and 65 "-01" tags are only
// known, and "!99-99!" is in no group.
INSTANTIATE_TEST_SUITE_P(Versions, VersionGroupTest,
                         testing::Values(VersionCase{"!52-01!", true, false, false, false, false, false},
                                         VersionCase{"!52-02!", true, true, false, false, false, false},
                                         VersionCase{"!61-01!", true, true, false, false, false, false},
                                         VersionCase{"!52-03!", true, true, true, false, false, false},
                                         VersionCase{"!61-02!", true, true, true, false, false, false},
                                         VersionCase{"!52-05!", true, true, true, true, false, false},
                                         VersionCase{"!52-07!", true, true, true, true, false, false},
                                         VersionCase{"!52-08!", true, true, true, true, true, false},
                                         VersionCase{"!52-09!", true, true, true, true, true, false},
                                         VersionCase{"!52-10!", true, true, true, true, true, false},
                                         VersionCase{"!61-03!", true, true, true, true, true, true},
                                         VersionCase{"!64-02!", true, true, true, true, true, true},
                                         VersionCase{"!65-02!", true, true, true, true, true, false},
                                         VersionCase{"!53-01!", true, false, false, false, false, false},
                                         VersionCase{"!64-01!", true, false, false, false, false, false},
                                         VersionCase{"!65-01!", true, false, false, false, false, false},
                                         VersionCase{"!99-99!", false, false, false, false, false, false}));

TEST(VersionTags, FoundAnywhereInTheBytesWithTheirDelimiters)
{
    // The 16 tags are the ones marked known in the version table above.
    EXPECT_EQ(knownVersionTags().size(), 16);
    // The tag is found after other bytes and returned with its '!' delimiters.
    EXPECT_EQ(findKnownVersionTag("xx\r!64-02! VELT 600\r"), QByteArray("!64-02!"));
    // A well-formed tag that is not in the list is not found.
    EXPECT_TRUE(findKnownVersionTag("!64-03! VELT\r").isEmpty());
    EXPECT_TRUE(findKnownVersionTag("64-02 without delimiters").isEmpty());
}

// --- parameter record length ----------------------------------------------------------------

TEST(ParameterRecord, LengthFollowsTheConfiguration)
{
    // With 5 tax groups and 4 cashiers, a levy version needs 43 bytes and a non-levy one 35.
    // Setting option bits 2 and 3 adds 2, giving 37.
    EcrConfigRecord c;
    c.taxQnt = 5;
    c.cashiersQnt = 4;
    EXPECT_EQ(parameterRecordLength(c, QStringLiteral("!52-05!")), 43); // levy version
    EXPECT_EQ(parameterRecordLength(c, QStringLiteral("!52-02!")), 35);
    c.options = 0x0C; // OPTION_2 and OPTION_3
    EXPECT_EQ(parameterRecordLength(c, QStringLiteral("!52-02!")), 37);
    // Resets every field, including options and the cashier count, before the one-group case of 23
    // bytes.
    c = {};
    c.taxQnt = 1;
    EXPECT_EQ(parameterRecordLength(c, QStringLiteral("!52-01!")), 23);
}

// --- applying the configuration -------------------------------------------------------------

class Get928Test : public testing::Test, protected LinkFixture
{
protected:
    // Every test starts with a lone CR already waiting on the line.
    Get928Test() { port.send("\r"); }

    // The register polls after each acknowledgement, answers 928 and 923.
    void registerWith(const ConfigBytes& config, const QByteArray& parameterRecord)
    {
        port.reply("K928", config.reply() + "\r", -1);
        port.reply("K923", frame(parameterRecord), -1);
        // A CR poll follows each written CR only when nothing is pending, so polls never queue
        // ahead of a scripted reply.
        port.setWriteHook([](FakePort& p, const QByteArray& w) {
            if (w == "\r" && p.pendingInput() == 0)
                p.send("\r");
        });
    }

    tw::store::WorkingTables tables;
    // The tables are declared before the configurator and are built first, so it gets constructed
    // tables.
    EcrConfigurator configurator{exchange, state, tables, view};
};

TEST_F(Get928Test, FiveTaxGroupsGiveFiveLetterPickList)
{
    // "!52-05!" is a levy version, whose parameter record is 43 bytes, the length of the payload
    // given.
    state.EcrVersion = QStringLiteral("!52-05!");
    registerWith(ConfigBytes(), parameterPayload(43, 0xFF));
    configurator.readConfiguration();
    EXPECT_EQ(state.EcrConfig.taxCods, QByteArray("\xC0\xC1\xC2\xC3\xC4"));
    EXPECT_EQ(view.deptTaxPickList, (QStringList{QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"),
                                                    QStringLiteral("Г"), QStringLiteral("Д")}));
    EXPECT_EQ(state.ConfigSource, QStringLiteral("ECR"));
}

TEST_F(Get928Test, FieldLengthsAndArticleConstraintFollowTheConfiguration)
{
    state.EcrVersion = QStringLiteral("!52-02!");
    ConfigBytes config;
    config.artQnt = 2000;
    config.artNameLen = 18;
    config.depNameLen = 12;
    config.initialLen = 20;
    config.cashierNameLen = 10;
    registerWith(config, parameterPayload(43, 0xFF));
    configurator.readConfiguration();
    EXPECT_EQ(tables.goods().fieldLength("IM_TOV"), 18);
    // "!52-02!" is outside the long-code group, and the barcode column is expected at 13.
    EXPECT_EQ(tables.goods().fieldLength("SH_KOD"), 13);
    EXPECT_EQ(tables.dept().fieldLength("IM_OTD"), 12);
    EXPECT_EQ(tables.mesg().fieldLength("MESG"), 20);
    EXPECT_EQ(tables.cashiers().fieldLength("NAME"), 10);
    // The upper bound is the article count plus one, 2001, and the message shows the range 1 to
    // 2000.
    EXPECT_EQ(tables.goods().constraint("ART"), QStringLiteral("(Art > -1) and (Art < 2001)"));
    EXPECT_EQ(tables.goods().constraintMessage("ART"), QStringLiteral("Допустимое значение артикула: 1 - 2000"));
    EXPECT_EQ(tables.goodsControl().fieldLength("IM_TOV"), 24); // control twins keep their widths
}

TEST_F(Get928Test, LengthBeyondTheColumnWidthDoesNotWidenIt)
{
    state.EcrVersion = QStringLiteral("!52-02!");
    ConfigBytes config;
    config.artNameLen = 40;
    registerWith(config, parameterPayload(43, 0xFF));
    configurator.readConfiguration();
    // 40 is wider than the column's 24, and the column is not widened.
    EXPECT_EQ(tables.goods().fieldLength("IM_TOV"), 24);
}

// The same register connected again changes no table: a table is closed and reopened (and its
// grid told first) only when the configuration changes its limits.
TEST_F(Get928Test, ANewConfigurationReopensOnlyTheTablesWhoseLimitsItChanges)
{
    TempFolder folder;
    tables.setWorkingDir(folder.path());
    // Each table gets an empty file in the temporary folder and is opened, so reopening can be
    // observed.
    for (tw::store::Table* t : {&tables.goods(), &tables.dept(), &tables.mesg(), &tables.cashiers()}) {
        QFile file(folder.filePath(t->schema().fileName));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(tw::store::emptyTableFile(t->schema()));
        file.close();
        ASSERT_TRUE(tables.openWorking(*t).isOk());
    }
    QStringList told;
    // Each table is recorded once, however often it is told before a change.
    tables.beforeChange = [&told](tw::store::Table& t) {
        if (!told.contains(t.declaredName()))
            told << t.declaredName();
    };

    ConfigBytes config;
    ASSERT_TRUE(configurator.applyConfiguration(config.reply()).isOk());
    told.clear();
    // The same reply applied twice must tell no table the second time.
    ASSERT_TRUE(configurator.applyConfiguration(config.reply()).isOk());
    EXPECT_TRUE(told.isEmpty()) << told.join(u',').toStdString();

    // Only the department name length changes, so only the department table is reopened, and it
    // comes back open with width 9.
    config.depNameLen = 9;
    ASSERT_TRUE(configurator.applyConfiguration(config.reply()).isOk());
    EXPECT_EQ(told, QStringList{tables.dept().declaredName()});
    EXPECT_TRUE(tables.dept().isOpen());
    EXPECT_EQ(tables.dept().fieldLength("IM_OTD"), 9);

    told.clear();
    // Only the article count changes, so only the goods table is reopened, and its constraint
    // message follows the new limit of 500.
    config.artQnt = 500;
    ASSERT_TRUE(configurator.applyConfiguration(config.reply()).isOk());
    EXPECT_EQ(told, QStringList{tables.goods().declaredName()});
    EXPECT_TRUE(tables.goods().isOpen());
    EXPECT_EQ(tables.goods().constraintMessage("ART"), QStringLiteral("Допустимое значение артикула: 1 - 500"));
}

struct BarcodeCase
{
    const char* version;
    quint8 configOptions;
    // Payload offset at which the test places the options byte.
    int optionsOffset;
    quint8 optionsByte;
    bool longBarcodes;
    // Expected OptionBits after the read.
    quint8 optionBits;
};

void PrintTo(const BarcodeCase& c, std::ostream* os)
{
    *os << c.version << " options at " << c.optionsOffset;
}

class BarcodeSettingsTest : public Get928Test, public testing::WithParamInterface<BarcodeCase>
{
};

TEST_P(BarcodeSettingsTest, OptionBitsAndLongBarcodesFromTheOptionsByte)
{
    const BarcodeCase& c = GetParam();
    state.EcrVersion = QString::fromLatin1(c.version);
    ConfigBytes config;
    config.options = c.configOptions;
    registerWith(config, parameterPayload(43, 0xFF, 0, c.optionsByte, c.optionsOffset));
    configurator.readConfiguration();
    EXPECT_EQ(state.LongBarcodes, c.longBarcodes);
    EXPECT_EQ(state.OptionBits, c.optionBits);
    // The width caption follows LongBarcodes: 18 digits when set, 13 otherwise.
    EXPECT_EQ(view.barcodeWidth.text, c.longBarcodes ? QStringLiteral("18 разрядов") : QStringLiteral("13 разрядов"));
}

// In every row OptionBits keeps the high four bits of the byte that is read, for example 0xC3 to
// 0xC0 and 0x9F to 0x90. Long barcodes come only in the "!52-05!" rows whose byte is found at the
// offset in use.
INSTANTIATE_TEST_SUITE_P(
    Versions, BarcodeSettingsTest,
    testing::Values(BarcodeCase{"!52-05!", 0x00, 6, 0xC3, true, 0xC0},
                    BarcodeCase{"!52-05!", 0x08, 7, 0x83, true, 0x80},  // OPTION_3 moves the byte
                    BarcodeCase{"!52-05!", 0x08, 6, 0x83, false, 0x00}, // ... and offset 6 is ignored
                    BarcodeCase{"!53-01!", 0x00, 6, 0x80, false, 0x80}, // not a long-code version
                    BarcodeCase{"!52-02!", 0x00, 6, 0x9F, false, 0x90}));

TEST_F(Get928Test, ShortConfigurationIsAskedAgain)
{
    state.EcrVersion = QStringLiteral("!52-02!");
    // The first answer carries a 20-byte payload, too short, so K928 is sent again. The second,
    // full reply supplies the department name length of 17.
    port.reply("K928", frame(QByteArray(20, '\x05')) + "\r", 1); // 24 bytes
    port.reply("K928", ConfigBytes().reply() + "\r", 1);
    port.reply("K923", frame(parameterPayload(43, 0xFF)), 1);
    configurator.readConfiguration();
    EXPECT_EQ(port.written().count("K928"), 2);
    EXPECT_EQ(state.EcrConfig.depNameLen, 17);
}

TEST_F(Get928Test, DeclineDuringTheParameterReadKeepsBarcodeSettings)
{
    state.EcrVersion = QStringLiteral("!52-05!");
    state.LongBarcodes = true;
    state.OptionBits = 0x80;
    // The configuration reply arrives without its trailing CR, and then the line is silent. The
    // operator declines the retry question, and the barcode settings set before the read survive.
    port.reply("K928", ConfigBytes().reply(), 1); // then silence
    op.answerYesNo({false});
    configurator.readConfiguration();
    EXPECT_TRUE(state.EcrConfig.present);
    EXPECT_TRUE(state.LongBarcodes);
    EXPECT_EQ(state.OptionBits, 0x80);
    // The first question asked carries the exchange's title.
    EXPECT_EQ(op.questions.front().first, QStringLiteral("Get928 - обмен данными с ЭККА"));
}

TEST(TaxGroupRows, CaptionsAndHiddenRows)
{
    // Traces: no groups hides all four rows, 2 groups show the first two, and 3 or more show all
    // four. The fourth row reads "Грп4" up to 3 groups and "Г-грп" from 4.
    const struct
    {
        int taxQnt;
        std::array<bool, 4> visible;
        QString fourthCaption;
    } cases[] = {
        {0, {false, false, false, false}, QStringLiteral("Грп4")},
        {2, {true, true, false, false}, QStringLiteral("Грп4")},
        {3, {true, true, true, true}, QStringLiteral("Грп4")},
        {4, {true, true, true, true}, QStringLiteral("Г-грп")},
        {5, {true, true, true, true}, QStringLiteral("Г-грп")},
    };
    for (const auto& c : cases) {
        LinkView view;
        EcrConfigRecord config;
        config.taxQnt = c.taxQnt;
        // One tax code per group, taken from the front of the five.
        config.taxCods = QByteArray("\xC0\xC1\xC2\xC3\xC4").left(c.taxQnt);
        applyTaxGroupRows(view, config);
        for (size_t row = 0; row < c.visible.size(); ++row)
            EXPECT_EQ(view.taxGroupLabels[row].visible, c.visible[row]) << c.taxQnt << " row " << row;
        EXPECT_EQ(view.taxGroupLabels[3].text, c.fourthCaption) << c.taxQnt;
        // The first caption is checked only when at least one group exists.
        if (c.taxQnt >= 1) {
            EXPECT_EQ(view.taxGroupLabels[0].text, QStringLiteral("А-грп"));
        }
    }
}

} // namespace
