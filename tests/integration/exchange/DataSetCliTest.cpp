/*
 * Runs tillwright-cli against one emulated register as COM3 and checks what the data-set commands
 * leave on disk, in the register's memory and in their output. The fixture writes a profile (60
 * articles unless a test adds lines) and starts the emulator with a state file. It runs the
 * program in process through cli(), or as a process through cliProcess and launchCli when fonts,
 * pseudo-terminals, LD_PRELOAD hooks or the environment are under test. Saved tables are read back
 * with an external dbfread script, the register's memory with memory(), which stops it first, and
 * traces with traceNote. Later tests cover saves killed part-way through staging folders, goods
 * tables written by Calc, report order and the choice of language.
 */
#include <QDate>
#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QUrl>
#include <gtest/gtest.h>

#include "CliInProcess.h"
#include "EmulatedRegister.h"
#include "exchange/folders/FolderExchange.h"
#include "exchange/session/EcrSession.h"
#include "link/SerialLine.h"
#include "link/SerialPort.h"
#include "link/SystemClock.h"
#include "resources/Language.h"
#include "PdfText.h"
#include "QtPrinters.h"
#include "ScriptedOperator.h"
#include "store/Startup.h"
#include "TempFolder.h"

using namespace tw;

namespace {

using test::CliRun;

// The emulator as COM3 (4800 baud, 60 articles programmed) and tillwright-cli run against it:
// in process on a line in virtual time, unless the test needs the program itself as a process
// on the pseudo-terminal (onPty()).
class DataSetCliTest : public ::testing::Test
{
protected:
    // Must precede startRegister, because the kind decides how the register's line is made.
    void onPty() { m_register.setKind(test::RegisterLineKind::Pty); }

    // The profile is rewritten at the same path on each start; profileLines follow the two
    // 60-article lines, and extra is appended to the emulator's options.
    void startRegister(const QStringList& extra = {}, const QStringList& profileLines = {})
    {
        const QString profile = test::writeProfile(
            m_folder.filePath(QStringLiteral("profile.txt")),
            QStringList{QStringLiteral("ART_QNT = 60"), QStringLiteral("goods_seed = 60")} + profileLines);
        ASSERT_TRUE(m_register.start(link(),
                                     QStringList{QStringLiteral("--speed"), QStringLiteral("4800"), QStringLiteral("--profile"),
                                                 profile, QStringLiteral("--state"), statePath()} + extra));
    }

    QString statePath() const { return m_folder.filePath(QStringLiteral("memory.txt")); }
    QString link() const { return m_folder.filePath(QStringLiteral("ttyECR")); }

    // Starts tillwright-cli --port 3 ARGS with the emulator as COM3 and `extra` in its environment.
    void launchCli(QProcess& p, const QStringList& args, const QProcessEnvironment& extra = {})
    {
        // Starts from the system environment and drops TILLWRIGHT_HOME, so the program runs
        // without one from the caller; COM3 points at the emulator's device, and extra is inserted
        // last, over both.
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("TILLWRIGHT_HOME"));
        env.insert(QStringLiteral("TILLWRIGHT_COM3"), link());
        env.insert(extra);
        p.setProcessEnvironment(env);
        // The program beside the test binaries, given --port 3 before the test's own arguments.
        p.start(QDir(test::programDir()).filePath(QStringLiteral("tillwright-cli")),
                QStringList{QStringLiteral("--port"), QStringLiteral("3")} + args);
    }

    // tillwright-cli --port 3 ARGS, run in this process.
    CliRun cli(const QStringList& args)
    {
        // Used when no register is running, so usage errors can be checked with nothing on the
        // line; it lives only until runCliInProcess returns.
        link::SerialLine noRegister; // before the register is started: nothing to reach
        link::RegisterLine& line = m_register.line() ? *m_register.line() : noRegister;
        return test::runCliInProcess(QStringList{QStringLiteral("--port"), QStringLiteral("3")} + args, line, link());
    }

    // The program itself (which the listings need: fonts come with a Gui application).
    CliRun cliProcess(const QStringList& args, const QProcessEnvironment& extra = {})
    {
        QProcess p;
        launchCli(p, args, extra);
        CliRun run;
        // Five minutes; the exit code and output are collected even when the wait failed.
        run.finished = p.waitForFinished(300000);
        EXPECT_TRUE(run.finished);
        run.exitCode = p.exitCode();
        run.out = QString::fromUtf8(p.readAllStandardOutput());
        run.err = QString::fromUtf8(p.readAllStandardError());
        return run;
    }

    QJsonObject dbfread(const QString& file)
    {
        QProcess p;
        p.start(QStringLiteral("/usr/bin/python3"),
                {QStringLiteral(INTEROP_SCRIPTS "/read_with_dbfread.py"), file});
        EXPECT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
        return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    }

    // The line a save noted in the trace file.
    static QString traceNote(const QString& trace)
    {
        QFile f(trace);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << trace.toStdString();
        // The first trace line containing " note " is the save's note; an empty string means none
        // was found.
        for (const QByteArray& line : f.readAll().split('\n'))
            if (line.contains(" note "))
                return QString::fromUtf8(line);
        return QString();
    }

