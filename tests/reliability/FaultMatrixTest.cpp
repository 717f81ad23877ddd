// Every operation of the command line against the emulator, under every fault the line can
// have: the command line runs in this process, the register on a line in virtual time, so a
// dead line's waits and give-up rounds cost no real time. A run either ends as a clean run does (same data set, same register memory, same
// report) or fails clearly: a non-zero exit, a message naming what failed, the data set folder
// as it was, and every value in the register either as it was or as the clean run left it.
// Never a crash, never a hang, never exit 0 with other data.

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include "CliInProcess.h"
#include "EmulatedRegister.h"
#include "SmallRegister.h"
#include "TempFolder.h"

using namespace tw;

namespace {

enum class Folder { None, ForReading, ForWriting };

struct Operation
{
    const char* name;
    QStringList args; // after --port 3; DIR stands for the data set folder
    Folder folder;
    // What a failure message must name (case-insensitive), e.g. the part that failed.
    const char* failureNames;
    QStringList registerLines = {}; // added to the register's profile
};

struct LineFault
{
    const char* name;
    QStringList args; // emulator options; "MIDDLE" stands for the middle command of the operation
};

const QString kDir = QStringLiteral("DIR");
const QString kMiddle = QStringLiteral("MIDDLE");

const LineFault kFaults[] = {
    {"noise bursts", {QStringLiteral("--noise-every"), QStringLiteral("3")}},
    {"short replies", {QStringLiteral("--truncate-every"), QStringLiteral("4")}},
    {"dropped replies", {QStringLiteral("--drop-every"), QStringLiteral("5")}},
    {"silence, then back", {QStringLiteral("--silence-after"), kMiddle, QStringLiteral("--silence-ms"), QStringLiteral("3000")}},
    {"dead link", {QStringLiteral("--silence-after"), kMiddle}},
};

// Each cell of the matrix is a test of its own: an operation under one fault, beside its clean run.
struct Cell
{
    Operation op;
    LineFault fault;
};

void PrintTo(const Cell& cell, std::ostream* os)
{
    *os << cell.op.name << " / " << cell.fault.name;
}

struct Outcome
{
    test::CliRun run;
    QMap<QString, QByteArray> folder;  // the data set folder's files afterwards
    QStringList folderEntries;          // everything in it, staging folders and locks included
    QMap<QString, QString> memoryBefore;
    QMap<QString, QString> memoryAfter;
    long long commands = 0;             // what the register served
};

class FaultMatrixTest : public ::testing::TestWithParam<Cell>
{
protected:
    static void SetUpTestSuite()
    {
        s_folder = new test::TempFolder;
        s_dataSet = new QMap<QString, QByteArray>(test::otherDataSet(s_folder->path()));
        // The commands of connecting: a fault meant for the operation comes after them.
        s_connectCommands = runOnce(Operation{"connect", {QStringLiteral("identify")}, Folder::None, ""}, {},
                                    QStringLiteral("connect"))
                                .commands;
    }
    static void TearDownTestSuite()
    {
        delete s_dataSet;
        delete s_folder;
    }

    // Runs the operation once against a fresh register with the given line faults.
    static Outcome runOnce(const Operation& op, const QStringList& faultArgs, const QString& cell)
    {
        Outcome o;
        const QString dir = s_folder->subfolder(QStringLiteral("%1/%2/set").arg(QLatin1StringView(op.name), cell));
        if (op.folder != Folder::None) {
            EXPECT_TRUE(test::putFiles(dir, *s_dataSet));
        }
        const QString state = QDir(dir).filePath(QStringLiteral("../memory.txt"));
        const QString link = QDir(dir).filePath(QStringLiteral("../ttyECR"));
        test::EmulatedRegister ecr;
        if (!ecr.start(link, QStringList{QStringLiteral("--speed"), QStringLiteral("4800"), QStringLiteral("--profile"),
                                         test::smallRegisterProfile(dir, QStringLiteral("../register.txt"), op.registerLines), QStringLiteral("--state"), state}
                                 + faultArgs)) {
            ADD_FAILURE() << "the emulator did not start: " << ecr.output().toStdString();
            return o;
        }
        o.memoryBefore = test::readKeyValues(state);
        QStringList args{QStringLiteral("--port"), QStringLiteral("3")};
        for (const QString& a : op.args)
            args << (a == kDir ? dir : a);
        o.run = test::runCliInProcess(args, *ecr.line(), link);
        ecr.stop();
        o.memoryAfter = test::readKeyValues(state);
        o.commands = ecr.commandsServed();
        o.folder = test::filesIn(dir);
        o.folderEntries = QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
        return o;
    }

