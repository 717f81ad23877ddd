// The command line killed (SIGKILL) at seeded pseudo-random moments while it saves a data set
// over another and while it loads one, with no register, on tmpfs and on ext4: `import` loads
// the folder, takes price lists in and saves the data set back over the old one; `export` loads
// it and writes the price lists out. Right after every kill, before any other run, the folder
// holds the old or the new data set whole, byte for byte, and nothing else; a killed load leaves
// it exactly as it was. The next run there says nothing but its result and finds nothing of the
// killed one left, in the folder, beside it or among the private working folders.

#include <QDir>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <iostream>
#include <optional>

#include "CliProcess.h"
#include "KilledDataSetChecks.h"
#include "ScratchFileSystem.h"
#include "SmallRegister.h"
#include "TempFolder.h"
#include "TimedCliRuns.h"

using namespace tw;
using test::DataSetLeft;
using test::entriesOf;
using test::FileSystemKind;

namespace {

constexpr int kKills = 100; // of each operation on each file system
constexpr int kKillsPerCase = 25;

struct KillCase
{
    FileSystemKind fileSystem;
    int first; // the first of the case's kills, counted from 0
};

const QStringList& kDataSetFiles = test::dataSetFileNames();

// The files of a data set as saved on an earlier day: the date in each header is another.
QMap<QString, QByteArray> savedEarlier(QMap<QString, QByteArray> files)
{
    for (QByteArray& bytes : files) {
        bytes[1] = char(99); // 1999-01-01
        bytes[2] = char(1);
        bytes[3] = char(1);
    }
    return files;
}

// A goods price list with every price changed.
QByteArray withPrices(const QByteArray& csv, const QByteArray& price)
{
    QList<QByteArray> lines = csv.split('\n');
    for (qsizetype i = 1; i < lines.size(); ++i) {
        QList<QByteArray> fields = lines[i].split(',');
        if (fields.size() > 2)
            fields[2] = price; // CENA_TOV
        lines[i] = fields.join(',');
    }
    return lines.join('\n');
}

class KilledFolderRuns : public ::testing::TestWithParam<KillCase>
{
protected:
    void SetUp() override
    {
        m_fileSystem.emplace(GetParam().fileSystem, m_folder.subfolder(QStringLiteral("scratch")));
        if (!m_fileSystem->isValid())
            GTEST_SKIP() << m_fileSystem->whyNot().toStdString();
        std::cout << "the data set folder is on " << m_fileSystem->description().toStdString() << std::endl;
        m_tmp = m_folder.subfolder(QStringLiteral("tmp"));
        m_dir = QDir(m_fileSystem->path()).filePath(QStringLiteral("set"));
        ASSERT_TRUE(QDir().mkpath(m_dir));
        // In the OEM code page, which a save rewrites every file for.
        m_old = savedEarlier(test::smallRegisterDataSet(m_folder.path(), QStringLiteral("old"), {}, {QStringLiteral("--oem")}));
        ASSERT_EQ(m_old.keys(), kDataSetFiles);

        // The price lists: as the old data set has them, with other prices.
        const QString prices = m_folder.subfolder(QStringLiteral("prices"));
        m_goodsCsv = QDir(prices).filePath(QStringLiteral("goods.csv"));
        m_departmentsCsv = QDir(prices).filePath(QStringLiteral("departments.csv"));
        ASSERT_TRUE(test::putFiles(m_dir, m_old));
        const test::CliRun exported = test::runCli(exportArgs(m_goodsCsv, m_departmentsCsv), environment(), test::kRunBoundMs);
        ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();
        const QMap<QString, QByteArray> lists = test::filesIn(prices);
        ASSERT_TRUE(test::putFiles(prices, {{QStringLiteral("goods.csv"), withPrices(lists.value(QStringLiteral("goods.csv")), "12.34")}}));

        // What a run that loads the folder says when nothing is left to finish there.
        m_outGoods = m_folder.filePath(QStringLiteral("out-goods.csv"));
        m_outDepartments = m_folder.filePath(QStringLiteral("out-departments.csv"));
        const test::CliRun clean = test::runCli(exportArgs(m_outGoods, m_outDepartments), environment(), test::kRunBoundMs);
        ASSERT_EQ(clean.exitCode, 0) << clean.err.toStdString();
        m_loadSays = clean.err;
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment extra;
        extra.insert(QStringLiteral("TMPDIR"), m_tmp);
        return test::cliEnvironment(QString(), extra);
    }

