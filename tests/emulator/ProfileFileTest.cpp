/*
 * Checks the text form that loads and saves the emulated register. A profile written from changed
 * memory must read back to the same key texts and the same configuration reply. A state file must
 * hold only memory keys and survive a write and read through a real file. Bad text must be refused
 * with file, line and reason, and leave memory unchanged. Unreadable files and version-line
 * warnings are checked too.
 */
#include "ProfileFile.h"
#include "QueryRecords.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tw::emu;

namespace {

TEST(ProfileFileTest, WrittenProfileReadsBackToTheSameRegister)
{
    EcrMemory changed = defaultMemory();
    // The trailing spaces must survive the round trip.
    changed.versionLine = QStringLiteral("!61-03! ends in spaces  ");
    changed.config.taxQnt = 3;
    changed.config.taxCods = QStringLiteral("ЄІЇ");
    changed.taxRates = {-150, 2000};
    changed.levyRates = {5};
    // Lists that are empty or shorter than their room must read back at the same length.
    changed.counters.turnover = {};
    changed.counters.payoutTurnover = {1, 2, 3};
    changed.counters.taxSums = {1, 2};
    // The largest three-byte value.
    changed.serviceCode = 0xFFFFFF;

    EcrMemory read = defaultMemory();
    const QStringList problems = readProfileText(QStringLiteral("p"), profileText(changed, false), read, false);
    ASSERT_TRUE(problems.isEmpty()) << problems.join(QLatin1Char('\n')).toStdString();
    // Every key is compared by its text form, so a value lost in either direction shows under that
    // key's name.
    for (const ProfileKey& key : profileKeys())
        EXPECT_EQ(key.format(read), key.format(changed)) << key.name.toStdString();
    // The configuration reply is compared byte for byte as well.
    EXPECT_EQ(configPayload(read), configPayload(changed));
}

TEST(ProfileFileTest, StateFileHoldsOnlyMemoryKeys)
{
    const QString state = QString::fromUtf8(profileText(defaultMemory(), true));
    // The leading newline makes the key match only at the start of a line.
    EXPECT_TRUE(state.contains(QStringLiteral("\nservice_code = ")));
    EXPECT_FALSE(state.contains(QStringLiteral("ART_QNT")));
    EXPECT_FALSE(state.contains(QStringLiteral("version_line")));
}

TEST(ProfileFileTest, StateSurvivesARestart)
{
    // QTemporaryDir removes the directory when it goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("state.txt"));
    EcrMemory before = defaultMemory();
    before.due501 = true;
    before.counters.receiptCount = 321;
    // An empty problem list means the write succeeded.
    ASSERT_TRUE(writeProfileFile(path, before, true).isEmpty());
    // The memory is rebuilt from defaults, so the changed values can only come from the file.
    EcrMemory after = defaultMemory();
    ASSERT_TRUE(readProfileFile(path, after, true).isEmpty());
    EXPECT_TRUE(after.due501);
    EXPECT_EQ(after.counters.receiptCount, 321);
}

struct BadProfileCase
{
    const char* name;
    const char* text;
    bool stateFile;
    const char* messagePart;
};

class BadProfileTest : public ::testing::TestWithParam<BadProfileCase>
{};

TEST_P(BadProfileTest, IsRefusedWithLineAndReasonAndChangesNothing)
{
    const BadProfileCase& c = GetParam();
    EcrMemory m = defaultMemory();
    // The profile text of the untouched memory is kept as a snapshot.
    const QByteArray before = profileText(m, false);
    const QStringList problems = readProfileText(QStringLiteral("bad.txt"), QByteArray(c.text), m, c.stateFile);
    ASSERT_FALSE(problems.isEmpty());
    // The first problem must carry the reason, with file and line where the case gives them.
    EXPECT_TRUE(problems.first().contains(QString::fromUtf8(c.messagePart))) << problems.first().toStdString();
    // A refused text must leave memory exactly as it was.
    EXPECT_EQ(profileText(m, false), before);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, BadProfileTest,
    ::testing::Values(
        BadProfileCase{"NoEquals", "ART_QNT 2000\n", false, "bad.txt:1: expected \"key = value\""},
        BadProfileCase{"UnknownKey", "# c\n\nART_QTY = 5\n", false, "bad.txt:3: unknown key \"ART_QTY\""},
        BadProfileCase{"NotANumber", "ART_QNT = lots\n", false, "ART_QNT: expected a whole number"},
        BadProfileCase{"TooLarge", "PRT_LEN = 256\n", false, "from 0 to 255"},
        BadProfileCase{"Negative", "ECR_NUM_LEN = -1\n", false, "from 0 to 255"},
        BadProfileCase{"TooManyTaxGroups", "TAX_QNT = 6\n", false, "from 0 to 5"},
        BadProfileCase{"FlagNotBinary", "fiscalized = yes\n", false, "from 0 to 1"},
        BadProfileCase{"OptionNotBinary", "OPTION_3 = 2\n", false, "expected 0 or 1"},
        BadProfileCase{"BadCharacterSet", "TYPE_COD = 7\n", false, "expected one of 0, 1, 2"},
        BadProfileCase{"ShortVersionLine", "version_line = !52-09!\n", false, "17 to 39 characters"},
        BadProfileCase{"UnshowableText", "factory_number = 12€4\n", false, "cannot show"},
        BadProfileCase{"BadList", "tax_rates = 1,,2\n", false, "comma-separated"},
        BadProfileCase{"ListTooLong", "tax_rates = 1,2,3,4,5\n", false, "room for 4"},
        BadProfileCase{"TaxCodesMismatch", "TAX_QNT = 3\n", false, "TAX_CODS has 5 letters, TAX_QNT is 3"},
        BadProfileCase{"NumberTooLong", "ECR_NUM_LEN = 4\n", false, "longer than ECR_NUM_LEN"},
        BadProfileCase{"ReplyTooLong", "ECR_NUM_LEN = 30\n", false, "the 924 reply would be 64 bytes"},
        BadProfileCase{"FirmwareKeyInState", "ART_QNT = 10\n", true, "belongs in the profile"},
        BadProfileCase{"NotUtf8", "factory_number = \xff\xfe\n", false, "not UTF-8"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ProfileFileTest, MissingFileIsReported)
{
    EcrMemory m = defaultMemory();
    // Reading a path that does not exist must give a single problem.
    const QStringList problems = readProfileFile(QStringLiteral("/nonexistent/profile.txt"), m, false);
    ASSERT_EQ(problems.size(), 1);
    EXPECT_TRUE(problems.first().contains(QStringLiteral("cannot read")));
}

TEST(ProfileFileTest, VersionWarningsTellUnknownFromUnfindable)
{
    EcrMemory m = defaultMemory();
    // The built-in version line gives no warning.
    EXPECT_TRUE(versionWarning(m).isEmpty());
    m.versionLine = QStringLiteral("!77-01! compat !52-01!");
    EXPECT_TRUE(versionWarning(m).contains(QStringLiteral("unknown")));
    m.versionLine = QStringLiteral("!77-01! no known tag");
    EXPECT_TRUE(versionWarning(m).contains(QStringLiteral("will not find")));
}

} // namespace