    QString memory()
    {
        // Stops the register, then reads its state file; an unreadable file gives an empty string.
        m_register.stop();
        QFile f(statePath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    test::TempFolder m_folder;
    test::EmulatedRegister m_register;
};

// The program itself as a process against the register on a pseudo-terminal: a cable pulled or
// a process killed while it runs.
class DataSetCliOverPty : public DataSetCliTest
{
protected:
    DataSetCliOverPty() { onPty(); }
};

// First record whose integer field equals the value; with no match an empty object comes back,
// whose fields read as empty strings and fail startsWith.
QJsonObject recordWith(const QJsonObject& table, const char* field, int value)
{
    for (const QJsonValue& r : table[QStringLiteral("records")].toArray())
        if (r.toObject()[QLatin1StringView(field)].toInt() == value)
            return r.toObject();
    return {};
}

} // namespace

TEST_F(DataSetCliTest, ReadThenWriteTheSameFolderVerifiesWithoutADifference)
{
    startRegister();
    const QString folder = m_folder.filePath(QStringLiteral("sets/today")); // created with its parent
    const CliRun read = cli({QStringLiteral("read"), folder});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const QJsonObject goods = dbfread(QDir(folder).filePath(QStringLiteral("C_goods.dbf")));
    // A plain read writes cp1251 tables; with --oem the next test expects cp866 and the OEM field
    // set in the parameters record.
    EXPECT_EQ(goods[QStringLiteral("encoding")].toString(), QStringLiteral("cp1251"));
    EXPECT_EQ(goods[QStringLiteral("records")].toArray().size(), 60);
    // The seeded goods names begin with ТОВАР, so article 7's name shows the text survived the
    // code page.
    EXPECT_TRUE(recordWith(goods, "ART", 7)[QStringLiteral("IM_TOV")].toString().startsWith(QString::fromUtf8("ТОВАР")));

    const CliRun write = cli({QStringLiteral("write"), folder});
    EXPECT_EQ(write.exitCode, 0) << write.out.toStdString() << write.err.toStdString();
    // The goods success line the write prints on standard output.
    EXPECT_TRUE(write.out.contains(QString::fromUtf8("Заданный диапазон товаров успешно записан в ЭККА"))) << write.out.toStdString();
}

TEST_F(DataSetCliTest, AnOemDataSetOpensInTheOemCodePage)
{
    startRegister();
    const QString folder = m_folder.filePath(QStringLiteral("oem"));
    const CliRun read = cli({QStringLiteral("read"), folder, QStringLiteral("--oem")});
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const QJsonObject goods = dbfread(QDir(folder).filePath(QStringLiteral("C_goods.dbf")));
    EXPECT_EQ(goods[QStringLiteral("encoding")].toString(), QStringLiteral("cp866"));
    EXPECT_TRUE(recordWith(goods, "ART", 7)[QStringLiteral("IM_TOV")].toString().startsWith(QString::fromUtf8("ТОВАР")));
    const QJsonObject params = dbfread(QDir(folder).filePath(QStringLiteral("C_param.dbf")));
    EXPECT_TRUE(params[QStringLiteral("records")].toArray()[0].toObject()[QStringLiteral("OEM")].toBool());
}

TEST_F(DataSetCliTest, ADataSetEditedWithAnotherToolIsWrittenAsEdited)
{
    startRegister();
    const QString folder = m_folder.filePath(QStringLiteral("edited"));
    ASSERT_EQ(cli({QStringLiteral("read"), folder}).exitCode, 0);
    QProcess edit;
    // Script arguments: folder, article 5, price 43.21, department 2 and its new name.
    edit.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(DATA_SET_SCRIPTS "/edit_data_set.py"), folder,
                                                     QStringLiteral("5"), QStringLiteral("43.21"), QStringLiteral("2"),
                                                     QString::fromUtf8("ОВОЧІ")});
    ASSERT_TRUE(edit.waitForFinished(60000));
    ASSERT_EQ(edit.exitCode(), 0) << edit.readAllStandardError().toStdString();

    const CliRun write = cli({QStringLiteral("write"), folder});
    EXPECT_EQ(write.exitCode, 0) << write.out.toStdString() << write.err.toStdString();
    const QString state = memory();
    // The new price is held in hundredths: 43.21 as 4321.
    EXPECT_TRUE(state.contains(QStringLiteral("article.5 = 4321,"))) << state.left(2000).toStdString();
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8("department\\.2 = .*,ОВОЧІ")).match(state).hasMatch());
}

namespace {

// The command lines the register received, from the emulator's --verbose log ("<-" lines of
// hex bytes), split at each CR.
QList<QByteArray> receivedLines(const QString& log)
{
    // The hex after each " <- " marker (four characters) is decoded and appended across log lines,
    // so a command logged in several chunks is joined before the split at CR; empty pieces from
    // adjacent or trailing CRs are dropped.
    QByteArray bytes;
    for (const QString& line : log.split(u'\n'))
        if (const qsizetype at = line.indexOf(QStringLiteral(" <- ")); at >= 0)
            bytes += QByteArray::fromHex(line.mid(at + 4).toLatin1());
    QList<QByteArray> lines = bytes.split('\r');
    lines.removeAll(QByteArray());
    return lines;
}

// The articles of the goods commands ("KK611=code=article=...") and the departments of the
// department commands ("KKK60n=code=" and one "=" per department before the first).
std::pair<QList<int>, QList<int>> programmed(const QList<QByteArray>& lines)
{
    QList<int> articles;
    QList<int> departments;
    // For "KK611=c=5=..." parts[2] gives article 5. For a department command the empty fields
    // after the code count the departments before it: "KKK601=c==X" splits into KKK601, c, "", X,
    // so lead is 1 and department 2 is recorded, once however many commands name it.
    for (const QByteArray& line : lines) {
        const QList<QByteArray> parts = line.split('=');
        if (line.startsWith("KK611=") && parts.size() > 2)
            articles << parts[2].toInt();
        if (line.startsWith("KKK60") && parts.size() > 2) {
            int lead = 0;
            while (2 + lead < parts.size() && parts[2 + lead].isEmpty())
                ++lead;
            if (!departments.contains(lead + 1))
                departments << lead + 1;
        }
    }
    return {articles, departments};
}

} // namespace

TEST_F(DataSetCliTest, AChangedOnlyWriteProgramsExactlyWhatDiffersAndVerifiesIt)
{
    const QString log = m_folder.filePath(QStringLiteral("emulator.log"));
    m_register.logToFile(log);
    startRegister({QStringLiteral("--verbose")});
    // seen is the length of log text already handed out; each call rereads the file and returns
    // only the command lines logged since the call before.
    qsizetype seen = 0;
    const auto newLines = [&] {
        QFile f(log);
        const QString all = f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
        const QString fresh = all.mid(seen);
        seen = all.size();
        return receivedLines(fresh);
    };
    const QString folder = m_folder.filePath(QStringLiteral("changed"));
    ASSERT_EQ(cli({QStringLiteral("read"), folder}).exitCode, 0);
    // Two articles repriced, each time renaming department 2 the same way, so the set differs from
    // the register in articles 5 and 17 and department 2 alone.
    for (const auto& [article, price] : {std::pair{5, "43.21"}, std::pair{17, "1.11"}}) {
        QProcess edit;
        edit.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(DATA_SET_SCRIPTS "/edit_data_set.py"), folder,
                                                         QString::number(article), QLatin1StringView(price),
                                                         QStringLiteral("2"), QString::fromUtf8("ОВОЧІ")});
        ASSERT_TRUE(edit.waitForFinished(60000));
        ASSERT_EQ(edit.exitCode(), 0) << edit.readAllStandardError().toStdString();
    }
    // Drops the read's traffic so the next call returns only the write's commands.
    newLines(); // the read's traffic

    // Changed records only, of goods and departments only; the same arguments serve the second
    // write.
    const QStringList changedOnly = {QStringLiteral("write"), folder, QStringLiteral("--changed-only"),
                                     QStringLiteral("--only"), QStringLiteral("goods,departments")};
    const CliRun write = cli(changedOnly);
    EXPECT_EQ(write.exitCode, 0) << write.out.toStdString() << write.err.toStdString();
    EXPECT_TRUE(write.out.contains(QStringLiteral("Заданный диапазон товаров успешно записан в ЭККА"))) << write.out.toStdString();
    EXPECT_TRUE(write.out.contains(QStringLiteral("Данные об отделах успешно записаны в ЭККА")));
    const auto [articles, departments] = programmed(newLines());
    // Exactly articles 5 and 17, in that order; any unchanged article programmed would show here.
    EXPECT_EQ(articles, (QList<int>{5, 17}));
    EXPECT_EQ(departments, QList<int>{2});

    // Nothing differs any more: nothing is programmed, and the operator is told so.
    const CliRun again = cli(changedOnly);
    EXPECT_EQ(again.exitCode, 0) << again.err.toStdString();
    EXPECT_TRUE(again.err.contains(QStringLiteral("ничего не записано"))) << again.err.toStdString();
    const auto [articlesAgain, departmentsAgain] = programmed(newLines());
    // No goods or department command at all on the second pass.
    EXPECT_TRUE(articlesAgain.isEmpty());
    EXPECT_TRUE(departmentsAgain.isEmpty());

    const QString state = memory();
    EXPECT_TRUE(state.contains(QStringLiteral("article.5 = 4321,"))) << state.left(2000).toStdString();
    // 1.11 is held as 111.
    EXPECT_TRUE(state.contains(QStringLiteral("article.17 = 111,")));
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8("department\\.2 = .*,ОВОЧІ")).match(state).hasMatch());
}

