/*
 * Unit tests of the command-line helpers for runs over several registers. They check how factory
 * numbers and ports become folder and trace-file names, and that folders stay distinct even under
 * concurrent claims. They also check which exit code the run ends with, how the summary table
 * lines up, and how progress is drawn: redrawn in place on a terminal, or as plain lines
 * elsewhere.
 */
#include <QDir>
#include <QSet>
#include <gtest/gtest.h>
#include <thread>
#include <vector>

#include "cli/ProgressLines.h"
#include "cli/RegisterFolders.h"
#include "cli/RunSummary.h"
#include "cli/SafeName.h"

using namespace tw;
using cli::RegisterProgress;

TEST(ManyRegistersNames, FactoryNumbersAndPortsBecomeNamesThatLeadNowhereElse)
{
    struct Case
    {
        const char* text;
        const char* name;
    };
    // Surrounding spaces are trimmed, and path and reserved characters become underscores, so
    // ../../etc cannot leave the folder. A trailing dot is dropped, and a name with nothing usable
    // left becomes unnumbered.
    const Case cases[] = {
        {"ВЛ20110042", "ВЛ20110042"},  // the register's own letters stay
        {"  0012345   ", "0012345"},     // padded with spaces as the register sends it
        {"AB 12/34\\56", "AB_12_34_56"},
        {"../../etc", "_.._etc"},
        {"a:b*c?d\"e<f>g|h", "a_b_c_d_e_f_g_h"},
        {"tail.", "tail"},
        {"..", "unnumbered"},
        {"", "unnumbered"},
        {"///", "unnumbered"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cli::folderNameOf(QString::fromUtf8(c.text)), QString::fromUtf8(c.name)) << c.text;
    // A 100-character number is cut to 64 characters.
    EXPECT_EQ(cli::folderNameOf(QString(100, u'7')).size(), 64);
}

TEST(ManyRegistersNames, EachRegisterTracesIntoAFileOfItsOwnBesideTheOneNamed)
{
    struct Case
    {
        const char* file;
        const char* port;
        const char* traced;
    };
    // The port goes in before the file's first extension. A run of characters unfit for a name,
    // such as ://, becomes one underscore.
    const Case cases[] = {
        {"/t/line.trace", "3", "/t/line-port-3.trace"},
        {"/t/line", "12", "/t/line-port-12"},
        {"/t/line.trace.txt", "1", "/t/line-port-1.trace.txt"},
        {"/t/line.log", "rfc2217://till-server:4001", "/t/line-port-rfc2217_till-server_4001.log"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cli::fileOfPort(QString::fromUtf8(c.file), QString::fromUtf8(c.port)), QString::fromUtf8(c.traced));
}

TEST(ManyRegistersNames, NoTwoRegistersOfARunGetOneFolder)
{
    cli::RegisterFolders folders(QStringLiteral("/sets"));
    // The first claim gets the bare safe name. A claim whose name is already taken, here once the
    // trailing space is trimmed, gets -port-P added.
    EXPECT_EQ(folders.claim(QString::fromUtf8("ВЛ1"), QStringLiteral("1")), QString::fromUtf8("/sets/ВЛ1"));
    EXPECT_EQ(folders.claim(QString::fromUtf8("ВЛ1 "), QStringLiteral("2")), QString::fromUtf8("/sets/ВЛ1-port-2"));
    // A file system that ignores letter case would take these for one folder.
    EXPECT_EQ(folders.claim(QString::fromUtf8("вл1"), QStringLiteral("3")), QString::fromUtf8("/sets/вл1-port-3"));
    EXPECT_EQ(folders.claim(QStringLiteral("77"), QStringLiteral("4")), QStringLiteral("/sets/77"));
    EXPECT_EQ(folders.claim(QString(), QStringLiteral("5")), QStringLiteral("/sets/unnumbered"));

    // Registers that finish at once claim at once.
    cli::RegisterFolders together(QStringLiteral("/sets"));
    constexpr int kRegisters = 8;
    std::vector<QString> claimed(kRegisters);
    std::vector<std::thread> threads;
    // Eight threads claim number 42 while ports 0 to 3 repeat, so the port alone cannot tell later
    // claims apart. The test asks only that all eight paths differ.
    for (int i = 0; i < kRegisters; ++i)
        threads.emplace_back([&, i] {
            claimed[i] = together.claim(QStringLiteral("42"), QString::number(i % 4)); // ports repeat their safe names
        });
    for (std::thread& t : threads)
        t.join();
    EXPECT_EQ(QSet<QString>(claimed.begin(), claimed.end()).size(), kRegisters);
}

TEST(ManyRegistersSummary, TheWorstOutcomeIsTheOneThatGotLeastFar)
{
    struct Case
    {
        std::vector<int> codes;
        int worst;
    };
    // Codes rank worst first as 2, then 1, then 3, then 0. So {2, 3, 0, 1} gives 2 and {3, 1, 0}
    // gives 1.
    const Case cases[] = {
        {{0, 0, 0}, 0}, {{0, 3}, 3}, {{3, 1, 0}, 1}, {{1, 2}, 2}, {{2, 3, 0, 1}, 2}, {{3, 3}, 3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(cli::worstExitCode(c.codes), c.worst);
}

TEST(ManyRegistersSummary, TheTableLinesUpEveryColumn)
{
    const std::vector<cli::SummaryRow> rows = {
        {QStringLiteral("1"), QString::fromUtf8("ВЛ20110042"), QStringLiteral("done"), 12345, QStringLiteral("sets/ВЛ20110042")},
        {QStringLiteral("rfc2217://till-server:4001"), QString(), QStringLiteral("no register"), 800, QString()},
    };
    const QStringList read = cli::summaryTable(rows, true);
    ASSERT_EQ(read.size(), 3);
    EXPECT_TRUE(read[0].startsWith(QStringLiteral("PORT"))) << read[0].toStdString();
    // Each value must start exactly under its heading, with the character two before it blank in
    // the first data row.
    for (const char* column : {"NUMBER", "OUTCOME", "DATA SET"}) {
        const qsizetype at = read[0].indexOf(QLatin1StringView(column));
        EXPECT_EQ(read[1].at(at - 2), u' ') << column;
        EXPECT_NE(read[1].at(at), u' ') << column;
        EXPECT_NE(read[2].at(at), u' ') << column;
    }
    // 12345 ms is shown in seconds with one decimal.
    EXPECT_TRUE(read[1].contains(QStringLiteral("12.3 s"))) << read[1].toStdString();
    EXPECT_TRUE(read[2].contains(QStringLiteral(" - "))) << read[2].toStdString(); // no number
    EXPECT_TRUE(read[2].endsWith(QStringLiteral(" -"))) << read[2].toStdString();  // nothing saved

    // Without the data-set column, the duration is the last thing on a row.
    const QStringList other = cli::summaryTable(rows, false);
    EXPECT_FALSE(other[0].contains(QStringLiteral("DATA SET")));
    EXPECT_TRUE(other[1].endsWith(QStringLiteral("12.3 s"))) << other[1].toStdString();
}

namespace {

RegisterProgress progress(const char* port, RegisterProgress::Stage stage, const char* phase = "", int percent = -1)
{
    RegisterProgress p;
    p.port = QString::fromUtf8(port);
    p.stage = stage;
    p.phase = QString::fromUtf8(phase);
    p.percent = percent;
    return p;
}

} // namespace

TEST(ManyRegistersProgress, OnATerminalEachRegisterHasALineRedrawnInPlace)
{
    using Stage = RegisterProgress::Stage;
    // A width of 40 columns; drawn lines must stay narrower than that.
    cli::ProgressLines lines(cli::ProgressLines::Mode::InPlace, 40);
    std::vector<RegisterProgress> rows = {progress("1", Stage::Running, "Чтение товаров", 45),
                                          progress("2", Stage::Waiting), progress("10", Stage::Running)};
    rows[0].number = QStringLiteral("0042");
    const QString first = lines.update(rows);
    // ESC[3A moves the cursor up three lines, one per register. The first update has nothing above
    // it to overwrite.
    EXPECT_FALSE(first.contains(QStringLiteral("\x1b[3A"))) << "nothing to go back over yet";
    const QStringList drawn = first.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(drawn.size(), 3);
    // Each line starts with a carriage return and ESC[2K to clear it. The port is padded to four
    // columns and the number to six, so a row without a number shows nine spaces after port 2.
    EXPECT_EQ(drawn[0], QStringLiteral("\r\x1b[2K1   0042  ") + QString::fromUtf8("Чтение товаров 45%"));
    EXPECT_EQ(drawn[1], QStringLiteral("\r\x1b[2K2         waiting"));

    rows[0].phase = QString::fromUtf8("Запись товаров в ЭККА, очень длинный текст шага");
    rows[1].stage = Stage::Finished;
    rows[1].outcome = QStringLiteral("no register");
    rows[1].elapsedMs = 3000;
    const QString second = lines.update(rows);
    EXPECT_TRUE(second.startsWith(QStringLiteral("\x1b[3A"))) << second.toStdString();
    // mid(4) skips the cursor-up sequence, and 5 is the length of the carriage return plus ESC[2K.
    // That leaves at most 39 visible characters of the 40 columns.
    for (const QString& line : second.mid(4).split(u'\n', Qt::SkipEmptyParts))
        EXPECT_LE(line.size() - 5, 39) << line.toStdString(); // never the terminal's full width
    EXPECT_TRUE(second.contains(QStringLiteral("no register, 3.0 s")));
}

TEST(ManyRegistersProgress, ElsewhereALinePerStepAndOneAtTheEndWithoutEscapes)
{
    using Stage = RegisterProgress::Stage;
    // Plain mode writes a line only when a register's step or outcome changes and never shows
    // percentages.
    cli::ProgressLines lines(cli::ProgressLines::Mode::Plain, 40);
    std::vector<RegisterProgress> rows = {progress("1", Stage::Running, "Чтение товаров", 10),
                                          progress("2", Stage::Waiting)};
    QString said = lines.update(rows);
    rows[0].percent = 90; // the same step: nothing new to say
    said += lines.update(rows);
    rows[1] = progress("2", Stage::Running, "Установка связи");
    said += lines.update(rows);
    rows[0].stage = Stage::Finished;
    rows[0].outcome = QStringLiteral("done");
    rows[0].elapsedMs = 61500;
    said += lines.update(rows);
    // A repeated update with nothing new adds no line, so the finished outcome is written once.
    said += lines.update(rows);
    EXPECT_EQ(said, QString::fromUtf8("1: Чтение товаров\n2: Установка связи\n1: done, 61.5 s\n"));
    EXPECT_FALSE(said.contains(u'\x1b'));
}
