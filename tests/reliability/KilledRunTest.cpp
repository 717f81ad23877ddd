// The command line killed (SIGKILL) at seeded pseudo-random moments while it saves a data set
// over an existing one and while it loads one. Right after every kill, before any other run,
// the folder holds the old or the new data set whole, byte for byte, in one code page, and
// nothing else: a killed load leaves it as it was. The next run there starts without a word and
// leaves nothing the killed run staged, in the folder or beside it; the private working folders
// of killed runs do not pile up.
//
// The 50 kills of each operation run as CTest cases of ten kills each. The clean runs they take
// their kill moments from are made once, by a fixture case (KilledRunTest.CleanRunsAreRecorded)
// that records them in $TILLWRIGHT_KILL_RECORDS; a case run without it makes its own.

#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <gtest/gtest.h>

#include "CliProcess.h"
#include "EmulatorProcess.h"
#include "KilledDataSetChecks.h"
#include "SmallRegister.h"
#include "TempFolder.h"
#include "TimedCliRuns.h"

using namespace tw;
using test::DataSetLeft;
using test::entriesOf;
using test::killSeed;
using test::Timing;

namespace {

constexpr int kKills = 50;
constexpr int kKillsPerCase = 10;

const QStringList& kDataSetFiles = test::dataSetFileNames();

class KilledRunTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_old = test::otherDataSet(m_folder.path());
        ASSERT_EQ(m_old.keys(), kDataSetFiles);
        ASSERT_TRUE(m_register.start(m_link, {QStringLiteral("--speed"), QStringLiteral("4800"), QStringLiteral("--profile"),
                                              test::smallRegisterProfile(m_folder.path(), QStringLiteral("ours.txt"))}));
        m_dir = m_folder.subfolder(QStringLiteral("set"));
        m_tmp = m_folder.subfolder(QStringLiteral("tmp"));
        m_home = m_folder.subfolder(QStringLiteral("home"));
        m_runtime = m_folder.subfolder(QStringLiteral("runtime"));
        QFile::setPermissions(m_runtime, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // Odd runs share a working folder (TILLWRIGHT_HOME), as a script that sets it does; even
    // ones work in private folders in the test's own temporary folder.
    QProcessEnvironment environment(int run) const
    {
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("TMPDIR"), m_tmp);
        extra.insert(QStringLiteral("XDG_RUNTIME_DIR"), m_runtime); // where a desktop session has it
        if (run % 2 == 1)
            extra.insert(QStringLiteral("TILLWRIGHT_HOME"), m_home);
        return test::cliEnvironment(m_link, extra);
    }

    QStringList cliArgs(const QStringList& args) const
    {
        return QStringList{QStringLiteral("--port"), QStringLiteral("3")} + args;
    }

    // Starts the command, kills it after `delayMs`; false when it had ended by itself.
    bool killAfter(const QStringList& args, int delayMs, int run)
    {
        return test::killAfter(cliArgs(args), environment(run), delayMs);
    }

    // The next run in the folder: loads the data set (and so settles it) and prints it to a PDF.
    // It must start and end without any message but its own result.
    void nextRunThere(int run)
    {
        const QString pdf = m_folder.filePath(QStringLiteral("listing.pdf"));
        const test::CliRun next = test::runCli(cliArgs({QStringLiteral("print"), m_dir, QStringLiteral("--pdf"), pdf}),
                                               environment(run), test::kRunBoundMs);
        EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
        EXPECT_EQ(next.err.trimmed().toStdString(), QStringLiteral("Listings written to %1.").arg(pdf).toStdString())
            << "nothing but its result";
        EXPECT_EQ(entriesOf(m_dir), kDataSetFiles) << "nothing staged or locked is left";
        EXPECT_EQ(entriesOf(m_folder.path()).filter(QStringLiteral("tillwright")), QStringList())
            << "nor anything beside the folder";
    }

