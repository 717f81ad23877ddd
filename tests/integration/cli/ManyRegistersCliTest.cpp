/*
 * Drives tillwright-cli over several emulated registers at once and checks its per-port output
 * groups, its summary table, the files it saves and the registers' memory afterwards.
 * startRegisters builds one EmulatedRegister per Till, port i+1 for the i-th, each with its own
 * profile, state file and device path. environment() maps TILLWRIGHT_COMn to those devices, and
 * cli() runs the program either in process, handing each port entry its register's line, or as a
 * process when onPty() was called first. summaryRow and groupOf pick apart the printed output,
 * dbfread and goodsIn count saved goods through an external Python reader, and memory stops a
 * register and reads its state file.
 */
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <condition_variable>
#include <gtest/gtest.h>
#include <memory>
#include <mutex>
#include <vector>

#include "CliInProcess.h"
#include "CliProcess.h"
#include "EmulatedRegister.h"
#include "EmulatorProcess.h"
#include "QtPrinters.h"
#include "TempFolder.h"

using namespace tw;

namespace {

using test::CliRun;

// A register of the run: its factory number and how it differs from the emulator's own.
struct Till
{
    // Factory number as written into the profile and expected in identify output and in saved
    // folder names.
    const char* number;
    // Appended to the emulator's command line after the speed, profile and state options.
    QStringList emulatorArgs = {};
    // Extra profile lines, placed after the generated article count and factory number lines.
    QStringList profileLines = {};
    // Used for both ART_QNT and goods_seed, so a saved goods table of this register holds this
    // many records, as goodsIn checks.
    int articles = 60;
};

// The factory numbers are UTF-8 source literals, mostly Cyrillic, so they are decoded as UTF-8.
QString fromUtf8(const char* text)
{
    return QString::fromUtf8(text);
}

// Registers as COM1, COM2 ... in this process, each on a line in virtual time of its own, and
// tillwright-cli run in process with a line per port; or (onPty()) tillwright-ecr-emu processes
// on pseudo-terminals and the program itself.
class ManyRegistersCliTest : public ::testing::Test
{
protected:
    // Has to come before startRegisters, since the kind is passed to each EmulatedRegister when it
    // is made.
    void onPty() { m_kind = test::RegisterLineKind::Pty; }

    // Each call drops every register of the previous call first, so a test may start one register,
    // use it, then start the run's set; m_numbers[port - 1] stays aligned with the ports.
    void startRegisters(const std::vector<Till>& tills)
    {
        m_registers.clear();
        m_numbers.clear();
        for (size_t i = 0; i < tills.size(); ++i) {
            const Till& till = tills[i];
            const int port = int(i) + 1;
            QFile::remove(state(port)); // a register of an earlier start would bring its memory
            const QString profile = test::writeProfile(
                m_folder.filePath(QStringLiteral("profile%1.txt").arg(port)),
                QStringList{QStringLiteral("ART_QNT = %1").arg(till.articles),
                            QStringLiteral("goods_seed = %1").arg(till.articles),
                            QStringLiteral("factory_number = ") + fromUtf8(till.number)}
                    + till.profileLines);
            // An ASSERT inside this void function returns early, leaving m_registers with only the
            // registers started before the failing one.
            auto reg = std::make_unique<test::EmulatedRegister>(m_kind);
            ASSERT_TRUE(reg->start(device(port), QStringList{QStringLiteral("--speed"), QStringLiteral("4800"),
                                                             QStringLiteral("--profile"), profile,
                                                             QStringLiteral("--state"), state(port)}
                                                     + till.emulatorArgs))
                << reg->output().toStdString();
            m_registers.push_back(std::move(reg));
            m_numbers << fromUtf8(till.number);
        }
    }

    QString device(int port) const { return m_folder.filePath(QStringLiteral("tty%1").arg(port)); }
    QString state(int port) const { return m_folder.filePath(QStringLiteral("memory%1.txt").arg(port)); }

