/*
 * Runs the built tillwright-cli as a child process against the register that PtyRig emulates, and
 * checks its exit code, standard output and standard error. run() starts the program with
 * environment(), drains standard error while it runs, and can call a callback once a given text
 * shows there, so a test can act on the register in the middle of an exchange. The tests expect
 * exit 0 on success, 1 when the register falls silent, and 2 for no register, an unknown version
 * or wrong arguments. Argument errors must stop before any port is scanned.
 */
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include "PtyRig.h"

using namespace tw;
using tw::test::PtyRig;

namespace {

// exitCode stays -1 only if run() never stores the child's exit code.
struct CliRun
{
    int exitCode = -1;
    QString out;
    QString err;
};

class CliIdentifyTest : public PtyRig
{
protected:
    // Starts from the test process's environment and removes TILLWRIGHT_HOME so a home setting
    // outside the test cannot steer the program. Entries of m_env are inserted last, so they
    // override any system variable with the same name.
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("TILLWRIGHT_HOME"));
        for (auto it = m_env.cbegin(); it != m_env.cend(); ++it)
            env.insert(it.key(), it.value());
        return env;
    }

    // Runs tillwright-cli; whenStderrShows, when given, is called once the text appears on its
    // standard error.
    CliRun run(const QStringList& args, const QString& trigger = {}, const std::function<void()>& whenTriggered = {})
    {
        QProcess p;
        p.setProcessEnvironment(environment());
        p.start(QDir(test::programDir()).filePath(QStringLiteral("tillwright-cli")), args);
        EXPECT_TRUE(p.waitForStarted());
        CliRun r;
        QByteArray err;
        // With no trigger text the flag starts true, so whenTriggered, which may be an empty
        // function, is never called. With a trigger it is called at most once, at the first read
        // whose gathered text contains it.
        bool triggered = trigger.isEmpty();
        while (p.state() != QProcess::NotRunning) {
            // Polls in 100 ms steps and appends every chunk to err, so a trigger text split across
            // two reads is still found in the joined text.
            p.waitForReadyRead(100);
            err += p.readAllStandardError();
            if (!triggered && QString::fromUtf8(err).contains(trigger)) {
                triggered = true;
                whenTriggered();
            }
        }
        // The loop has already seen the process stop; this collects the exit state, and whatever
        // standard error arrived after the last poll is added below.
        p.waitForFinished(120000);
        r.exitCode = p.exitCode();
        r.out = QString::fromUtf8(p.readAllStandardOutput());
        r.err = QString::fromUtf8(err + p.readAllStandardError());
        return r;
    }
};

} // namespace

// Each case restarts the register with its own profile and runs a verbose identify on port 3.
// Standard output must match line for line. For example, the second case clears fiscalized and
// sets due_501 and due_503, so the last two lines become "fiscalized: no" and "due: 501 503". The
// third case adds line noise before every second reply.
TEST_F(CliIdentifyTest, PrintsWhatTheRegisterIsAndTriesOnlyTheGivenPort)
{
    struct Case
    {
        QMap<QString, QString> profile;
        QStringList extraEmulatorArgs;
        const char* fiscalized;
        const char* due;
    };
    const Case cases[] = {
        {{}, {}, "yes", "due:"},
        {{{QStringLiteral("fiscalized"), QStringLiteral("0")},
          {QStringLiteral("due_501"), QStringLiteral("1")},
          {QStringLiteral("due_503"), QStringLiteral("1")}},
         {},
         "no",
         "due: 501 503"},
        // Line noise before every second reply does not disturb the identification.
        {{}, {QStringLiteral("--noise-every"), QStringLiteral("2")}, "yes", "due:"},
    };
    for (const Case& c : cases) {
        // Stops the register left by the previous case, so each case talks to a freshly started
        // emulator with only its own profile.
        m_register.stop();
        startRegister(QStringList{QStringLiteral("--profile"), profileWith(c.profile)} + c.extraEmulatorArgs);
        const CliRun r = run({QStringLiteral("--port"), QStringLiteral("3"), QStringLiteral("--verbose"),
                              QStringLiteral("identify")});
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QStringList expected = {
            QStringLiteral("port: COM3"),
            QStringLiteral("speed: 19200"),
            QStringLiteral("version: !52-09!"),
            QStringLiteral("model: 500.02"),
            QString::fromUtf8("number: ВЛ20110042"),
            QStringLiteral("fiscalized: ") + QLatin1StringView(c.fiscalized),
            QLatin1StringView(c.due),
        };
        // trimmed() drops the final newline, so split() yields exactly the seven expected lines
        // with no empty last entry.
        EXPECT_EQ(r.out.trimmed().split(u'\n'), expected) << r.err.toStdString();
        // The verbose scan log must show COM3 tried at 19200 and no mention of ports 1 or 2,
        // because --port limits the scan to the given port.
        EXPECT_TRUE(r.err.contains(QStringLiteral("scan: Com-3 19200"))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("Com-1"))) << r.err.toStdString();
        EXPECT_FALSE(r.err.contains(QStringLiteral("Com-2"))) << r.err.toStdString();
    }
}