// A price list edited as CSV goes into the data set and from there into the register; a bad
// file leaves the data set as it was, byte for byte.
TEST_F(DataSetCliTest, GoodsEditedAsCsvReachTheRegister)
{
    startRegister();
    const QString folder = m_folder.filePath(QStringLiteral("csv"));
    ASSERT_EQ(cli({QStringLiteral("read"), folder}).exitCode, 0);
    const QString csv = m_folder.filePath(QStringLiteral("goods.csv"));
    const CliRun exported = cli({QStringLiteral("export"), folder, QStringLiteral("--goods"), csv});
    ASSERT_EQ(exported.exitCode, 0) << exported.err.toStdString();

    QFile file(csv);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // The exported CSV ends its lines with CRLF; 61 lines are the header and the 60 seeded
    // articles.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    file.close();
    ASSERT_EQ(lines.size(), 61);
    ASSERT_TRUE(lines[0].startsWith(QStringLiteral("ART,IM_TOV,CENA_TOV,")));
    // The header's first field is ART, so only the rows of articles 3 and 4 change: a price of
    // 9.99 and a new name.
    for (QString& line : lines) {
        QStringList fields = line.split(u',');
        if (fields[0] == u"3")
            fields[2] = QStringLiteral("9.99");
        if (fields[0] == u"4")
            fields[1] = QStringLiteral("КАВА МЕЛЕНА");
        line = fields.join(u',');
    }
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(lines.join(QStringLiteral("\r\n")).toUtf8());
    file.close();

    const QDir set(folder);
    // Names and contents of every file in name order in one byte array, so any changed, added or
    // removed file changes it.
    const auto setBytes = [&] {
        QByteArray all;
        for (const QString& name : set.entryList(QDir::Files, QDir::Name)) {
            QFile f(set.filePath(name));
            all += name.toUtf8() + (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray());
        }
        return all;
    };
    const QString bad = m_folder.filePath(QStringLiteral("bad.csv"));
    QFile badFile(bad);
    ASSERT_TRUE(badFile.open(QIODevice::WriteOnly));
    // Article 1 occurs twice; the refusal must point at row 3, the second occurrence counting the
    // header as row 1, and column 1 (ART).
    badFile.write("ART,IM_TOV,CENA_TOV\n1,A,1\n1,B,2\n");
    badFile.close();
    const QByteArray before = setBytes();
    const CliRun refused = cli({QStringLiteral("import"), folder, QStringLiteral("--goods"), bad});
    // A refused import ends with 1 and must leave every byte of the set as it was.
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_TRUE(refused.err.contains(QStringLiteral("Строка 3, столбец 1 (ART)"))) << refused.err.toStdString();
    EXPECT_EQ(setBytes(), before) << "the data set is as it was";

    const CliRun imported = cli({QStringLiteral("import"), folder, QStringLiteral("--goods"), csv});
    ASSERT_EQ(imported.exitCode, 0) << imported.err.toStdString();
    // Goods only, so the parameters of the set are not written.
    const CliRun write = cli({QStringLiteral("write"), folder, QStringLiteral("--only"), QStringLiteral("goods")});
    EXPECT_EQ(write.exitCode, 0) << write.out.toStdString() << write.err.toStdString();
    const QString state = memory();
    // 9.99 is held as 999.
    EXPECT_TRUE(state.contains(QStringLiteral("article.3 = 999,"))) << state.left(1500).toStdString();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("article\\.4 = .*,КАВА МЕЛЕНА")).match(state).hasMatch());
}

TEST_F(DataSetCliTest, DifferencesFoundByTheVerificationEndWithExitThree)
{
    // The emulator is started with --ignore-changes art:5, and the write of article 5 is then
    // expected to show as a difference at verification.
    startRegister({QStringLiteral("--ignore-changes"), QStringLiteral("art:5")});
    const QString folder = m_folder.filePath(QStringLiteral("diff"));
    ASSERT_EQ(cli({QStringLiteral("read"), folder}).exitCode, 0);
    QProcess edit;
    edit.start(QStringLiteral("/usr/bin/python3"), {QStringLiteral(DATA_SET_SCRIPTS "/edit_data_set.py"), folder,
                                                     QStringLiteral("5"), QStringLiteral("43.21"), QStringLiteral("1"),
                                                     QStringLiteral("DEPT")});
    ASSERT_TRUE(edit.waitForFinished(60000));
    // Goods 1 to 10 only, a range that holds article 5.
    const CliRun write = cli({QStringLiteral("write"), folder, QStringLiteral("--only"), QStringLiteral("goods"),
                           QStringLiteral("--range"), QStringLiteral("1-10")});
    // Exit 3, with the article and a price write error named in the output.
    EXPECT_EQ(write.exitCode, 3) << write.err.toStdString();
    EXPECT_TRUE(write.out.contains(QStringLiteral("Артикул = 5"))) << write.out.toStdString();
    EXPECT_TRUE(write.out.contains(QString::fromUtf8("Ошибка записи \"Цены\""))) << write.out.toStdString();
}

TEST_F(DataSetCliTest, AFolderWithoutADataSetIsAUsageError)
{
    // No register was started, so the folder must be rejected before any line is used.
    const CliRun write = cli({QStringLiteral("write"), m_folder.subfolder(QStringLiteral("empty"))});
    EXPECT_EQ(write.exitCode, 2);
    EXPECT_TRUE(write.err.contains(QStringLiteral("does not hold a data set")));
}