    // Only ports with a started register get a TILLWRIGHT_COMn entry, so a port beyond them, such
    // as 19, names no device.
    QMap<QString, QString> environment() const
    {
        QMap<QString, QString> env;
        for (int port = 1; port <= int(m_registers.size()); ++port)
            env.insert(QStringLiteral("TILLWRIGHT_COM%1").arg(port), device(port));
        return env;
    }

    // The line of the register at a port entry ("2" is COM2).
    std::shared_ptr<link::RegisterLine> lineOf(const QString& entry) const
    {
        // Entry "2" gives index 1; an entry that is not a number gives toInt() 0, index -1 cast to
        // a huge size_t, and at() throws std::out_of_range.
        return m_registers.at(size_t(entry.toInt() - 1))->line();
    }

    CliRun cli(const QStringList& args, const cli::LineFactory& lineFor = {})
    {
        // As a process the program finds the devices through the same variables in its
        // environment; the run is given 300000 ms.
        if (m_kind == test::RegisterLineKind::Pty) {
            QProcessEnvironment extra;
            const QMap<QString, QString> env = environment();
            for (auto it = env.cbegin(); it != env.cend(); ++it)
                extra.insert(it.key(), it.value());
            return test::runCli(args, test::cliEnvironment(QString(), extra), 300000);
        }
        // A test's own factory replaces lineOf; JobsBound uses this to count the lines in use.
        return test::runCliInProcess(args, lineFor ? lineFor : [this](const QString& entry) { return lineOf(entry); },
                                     environment());
    }

    // The register's memory once it has stopped (its state file).
    QString memory(int port)
    {
        // The register is stopped before its state file is read; an unreadable file gives an empty
        // string, so any contains() check on it fails.
        m_registers.at(size_t(port - 1))->stop();
        QFile f(state(port));
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // The summary's line of a port, its cells split at runs of two spaces or more.
    static QStringList summaryRow(const QString& out, const QString& port)
    {
        // Scans back from the end for the last line starting with "PORT ", so heading indexes the
        // line after the table's heading; with no such line heading stays 0, the loop is skipped
        // and an empty list comes back.
        const QStringList lines = out.split(u'\n');
        qsizetype heading = lines.size();
        while (heading > 0 && !lines[heading - 1].startsWith(QStringLiteral("PORT ")))
            --heading;
        for (qsizetype i = heading; heading > 0 && i < lines.size(); ++i) {
            // Splitting at two or more blanks keeps single spaces inside a cell, so "AB 12/7" or a
            // time ending in " s" stays whole: a row "1  ВЛ30000001  done  2.5 s" gives four
            // cells.
            const QStringList cells = lines[i].split(QRegularExpression(QStringLiteral("\\s{2,}")));
            if (cells.value(0) == port)
                return cells;
        }
        return {};
    }

    // The lines printed under the port's heading.
    static QStringList groupOf(const QString& out, const QString& port)
    {
        QStringList group;
        bool inside = false;
        // Every "== " or "PORT " line ends the current group, and only "== N ==" for this port
        // starts one, so the table under the groups is not taken into the last group.
        for (const QString& line : out.split(u'\n')) {
            if (line.startsWith(QStringLiteral("== ")) || line.startsWith(QStringLiteral("PORT ")))
                inside = line == QStringLiteral("== %1 ==").arg(port);
            else if (inside)
                group << line;
        }
        return group;
    }

    // The goods table of a data set as the independent reader dbfread sees it.
    static QJsonObject dbfread(const QString& file)
    {
        QProcess p;
        // The script prints one JSON object; after a failed run the object is empty, and its
        // missing "records" count as zero goods in goodsIn.
        p.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(INTEROP_SCRIPTS "/read_with_dbfread.py"), file});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

    static int goodsIn(const QString& folder)
    {
        // Counts the records array that the reader returns for C_goods.dbf in the folder.
        return int(dbfread(QDir(folder).filePath(QStringLiteral("C_goods.dbf")))[QStringLiteral("records")]
                       .toArray()
                       .size());
    }