TEST_F(CliIdentifyTest, AnUnknownVersionIsReported)
{
    // The scan finds a known tag in the line, but the version itself (its first seven
    // characters) is not one the program knows.
    startRegister({QStringLiteral("--profile"),
                   profileWith({{QStringLiteral("version_line"), QStringLiteral("!99-01! compatible !52-09!")}})});
    const CliRun r = run({QStringLiteral("--port"), QStringLiteral("3"), QStringLiteral("identify")});
    // Exit code 2 with the unknown version named on standard error, while standard output still
    // prints the version line as read.
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("Неизвестная версия ЭККА: !99-01!"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.contains(QStringLiteral("version: !99-01!"))) << r.out.toStdString();
}

// Once standard error shows the text that starts the connection, the callback pulls the emulator's
// cable. With --give-up-after 1 the program is expected to report the lost link and "gave up", and
// to exit with 1.
TEST_F(CliIdentifyTest, ARegisterThatFallsSilentIsGivenUp)
{
    startRegister();
    const CliRun r = run({QStringLiteral("--port"), QStringLiteral("3"), QStringLiteral("--give-up-after"),
                          QStringLiteral("1"), QStringLiteral("--verbose"), QStringLiteral("identify")},
                         QString::fromUtf8("Инициализация связи"), [this] { m_register.pullCable(); });
    EXPECT_EQ(r.exitCode, 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QString::fromUtf8("Нет связи с ЭККА!"))) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("gave up"))) << r.err.toStdString();
}

// No register is started here, so a scan of port 1 finds nothing. The program exits with 2, names
// the failure on standard error and prints nothing on standard output.
TEST_F(CliIdentifyTest, NoRegisterMeansExitTwo)
{
    const CliRun r = run({QStringLiteral("--port"), QStringLiteral("1"), QStringLiteral("identify")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("No register found"))) << r.err.toStdString();
    EXPECT_TRUE(r.out.isEmpty());
}

// Every case must exit with 2, show the given text on standard error and print nothing. Examples:
// port 19 is refused like "x"; report 504 is answered with the list of allowed report numbers;
// --oem, --range and --pdf are refused under a command they do not belong to.
TEST_F(CliIdentifyTest, WrongArgumentsStopBeforeAnyPortIsOpened)
{
    struct Case
    {
        QStringList args;
        const char* says;
    };
    const Case cases[] = {
        {{QStringLiteral("--port"), QStringLiteral("x"), QStringLiteral("identify")}, "Неверный номер порта"},
        {{QStringLiteral("--port"), QStringLiteral("19"), QStringLiteral("identify")}, "Неверный номер порта"},
        {{QStringLiteral("--give-up-after"), QStringLiteral("0"), QStringLiteral("identify")}, "--give-up-after"},
        {{QStringLiteral("frobnicate")}, "unknown command"},
        {{}, "no command"},
        {{QStringLiteral("identify"), QStringLiteral("extra")}, "no arguments"},
        {{QStringLiteral("report"), QStringLiteral("504")}, "501, 502, 503, 510"},
        {{QStringLiteral("read")}, "one folder"},
        {{QStringLiteral("write"), QStringLiteral("a"), QStringLiteral("b")}, "one folder"},
        {{QStringLiteral("write"), QStringLiteral("x"), QStringLiteral("--range"), QStringLiteral("5-2")}, "--range"},
        {{QStringLiteral("write"), QStringLiteral("x"), QStringLiteral("--only"), QStringLiteral("prices")}, "--only"},
        {{QStringLiteral("identify"), QStringLiteral("--oem")}, "--oem belongs to read"},
        {{QStringLiteral("read"), QStringLiteral("x"), QStringLiteral("--range"), QStringLiteral("1-5")}, "--range belongs to write"},
        {{QStringLiteral("print"), QStringLiteral("x")}, "print needs --pdf"},
        {{QStringLiteral("print"), QStringLiteral("--pdf"), QStringLiteral("o.pdf")}, "one folder"},
        {{QStringLiteral("print"), QStringLiteral("x"), QStringLiteral("--pdf")}, "--pdf"},
        {{QStringLiteral("write"), QStringLiteral("x"), QStringLiteral("--pdf"), QStringLiteral("o.pdf")}, "--pdf belongs to print"},
        {{QStringLiteral("print"), QStringLiteral("x"), QStringLiteral("--pdf"), QStringLiteral("o.pdf"), QStringLiteral("--only"),
          QStringLiteral("goods,params")},
         "one --only part"},
        {{QStringLiteral("print"), QStringLiteral("x"), QStringLiteral("--pdf=o.pdf"), QStringLiteral("--range"), QStringLiteral("1-5")},
         "--range belongs to write"},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 2) << c.args.join(u' ').toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.says))) << r.err.toStdString();
        // The "No register found" text would only appear after a scan, so its absence shows that
        // the arguments were refused before any port was opened.
        EXPECT_FALSE(r.err.contains(QStringLiteral("No register found"))) << "no port may be tried";
        EXPECT_TRUE(r.out.isEmpty());
    }
}