// The listings of a saved data set rendered without a register, read back with pdftotext.
TEST_F(DataSetCliTest, TheListingsOfADataSetArePrintedToPdfWithoutARegister)
{
    startRegister();
    const QString folder = m_folder.filePath(QStringLiteral("printed"));
    ASSERT_EQ(cli({QStringLiteral("read"), folder}).exitCode, 0);
    // The factory number stored in the set, read before the register stops; every listing is
    // expected to show it.
    const QString number = dbfread(QDir(folder).filePath(QStringLiteral("C_param.dbf")))[QStringLiteral("records")]
                               .toArray()[0]
                               .toObject()[QStringLiteral("NEKKA")]
                               .toString()
                               .trimmed();
    // From here on the listings are made from the folder alone.
    m_register.stop();

    const QString goods = QStringLiteral("ТОВАРЫ и УСЛУГИ");
    const QString depts = QStringLiteral("ОТДЕЛЫ");
    const QString factory = QStringLiteral("Заводские установки");
    const QString params = QStringLiteral("Общие параметры ЭККА");
    const QString messages = QStringLiteral("Сообщения на чеке");
    const QString cashiers = QStringLiteral("Информация о кассирах");
    struct Case
    {
        QStringList only;
        QStringList titlesInOrder;
        QStringList absent;
    };
    // No --only prints all six sections in the order given; the --only=VALUE form is accepted too;
    // params covers the four parameter sections.
    const Case cases[] = {
        {{}, {factory, params, messages, cashiers, depts, goods}, {}},
        {{QStringLiteral("--only"), QStringLiteral("goods")}, {goods}, {depts, params}},
        {{QStringLiteral("--only=departments")}, {depts}, {goods, params}},
        {{QStringLiteral("--only"), QStringLiteral("params")}, {factory, params, messages, cashiers}, {goods, depts}},
    };
    const QString today = QStringLiteral("по состоянию на ") + QDate::currentDate().toString(QStringLiteral("dd.MM.yyyy"));
    for (const Case& c : cases) {
        const QString pdf = m_folder.filePath(QStringLiteral("listing.pdf"));
        QFile::remove(pdf);
        // cliProcess, because the listings need the fonts of a Gui application.
        const CliRun print = cliProcess(QStringList{QStringLiteral("print"), folder, QStringLiteral("--pdf"), pdf} + c.only);
        ASSERT_EQ(print.exitCode, 0) << print.err.toStdString();
        const QString printed = test::pdfText(pdf);
        // Each title is searched from where the one before was found, so they must appear in this
        // order; a missing title (found -1) fails the check and at keeps its value through max.
        qsizetype at = 0;
        for (const QString& title : c.titlesInOrder) {
            const qsizetype found = printed.indexOf(title, at);
            EXPECT_GE(found, at) << title.toStdString() << " in " << c.only.join(u' ').toStdString();
            at = std::max(at, found);
        }
        for (const QString& title : c.absent)
            EXPECT_FALSE(printed.contains(title)) << title.toStdString();
        // Article 7's text is printed exactly when the goods section is.
        EXPECT_EQ(printed.contains(QStringLiteral("ТОВАР 7")), c.titlesInOrder.contains(goods));
        EXPECT_TRUE(printed.contains(number)) << "the number of the data set";
        // The date line carries today's date as dd.MM.yyyy.
        EXPECT_TRUE(printed.contains(today));
    }
    // A folder without a data set, and a file that cannot be written.
    const CliRun noSet = cliProcess({QStringLiteral("print"), m_folder.subfolder(QStringLiteral("empty")), QStringLiteral("--pdf"),
                              m_folder.filePath(QStringLiteral("x.pdf"))});
    // No data set is a usage error, 2; a PDF path that cannot be written is a run error, 1, and
    // the message names the path.
    EXPECT_EQ(noSet.exitCode, 2);
    EXPECT_TRUE(noSet.err.contains(QStringLiteral("does not hold a data set")));
    const QString nowhere = m_folder.filePath(QStringLiteral("no/such/folder/x.pdf"));
    const CliRun unwritable = cliProcess({QStringLiteral("print"), folder, QStringLiteral("--pdf"), nowhere});
    EXPECT_EQ(unwritable.exitCode, 1);
    EXPECT_TRUE(unwritable.err.contains(nowhere)) << unwritable.err.toStdString();
}

TEST_F(DataSetCliTest, ReportsArePrintedWhereTheModelTakesThem)
{
    struct Case
    {
        QStringList profile;
        const char* report;
        int exitCode;
        const char* says;
    };
    // Reports 501 and 503 print when owed; the E model refuses 510 with exit 2; with 501 and 510
    // both owed, asking for 501 succeeds on either model.
    const Case cases[] = {
        {{QStringLiteral("due_501 = 1")}, "501", 0, "Report 501 printed."},
        {{QStringLiteral("due_503 = 1")}, "503", 0, "Report 503 printed."},
        {{QStringLiteral("model_letter = E")}, "510", 2, "does not print report 510"},
        // 501 from the menu prints 510 first, except on the models that have no 510.
        {{QStringLiteral("due_501 = 1"), QStringLiteral("due_510 = 1")}, "501", 0, "Report 501 printed."},
        {{QStringLiteral("model_letter = E"), QStringLiteral("due_501 = 1"), QStringLiteral("due_510 = 1")}, "501", 0,
         "Report 501 printed."},
    };
    for (const Case& c : cases) {
        m_register.stop();
        // Removing the state file keeps the previous case's memory from carrying over.
        QFile::remove(statePath()); // each register starts from its profile alone
        startRegister({}, c.profile);
        const CliRun r = cli({QStringLiteral("report"), QLatin1StringView(c.report)});
        EXPECT_EQ(r.exitCode, c.exitCode) << c.report << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QLatin1StringView(c.says))) << r.err.toStdString();
        if (c.exitCode == 0) {
            // Printing cleared the owed flag.
            const CliRun after = cli({QStringLiteral("identify")});
            // Everything after the first "due:" of identify's output.
            const QString due = after.out.section(QStringLiteral("due:"), 1);
            EXPECT_FALSE(due.contains(QLatin1StringView(c.report))) << after.out.toStdString();
            // Report 510 went first wherever the model has it.
            if (c.profile.contains(QStringLiteral("due_510 = 1"))) {
                // Where both are owed, 510 must still be owed afterwards exactly on the E model;
                // elsewhere it was printed and cleared.
                EXPECT_EQ(due.contains(QStringLiteral("510")), c.profile.contains(QStringLiteral("model_letter = E")))
                    << after.out.toStdString() << after.err.toStdString() << after.exitCode;
            }
        }
    }
}

TEST_F(DataSetCliTest, TheSavedFactoryNumberIsTheIdentifiedOne)
{
    startRegister();
    const CliRun identify = cli({QStringLiteral("identify")});
    ASSERT_EQ(identify.exitCode, 0) << identify.err.toStdString();
    // The value after "number: ", up to the end of its line.
    const QString number = identify.out.section(QStringLiteral("number: "), 1).section(u'\n', 0, 0).trimmed();
    ASSERT_FALSE(number.isEmpty()) << identify.out.toStdString();

    const QString folder = m_folder.filePath(QStringLiteral("numbered"));
    ASSERT_EQ(cli({QStringLiteral("read"), folder}).exitCode, 0);
    const QJsonObject params = dbfread(QDir(folder).filePath(QStringLiteral("C_param.dbf")));
    // NEKKA of the parameters record, trimmed of padding, must equal the number identify reported.
    EXPECT_EQ(params[QStringLiteral("records")].toArray()[0].toObject()[QStringLiteral("NEKKA")].toString().trimmed(), number);
}