    // Reads register 1 alone into a folder and changes article 5's price and department 2's name
    // there with another dBase tool, so that a write has something to program.
    QString editedDataSet()
    {
        const QString folder = m_folder.filePath(QStringLiteral("to-write"));
        // Reads port 1 alone, so register 1 must be the one whose data set is wanted; callers
        // start a new register set afterwards.
        const CliRun read = cli({QStringLiteral("--port"), QStringLiteral("1"), QStringLiteral("read"), folder});
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        QProcess edit;
        // Script arguments: folder, article 5, new price 43.21, department 2, new department name.
        edit.start(QStringLiteral("/usr/bin/python3"),
                   {QStringLiteral(DATA_SET_SCRIPTS "/edit_data_set.py"), folder, QStringLiteral("5"),
                    QStringLiteral("43.21"), QStringLiteral("2"), fromUtf8("ОВОЧІ")});
        EXPECT_TRUE(edit.waitForFinished(60000));
        EXPECT_EQ(edit.exitCode(), 0) << edit.readAllStandardError().toStdString();
        return folder;
    }

    test::TempFolder m_folder;
    test::RegisterLineKind m_kind = test::RegisterLineKind::Virtual;
    std::vector<std::unique_ptr<test::EmulatedRegister>> m_registers;
    QStringList m_numbers;
};

// The program itself as a process, against tillwright-ecr-emu processes on pseudo-terminals.
class ManyRegistersCliOverPty : public ManyRegistersCliTest
{
protected:
    // Set in the constructor so the kind is in place before any test body starts registers.
    ManyRegistersCliOverPty() { onPty(); }
};

const QString kPorts = QStringLiteral("--port");

} // namespace

TEST_F(ManyRegistersCliTest, IdentifyPrintsEachRegisterUnderItsPortAndATableAtTheEnd)
{
    // The second register's profile sets fiscalized = 0, so its group must say "fiscalized: no"
    // while the other two say yes.
    startRegisters({{"ВЛ30000001"}, {"ВЛ30000002", {}, {QStringLiteral("fiscalized = 0")}}, {"ВЛ30000003"}});
    const CliRun run = cli({kPorts, QStringLiteral("1,2,3"), QStringLiteral("identify")});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    for (int port = 1; port <= 3; ++port) {
        const QStringList group = groupOf(run.out, QString::number(port));
        // Seven lines per group; the port, number and fiscal lines are checked at indices 0, 4 and
        // 5.
        ASSERT_EQ(group.size(), 7) << run.out.toStdString();
        EXPECT_EQ(group[0], QStringLiteral("port: COM%1").arg(port));
        EXPECT_EQ(group[4], QStringLiteral("number: ") + m_numbers[port - 1]);
        EXPECT_EQ(group[5], port == 2 ? QStringLiteral("fiscalized: no") : QStringLiteral("fiscalized: yes"));
        const QStringList row = summaryRow(run.out, QString::number(port));
        // For identify a row has four cells: port, factory number, outcome and time taken.
        ASSERT_EQ(row.size(), 4) << run.out.toStdString();
        EXPECT_EQ(row[1], m_numbers[port - 1]);
        EXPECT_EQ(row[2], QStringLiteral("done"));
        EXPECT_TRUE(row[3].endsWith(QStringLiteral(" s"))) << row[3].toStdString();
    }
    // Standard error is no terminal here: plain progress lines, no escape codes.
    EXPECT_FALSE(run.err.contains(u'\x1b')) << run.err.toStdString();
    EXPECT_TRUE(run.err.contains(QStringLiteral("2: done, "))) << run.err.toStdString();
}