    // The private working folders (and their locks) left in the temporary folder.
    QStringList privateHomes() const
    {
        return QDir(m_tmp).entryList({QStringLiteral("tillwright-cli-*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Where the fixture case records the clean runs and the cases their outcomes; empty when
    // the cases run on their own.
    static QString records() { return qEnvironmentVariable("TILLWRIGHT_KILL_RECORDS"); }

    // The clean save: the new data set, read cleanly in the OEM code page over the old one in
    // Windows-1251; the save starts once everything is read. Its timing, and the new data set
    // in `fresh`.
    Timing cleanSave(QMap<QString, QByteArray>& fresh)
    {
        const QString cleanDir = m_folder.subfolder(QStringLiteral("clean"));
        EXPECT_TRUE(test::putFiles(cleanDir, m_old));
        const Timing clean = timeRun({QStringLiteral("read"), cleanDir, QStringLiteral("--oem")},
                                     {QString::fromUtf8("Все данные успешно считаны из ЭККА")});
        fresh = test::filesIn(cleanDir);
        return clean;
    }

    // The clean load: from the register found to the data set loaded; then the register is
    // programmed.
    Timing cleanLoad()
    {
        EXPECT_TRUE(test::putFiles(m_dir, m_old));
        return timeRun({QStringLiteral("--yes"), QStringLiteral("write"), m_dir},
                       {QStringLiteral("found:"), QString::fromUtf8("данные успешно считаны из папки")});
    }

    // The recorded clean run of an operation ("save" or "load"), or a fresh one.
    Timing recordedOr(const QString& operation, const std::function<Timing()>& run)
    {
        QFile recorded(QDir(records()).filePath(operation + QStringLiteral(".json")));
        if (!records().isEmpty() && recorded.open(QIODevice::ReadOnly))
            return Timing::fromJson(QJsonDocument::fromJson(recorded.readAll()).object());
        return run();
    }

    // Runs the command to its end and times it (TimedCliRuns.h).
    Timing timeRun(const QStringList& args, const QStringList& marks)
    {
        return test::timeRun(cliArgs(args), environment(0), marks);
    }

    // Kill moments: a third over the whole run, the rest over the phase that matters, with a
    // little margin on both sides.
    static std::vector<int> killMoments(qint64 runMs, qint64 phaseFrom, qint64 phaseTo)
    {
        return test::killMoments(kKills, runMs, phaseFrom, phaseTo, 50);
    }

    test::TempFolder m_folder;
    QString m_link = m_folder.filePath(QStringLiteral("ttyECR"));
    test::EmulatorProcess m_register;
    QString m_dir;
    QString m_tmp;
    QString m_home;
    QString m_runtime;
    QMap<QString, QByteArray> m_old;
};

// The fixture of the kill cases: the clean runs, recorded for them. It checks what each case
// would check of its clean run.
TEST_F(KilledRunTest, CleanRunsAreRecorded)
{
    if (records().isEmpty())
        GTEST_SKIP() << "the kill cases make their own clean runs when TILLWRIGHT_KILL_RECORDS is not set";
    QDir dir(records());
    ASSERT_TRUE(dir.removeRecursively() || !dir.exists());
    ASSERT_TRUE(QDir().mkpath(records()));
    QMap<QString, QByteArray> fresh;
    const Timing save = cleanSave(fresh);
    ASSERT_EQ(save.exitCode, 0) << save.err.toStdString();
    ASSERT_GE(save.marks[0], 0) << save.err.toStdString();
    ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("fresh"))));
    ASSERT_TRUE(test::putFiles(dir.filePath(QStringLiteral("fresh")), fresh));
    const Timing load = cleanLoad();
    ASSERT_EQ(load.exitCode, 0) << load.err.toStdString();
    ASSERT_TRUE(load.marks[0] >= 0 && load.marks[1] >= 0) << load.err.toStdString();
    for (const auto& [name, timing] : {std::pair{QStringLiteral("save"), save}, std::pair{QStringLiteral("load"), load}}) {
        QFile f(dir.filePath(name + QStringLiteral(".json")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QJsonDocument(timing.toJson()).toJson());
    }
}

// Ten of the kills: the first of them (counted from 0) and how many.
struct KillRange
{
    int first;
    int count;
};

class KilledRuns : public KilledRunTest, public ::testing::WithParamInterface<KillRange>
{
protected:
    // Whether kill number i (from 0) is one of this case's.
    static bool ours(int i) { return i >= GetParam().first && i < GetParam().first + GetParam().count; }
};

TEST_P(KilledRuns, ASaveOverADataSetLeavesTheOldOrTheNewOneWhole)
{
    QMap<QString, QByteArray> fresh;
    const Timing clean = recordedOr(QStringLiteral("save"), [&] { return cleanSave(fresh); });
    if (fresh.isEmpty())
        fresh = test::filesIn(QDir(records()).filePath(QStringLiteral("fresh")));
    ASSERT_EQ(clean.exitCode, 0) << clean.err.toStdString();
    ASSERT_GE(clean.marks[0], 0) << clean.err.toStdString();
    ASSERT_EQ(fresh.keys(), kDataSetFiles);
    for (const QString& name : kDataSetFiles)
        ASSERT_NE(fresh[name], m_old[name]) << name.toStdString() << ": old and new must differ in every file";

    int oldSeen = 0;
    int newSeen = 0;
    int run = 0;
    for (const int moment : killMoments(clean.endMs, clean.marks[0], clean.endMs)) {
        ++run;
        if (!ours(run - 1))
            continue;
        SCOPED_TRACE(QStringLiteral("kill %1 at %2 ms, seed %3").arg(run).arg(moment).arg(killSeed()).toStdString());
        ASSERT_TRUE(test::putFiles(m_dir, m_old));
        killAfter({QStringLiteral("read"), m_dir, QStringLiteral("--oem")}, moment, run);

        // As the kill left it, before any run could finish or undo anything.
        const QMap<QString, QByteArray> left = test::filesIn(m_dir);
        const DataSetLeft which = test::expectOldOrNewDataSetAlone(m_dir, m_old, fresh);
        oldSeen += which == DataSetLeft::Old ? 1 : 0;
        newSeen += which == DataSetLeft::New ? 1 : 0;

        nextRunThere(run);
        EXPECT_EQ(test::filesIn(m_dir), left) << "the next run finishes the save the kill interrupted, or drops it";
        EXPECT_EQ(privateHomes(), QStringList()) << "the next run removed the killed run's private folder";
        if (HasFailure())
            break;
    }
    std::cout << "kills that left the old data set: " << oldSeen << ", the new one: " << newSeen << std::endl;
    if (records().isEmpty()) {
        // On its own, a case says nothing about which way its few kills went.
        return;
    }
    QFile seen(QDir(records()).filePath(QStringLiteral("seen-%1.json").arg(GetParam().first)));
    ASSERT_TRUE(seen.open(QIODevice::WriteOnly));
    seen.write(QJsonDocument(QJsonObject{{QStringLiteral("old"), oldSeen}, {QStringLiteral("new"), newSeen}}).toJson());
}

TEST_P(KilledRuns, ALoadLeavesTheDataSetAsItWas)
{
    const Timing clean = recordedOr(QStringLiteral("load"), [&] { return cleanLoad(); });
    ASSERT_EQ(clean.exitCode, 0) << clean.err.toStdString();
    ASSERT_TRUE(clean.marks[0] >= 0 && clean.marks[1] >= 0) << clean.err.toStdString();
    ASSERT_TRUE(test::putFiles(m_dir, m_old));
    ASSERT_EQ(test::filesIn(m_dir), m_old);

    int run = 0;
    for (const int moment : killMoments(clean.endMs, clean.marks[0], clean.marks[1])) {
        ++run;
        if (!ours(run - 1))
            continue;
        SCOPED_TRACE(QStringLiteral("kill %1 at %2 ms, seed %3").arg(run).arg(moment).arg(killSeed()).toStdString());
        killAfter({QStringLiteral("--yes"), QStringLiteral("write"), m_dir}, moment, run);
        EXPECT_EQ(test::filesIn(m_dir), m_old) << "a load never changes the data set";
        EXPECT_EQ(entriesOf(m_dir), kDataSetFiles) << "and adds nothing to its folder";
        nextRunThere(run);
        EXPECT_EQ(test::filesIn(m_dir), m_old);
        EXPECT_EQ(privateHomes(), QStringList()) << "the next run removed the killed run's private folder";
        if (HasFailure())
            break;
    }
}

std::vector<KillRange> killRanges()
{
    std::vector<KillRange> ranges;
    for (int first = 0; first < kKills; first += kKillsPerCase)
        ranges.push_back({first, std::min(kKillsPerCase, kKills - first)});
    return ranges;
}

INSTANTIATE_TEST_SUITE_P(Seeded, KilledRuns, ::testing::ValuesIn(killRanges()),
                         [](const ::testing::TestParamInfo<KillRange>& info) {
                             return "kills_" + std::to_string(info.param.first + 1) + "_to_"
                                    + std::to_string(info.param.first + info.param.count);
                         });

// The cleanup of the kill cases: the save's kill moments, over all cases, fell on both sides of
// the moment the new data set takes the place of the old.
TEST_F(KilledRunTest, SavesKilledLeftBothTheOldAndTheNewDataSet)
{
    if (records().isEmpty())
        GTEST_SKIP() << "needs the records of the kill cases (TILLWRIGHT_KILL_RECORDS, set by CTest)";
    int oldSeen = 0;
    int newSeen = 0;
    const QStringList seen = QDir(records()).entryList({QStringLiteral("seen-*.json")}, QDir::Files);
    ASSERT_FALSE(seen.isEmpty()) << "no kill case recorded what it saw";
    for (const QString& name : seen) {
        QFile f(QDir(records()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QJsonObject counts = QJsonDocument::fromJson(f.readAll()).object();
        oldSeen += counts[QStringLiteral("old")].toInt();
        newSeen += counts[QStringLiteral("new")].toInt();
    }
    std::cout << seen.size() << " cases; kills that left the old data set: " << oldSeen << ", the new one: " << newSeen
              << std::endl;
    EXPECT_GT(oldSeen, 0);
    EXPECT_GT(newSeen, 0);
}

} // namespace