// A data set is replaced whole or not at all: a read that loses the register half-way leaves
// yesterday's data set as it was, byte for byte, says that nothing was saved, and leaves no
// data set behind in a folder that was new.
TEST_F(DataSetCliOverPty, ACablePulledDuringTheGoodsReadLeavesTheDataSetAsItWas)
{
    // Enough goods that their read is still going when the cable is pulled.
    startRegister({}, {QStringLiteral("ART_QNT = 1500"), QStringLiteral("goods_seed = 1500")});
    const QString yesterday = m_folder.filePath(QStringLiteral("yesterday"));
    ASSERT_EQ(cli({QStringLiteral("read"), yesterday}).exitCode, 0);
    // Every entry, hidden ones and folders included, keyed by name with its bytes; an entry that
    // cannot be read as a file is recorded as "(folder)", so a leftover folder still appears as a
    // new key.
    const auto snapshot = [](const QString& folder) {
        QMap<QString, QByteArray> files;
        for (const QFileInfo& f : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::Dirs | QDir::NoDotAndDotDot)) {
            QFile file(f.filePath());
            files[f.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(folder)");
        }
        return files;
    };
    // Reads into the folder and pulls the cable once the goods are being read.
    const auto readPullingTheCable = [&](const QString& folder) {
        QProcess p;
        launchCli(p, {QStringLiteral("--verbose"), QStringLiteral("read"), folder});
        CliRun run;
        const QString goodsCaption = QString::fromUtf8("из ЭККА считываются товары");
        // Polls standard error every 50 ms for up to 120 s until the goods caption appears,
        // stopping early if the process has ended.
        for (int waited = 0; !run.err.contains(goodsCaption) && waited < 120000; waited += 50) {
            p.waitForReadyRead(50);
            run.err += QString::fromUtf8(p.readAllStandardError());
            if (p.state() == QProcess::NotRunning)
                break;
        }
        EXPECT_TRUE(run.err.contains(goodsCaption)) << run.err.toStdString();
        // Pulled only after the goods read began, so the loss falls in the middle of the read.
        m_register.pullCable();
        EXPECT_TRUE(p.waitForFinished(300000));
        // Plugged back so the next read can reach the register.
        m_register.plugCable();
        run.err += QString::fromUtf8(p.readAllStandardError());
        run.exitCode = p.exitCode();
        return run;
    };

    const QMap<QString, QByteArray> before = snapshot(yesterday);
    const CliRun failed = readPullingTheCable(yesterday);
    // Exit 1, "Nothing was saved", and yesterday's set unchanged byte for byte.
    EXPECT_EQ(failed.exitCode, 1) << failed.err.toStdString();
    EXPECT_TRUE(failed.err.contains(QStringLiteral("Nothing was saved"))) << failed.err.toStdString();
    EXPECT_EQ(snapshot(yesterday), before);

    const QString fresh = m_folder.filePath(QStringLiteral("fresh"));
    EXPECT_EQ(readPullingTheCable(fresh).exitCode, 1);
    // A folder that did not exist before is not left behind either.
    EXPECT_FALSE(QFileInfo::exists(fresh));
}

// A folder that holds a file of the shop's besides its data set is saved file by file: the files
// are renamed in once the new data set is marked complete.
TEST_F(DataSetCliOverPty, ASaveKilledBetweenItsRenamesIsFinishedByTheNextUseOfTheFolder)
{
    // Yesterday's data set, from a register with 60 articles.
    startRegister();
    const QString folder = m_folder.filePath(QStringLiteral("shop"));
    ASSERT_EQ(cli({QStringLiteral("read"), folder}).exitCode, 0);
    // A file outside the data set makes the save go file by file rather than exchanging the
    // folder, as the trace test shows.
    const QString shopsOwn = QStringLiteral("notes.txt");
    // Files only, without the shop's own file, so hidden staging folders and notes.txt stay out of
    // the comparison.
    const auto filesIn = [&](const QString& dir) {
        QMap<QString, QByteArray> files;
        for (const QFileInfo& f : QDir(dir).entryInfoList(QDir::Files)) {
            if (f.fileName() == shopsOwn)
                continue;
            QFile file(f.filePath());
            files[f.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        return files;
    };
    const QMap<QString, QByteArray> yesterday = filesIn(folder);
    // Six files make up the data set here.
    ASSERT_EQ(yesterday.size(), 6);
    const QByteArray notes = "stock taken on Monday\n";
    ASSERT_TRUE(test::putFiles(folder, {{shopsOwn, notes}}));

    // Today some goods have been sold.
    m_register.stop();
    QFile::remove(statePath());
    // Selling articles changes the goods, so today's C_goods.dbf must differ from yesterday's.
    startRegister({}, {QStringLiteral("sold_articles = 3,5-9")});

    // Killed before the first rename, when nothing has moved in, and before the fourth, when three
    // files have.
    for (const int killedAt : {1, 4}) {
        // Puts yesterday's six files back before each round; notes.txt is left as it is.
        for (auto f = yesterday.cbegin(); f != yesterday.cend(); ++f) {
            QFile file(QDir(folder).filePath(f.key()));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            ASSERT_EQ(file.write(f.value()), f.value().size());
        }
        // The read is killed just before it renames its killedAt-th file into the folder.
        QProcessEnvironment killer;
        // The preloaded library takes the folder and the rename count from these variables and
        // kills the process there.
        killer.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KILL_AT_RENAME));
        killer.insert(QStringLiteral("TW_KILL_RENAME_DIR"), folder);
        killer.insert(QStringLiteral("TW_KILL_RENAME_AT"), QString::number(killedAt));
        QProcess killed;
        launchCli(killed, {QStringLiteral("read"), folder}, killer);
        ASSERT_TRUE(killed.waitForFinished(300000));
        // The process must have been killed, not exited.
        ASSERT_EQ(killed.exitStatus(), QProcess::CrashExit) << killed.readAllStandardError().toStdString();

        // Left behind: the files moved in so far, and the rest in a staging folder marked complete.
        const QStringList staging =
            QDir(folder).entryList({QStringLiteral(".tillwright-saving-*")}, QDir::Dirs | QDir::Hidden);
        // Exactly one staging folder holds the rest of the new set.
        ASSERT_EQ(staging.size(), 1) << killedAt;
        const QString stagingPath = QDir(folder).filePath(staging.first());
        ASSERT_TRUE(QFileInfo::exists(QDir(stagingPath).filePath(QStringLiteral("COMPLETE"))));
        // Today's set is what the folder holds plus what is still staged, without the COMPLETE
        // marker; it must make six files with new goods.
        QMap<QString, QByteArray> today = filesIn(folder);
        const QMap<QString, QByteArray> notYetMoved = filesIn(stagingPath);
        for (auto f = notYetMoved.cbegin(); f != notYetMoved.cend(); ++f) {
            if (f.key() != QStringLiteral("COMPLETE"))
                today[f.key()] = f.value();
        }
        ASSERT_EQ(today.size(), 6);
        ASSERT_NE(today[QStringLiteral("C_goods.dbf")], yesterday[QStringLiteral("C_goods.dbf")]);
        // Staged files less the marker: killedAt 1 leaves 6 (7 - 1), so none had moved; killedAt 4
        // leaves 3, so three had.
        EXPECT_EQ(int(notYetMoved.size()) - 1, 7 - killedAt) << "files still staged";

        // The next use of the folder finishes the save before it reads the data set.
        const CliRun write = cli({QStringLiteral("--yes"), QStringLiteral("write"), folder, QStringLiteral("--only"),
                                  QStringLiteral("params")});
        // The write, of parameters only and confirmed with --yes, is the next use that must finish
        // the save first.
        EXPECT_EQ(write.exitCode, 0) << write.err.toStdString();
        // The folder ends with today's set as gathered above, and no staging folder remains.
        EXPECT_EQ(filesIn(folder), today) << "killed before rename " << killedAt;
        EXPECT_TRUE(QDir(folder).entryList({QStringLiteral(".tillwright-saving-*")}, QDir::Dirs | QDir::Hidden).isEmpty());
        EXPECT_EQ(test::filesIn(folder).value(shopsOwn), notes) << "the shop's own file stays";
    }
}

