// The command line killed (SIGKILL) at seeded pseudo-random moments while it saves a data set
// over an existing one and while it loads one. After every kill the folder holds the old or the
// new data set whole, in one code page; the next run there starts without a word and leaves
// nothing the killed run staged; the private working folders of killed runs do not pile up.
//
// The 50 kills of each operation run as CTest cases of ten kills each. The clean runs they take
// their kill moments from are made once, by a fixture case (KilledRunTest.CleanRunsAreRecorded)
// that records them in $TILLWRIGHT_KILL_RECORDS; a case run without it makes its own.

#include <QDir>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QThread>
#include <gtest/gtest.h>

#include <random>

#include "CliProcess.h"
#include "EmulatorProcess.h"
#include "SmallRegister.h"
#include "TempFolder.h"

using namespace tw;

namespace {

constexpr int kKills = 50;
constexpr int kKillsPerCase = 10;

// The seed of the kill moments; TILLWRIGHT_KILL_SEED replays another run's.
unsigned killSeed()
{
    bool ok = false;
    const unsigned seed = qEnvironmentVariable("TILLWRIGHT_KILL_SEED").toUInt(&ok);
    return ok ? seed : 20261213u;
}

const QStringList kDataSetFiles = {QStringLiteral("C_MfrPar.dbf"), QStringLiteral("C_cashiers.dbf"),
                                   QStringLiteral("C_dept.dbf"),   QStringLiteral("C_goods.dbf"),
                                   QStringLiteral("C_mesg.dbf"),   QStringLiteral("C_param.dbf")};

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
        QProcess p;
        p.setProcessEnvironment(environment(run));
        p.start(QDir(test::programDir()).filePath(QStringLiteral("tillwright-cli")), cliArgs(args));
        EXPECT_TRUE(p.waitForStarted(10000));
        const bool ended = p.waitForFinished(delayMs);
        if (!ended) {
            p.kill();
            EXPECT_TRUE(p.waitForFinished(10000));
        }
        return !ended;
    }

    // What the folder holds once the next run has finished what a killed save had left there:
    // its files, with those of a staging folder marked complete moved over them.
    QMap<QString, QByteArray> settled(const QString& dir) const
    {
        QMap<QString, QByteArray> files = test::filesIn(dir);
        for (const QString& staging : QDir(dir).entryList({QStringLiteral(".tillwright-saving-*")}, QDir::Dirs | QDir::Hidden)) {
            const QString path = QDir(dir).filePath(staging);
            if (!QFileInfo::exists(QDir(path).filePath(QStringLiteral("COMPLETE"))))
                continue;
            const QMap<QString, QByteArray> staged = test::filesIn(path);
            for (auto f = staged.cbegin(); f != staged.cend(); ++f)
                if (f.key() != QStringLiteral("COMPLETE"))
                    files[f.key()] = f.value();
        }
        files.remove(QStringLiteral(".tillwright-saving.lock"));
        return files;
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
        QStringList entries = QDir(m_dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        entries.sort();
        EXPECT_EQ(entries, kDataSetFiles) << "nothing staged or locked is left";
    }

    // The private working folders (and their locks) left in the temporary folder.
    QStringList privateHomes() const
    {
        return QDir(m_tmp).entryList({QStringLiteral("tillwright-cli-*")}, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }

    // Runs the command to its end (with --verbose, which shows its status lines) and says when
    // it ended and when its standard error first showed each of `marks`, in ms from its start.
    struct Timing
    {
        int exitCode = -1;
        QList<qint64> marks;
        qint64 endMs = 0;
        QString err;
    };
    static QJsonObject toJson(const Timing& t)
    {
        QJsonArray marks;
        for (qint64 m : t.marks)
            marks.append(double(m));
        return {{QStringLiteral("exitCode"), t.exitCode}, {QStringLiteral("endMs"), double(t.endMs)},
                {QStringLiteral("marks"), marks}, {QStringLiteral("err"), t.err}};
    }
    static Timing fromJson(const QJsonObject& o)
    {
        Timing t;
        t.exitCode = o[QStringLiteral("exitCode")].toInt(-1);
        t.endMs = qint64(o[QStringLiteral("endMs")].toDouble());
        for (const QJsonValue& m : o[QStringLiteral("marks")].toArray())
            t.marks << qint64(m.toDouble());
        t.err = o[QStringLiteral("err")].toString();
        return t;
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
            return fromJson(QJsonDocument::fromJson(recorded.readAll()).object());
        return run();
    }

    Timing timeRun(const QStringList& args, const QStringList& marks)
    {
        QProcess p;
        p.setProcessEnvironment(environment(0));
        QElapsedTimer clock;
        clock.start();
        p.start(QDir(test::programDir()).filePath(QStringLiteral("tillwright-cli")),
                cliArgs(QStringList{QStringLiteral("--verbose")} + args));
        Timing t;
        t.marks = QList<qint64>(marks.size(), -1);
        QByteArray err;
        while (p.state() != QProcess::NotRunning && clock.elapsed() < test::kRunBoundMs) {
            p.waitForReadyRead(5);
            err += p.readAllStandardError();
            for (qsizetype i = 0; i < marks.size(); ++i)
                if (t.marks[i] < 0 && QString::fromUtf8(err).contains(marks[i]))
                    t.marks[i] = clock.elapsed();
        }
        p.waitForFinished(10000);
        t.endMs = clock.elapsed();
        t.exitCode = p.exitCode();
        t.err = QString::fromUtf8(err + p.readAllStandardError());
        return t;
    }

    // Kill moments: a third over the whole run, the rest over the phase that matters, with a
    // little margin on both sides.
    static std::vector<int> killMoments(qint64 runMs, qint64 phaseFrom, qint64 phaseTo)
    {
        std::mt19937 random(killSeed());
        std::uniform_real_distribution<double> whole(0.0, double(runMs) * 1.05);
        std::uniform_real_distribution<double> phase(double(std::max<qint64>(0, phaseFrom - 50)), double(phaseTo + 50));
        std::vector<int> moments;
        for (int i = 0; i < kKills; ++i)
            moments.push_back(int(i % 3 == 0 ? whole(random) : phase(random)));
        return moments;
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
        f.write(QJsonDocument(toJson(timing)).toJson());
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

        const QMap<QString, QByteArray> left = settled(m_dir);
        const bool isOld = left == m_old;
        const bool isNew = left == fresh;
        EXPECT_TRUE(isOld || isNew) << "a mixed or broken data set: " << left.keys().join(u' ').toStdString();
        oldSeen += isOld ? 1 : 0;
        newSeen += isNew ? 1 : 0;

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
        EXPECT_EQ(settled(m_dir), m_old) << "a load never changes the data set";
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
