#include "cli/CliOptions.h"

#include <QCommandLineParser>
#include <vector>

#include "cli/PortList.h"
#include "resources/CliTexts.h"

namespace tw::cli {

namespace {

struct CommandEntry
{
    QString name;
    QString synopsis; // after the program's name and its options
    QString help;
};

struct OptionEntry
{
    QStringList names;
    QString valueName; // empty: a switch
    QString help;
    QStringList commands; // empty: any command
};

const QStringList kParts = {QStringLiteral("goods"), QStringLiteral("departments"), QStringLiteral("params")};
const QStringList kReports = {QStringLiteral("501"), QStringLiteral("502"), QStringLiteral("503"), QStringLiteral("510")};

const std::vector<CommandEntry>& commands()
{
    static const std::vector<CommandEntry> all = {
        {QStringLiteral("identify"), QStringLiteral("identify"),
         QStringLiteral("Connect as the connect button does and print what the register is: port, speed, version,\n"
                        "model, number, fiscalized (yes|no) and due (the owed reports 501, 502, 503 and 510,\n"
                        "space-separated).")},
        {QStringLiteral("report"), QStringLiteral("report N"),
         QStringLiteral("Have the register print its report N (501, 502, 503 or 510; 510 is not sent to the\n"
                        "models 600.01, and 600.04 before version 64-02).")},
        {QStringLiteral("read"), QStringLiteral("read DIR [--oem] [--only goods,departments,params]"),
         QStringLiteral("Read everything (parameters, messages, cashiers, factory settings, departments, goods\n"
                        "1..ART_QNT) and save it as a data set in DIR (created when missing), optionally in the\n"
                        "OEM code page 866. With --only, read just those parts (params: parameters, messages,\n"
                        "cashiers and factory settings) into the data set DIR already holds and save it whole.")},
        {QStringLiteral("write"),
         QStringLiteral("write DIR [--only goods,departments,params] [--range F-T] [--changed-only]"),
         QStringLiteral("Load the data set in DIR and write it (everything by default; goods range by default the\n"
                        "loaded bounds), verifying every write by reading it back and printing every difference.")},
        {QStringLiteral("print"), QStringLiteral("print DIR --pdf OUT [--only goods|departments|params]"),
         QStringLiteral("Render the listings of the data set in DIR into the PDF file OUT, without a register: all\n"
                        "six by default (factory settings, parameters, messages, cashiers, departments, goods);\n"
                        "params is the first four. The register's number comes from the data set, the date is\n"
                        "today's.")},
        {QStringLiteral("export"), QStringLiteral("export DIR [--goods OUT.csv] [--departments OUT.csv]"),
         QStringLiteral("Write the goods and/or departments of the data set in DIR into CSV files: UTF-8, a header\n"
                        "row of the field names, \",\" between fields, numbers with \".\".")},
        {QStringLiteral("import"), QStringLiteral("import DIR [--goods IN.csv] [--departments IN.csv]"),
         QStringLiteral("Replace the goods and/or departments of the data set in DIR by those of CSV files (UTF-8\n"
                        "or Windows-1251; \";\", \",\" or tab; decimal comma or point; columns by field name).\n"
                        "Every value is checked; with any error nothing is changed and every error is listed\n"
                        "with its row and column. The data set is saved whole or not at all.")},
    };
    return all;
}

const std::vector<OptionEntry>& options()
{
    static const std::vector<OptionEntry> all = {
        {{QStringLiteral("port")}, QStringLiteral("PORT[,PORT...]"),
         QStringLiteral("try only this port: N for COMN (1..18), or a network serial server,\n"
                        "rfc2217://HOST:PORT or tcp://HOST:PORT[?speed=N] (see below); without\n"
                        "it COM1..COM8 are scanned; several, comma-separated (1,2,5): one\n"
                        "register on each (see below)"),
         {}},
        {{QStringLiteral("ports")}, QStringLiteral("FILE"),
         QStringLiteral("the ports of several registers, one a line as --port takes it\n"
                        "(blank lines and \"#\" comments are skipped)"),
         {}},
        {{QStringLiteral("jobs")}, QStringLiteral("N"),
         QStringLiteral("with several ports, work with at most N registers at a time\n"
                        "(default: all of them)"),
         {}},
        {{QStringLiteral("give-up-after")}, QStringLiteral("K"),
         QStringLiteral("when the register stops answering, the program asks whether to go on;\n"
                        "answer Yes to the first K-1 such questions and No to the K-th (default 3)"),
         {}},
        {{QStringLiteral("trace")}, QStringLiteral("FILE"),
         QStringLiteral("record every byte to and from the register, with the port and speed\n"
                        "changes of the scan, into FILE (appended; TILLWRIGHT_TRACE does the same)"),
         {}},
        {{QStringLiteral("y"), QStringLiteral("yes")}, {}, QStringLiteral("answer Yes to every confirmation"), {}},
        {{QStringLiteral("v"), QStringLiteral("verbose")}, {},
         QStringLiteral("show the scan and the program's status lines on standard error"), {}},
        {{QStringLiteral("h"), QStringLiteral("help")}, {}, QStringLiteral("show the help (of a command: COMMAND --help)"), {}},
        {{QStringLiteral("version")}, {}, QStringLiteral("show the program's version"), {}},
        {{QStringLiteral("oem")}, {}, QStringLiteral("save the data set in the OEM code page 866"), {QStringLiteral("read")}},
        {{QStringLiteral("only")}, QStringLiteral("PARTS"),
         QStringLiteral("read, write: goods, departments and params, comma-separated;\nprint: one of them"),
         {QStringLiteral("read"), QStringLiteral("write"), QStringLiteral("print")}},
        {{QStringLiteral("range")}, QStringLiteral("F-T"), QStringLiteral("the articles F to T of the goods"),
         {QStringLiteral("write")}},
        {{QStringLiteral("changed-only")}, {},
         QStringLiteral("read the goods of the range and the departments first, then program and\n"
                        "verify only those that differ (nothing when none does)"),
         {QStringLiteral("write")}},
        {{QStringLiteral("goods")}, QStringLiteral("FILE"), QStringLiteral("the goods CSV file"),
         {QStringLiteral("export"), QStringLiteral("import")}},
        {{QStringLiteral("departments")}, QStringLiteral("FILE"), QStringLiteral("the departments CSV file"),
         {QStringLiteral("export"), QStringLiteral("import")}},
        {{QStringLiteral("pdf")}, QStringLiteral("OUT"), QStringLiteral("the PDF file to write (replaced whole)"),
         {QStringLiteral("print")}},
    };
    return all;
}

const CommandEntry* findCommand(const QString& name)
{
    for (const CommandEntry& c : commands())
        if (c.name == name)
            return &c;
    return nullptr;
}

QString optionLine(const OptionEntry& o)
{
    QStringList spelled;
    for (const QString& name : o.names)
        spelled << (name.size() == 1 ? u'-' + name : QStringLiteral("--") + name);
    QString head = QStringLiteral("  ") + spelled.join(QStringLiteral(", "));
    if (!o.valueName.isEmpty())
        head += u' ' + o.valueName;
    const QString indent(24, u' ');
    QString help = o.help;
    help.replace(u'\n', u'\n' + indent);
    return head.size() < 23 ? head.leftJustified(24) + help : head + u'\n' + indent + help;
}

QString optionLines(const QString& command)
{
    QString text;
    for (const OptionEntry& o : options())
        if (o.commands.isEmpty() ? command.isEmpty() : o.commands.contains(command))
            text += optionLine(o) + u'\n';
    return text;
}

QString generalHelp()
{
    QString text = QStringLiteral("Usage: tillwright-cli [OPTIONS] COMMAND [ARGS]\n"
                                  "\n"
                                  "Talks to a VELT-500.xx / VELT-600.xx cash register over a serial line, without a window.\n"
                                  "\n"
                                  "Commands (tillwright-cli COMMAND --help tells more):\n");
    for (const CommandEntry& c : commands()) {
        QString help = c.help;
        text += QStringLiteral("  ") + c.synopsis + QStringLiteral("\n      ") + help.replace(u'\n', QStringLiteral("\n      "))
                + u'\n';
    }
    text += QStringLiteral("\nOptions:\n") + optionLines(QString());
    text += QStringLiteral(
        "\n"
        "COMn is the device named by the environment variable TILLWRIGHT_COMn, else /dev/ttyS<n-1>.\n"
        "A register behind a network serial server (ser2net and the like) is reached by its address,\n"
        "as --port or as TILLWRIGHT_COMn: rfc2217://HOST:PORT (RFC 2217: the scan sets each speed\n"
        "on the server's line) or tcp://HOST:PORT?speed=N (raw TCP: the server's line runs at its\n"
        "own speed, N, 9600 when not given, and only that speed is tried).\n"
        "TILLWRIGHT_HOME=DIR makes DIR/CURRENT the working folder; without it a private temporary\n"
        "folder is used, so the command can run while the desktop program holds its tables.\n"
        "\n"
        "Without --yes, confirmations (such as printing owed reports before a header or tax change)\n"
        "are asked on the terminal, and answered No when there is none.\n"
        "\n"
        "Several registers (identify, read, write, report): --port 1,2,5 or --ports FILE runs the\n"
        "command on every register at once, each in a thread and a private working folder of its\n"
        "own (also with TILLWRIGHT_HOME), at most --jobs at a time; one failing does not stop the\n"
        "others. read DIR saves each register's data set in DIR/NUMBER, NUMBER the factory number\n"
        "it reports (what a folder name cannot hold becomes \"_\"); a number met again in the run\n"
        "goes to DIR/NUMBER-port-P, P its port. write DIR checks that DIR's data set loads, then\n"
        "writes it into every register. --trace FILE traces each register into FILE-port-P.\n"
        "Confirmations are not asked: answered No, unless --yes answers them Yes. Progress: a line\n"
        "per register on standard error, redrawn in place on a terminal, else a line per step.\n"
        "At the end each register's output follows under \"== PORT ==\" (its messages on standard\n"
        "error led by \"PORT: \"), then a table of port, factory number, outcome and time.\n"
        "\n"
        "Exit status: 0 done (and verified); 1 a part failed, or the register stopped answering and\n"
        "the questions were answered No; 2 wrong arguments, no register found, or a register of an\n"
        "unknown version; 3 the verification found differences. With several registers, the worst\n"
        "of theirs, by how far the register got: 2 (worst), then 1, then 3, then 0.\n");
    return text;
}

QString commandHelp(const CommandEntry& c)
{
    QString text = QStringLiteral("Usage: tillwright-cli [OPTIONS] ") + c.synopsis + QStringLiteral("\n\n") + c.help
                   + u'\n';
    const QString own = optionLines(c.name);
    if (!own.isEmpty())
        text += QStringLiteral("\nOptions of ") + c.name + QStringLiteral(":\n") + own;
    text += QStringLiteral("\nOptions of every command:\n") + optionLines(QString());
    return text;
}

// "F-T" with 1 <= F <= T.
bool parseRange(const QString& text, int& first, int& last)
{
    const QStringList ends = text.split(u'-');
    if (ends.size() != 2)
        return false;
    bool okFirst = false;
    bool okLast = false;
    first = ends[0].trimmed().toInt(&okFirst);
    last = ends[1].trimmed().toInt(&okLast);
    return okFirst && okLast && first >= 1 && first <= last;
}

// A whole number of 1 or more into `value`; false when the text is none.
bool wholeNumberOf(const QString& text, int& value)
{
    bool ok = false;
    value = text.toInt(&ok);
    return ok && value >= 1;
}

// What is wrong with the values of the options; empty when nothing is.
QString checkValues(const QCommandLineParser& p, CliOptions& o)
{
    if (p.isSet(QStringLiteral("give-up-after")) && !wholeNumberOf(p.value(QStringLiteral("give-up-after")), o.giveUpAfter))
        return texts::kBadGiveUpAfter.arg(p.value(QStringLiteral("give-up-after")));
    if (p.isSet(QStringLiteral("jobs")) && !wholeNumberOf(p.value(QStringLiteral("jobs")), o.jobs))
        return texts::kBadJobs.arg(p.value(QStringLiteral("jobs")));
    if (p.isSet(QStringLiteral("only"))) {
        o.only = p.value(QStringLiteral("only")).split(u',', Qt::SkipEmptyParts);
        for (const QString& part : o.only)
            if (!kParts.contains(part))
                return texts::kBadOnly.arg(part);
    }
    if (p.isSet(QStringLiteral("range"))) {
        const QString v = p.value(QStringLiteral("range"));
        if (!parseRange(v, o.rangeFirst, o.rangeLast))
            return texts::kBadRange.arg(v);
    }
    for (const char* file : {"pdf", "goods", "departments", "trace", "ports"})
        if (p.isSet(QLatin1StringView(file)) && p.value(QLatin1StringView(file)).isEmpty())
            return texts::kNeedsValue.arg(QStringLiteral("--") + QLatin1StringView(file));
    if (p.isSet(QStringLiteral("port")) && p.isSet(QStringLiteral("ports")))
        return texts::kPortAndPorts;
    const PortList list = p.isSet(QStringLiteral("ports")) ? portsFromFile(p.value(QStringLiteral("ports")))
                                                          : portsFromOption(o.port);
    if (!list.error.isEmpty())
        return list.error;
    o.ports = list.entries;
    if (const QString wrong = checkSeveralPorts(o.ports); !wrong.isEmpty())
        return wrong;
    // One entry is a run on one register, exactly as with --port N.
    o.port = o.ports.size() == 1 ? o.ports.front() : QString();
    return {};
}

// What is wrong with the command and its arguments; empty when nothing is.
QString checkCommand(const QCommandLineParser& p, const CliOptions& o)
{
    if (o.command.isEmpty())
        return texts::kNoCommand;
    if (!findCommand(o.command))
        return texts::kUnknownCommand.arg(o.command);
    for (const OptionEntry& entry : options())
        if (!entry.commands.isEmpty() && !entry.commands.contains(o.command) && p.isSet(entry.names.first()))
            return texts::kBelongsTo.arg(QStringLiteral("--") + entry.names.first(), entry.commands.join(QStringLiteral(" and ")));
    const QString& c = o.command;
    if (o.ports.size() > 1 && c != u"identify" && c != u"read" && c != u"write" && c != u"report")
        return texts::kManyPortsCommands.arg(c);
    if (c == u"identify" && !o.arguments.isEmpty())
        return texts::kIdentifyTakesNothing;
    if (c == u"report" && (o.arguments.size() != 1 || !kReports.contains(o.arguments[0])))
        return texts::kReportTakes;
    if ((c == u"read" || c == u"write" || c == u"print" || c == u"export" || c == u"import") && o.arguments.size() != 1)
        return texts::kTakesOneFolder.arg(c);
    if ((c == u"export" || c == u"import") && o.goodsCsv.isEmpty() && o.departmentsCsv.isEmpty())
        return texts::kCsvNeedsFile.arg(c);
    if (c == u"print" && o.pdf.isEmpty())
        return texts::kPrintNeedsPdf;
    if (c == u"print" && o.only.size() > 1)
        return texts::kPrintTakesOnePart;
    return {};
}

} // namespace

ParsedOptions parseOptions(const QStringList& args)
{
    ParsedOptions parsed;
    CliOptions& o = parsed.options;
    QCommandLineParser p;
    for (const OptionEntry& entry : options())
        p.addOption(QCommandLineOption(entry.names, entry.help, entry.valueName));
    if (!p.parse(QStringList{QStringLiteral("tillwright-cli")} + args)) {
        parsed.error = p.errorText();
        return parsed;
    }
    const QStringList positional = p.positionalArguments();
    o.command = positional.value(0);
    o.arguments = positional.mid(1);
    if (p.isSet(QStringLiteral("version"))) {
        parsed.output = QStringLiteral("tillwright-cli " TILLWRIGHT_VERSION "\n");
        return parsed;
    }
    if (p.isSet(QStringLiteral("help"))) {
        const CommandEntry* command = findCommand(o.command);
        parsed.output = command ? commandHelp(*command) : generalHelp();
        return parsed;
    }
    o.port = p.value(QStringLiteral("port"));
    o.yes = p.isSet(QStringLiteral("yes"));
    o.trace = p.value(QStringLiteral("trace"));
    o.verbose = p.isSet(QStringLiteral("verbose"));
    o.oem = p.isSet(QStringLiteral("oem"));
    o.changedOnly = p.isSet(QStringLiteral("changed-only"));
    o.pdf = p.value(QStringLiteral("pdf"));
    o.goodsCsv = p.value(QStringLiteral("goods"));
    o.departmentsCsv = p.value(QStringLiteral("departments"));
    parsed.error = checkValues(p, o);
    if (parsed.error.isEmpty())
        parsed.error = checkCommand(p, o);
    return parsed;
}

} // namespace tw::cli