TEST_F(ManyRegistersCliTest, ReadSavesEachRegistersDataSetInAFolderNamedAfterItsNumber)
{
    // Goods counts of 10, 20, 30 and 40 tie each saved folder to its register; the third number
    // has a space and a slash, which the expected folder name AB_12_7 turns into underscores.
    startRegisters({{"ВЛ30000011", {}, {}, 10},
                    {"ВЛ30000012", {}, {}, 20},
                    {"AB 12/7", {}, {}, 30},
                    {"ВЛ30000014", {}, {}, 40}});
    const QString sets = m_folder.filePath(QStringLiteral("shop/sets")); // made with its parent
    const CliRun run = cli({kPorts, QStringLiteral("1,2,3,4"), QStringLiteral("read"), sets});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    const QStringList folders = {fromUtf8("ВЛ30000011"), fromUtf8("ВЛ30000012"), QStringLiteral("AB_12_7"),
                                 fromUtf8("ВЛ30000014")};
    // Hidden entries are listed too, so a staging folder or stray file left among the sets makes
    // the lists differ.
    QStringList saved = QDir(sets).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    QStringList expected = folders;
    saved.sort();
    expected.sort();
    EXPECT_EQ(saved, expected);
    for (int i = 0; i < 4; ++i) {
        const QString folder = QDir(sets).filePath(folders[i]);
        EXPECT_EQ(goodsIn(folder), 10 * (i + 1)) << folder.toStdString();
        const QStringList row = summaryRow(run.out, QString::number(i + 1));
        // For read the row has a fifth cell: the folder the set went to.
        ASSERT_EQ(row.size(), 5) << run.out.toStdString();
        EXPECT_EQ(row[2], QStringLiteral("done"));
        EXPECT_EQ(row[4], folder);
    }
}

TEST_F(ManyRegistersCliTest, TwoRegistersWithOneNumberKeepADataSetEach)
{
    // One number and two goods counts, so the two folders can be told apart by their content.
    startRegisters({{"ВЛ30000021", {}, {}, 10},
                    {"ВЛ30000021", {}, {}, 20}});
    const QString sets = m_folder.filePath(QStringLiteral("sets"));
    const CliRun run = cli({kPorts, QStringLiteral("1,2"), QStringLiteral("read"), sets});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    const QStringList saved = QDir(sets).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    ASSERT_EQ(saved.size(), 2) << saved.join(u' ').toStdString();
    // Whichever came second has its port in its folder's name; both keep their own goods.
    EXPECT_TRUE(saved.contains(fromUtf8("ВЛ30000021")));
    EXPECT_TRUE(saved.contains(fromUtf8("ВЛ30000021-port-1")) || saved.contains(fromUtf8("ВЛ30000021-port-2")));
    QList<int> goods;
    for (const QString& folder : saved)
        goods << goodsIn(QDir(sets).filePath(folder));
    std::sort(goods.begin(), goods.end());
    // Sorted, because which folder got which register depends on which register finished second.
    EXPECT_EQ(goods, (QList<int>{10, 20}));
    EXPECT_TRUE(run.err.contains(fromUtf8("Another register of this run has the factory number ВЛ30000021")))
        << run.err.toStdString();
}

TEST_F(ManyRegistersCliTest, WriteProgramsTheOneDataSetIntoEveryRegisterAndVerifiesEach)
{
    startRegisters({{"ВЛ30000031"}, {"ВЛ30000032"}, {"ВЛ30000033"}});
    const QString folder = editedDataSet();
    // Ports given out of order, 3,1,2, so that the table's order can be checked against it.
    const CliRun run = cli({kPorts, QStringLiteral("3,1,2"), QStringLiteral("write"), folder});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    for (int port = 1; port <= 3; ++port) {
        EXPECT_EQ(summaryRow(run.out, QString::number(port)).value(2), QStringLiteral("done")) << run.out.toStdString();
        EXPECT_TRUE(groupOf(run.out, QString::number(port))
                        .contains(fromUtf8("Заданный диапазон товаров успешно записан в ЭККА")))
            << run.out.toStdString();
        const QString state = memory(port);
        // The edited price 43.21 is held in memory as 4321.
        EXPECT_TRUE(state.contains(QStringLiteral("article.5 = 4321,"))) << port;
        EXPECT_TRUE(QRegularExpression(fromUtf8("department\\.2 = .*,ОВОЧІ")).match(state).hasMatch()) << port;
    }
    // The table follows the ports in the order given.
    const qsizetype third = run.out.indexOf(QStringLiteral("\n3 "));
    // "\n3 " finds the row whose first cell is 3; it must exist and come before the row of port 1.
    EXPECT_TRUE(third >= 0 && third < run.out.indexOf(QStringLiteral("\n1 "))) << run.out.toStdString();
}