    QStringList importArgs(const QString& dir) const
    {
        return {QStringLiteral("import"), dir, QStringLiteral("--goods"), m_goodsCsv, QStringLiteral("--departments"),
                m_departmentsCsv};
    }

    QStringList exportArgs(const QString& goods, const QString& departments) const
    {
        return {QStringLiteral("export"), m_dir, QStringLiteral("--goods"), goods, QStringLiteral("--departments"), departments};
    }

    // This case's kill moments, with their numbers (from 0) among all the operation's kills.
    std::vector<std::pair<int, int>> ourMoments(qint64 runMs, qint64 phaseFrom, qint64 phaseTo) const
    {
        const std::vector<int> all = test::killMoments(kKills, runMs, phaseFrom, phaseTo, 10);
        std::vector<std::pair<int, int>> ours;
        for (int i = GetParam().first; i < GetParam().first + kKillsPerCase; ++i)
            ours.push_back({i, all[size_t(i)]});
        return ours;
    }

    // The run of a clean command (prepared each time by `prepare`) that took the middle time of
    // three: one run alone may be slowed down by whatever else the machine does.
    test::Timing typicalRun(const QStringList& args, const QStringList& marks, const std::function<void()>& prepare)
    {
        std::vector<test::Timing> runs;
        for (int i = 0; i < 3; ++i) {
            prepare();
            runs.push_back(test::timeRun(args, environment(), marks));
            EXPECT_EQ(runs.back().exitCode, 0) << runs.back().err.toStdString();
            EXPECT_FALSE(runs.back().marks.contains(-1)) << runs.back().err.toStdString();
        }
        std::sort(runs.begin(), runs.end(), [](const test::Timing& a, const test::Timing& b) { return a.endMs < b.endMs; });
        return runs[1];
    }

    // The next run: a load, which finds nothing to finish, says nothing but its result, changes
    // nothing and leaves nothing of the killed run anywhere.
    void nextRunThere()
    {
        const QMap<QString, QByteArray> before = test::filesIn(m_dir);
        const test::CliRun next = test::runCli(exportArgs(m_outGoods, m_outDepartments), environment(), test::kRunBoundMs);
        EXPECT_EQ(next.exitCode, 0) << next.err.toStdString();
        EXPECT_EQ(next.err.toStdString(), m_loadSays.toStdString()) << "nothing but its result";
        EXPECT_EQ(test::filesIn(m_dir), before);
        EXPECT_EQ(entriesOf(m_dir), kDataSetFiles);
        EXPECT_EQ(entriesOf(m_fileSystem->path()), QStringList{QStringLiteral("set")}) << "nothing beside the folder";
        EXPECT_EQ(entriesOf(m_tmp).filter(QStringLiteral("tillwright-cli-")), QStringList()) << "no private folder";
    }

