/*
 * Parses the tillwright-cli command line. Two static tables, commands() and options(), drive both
 * the QCommandLineParser setup and the help texts. An option's commands list decides whether it is
 * global or which commands may take it. parseOptions parses the arguments and returns early for
 * --version or --help. Otherwise it copies the raw values into CliOptions and runs checkValues,
 * then checkCommand only if the former found nothing. The first problem found becomes the single
 * error line.
 */
#include "cli/CliOptions.h"

#include <QCommandLineParser>
#include <vector>

#include "cli/PortList.h"
#include "resources/CliTexts.h"
#include "resources/Language.h"

namespace tw::cli {

namespace {

struct CommandEntry
{
    QString name;
    QString synopsis; // after the program's name and its options
    Text help;
};

// The first name is the one spelled out in error messages and looked up by checkCommand;
// one-letter names print with a single dash.
struct OptionEntry
{
    QStringList names;
    QString valueName; // empty: a switch
    QString help;
    QStringList commands; // empty: any command
};

// The parts --only accepts.
const QStringList kParts = {QStringLiteral("goods"), QStringLiteral("departments"), QStringLiteral("params")};
// The report numbers the report command accepts.
const QStringList kReports = {QStringLiteral("501"), QStringLiteral("502"), QStringLiteral("503"), QStringLiteral("510")};

// The table's order is the order of the commands in the general help.
const std::vector<CommandEntry>& commands()
{
    static const std::vector<CommandEntry> all = {
        {QStringLiteral("identify"), QStringLiteral("identify"),
         texts::kHelpCommandIdentify},
        {QStringLiteral("report"), QStringLiteral("report N"),
         texts::kHelpCommandReport},
        {QStringLiteral("read"), QStringLiteral("read DIR [--oem] [--only goods,departments,params]"),
         texts::kHelpCommandRead},
        {QStringLiteral("write"),
         QStringLiteral("write DIR [--only goods,departments,params] [--range F-T] [--changed-only]"),
         texts::kHelpCommandWrite},
        {QStringLiteral("print"), QStringLiteral("print DIR --pdf OUT [--only goods|departments|params]"),
         texts::kHelpCommandPrint},
        {QStringLiteral("export"), QStringLiteral("export DIR [--goods OUT.csv] [--departments OUT.csv]"),
         texts::kHelpCommandExport},
        {QStringLiteral("import"), QStringLiteral("import DIR [--goods IN.csv] [--departments IN.csv]"),
         texts::kHelpCommandImport},
    };
    return all;
}

// The order here is the order of the option lines in help; entries with an empty commands list are
// the global options.
const std::vector<OptionEntry>& options()
{
    static const std::vector<OptionEntry> all = {
        {{QStringLiteral("port")}, QStringLiteral("PORT[,PORT...]"), texts::kHelpOptionPort,
         {}},
        {{QStringLiteral("ports")}, QStringLiteral("FILE"), texts::kHelpOptionPorts,
         {}},
        {{QStringLiteral("jobs")}, QStringLiteral("N"), texts::kHelpOptionJobs,
         {}},
        {{QStringLiteral("give-up-after")}, QStringLiteral("K"), texts::kHelpOptionGiveUpAfter,
         {}},
        {{QStringLiteral("trace")}, QStringLiteral("FILE"), texts::kHelpOptionTrace,
         {}},
        {{QStringLiteral("lang")}, QStringLiteral("CODE"), texts::kHelpOptionLang, {}},
        {{QStringLiteral("y"), QStringLiteral("yes")}, {}, texts::kHelpOptionYes, {}},
        {{QStringLiteral("v"), QStringLiteral("verbose")}, {}, texts::kHelpOptionVerbose, {}},
        {{QStringLiteral("h"), QStringLiteral("help")}, {}, texts::kHelpOptionHelp, {}},
        {{QStringLiteral("version")}, {}, texts::kHelpOptionVersion, {}},
        {{QStringLiteral("oem")}, {}, texts::kHelpOptionOem, {QStringLiteral("read")}},
        {{QStringLiteral("only")}, QStringLiteral("PARTS"), texts::kHelpOptionOnly,
         {QStringLiteral("read"), QStringLiteral("write"), QStringLiteral("print")}},
        {{QStringLiteral("range")}, QStringLiteral("F-T"), texts::kHelpOptionRange,
         {QStringLiteral("write")}},
        {{QStringLiteral("changed-only")}, {}, texts::kHelpOptionChangedOnly,
         {QStringLiteral("write")}},
        {{QStringLiteral("goods")}, QStringLiteral("FILE"), texts::kHelpOptionGoods,
         {QStringLiteral("export"), QStringLiteral("import")}},
        {{QStringLiteral("departments")}, QStringLiteral("FILE"), texts::kHelpOptionDepartments,
         {QStringLiteral("export"), QStringLiteral("import")}},
        {{QStringLiteral("pdf")}, QStringLiteral("OUT"), texts::kHelpOptionPdf,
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

// A head shorter than 23 characters is padded to 24 columns with the help beside it; otherwise the
// help goes on the next line, indented 24 spaces. For example, "  --port PORT[,PORT...]" is 23
// characters, so its help goes below. The help's own line breaks are indented the same way.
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

// An empty command lists only the global options, and a command name lists only the options tied
// to it, so no option appears in both lists.
QString optionLines(const QString& command)
{
    QString text;
    for (const OptionEntry& o : options())
        if (o.commands.isEmpty() ? command.isEmpty() : o.commands.contains(command))
            text += optionLine(o) + u'\n';
    return text;
}

// Usage, then each command's synopsis with its help indented six spaces, then the global options
// and the notes.
QString generalHelp()
{
    QString text = texts::kHelpUsage;
    for (const CommandEntry& c : commands()) {
        QString help = c.help;
        text += QStringLiteral("  ") + c.synopsis + QStringLiteral("\n      ") + help.replace(u'\n', QStringLiteral("\n      "))
                + u'\n';
    }
    text += texts::kHelpOptions + optionLines(QString());
    text += texts::kHelpNotes;
    return text;
}

// The command's own options section appears only when it has any, followed by the global options.
QString commandHelp(const CommandEntry& c)
{
    QString text = texts::kHelpUsagePrefix + c.synopsis + QStringLiteral("\n\n") + c.help
                   + u'\n';
    const QString own = optionLines(c.name);
    if (!own.isEmpty())
        text += texts::kHelpOptionsOf.arg(c.name) + own;
    text += texts::kHelpOptionsOfEvery + optionLines(QString());
    return text;
}

// "F-T" with 1 <= F <= T.
bool parseRange(const QString& text, int& first, int& last)
{
    // "3-10" splits into two ends; "3-4-5" into three and is refused, and so is "-5-3", whose
    // first end is empty and which splits into three.
    const QStringList ends = text.split(u'-');
    if (ends.size() != 2)
        return false;
    bool okFirst = false;
    bool okLast = false;
    first = ends[0].trimmed().toInt(&okFirst);
    last = ends[1].trimmed().toInt(&okLast);
    // "5-2" fails the order check and "0-4" the lower bound.
    return okFirst && okLast && first >= 1 && first <= last;
}

// A whole number of 1 or more into `value`; false when the text is none.
bool wholeNumberOf(const QString& text, int& value)
{
    bool ok = false;
    // toInt fails on "3x" or empty text, and 0 or a negative number fails the check; `value` is
    // written either way.
    value = text.toInt(&ok);
    return ok && value >= 1;
}

// What is wrong with the values of the options; empty when nothing is.
QString checkValues(const QCommandLineParser& p, CliOptions& o)
{
    // Each check returns at the first problem, so this order decides which error is reported when
    // there are several.
    if (p.isSet(QStringLiteral("give-up-after")) && !wholeNumberOf(p.value(QStringLiteral("give-up-after")), o.giveUpAfter))
        return texts::kBadGiveUpAfter.arg(p.value(QStringLiteral("give-up-after")));
    if (p.isSet(QStringLiteral("lang")) && !languageOfCode(p.value(QStringLiteral("lang"))))
        return texts::kBadLang.arg(p.value(QStringLiteral("lang")));
    if (p.isSet(QStringLiteral("jobs")) && !wholeNumberOf(p.value(QStringLiteral("jobs")), o.jobs))
        return texts::kBadJobs.arg(p.value(QStringLiteral("jobs")));
    if (p.isSet(QStringLiteral("only"))) {
        // SkipEmptyParts turns "goods,,params" into two parts; an unknown part is named in the
        // error.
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
    // These options take a file name, and an empty value is refused here rather than when the file
    // is used.
    for (const char* file : {"pdf", "goods", "departments", "trace", "ports"})
        if (p.isSet(QLatin1StringView(file)) && p.value(QLatin1StringView(file)).isEmpty())
            return texts::kNeedsValue.arg(QStringLiteral("--") + QLatin1StringView(file));
    if (p.isSet(QStringLiteral("port")) && p.isSet(QStringLiteral("ports")))
        return texts::kPortAndPorts;
    // The entries come from the --ports file, or else from --port's text; a list error is returned
    // as it is.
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
    // With several ports only identify, read, write and report may run.
    if (o.ports.size() > 1 && c != u"identify" && c != u"read" && c != u"write" && c != u"report")
        return texts::kManyPortsCommands.arg(c);
    if (c == u"identify" && !o.arguments.isEmpty())
        return texts::kIdentifyTakesNothing;
    // Exactly one argument, and it must be one of kReports, as in "report 501".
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
    // QCommandLineParser takes the first element as the program's name, so one is put before the
    // arguments.
    if (!p.parse(QStringList{QStringLiteral("tillwright-cli")} + args)) {
        parsed.error = p.errorText();
        return parsed;
    }
    const QStringList positional = p.positionalArguments();
    // value(0) is empty without positional arguments, which checkCommand reports as no command.
    o.command = positional.value(0);
    o.arguments = positional.mid(1);
    // --version and --help come before every check, so they work even with an otherwise wrong
    // command line.
    if (p.isSet(QStringLiteral("version"))) {
        parsed.output = QStringLiteral("tillwright-cli " TILLWRIGHT_VERSION "\n");
        return parsed;
    }
    if (p.isSet(QStringLiteral("help"))) {
        // --help after a known command shows that command's help, otherwise the general help.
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
    // checkValues also fills jobs, giveUpAfter, only, the range and the port list.
    parsed.error = checkValues(p, o);
    if (parsed.error.isEmpty())
        parsed.error = checkCommand(p, o);
    return parsed;
}

} // namespace tw::cli
