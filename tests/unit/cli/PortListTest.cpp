/*
 * Tests how parseOptions turns --port and --ports into a port list, and when a single-register run
 * keeps its one port. It also checks which lists, files and option combinations are refused, with
 * a message naming the culprit, and that the help text explains runs over several registers.
 */
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "cli/CliOptions.h"

using namespace tw;

namespace {

// A folder with port lists for --ports.
class PortListTest : public ::testing::Test
{
protected:
    // Writes content into a file in the test's temporary folder and returns its path. A failed
    // open marks the test failed but still returns the path.
    QString file(const QString& name, const QByteArray& content)
    {
        const QString path = m_dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
        return path;
    }

    QTemporaryDir m_dir;
};

// Builds an argument list from UTF-8 literals.
QStringList args(std::initializer_list<const char*> words)
{
    QStringList list;
    for (const char* w : words)
        list << QString::fromUtf8(w);
    return list;
}

} // namespace

TEST_F(PortListTest, PortsComeFromTheOptionOrAFileAndOneOfThemIsTheSingleRegisterRun)
{
    // Comment lines, blank lines, surrounding spaces and trailing # comments are dropped, so this
    // file yields ports 1, 2 and 5.
    const QString listed = file(QStringLiteral("tills.txt"), "# the supermarket's tills\n1\n\n  2  # by the door\n5\n");
    const QString single = file(QStringLiteral("one.txt"), "# only one\n7\n");
    struct Case
    {
        QStringList args;
        QStringList ports;
        QString port; // what the single-register run connects to
    };
    // port is filled only when the list has exactly one entry, and that entry is not checked. An
    // empty --port gives no ports and an empty port.
    const Case cases[] = {
        {args({"--port", "3", "identify"}), {QStringLiteral("3")}, QStringLiteral("3")},
        // As before: the connection checks a single entry, and an empty one scans.
        {args({"--port", "x", "identify"}), {QStringLiteral("x")}, QStringLiteral("x")},
        {args({"--port", "", "identify"}), {}, QString()},
        {args({"identify"}), {}, QString()},
        {args({"--port", " 1, 2 ,18", "read", "d"}),
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("18")},
         QString()},
        {QStringList{QStringLiteral("--ports"), listed, QStringLiteral("write"), QStringLiteral("d")},
         {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5")},
         QString()},
        {QStringList{QStringLiteral("--ports"), single, QStringLiteral("identify")}, {QStringLiteral("7")},
         QStringLiteral("7")},
    };
    for (const Case& c : cases) {
        const cli::ParsedOptions parsed = cli::parseOptions(c.args);
        EXPECT_TRUE(parsed.error.isEmpty()) << c.args.join(u' ').toStdString() << ": " << parsed.error.toStdString();
        EXPECT_EQ(parsed.options.ports, c.ports) << c.args.join(u' ').toStdString();
        EXPECT_EQ(parsed.options.port, c.port) << c.args.join(u' ').toStdString();
    }
    // --jobs is kept as given; without it, jobs is 0.
    EXPECT_EQ(cli::parseOptions(args({"--port", "1,2", "--jobs", "2", "report", "501"})).options.jobs, 2);
    EXPECT_EQ(cli::parseOptions(args({"--port", "1,2", "report", "501"})).options.jobs, 0); // all at once
}

TEST_F(PortListTest, AWrongListIsRefusedSayingWhatIsWrong)
{
    // Only comments and blanks, so the file names no port.
    const QString commentsOnly = file(QStringLiteral("empty.txt"), "# nothing yet\n\n   \n");
    const QString badLine = file(QStringLiteral("bad.txt"), "1\n2\nCOM3\n");
    // 4 and 04 count as one port, so the second line is reported.
    const QString twice = file(QStringLiteral("twice.txt"), "4\n04\n");
    struct Case
    {
        QStringList args;
        const char* says;
    };
    // Duplicates are judged by the port an entry names. So 02 repeats 2, and two addresses with
    // the same host in another letter case and the same port count as one. A folder given to
    // --ports is as unreadable as a missing file. Several ports are refused for print, export and
    // import.
    const Case cases[] = {
        {args({"--port", "1,99", "identify"}), "99: Неверный номер порта"},
        {args({"--port", "1,x", "identify"}), "x: Неверный номер порта"},
        {args({"--port", "1,0", "identify"}), "0: Неверный номер порта"},
        {args({"--port", "1,2,1", "identify"}), "1 is given twice"},
        {args({"--port", "2,02", "identify"}), "02 is given twice"},
        {args({"--port", "rfc2217://Till:4001,tcp://till:4001?speed=9600", "identify"}),
         "tcp://till:4001?speed=9600 is given twice"},
        {args({"--port", "1,rfc2217://till", "identify"}), "rfc2217://till: Неверный адрес порта"},
        {args({"--port", "1,,2", "identify"}), "has an empty entry"},
        {args({"--port", "1,", "identify"}), "has an empty entry"},
        {QStringList{QStringLiteral("--ports"), commentsOnly, QStringLiteral("identify")}, "names no port"},
        {QStringList{QStringLiteral("--ports"), m_dir.filePath(QStringLiteral("missing.txt")), QStringLiteral("identify")},
         "cannot read"},
        {QStringList{QStringLiteral("--ports"), m_dir.path(), QStringLiteral("identify")}, "cannot read"},
        {QStringList{QStringLiteral("--ports"), badLine, QStringLiteral("identify")}, "COM3: Неверный номер порта"},
        {QStringList{QStringLiteral("--ports"), twice, QStringLiteral("identify")}, "04 is given twice"},
        {args({"--ports", "", "identify"}), "--ports needs a value"},
        {QStringList{QStringLiteral("--port"), QStringLiteral("1"), QStringLiteral("--ports"), badLine,
                     QStringLiteral("identify")},
         "cannot be given together"},
        {args({"--port", "1,2", "--jobs", "0", "identify"}), "--jobs needs a whole number"},
        {args({"--port", "1,2", "--jobs", "two", "identify"}), "--jobs needs a whole number"},
        {args({"--port", "1,2", "print", "d", "--pdf", "o.pdf"}), "not print"},
        {args({"--port", "1,2", "export", "d", "--goods", "g.csv"}), "not export"},
        {args({"--port", "1,2", "import", "d", "--goods", "g.csv"}), "not import"},
    };
    for (const Case& c : cases) {
        const cli::ParsedOptions parsed = cli::parseOptions(c.args);
        // Only a fragment of the message is checked, leaving the wording around it free to change.
        EXPECT_TRUE(parsed.error.contains(QString::fromUtf8(c.says)))
            << c.args.join(u' ').toStdString() << ": " << parsed.error.toStdString();
    }
}

TEST_F(PortListTest, TheHelpTellsHowSeveralRegistersRunAndEndTheRun)
{
    // The help text comes back in output rather than as an error.
    const QString help = cli::parseOptions(args({"--help"})).output;
    for (const char* told : {"--ports FILE", "--jobs N", "DIR/NUMBER-port-P", "answered No, unless --yes",
                             "2 (worst), then 1, then 3, then 0"})
        EXPECT_TRUE(help.contains(QString::fromUtf8(told))) << told;
}