TEST_F(ManyRegistersCliTest, ARegisterThatFailsLetsTheOthersFinishAndTheWorstOutcomeEndsTheRun)
{
    const Till ok{"ВЛ30000041"};
    const Till absent{"ВЛ30000042", {QStringLiteral("--silent")}};
    const Till stops{"ВЛ30000043", {QStringLiteral("--silence-after"), QStringLiteral("15")}};
    const Till differs{"ВЛ30000044", {QStringLiteral("--ignore-changes"), QStringLiteral("art:5")}};
    struct Case
    {
        const char* command;
        std::vector<Till> tills; // the first is always the one that succeeds
        std::vector<const char*> outcomes;
        int exitCode;
    };
    // Expected exit codes: a run with a "no register" outcome ends with 2; "stopped answering"
    // with "differences" ends with 1; "differences" alone ends with 3; the read mixing "no
    // register" and "stopped answering" ends with 2.
    const Case cases[] = {
        {"write", {ok, absent, stops, differs}, {"done", "no register", "stopped answering", "differences"}, 2},
        {"write", {ok, stops, differs}, {"done", "stopped answering", "differences"}, 1},
        {"write", {ok, differs}, {"done", "differences"}, 3},
        {"read", {ok, absent, stops}, {"done", "no register", "stopped answering"}, 2},
    };
    for (const Case& c : cases) {
        const QString command = QLatin1StringView(c.command);
        SCOPED_TRACE(command.toStdString() + " over " + std::to_string(c.tills.size()) + " registers");
        // A single register with ok's number first, so editedDataSet reads a set from it; then the
        // case's registers replace it, with ok again at port 1.
        startRegisters({ok});
        const QString source = command == u"write" ? editedDataSet() : QString();
        startRegisters(c.tills);
        QStringList ports;
        for (size_t i = 1; i <= c.tills.size(); ++i)
            ports << QString::number(i);
        // One sets folder per register count, emptied first so a set left by an earlier case
        // cannot pass the check.
        const QString sets = m_folder.filePath(QStringLiteral("read-") + QString::number(c.tills.size()));
        QDir(sets).removeRecursively();
        const CliRun run = cli({kPorts, ports.join(u','), command, command == u"write" ? source : sets});
        EXPECT_EQ(run.exitCode, c.exitCode) << run.out.toStdString() << run.err.toStdString();
        for (size_t i = 0; i < c.outcomes.size(); ++i)
            EXPECT_EQ(summaryRow(run.out, ports[qsizetype(i)]).value(2), QLatin1StringView(c.outcomes[i]))
                << run.out.toStdString();
        if (command == u"write") {
            // Only port 1, the register that succeeds, must hold the written price.
            EXPECT_TRUE(memory(1).contains(QStringLiteral("article.5 = 4321,")));
        } else {
            // The register that succeeded saved its set; the others saved nothing.
            EXPECT_EQ(QDir(sets).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList{fromUtf8(ok.number)});
        }
    }
}