// Help and version go to standard output with exit 0 and an empty standard error. Help for a
// command lists only that command's options; for example, read's help must not mention --pdf or
// --range. Help is found whether -h comes before the command or --help comes after its arguments.
TEST_F(CliIdentifyTest, HelpForTheProgramAndForEachCommandAndTheVersion)
{
    struct Case
    {
        QStringList args;
        QStringList says;
        QStringList saysNot;
    };
    const Case cases[] = {
        {{QStringLiteral("--help")},
         {QStringLiteral("Usage: tillwright-cli [OPTIONS] COMMAND"), QStringLiteral("print DIR --pdf OUT"),
          QStringLiteral("Exit status")},
         {}},
        {{QStringLiteral("read"), QStringLiteral("--help")},
         {QStringLiteral("Usage: tillwright-cli [OPTIONS] read DIR [--oem]"), QStringLiteral("Options of read:"),
          QStringLiteral("--oem"), QStringLiteral("--port PORT[,PORT...]")},
         {QStringLiteral("--pdf"), QStringLiteral("--range")}},
        {{QStringLiteral("-h"), QStringLiteral("write")},
         {QStringLiteral("write DIR"), QStringLiteral("--range F-T"), QStringLiteral("--only PARTS")},
         {QStringLiteral("--oem ")}},
        {{QStringLiteral("print"), QStringLiteral("x"), QStringLiteral("--help")},
         {QStringLiteral("--pdf OUT"), QStringLiteral("Options of print:")},
         {}},
        {{QStringLiteral("--version")}, {QStringLiteral("tillwright-cli ")}, {QStringLiteral("Usage")}},
    };
    for (const Case& c : cases) {
        const CliRun r = run(c.args);
        EXPECT_EQ(r.exitCode, 0) << c.args.join(u' ').toStdString();
        for (const QString& text : c.says)
            EXPECT_TRUE(r.out.contains(text)) << c.args.join(u' ').toStdString() << ": " << text.toStdString();
        for (const QString& text : c.saysNot)
            EXPECT_FALSE(r.out.contains(text)) << c.args.join(u' ').toStdString() << ": " << text.toStdString();
        EXPECT_TRUE(r.err.isEmpty()) << r.err.toStdString();
    }
}

// --trace FILE (and TILLWRIGHT_TRACE) records the line; a trace that cannot be written is said
// and the command runs without it.
TEST_F(CliIdentifyTest, TheTraceOptionRecordsTheLineOrSaysWhyNot)
{
    // profileWith({}) is given no extra entries, so the emulator runs with the plain profile.
    startRegister({QStringLiteral("--profile"), profileWith({})});
    const QString trace = m_folder.filePath(QStringLiteral("line.trace"));
    const CliRun traced = run({QStringLiteral("--port"), QStringLiteral("3"), QStringLiteral("--trace"), trace,
                               QStringLiteral("identify")});
    ASSERT_EQ(traced.exitCode, 0) << traced.err.toStdString();
    QFile file(trace);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(file.readAll());
    // The trace is expected to note the speed, both directions of traffic, and the K928=
    // configuration query written as text.
    EXPECT_TRUE(text.contains(QStringLiteral("at 19200 baud"))) << text.left(2000).toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("PC->ECR"))) << "the program's commands";
    EXPECT_TRUE(text.contains(QStringLiteral("ECR->PC"))) << "the register's replies";
    EXPECT_TRUE(text.contains(QStringLiteral("K928="))) << "the configuration query as text";

    // The folders in this path do not exist, so the trace cannot be created. The command must
    // still succeed, name the path on standard error and print its usual output.
    const QString nowhere = m_folder.filePath(QStringLiteral("no/such/folder/line.trace"));
    const CliRun untraced = run({QStringLiteral("--port"), QStringLiteral("3"), QStringLiteral("--trace"), nowhere,
                                 QStringLiteral("identify")});
    EXPECT_EQ(untraced.exitCode, 0) << untraced.err.toStdString();
    EXPECT_TRUE(untraced.err.contains(nowhere)) << untraced.err.toStdString();
    EXPECT_TRUE(untraced.out.contains(QStringLiteral("port: COM3")));
}