    test::TempFolder m_folder;
    std::optional<test::ScratchFileSystem> m_fileSystem;
    QString m_tmp;
    QString m_dir;
    QString m_goodsCsv;
    QString m_departmentsCsv;
    QString m_outGoods;
    QString m_outDepartments;
    QString m_loadSays;
    QMap<QString, QByteArray> m_old;
};

TEST_P(KilledFolderRuns, ASaveLeavesTheOldOrTheNewDataSetWholeAndNothingElse)
{
    // The clean save, in a folder of its own on the same file system.
    const QString cleanDir = QDir(m_fileSystem->path()).filePath(QStringLiteral("clean"));
    const test::Timing clean =
        typicalRun(importArgs(cleanDir), {QString::fromUtf8("данные об отделах --> в папку"), QString::fromUtf8("успешно записаны в папку")},
                   [&] { ASSERT_TRUE(QDir().mkpath(cleanDir) && test::putFiles(cleanDir, m_old)); });
    ASSERT_FALSE(HasFailure());
    std::cout << "the clean save began at " << clean.marks[0] << " ms, was done at " << clean.marks[1]
              << " ms and ended at " << clean.endMs << " ms" << std::endl;
    const QMap<QString, QByteArray> fresh = test::filesIn(cleanDir);
    ASSERT_TRUE(QDir(cleanDir).removeRecursively());
    ASSERT_EQ(fresh.keys(), kDataSetFiles);
    for (const QString& name : kDataSetFiles)
        ASSERT_NE(fresh[name], m_old[name]) << name.toStdString() << ": old and new must differ in every file";

    int oldSeen = 0;
    int newSeen = 0;
    for (const auto& [number, moment] : ourMoments(clean.endMs, clean.marks[0], clean.marks[1])) {
        SCOPED_TRACE(QStringLiteral("kill %1 at %2 ms, seed %3").arg(number + 1).arg(moment).arg(test::killSeed()).toStdString());
        ASSERT_TRUE(test::putFiles(m_dir, m_old));
        test::killAfter(importArgs(m_dir), environment(), moment);

        // As the kill left it, before any run could finish or undo anything.
        const DataSetLeft which = test::expectOldOrNewDataSetAlone(m_dir, m_old, fresh);
        oldSeen += which == DataSetLeft::Old ? 1 : 0;
        newSeen += which == DataSetLeft::New ? 1 : 0;
        nextRunThere();
        if (HasFailure())
            break;
    }
    std::cout << "kills that left the old data set: " << oldSeen << ", the new one: " << newSeen << std::endl;
}

TEST_P(KilledFolderRuns, ALoadLeavesTheFolderAsItWas)
{
    const test::Timing clean = typicalRun(
        exportArgs(m_outGoods, m_outDepartments),
        {QString::fromUtf8("считываются данные из папки"), QString::fromUtf8("данные успешно считаны из папки")}, [] {});
    ASSERT_FALSE(HasFailure());
    for (const auto& [number, moment] : ourMoments(clean.endMs, clean.marks[0], clean.marks[1])) {
        SCOPED_TRACE(QStringLiteral("kill %1 at %2 ms, seed %3").arg(number + 1).arg(moment).arg(test::killSeed()).toStdString());
        test::killAfter(exportArgs(m_outGoods, m_outDepartments), environment(), moment);
        EXPECT_EQ(test::filesIn(m_dir), m_old) << "a load never changes the data set";
        EXPECT_EQ(entriesOf(m_dir), kDataSetFiles) << "and adds nothing to its folder";
        nextRunThere();
        if (HasFailure())
            break;
    }
}

std::vector<KillCase> killCases()
{
    std::vector<KillCase> cases;
    for (const FileSystemKind fileSystem : {FileSystemKind::Tmpfs, FileSystemKind::Ext4})
        for (int first = 0; first < kKills; first += kKillsPerCase)
            cases.push_back({fileSystem, first});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(OnFileSystems, KilledFolderRuns, ::testing::ValuesIn(killCases()),
                         [](const ::testing::TestParamInfo<KillCase>& info) {
                             const KillCase& c = info.param;
                             return std::string(c.fileSystem == FileSystemKind::Tmpfs ? "tmpfs" : "ext4") + "_kills_"
                                    + std::to_string(c.first + 1) + "_to_" + std::to_string(c.first + kKillsPerCase);
                         });

} // namespace