TEST_F(ManyRegistersCliTest, AConfirmationIsNotAskedOfSeveralRegistersButYesAnswersIt)
{
    // The second register differs from the set's source by an owed report and a header line; the
    // test expects port 2 to be asked for a confirmation, which is answered No without --yes
    // because several registers run at once.
    const Till asks{"ВЛ30000051", {}, {QStringLiteral("due_501 = 1"), fromUtf8("header.1 = ДРУГИЙ МАГАЗИН")}};
    for (const bool yes : {false, true}) {
        startRegisters({{"ВЛ30000050"}});
        const QString source = editedDataSet();
        startRegisters({{"ВЛ30000050"}, asks});
        QStringList args{kPorts, QStringLiteral("1,2"), QStringLiteral("write"), source};
        if (yes)
            args << QStringLiteral("--yes");
        const CliRun run = cli(args);
        // A declined confirmation ends the run with 1; with --yes port 2 is done and the run exits
        // 0.
        EXPECT_EQ(run.exitCode, yes ? 0 : 1) << run.out.toStdString() << run.err.toStdString();
        EXPECT_EQ(summaryRow(run.out, QStringLiteral("2")).value(2), yes ? QStringLiteral("done") : QStringLiteral("declined"));
        EXPECT_EQ(run.err.contains(QStringLiteral("2: -> No (several registers at once")), !yes) << run.err.toStdString();
        EXPECT_EQ(run.err.contains(QStringLiteral("2: -> Yes (--yes)")), yes) << run.err.toStdString();
    }
}

TEST_F(ManyRegistersCliTest, ReportIsPrintedByEveryRegister)
{
    startRegisters({{"ВЛ30000061", {}, {QStringLiteral("due_501 = 1")}},
                    {"ВЛ30000062", {}, {QStringLiteral("due_501 = 1")}},
                    {"ВЛ30000063", {}, {QStringLiteral("due_501 = 1")}}});
    const CliRun run = cli({kPorts, QStringLiteral("1,2,3"), QStringLiteral("report"), QStringLiteral("501")});
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    for (int port = 1; port <= 3; ++port) {
        EXPECT_TRUE(run.err.contains(QStringLiteral("%1: Report 501 printed.").arg(port))) << run.err.toStdString();
        // Printing report 501 cleared each register's owed flag in its memory.
        EXPECT_TRUE(memory(port).contains(QStringLiteral("due_501 = 0"))) << port;
    }
}

