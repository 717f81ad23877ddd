#include "cli/CliOptions.h"

#include <QCommandLineParser>
#include <vector>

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
        {{QStringLiteral("port")}, QStringLiteral("N"),
         QStringLiteral("try only COMN (1..18); without it COM1..COM8 are scanned"), {}},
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
        "TILLWRIGHT_HOME=DIR makes DIR/CURRENT the working folder; without it a private temporary\n"
        "folder is used, so the command can run while the desktop program holds its tables.\n"
        "\n"
        "Without --yes, confirmations (such as printing owed reports before a header or tax change)\n"
        "are asked on the terminal, and answered No when there is none.\n"
        "\n"
        "Exit status: 0 done (and verified); 1 a part failed, or the register stopped answering and\n"
        "the questions were answered No; 2 wrong arguments, no register found, or a register of an\n"
        "unknown version; 3 the verification found differences.\n");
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

// What is wrong with the values of the options; empty when nothing is.
QString checkValues(const QCommandLineParser& p, CliOptions& o)
{
    if (p.isSet(QStringLiteral("give-up-after"))) {
        const QString v = p.value(QStringLiteral("give-up-after"));
        bool ok = false;
        o.giveUpAfter = v.toInt(&ok);
        if (!ok || o.giveUpAfter < 1)
            return texts::kBadGiveUpAfter.arg(v);
    }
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
    for (const char* file : {"pdf", "goods", "departments", "trace"})
        if (p.isSet(QLatin1StringView(file)) && p.value(QLatin1StringView(file)).isEmpty())
            return texts::kNeedsValue.arg(QStringLiteral("--") + QLatin1StringView(file));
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