    static test::TempFolder* s_folder;
    static QMap<QString, QByteArray>* s_dataSet;
    static long long s_connectCommands;
};

test::TempFolder* FaultMatrixTest::s_folder = nullptr;
QMap<QString, QByteArray>* FaultMatrixTest::s_dataSet = nullptr;
long long FaultMatrixTest::s_connectCommands = 0;

QString describe(const test::CliRun& run)
{
    return QStringLiteral("exit %1 after %2 ms\n--- stdout\n%3--- stderr\n%4")
        .arg(run.exitCode)
        .arg(run.elapsedMs)
        .arg(run.out, run.err);
}

// The keys whose values differ between two memories.
QStringList differences(const QMap<QString, QString>& a, const QMap<QString, QString>& b)
{
    QStringList keys;
    QStringList all = a.keys() + b.keys();
    all.removeDuplicates();
    for (const QString& k : all)
        if (a.value(k) != b.value(k))
            keys << k;
    return keys;
}

TEST_P(FaultMatrixTest, EndsAsACleanRunOrFailsClearlyWithNothingLost)
{
    const Operation& op = GetParam().op;
    const LineFault& fault = GetParam().fault;
    const QString cell = QString::fromLatin1(fault.name).replace(u' ', u'_').remove(u',');
    const Outcome clean = runOnce(op, {}, QStringLiteral("clean_") + cell);
    ASSERT_TRUE(clean.run.finished && !clean.run.crashed);
    ASSERT_EQ(clean.run.exitCode, 0) << describe(clean.run).toStdString();
    ASSERT_GT(s_connectCommands, 1);
    // The command at which the line dies: the middle one of the operation (of identify: of
    // connecting).
    const long long first = QString::fromLatin1(op.name) == u"identify" ? 1 : s_connectCommands + 1;
    ASSERT_GE(clean.commands, first) << "the operation itself must talk to the register";
    const long long middle = first + (clean.commands - first) / 2;
    if (op.folder == Folder::ForReading) {
        ASSERT_NE(clean.folder, *s_dataSet) << "the clean read must change the data set, or the test shows nothing";
    }
    if (op.folder == Folder::ForWriting || QString::fromLatin1(op.name) == u"report 501") {
        ASSERT_NE(clean.memoryAfter, clean.memoryBefore) << "the clean run must change the register, or the test shows nothing";
    }

    QStringList faultArgs;
    for (const QString& a : fault.args)
        faultArgs << (a == kMiddle ? QString::number(middle) : a);
    const Outcome o = runOnce(op, faultArgs, cell);
    const std::string how = describe(o.run).toStdString();
    ASSERT_TRUE(o.run.finished) << "still running after " << test::kRunBoundMs << " ms\n" << how;
    EXPECT_LE(o.run.elapsedMs, test::kRunBoundMs) << "the line's time the run took\n" << how;
    ASSERT_FALSE(o.run.crashed) << how;
    std::cout << op.name << " / " << fault.name << ": exit " << o.run.exitCode << " in " << o.run.elapsedMs
              << " ms" << std::endl;

    // Nothing a run staged or locked stays in the folder, however it ended.
    if (op.folder != Folder::None) {
        EXPECT_EQ(o.folderEntries, clean.folderEntries) << how;
    }
    if (op.folder == Folder::ForWriting) {
        EXPECT_EQ(o.folder, *s_dataSet) << "writing never changes the data set\n" << how;
    }

    if (o.run.exitCode == 0) {
        EXPECT_EQ(o.folder, clean.folder) << "exit 0 with another data set\n" << how;
        EXPECT_EQ(differences(o.memoryAfter, clean.memoryAfter), QStringList())
            << "exit 0 with another register memory\n" << how;
        EXPECT_EQ(o.run.out, clean.run.out) << "exit 0 with another report\n" << how;
        return;
    }
    EXPECT_TRUE(o.run.exitCode == 1 || o.run.exitCode == 3) << how;
    const QRegularExpression names(QString::fromUtf8(op.failureNames), QRegularExpression::CaseInsensitiveOption);
    EXPECT_TRUE((o.run.out + o.run.err).contains(names)) << "the failure must name " << op.failureNames << "\n" << how;
    if (op.folder == Folder::ForReading) {
        EXPECT_EQ(o.folder, *s_dataSet) << "a failed read leaves the data set as it was\n" << how;
    }
    // Every value in the register is as it was or as the clean run left it: never garbled.
    for (const QString& key : differences(o.memoryAfter, o.memoryBefore)) {
        EXPECT_EQ(o.memoryAfter.value(key), clean.memoryAfter.value(key))
            << key.toStdString() << " was " << o.memoryBefore.value(key).toStdString() << "\n" << how;
    }
}

QStringList words(const char* text)
{
    return QString::fromUtf8(text).split(u' ');
}

const Operation kOperations[] = {
    Operation{"identify", words("identify"), Folder::None, "identif|answer"},
    Operation{"read goods", words("read DIR --only goods"), Folder::ForReading, "товар"},
    Operation{"read departments", words("read DIR --only departments"), Folder::ForReading, "отдел"},
    Operation{"read params", words("read DIR --only params"), Folder::ForReading, "параметр|сообщени|кассир|заводск"},
    Operation{"write goods", words("--yes write DIR --only goods"), Folder::ForWriting, "товар|the goods"},
    Operation{"write departments", words("--yes write DIR --only departments"), Folder::ForWriting,
              "отдел|the departments"},
    Operation{"write params", words("--yes write DIR --only params"), Folder::ForWriting,
              "параметр|сообщени|кассир|налог|the parameters"},
    Operation{"read all", words("read DIR"), Folder::ForReading, "товар|отдел|параметр|сообщени|кассир|заводск"},
    Operation{"write all", words("--yes write DIR"), Folder::ForWriting,
              "товар|отдел|параметр|сообщени|кассир|the goods|the departments|the parameters"},
    // Owed, so that the register's memory shows the report printed.
    Operation{"report 501", words("report 501"), Folder::None, "501", {QStringLiteral("due_501 = 1")}},
};

std::vector<Cell> everyCell()
{
    std::vector<Cell> cells;
    for (const Operation& op : kOperations)
        for (const LineFault& fault : kFaults)
            cells.push_back({op, fault});
    return cells;
}

INSTANTIATE_TEST_SUITE_P(EveryOperation, FaultMatrixTest, ::testing::ValuesIn(everyCell()),
                         [](const ::testing::TestParamInfo<Cell>& info) {
                             QString name = QString::fromLatin1(info.param.op.name) + u'_'
                                            + QLatin1StringView(info.param.fault.name);
                             return name.replace(u' ', u'_')
                                 .remove(u',')
                                 .toStdString();
                         });

} // namespace