TEST_F(ManyRegistersCliTest, AWrongListOrDataSetReachesNoRegisterAndChangesNothing)
{
    startRegisters({{"ВЛ30000071"}, {"ВЛ30000072"}});
    const QString commentsOnly = m_folder.filePath(QStringLiteral("tills.txt"));
    QFile list(commentsOnly);
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write("# the tills go here\n\n");
    list.close();
    const QString sets = m_folder.filePath(QStringLiteral("never"));
    const QString noDataSet = m_folder.subfolder(QStringLiteral("empty"));
    struct Case
    {
        QStringList args;
        const char* says;
    };
    // Each case is a usage error: port 19 has no register, port 1 is given twice, the --ports file
    // holds only a comment and a blank line, the --ports file does not exist, and the folder holds
    // no data set.
    const Case cases[] = {
        {{kPorts, QStringLiteral("1,19"), QStringLiteral("read"), sets}, "19: "},
        {{kPorts, QStringLiteral("1,2,1"), QStringLiteral("read"), sets}, "1 is given twice"},
        {{QStringLiteral("--ports"), commentsOnly, QStringLiteral("read"), sets}, "names no port"},
        {{QStringLiteral("--ports"), m_folder.filePath(QStringLiteral("missing.txt")), QStringLiteral("read"), sets},
         "cannot read"},
        {{kPorts, QStringLiteral("1,2"), QStringLiteral("write"), noDataSet}, "does not hold a data set"},
    };
    for (const Case& c : cases) {
        const CliRun run = cli(c.args);
        EXPECT_EQ(run.exitCode, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(run.err.contains(fromUtf8(c.says))) << run.err.toStdString();
        // The message must appear exactly once, not once per register.
        EXPECT_EQ(run.err.count(fromUtf8(c.says)), 1) << "said once: " << run.err.toStdString();
    }
    // The read cases never created their sets folder, and the write case left the empty folder
    // empty.
    EXPECT_FALSE(QFileInfo::exists(sets));
    EXPECT_TRUE(QDir(noDataSet).isEmpty());
    // Zero commands served on both registers shows the checks ended each run before any line was
    // used.
    for (const auto& reg : m_registers)
        EXPECT_EQ(reg->commandsServed(), 0);
}

TEST_F(ManyRegistersCliTest, JobsBoundHowManyRegistersAreWorkedWithAtOnce)
{
    startRegisters({{"ВЛ30000081"}, {"ВЛ30000082"}, {"ВЛ30000083"}, {"ВЛ30000084"}, {"ВЛ30000085"}});
    // Counts the lines in use. The first register waits for a second one to start, so that two
    // are surely at work together; a third one starting then would break the bound.
    std::mutex mutex;
    std::condition_variable changed;
    int inUse = 0;
    int most = 0;
    int started = 0;
    // Called once per register the run starts. The first call waits up to 30 s for a second one,
    // so with --jobs 2 two lines are surely in use together; a third call during that wait would
    // push most to 3.
    const cli::LineFactory counted = [&](const QString& entry) {
        std::unique_lock<std::mutex> lock(mutex);
        most = std::max(most, ++inUse);
        ++started;
        changed.notify_all();
        if (started == 1)
            changed.wait_for(lock, std::chrono::seconds(30), [&] { return started >= 2; });
        const std::shared_ptr<link::RegisterLine> line = lineOf(entry);
        // An aliasing shared_ptr: it points at the real line and keeps the original alive through
        // the capture, and its deleter only decrements inUse when the program lets the line go.
        return std::shared_ptr<link::RegisterLine>(line.get(), [&, line](link::RegisterLine*) {
            const std::lock_guard<std::mutex> released(mutex);
            --inUse;
        });
    };
    const CliRun run = cli({kPorts, QStringLiteral("1,2,3,4,5"), QStringLiteral("--jobs"), QStringLiteral("2"),
                            QStringLiteral("identify")},
                           counted);
    EXPECT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(started, 5);
    EXPECT_EQ(most, 2);
    // Every line handed out was released by the end of the run.
    EXPECT_EQ(inUse, 0);
}

TEST_F(ManyRegistersCliOverPty, ReadsTwoRegistersOnTheirSerialLinesAtOnce)
{
    startRegisters({{"ВЛ30000091", {}, {}, 15},
                    {"ВЛ30000092", {}, {}, 25}});
    const QString sets = m_folder.filePath(QStringLiteral("sets"));
    const QString trace = m_folder.filePath(QStringLiteral("line.trace"));
    // The program runs as a process here, so run.finished tells whether it ended within its
    // timeout.
    const CliRun run = cli({kPorts, QStringLiteral("1,2"), QStringLiteral("--trace"), trace, QStringLiteral("read"), sets});
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.exitCode, 0) << run.out.toStdString() << run.err.toStdString();
    EXPECT_EQ(goodsIn(QDir(sets).filePath(fromUtf8("ВЛ30000091"))), 15);
    EXPECT_EQ(goodsIn(QDir(sets).filePath(fromUtf8("ВЛ30000092"))), 25);
    for (int port = 1; port <= 2; ++port) {
        EXPECT_EQ(summaryRow(run.out, QString::number(port)).value(2), QStringLiteral("done")) << run.out.toStdString();
        // Each register's line in a trace of its own: its device, and not the other's.
        QFile traced(m_folder.filePath(QStringLiteral("line-port-%1.trace").arg(port)));
        // From the trace path given, the program writes one file per port named line-port-N.trace;
        // device(3 - port) is the other register's device for ports 1 and 2.
        ASSERT_TRUE(traced.open(QIODevice::ReadOnly)) << traced.fileName().toStdString();
        const QString text = QString::fromUtf8(traced.readAll());
        EXPECT_TRUE(text.contains(device(port))) << port;
        EXPECT_FALSE(text.contains(device(3 - port))) << port;
    }
    // Nothing is written at the given trace path itself.
    EXPECT_FALSE(QFileInfo::exists(trace));
}