// A folder that holds only its data set is exchanged whole for one beside it with the new data
// set. Killed just before the exchange or just after it, the read leaves the folder with
// yesterday's or today's data set whole, and the staging folder beside it with the other; the
// next use of the folder removes that and changes nothing else.
TEST_F(DataSetCliOverPty, AnExchangeKilledJustBeforeOrAfterItLeavesOneDataSetWhole)
{
    startRegister();
    const QString folder = m_folder.filePath(QStringLiteral("shop"));
    ASSERT_EQ(cli({QStringLiteral("read"), folder}).exitCode, 0);
    const QMap<QString, QByteArray> yesterday = test::filesIn(folder);
    ASSERT_EQ(yesterday.size(), 6);
    m_register.stop();
    QFile::remove(statePath());
    startRegister({}, {QStringLiteral("sold_articles = 3,5-9")});
    // A read of the changed register into another folder gives today's set to compare with.
    const QString reference = m_folder.filePath(QStringLiteral("reference"));
    ASSERT_EQ(cli({QStringLiteral("read"), reference}).exitCode, 0);
    const QMap<QString, QByteArray> today = test::filesIn(reference);
    ASSERT_NE(today, yesterday);
    // The staging folder sits beside the folder, not inside it.
    const QString staging = m_folder.filePath(QStringLiteral(".shop.tillwright-saving"));

    for (const bool after : {false, true}) {
        SCOPED_TRACE(after ? "killed just after the exchange" : "killed just before the exchange");
        // Each round starts from yesterday's set in the folder.
        ASSERT_TRUE(test::putFiles(folder, yesterday));
        QProcessEnvironment killer;
        killer.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(KILL_AT_RENAME));
        killer.insert(QStringLiteral("TW_KILL_RENAME_DIR"), folder);
        // The first rename in the folder is the exchange itself; TW_KILL_RENAME_AFTER moves the
        // kill to just after it.
        killer.insert(QStringLiteral("TW_KILL_RENAME_AT"), QStringLiteral("1"));
        if (after)
            killer.insert(QStringLiteral("TW_KILL_RENAME_AFTER"), QStringLiteral("1"));
        QProcess killed;
        launchCli(killed, {QStringLiteral("read"), folder}, killer);
        ASSERT_TRUE(killed.waitForFinished(300000));
        ASSERT_EQ(killed.exitStatus(), QProcess::CrashExit) << killed.readAllStandardError().toStdString();

        // Before the exchange the folder still has yesterday and the staging folder today; after
        // it the two are swapped.
        const QMap<QString, QByteArray> inFolder = after ? today : yesterday;
        EXPECT_EQ(test::filesIn(folder), inFolder) << "six files, all of one data set";
        EXPECT_EQ(test::filesIn(staging), after ? yesterday : today);

        const CliRun write = cli({QStringLiteral("--yes"), QStringLiteral("write"), folder, QStringLiteral("--only"),
                                  QStringLiteral("params")});
        EXPECT_EQ(write.exitCode, 0) << write.err.toStdString();
        // The next use only removes the staging folder, whatever it holds, and leaves the folder's
        // set as it was.
        EXPECT_EQ(test::filesIn(folder), inFolder);
        EXPECT_FALSE(QFileInfo::exists(staging));
    }
}

// The line trace says how a save put its data set in place and, when not whole, why not.
TEST_F(DataSetCliTest, TheTraceSaysHowTheDataSetWasPutInPlace)
{
    startRegister();
    const QString folder = m_folder.filePath(QStringLiteral("shop"));
    const QString trace = m_folder.filePath(QStringLiteral("trace.txt"));
    const auto savedNote = [&] {
        QFile::remove(trace);
        const CliRun read = cli({QStringLiteral("--trace"), trace, QStringLiteral("read"), folder});
        EXPECT_EQ(read.exitCode, 0) << read.err.toStdString();
        return traceNote(trace);
    };
    // The note names the folder by its canonical path, so the expected text resolves symbolic
    // links in the temporary path the same way.
    const QString canonical = QFileInfo(m_folder.path()).canonicalFilePath() + QStringLiteral("/shop");
    // The first read goes into a folder holding nothing else, so the set is exchanged whole; once
    // notes.txt is there, the next read goes file by file and names the extra file.
    const QString whole = savedNote();
    EXPECT_TRUE(whole.contains(QStringLiteral("the data set in %1 is exchanged whole").arg(canonical))) << whole.toStdString();
    ASSERT_TRUE(test::putFiles(folder, {{QStringLiteral("notes.txt"), "stock taken on Monday\n"}}));
    const QString fileByFile = savedNote();
    EXPECT_TRUE(fileByFile.contains(QStringLiteral("the data set in %1 is replaced file by file").arg(canonical)))
        << fileByFile.toStdString();
    EXPECT_TRUE(fileByFile.contains(QStringLiteral("the folder holds more than the data set: notes.txt")))
        << fileByFile.toStdString();
}

// Where the file system refuses to exchange the two folders (as vfat and network file systems
// do), the staged data set moves into the folder and goes in file by file: the folder ends with
// the same data set as one exchanged whole, the trace says why, and nothing is left in the
// folder or beside it.
TEST_F(DataSetCliTest, ADataSetTheFileSystemWillNotExchangeGoesInFileByFile)
{
    startRegister();
    const QString folder = m_folder.filePath(QStringLiteral("shop"));
    ASSERT_EQ(cli({QStringLiteral("read"), folder}).exitCode, 0);
    // Builds the expected result: the exported prices with the first article's price changed,
    // imported by the ordinary path into a copy named whole.
    const QString prices = m_folder.filePath(QStringLiteral("goods.csv"));
    ASSERT_EQ(cli({QStringLiteral("export"), folder, QStringLiteral("--goods"), prices}).exitCode, 0);
    QFile csv(prices);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    // Split at LF only, so each line keeps any CR it had, and joining with LF brings back the
    // original line ends.
    QList<QByteArray> lines = csv.readAll().split('\n');
    csv.close();
    QList<QByteArray> first = lines[1].split(',');
    first[2] = "12.34"; // the first article's price
    lines[1] = first.join(',');
    ASSERT_TRUE(test::putFiles(m_folder.path(), {{QStringLiteral("goods.csv"), lines.join('\n')}}));
    const QString whole = m_folder.filePath(QStringLiteral("whole"));
    ASSERT_TRUE(QDir().mkpath(whole) && test::putFiles(whole, test::filesIn(folder)));
    ASSERT_EQ(cli({QStringLiteral("import"), whole, QStringLiteral("--goods"), prices}).exitCode, 0);
    // The import must have changed the copy, or the comparison below would prove nothing.
    ASSERT_NE(test::filesIn(whole), test::filesIn(folder));

    QProcessEnvironment refusing;
    // The preloaded library makes the folder exchange fail; the note then gives "Invalid argument"
    // as the reason.
    refusing.insert(QStringLiteral("LD_PRELOAD"), QStringLiteral(REFUSE_EXCHANGE));
    const QString trace = m_folder.filePath(QStringLiteral("trace.txt"));
    QProcess imported;
    launchCli(imported, {QStringLiteral("--trace"), trace, QStringLiteral("import"), folder, QStringLiteral("--goods"), prices},
              refusing);
    ASSERT_TRUE(imported.waitForFinished(60000));
    EXPECT_EQ(imported.exitCode(), 0) << imported.readAllStandardError().toStdString();
    // The file-by-file import must produce exactly the copy's files.
    EXPECT_EQ(test::filesIn(folder), test::filesIn(whole));
    // Six entries, hidden ones counted, so no staging folder or marker is left inside.
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot).size(), 6);
    EXPECT_FALSE(QFileInfo::exists(m_folder.filePath(QStringLiteral(".shop.tillwright-saving"))));
    const QString note = traceNote(trace);
    EXPECT_TRUE(note.contains(QStringLiteral("is replaced file by file"))) << note.toStdString();
    EXPECT_TRUE(note.contains(QStringLiteral("the folders cannot exchange names: Invalid argument"))) << note.toStdString();
}

// A price list edited in LibreOffice Calc and saved over the goods file of a data set: Calc
// writes its own widths, the bar codes as numbers and no code page. The load takes it into our
// layout and the register gets exactly what the sheet shows; a sheet with a bar code that is no
// whole number is refused with the file, record and field named, and changes nothing. (The
// register's own articles carry the bar codes 4820000000001 and up, which it keeps unique.)
TEST_F(DataSetCliTest, GoodsSavedByCalcAreWrittenAsTheSheetShowsThemOrRefusedByName)
{
    const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (soffice.isEmpty())
        GTEST_SKIP() << "LibreOffice Calc (soffice) is not installed; scripts/setup-deps installs it";
    startRegister();
    const QString folder = m_folder.filePath(QStringLiteral("calc"));
    ASSERT_EQ(cli({QStringLiteral("read"), folder}).exitCode, 0);
    // A second copy of the set, for the sheet that must be refused.
    const QString bad = m_folder.subfolder(QStringLiteral("calc-bad"));
    for (const QString& name : QDir(folder).entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(QDir(folder).filePath(name), QDir(bad).filePath(name)));

    const QString sheets = m_folder.subfolder(QStringLiteral("sheets"));
    // Article 7's bar code is 0012345 in the good sheet and 4820000000017.5 in the bad one.
    const std::pair<const char*, QByteArray> edited[] = {
        {"good", "ART,IM_TOV,CENA_TOV,KOD_OTD,SH_KOD\n5,ХЛІБ,12.99,2,4820000099995\n7,МОЛОКО,9.99,1,0012345\n"},
        {"bad", "ART,IM_TOV,CENA_TOV,KOD_OTD,SH_KOD\n5,ХЛІБ,12.99,2,4820000099995\n7,МОЛОКО,9.99,1,4820000000017.5\n"},
    };
    QStringList csvFiles;
    for (const auto& [name, csv] : edited) {
        QFile f(QDir(sheets).filePath(QLatin1StringView(name) + QStringLiteral(".csv")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(csv);
        csvFiles << f.fileName();
    }
    QProcess calc;
    // Converts both CSV files headless into dBase files in the sheets folder, with a profile
    // folder of its own inside the temporary folder.
    calc.start(soffice, QStringList{QStringLiteral("-env:UserInstallation=") +
                                        QUrl::fromLocalFile(m_folder.filePath(QStringLiteral("calc-profile"))).toString(),
                                    QStringLiteral("--headless"), QStringLiteral("--infilter=CSV:44,34,76,1"),
                                    QStringLiteral("--convert-to"), QStringLiteral("dbf:dBase:34"), QStringLiteral("--outdir"),
                                    sheets} +
                            csvFiles);
    ASSERT_TRUE(calc.waitForFinished(120000));
    // Each set's goods file is replaced by the one Calc wrote.
    for (const auto& [target, sheet] : {std::pair{folder, "good.dbf"}, std::pair{bad, "bad.dbf"}}) {
        const QString goods = QDir(target).filePath(QStringLiteral("C_goods.dbf"));
        ASSERT_TRUE(QFile::remove(goods));
        ASSERT_TRUE(QFile::copy(QDir(sheets).filePath(QLatin1StringView(sheet)), goods)) << calc.readAllStandardError().toStdString();
    }
    const QString refusal = QString::fromUtf8(
        "C_goods.dbf, запись 2, поле SH_KOD: ожидается целое неотрицательное число: \"4820000000017.5\".");

    // The refusal names the file, record 2 and field SH_KOD, and the run ends with 2.
    const CliRun refused = cli({QStringLiteral("write"), bad});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_TRUE(refused.err.contains(refusal)) << refused.err.toStdString();
    const CliRun written = cli({QStringLiteral("write"), folder, QStringLiteral("--only"), QStringLiteral("goods")});
    EXPECT_EQ(written.exitCode, 0) << written.out.toStdString() << written.err.toStdString();
    const QString state = memory();
    // Article 5: price 12.99 as 1299, department 2 and the full bar code. Article 7: 999 and its
    // bar code without leading zeros, 12345.
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8("article\\.5 = 1299,[^,]*,2,0,[^,]*,4820000099995,.*,ХЛІБ")).match(state).hasMatch())
        << state.left(1500).toStdString();
    EXPECT_TRUE(QRegularExpression(QString::fromUtf8("article\\.7 = 999,[^,]*,1,0,[^,]*,12345,.*,МОЛОКО")).match(state).hasMatch());

    // The same in the program itself: the refused load leaves the working tables as they were.
    store::StartupOptions options;
    // A program home inside the temporary folder; the session gets a serial port that is never
    // opened, since loading a folder needs no register, and a scripted operator that collects
    // messages.
    options.programDir = test::programDir();
    options.homeOverride = m_folder.subfolder(QStringLiteral("home"));
    const store::StartupResult prepared = store::prepareWorkingFolder(options);
    ASSERT_TRUE(prepared.status.isOk()) << prepared.status.message().toStdString();
    link::SerialPort unopened;
    link::SystemClock clock;
    test::ScriptedOperator op;
    exchange::EcrSession session(unopened, clock, op, prepared.workingDir);
    session.operatorPauses = false;
    // The good set first, so the working tables hold its two goods records.
    ASSERT_TRUE(exchange::loadFolder(session, folder)) << (op.messages.isEmpty() ? QString() : op.messages.last().second).toStdString();
    const auto workingFiles = [&] {
        QMap<QString, QByteArray> files;
        for (const QFileInfo& f : QDir(prepared.workingDir).entryInfoList({QStringLiteral("*.dbf")}, QDir::Files)) {
            QFile file(f.filePath());
            files[f.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }
        return files;
    };
    const QMap<QString, QByteArray> before = workingFiles();
    // The bad load must fail, give the refusal as its last message, and leave every working .dbf
    // file and the open goods table as the good load left them.
    EXPECT_FALSE(exchange::loadFolder(session, bad));
    ASSERT_FALSE(op.messages.isEmpty());
    EXPECT_EQ(op.messages.last().second,
              QString::fromUtf8("Не удалось прочитать исходные данные:\r\rC_goods.dbf  - данные о товарах\r") + refusal + u'\r');
    EXPECT_EQ(workingFiles(), before);
    store::Table& goods = session.tables.goods();
    ASSERT_TRUE(goods.isOpen());
    ASSERT_EQ(goods.recordCount(), 2);
    // Record 2 is article 7 of the good sheet: bar code 12345 and price 9.99.
    ASSERT_TRUE(goods.setRecNo(2).isOk());
    EXPECT_EQ(goods.asText("SH_KOD"), QStringLiteral("12345"));
    EXPECT_EQ(goods.asNumber("CENA_TOV"), 9.99);
    EXPECT_TRUE(session.close().isOk());
}

namespace {

// The environment of a run whose language comes from the system (LC_ALL) and TILLWRIGHT_LANG (an
// empty one is passed over as an unset one is).
QProcessEnvironment languageEnvironment(const QString& locale, const QString& variable)
{
    // Both locale variables are set, and TILLWRIGHT_LANG is set even when empty; launchCli inserts
    // these over the system's environment.
    QProcessEnvironment env;
    env.insert(QStringLiteral("LC_ALL"), locale);
    env.insert(QStringLiteral("LANG"), locale);
    env.insert(QStringLiteral("TILLWRIGHT_LANG"), variable);
    return env;
}

} // namespace

TEST_F(DataSetCliTest, TheLanguageIsTheOptionsElseTheVariablesElseTheSystems)
{
    // A port the program refuses before it opens any: the message in the language chosen.
    const QString russian = QStringLiteral("Неверный номер порта в командной строке: \"99\"");
    const QString ukrainian = QStringLiteral("Неправильний номер порту в командному рядку: \"99\"");
    const QString english = QStringLiteral("Invalid port number on the command line: \"99\"");
    struct Case
    {
        QString locale;
        QString variable; // empty: not set
        QStringList option;
        QString said;
        QString warned; // the line about a wrong TILLWRIGHT_LANG; empty: none
    };
    const QString badVariable = QStringLiteral("TILLWRIGHT_LANG=xx is not ru, uk or en");
    // Without the variable or the option the locale decides, Russian for C or a language the
    // program does not speak; TILLWRIGHT_LANG beats the locale and --lang beats both, in either
    // case (RU); a wrong variable is warned about and the locale decides.
    const Case cases[] = {
        {QStringLiteral("C.UTF-8"), {}, {}, russian, {}},
        {QStringLiteral("de_DE.UTF-8"), {}, {}, russian, {}},
        {QStringLiteral("uk_UA.UTF-8"), {}, {}, ukrainian, {}},
        {QStringLiteral("en_GB.UTF-8"), {}, {}, english, {}},
        {QStringLiteral("uk_UA.UTF-8"), QStringLiteral("en"), {}, english, {}},
        {QStringLiteral("en_US.UTF-8"), QStringLiteral("ru"), {}, russian, {}},
        {QStringLiteral("C.UTF-8"), QStringLiteral("en"), {QStringLiteral("--lang"), QStringLiteral("uk")}, ukrainian, {}},
        {QStringLiteral("uk_UA.UTF-8"), {}, {QStringLiteral("--lang=RU")}, russian, {}},
        {QStringLiteral("en_US.UTF-8"), QStringLiteral("xx"), {}, english, badVariable},
    };
    for (const Case& c : cases) {
        const QProcessEnvironment env = languageEnvironment(c.locale, c.variable);
        QProcess p;
        // Port 99 is refused before any port is opened, so no register is needed; each case must
        // end with 2.
        launchCli(p, c.option + QStringList{QStringLiteral("--port"), QStringLiteral("99"), QStringLiteral("identify")}, env);
        ASSERT_TRUE(p.waitForFinished(60000));
        const QString err = QString::fromUtf8(p.readAllStandardError());
        const std::string where = (c.locale + u' ' + c.variable + u' ' + c.option.join(u' ')).toStdString();
        EXPECT_EQ(p.exitCode(), 2) << where;
        EXPECT_TRUE(err.contains(c.said)) << where << ": " << err.toStdString();
        // The warning appears only in the case with a wrong variable.
        EXPECT_EQ(err.contains(badVariable), !c.warned.isEmpty()) << where << ": " << err.toStdString();
    }
    // A language the program does not speak is a wrong argument, named in the language it would
    // otherwise speak; and the help is in the language asked for.
    const CliRun wrong = cliProcess({QStringLiteral("--lang"), QStringLiteral("de"), QStringLiteral("identify")},
                                    languageEnvironment(QStringLiteral("C.UTF-8"), QStringLiteral("en")));
    // With TILLWRIGHT_LANG=en, the unknown --lang is reported in English.
    EXPECT_EQ(wrong.exitCode, 2);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("--lang takes ru, uk or en, not \"de\""))) << wrong.err.toStdString();
    const CliRun help = cliProcess({QStringLiteral("--lang"), QStringLiteral("uk"), QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Використання: tillwright-cli"))) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains(QStringLiteral("--lang CODE"))) << help.out.toStdString();
}

TEST_F(DataSetCliTest, ListingsSpeakTheLanguageWhileTheTablesKeepTheRegistersTextsAndOurRussian)
{
    // Article 7 gets a name of the register's own, to check that listings print register texts as
    // stored.
    startRegister({}, {QStringLiteral("article.7 = 1850,0,1,0,0,4820000000071,0,0,0,0,ХЛІБ БІЛИЙ")});
    const QString folder = m_folder.filePath(QStringLiteral("english"));
    // Read with the program speaking English: the data set is what the register and the program
    // always write, Russian captions of the factory settings included.
    ASSERT_TRUE(installLanguage(Language::English));
    // installLanguage switches this process's language, which the in-process read then speaks; it
    // is set back to Russian right after, before any assertion can return.
    const CliRun read = cli({QStringLiteral("read"), folder});
    installLanguage(Language::Russian);
    ASSERT_EQ(read.exitCode, 0) << read.err.toStdString();
    const QJsonArray factory = dbfread(QDir(folder).filePath(QStringLiteral("C_MfrPar.dbf")))[QStringLiteral("records")].toArray();
    ASSERT_FALSE(factory.isEmpty());
    // The factory settings table keeps its Russian caption although the read spoke English.
    EXPECT_EQ(factory[0].toObject()[QStringLiteral("NAME_PARAM")].toString().trimmed(), QStringLiteral("Электронный журнал"));
    m_register.stop();

    struct Case
    {
        QString language;
        QString only;
        QStringList printed;
        QStringList notPrinted;
    };
    // The Ukrainian goods listing has Ukrainian captions and the register's own name; the English
    // and Russian parameter listings translate the caption that the table holds in Russian.
    const Case cases[] = {
        {QStringLiteral("uk"), QStringLiteral("goods"),
         {QStringLiteral("ТОВАРИ та ПОСЛУГИ"), QStringLiteral("Товари/Послуги"), QStringLiteral("Залишок"),
          QStringLiteral("станом на"), QStringLiteral("ХЛІБ БІЛИЙ")},
         {QStringLiteral("ТОВАРЫ и УСЛУГИ"), QStringLiteral("Остаток"), QStringLiteral("по состоянию на")}},
        {QStringLiteral("en"), QStringLiteral("params"),
         {QStringLiteral("Factory settings"), QStringLiteral("Electronic journal"), QStringLiteral("Receipt messages")},
         {QStringLiteral("Электронный журнал"), QStringLiteral("Заводские установки")}},
        {QStringLiteral("ru"), QStringLiteral("params"),
         {QStringLiteral("Заводские установки"), QStringLiteral("Электронный журнал")},
         {QStringLiteral("Electronic journal")}},
    };
    for (const Case& c : cases) {
        const QString pdf = m_folder.filePath(QStringLiteral("listing-%1.pdf").arg(c.language));
        const CliRun print = cliProcess({QStringLiteral("--lang"), c.language, QStringLiteral("print"), folder,
                                         QStringLiteral("--pdf"), pdf, QStringLiteral("--only"), c.only});
        ASSERT_EQ(print.exitCode, 0) << print.err.toStdString();
        const QString text = test::pdfText(pdf);
        for (const QString& expected : c.printed)
            EXPECT_TRUE(text.contains(expected)) << c.language.toStdString() << ": " << expected.toStdString();
        for (const QString& absent : c.notPrinted)
            EXPECT_FALSE(text.contains(absent)) << c.language.toStdString() << ": " << absent.toStdString();
    }
}
