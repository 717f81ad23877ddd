#include "CliOptions.h"

#include "CliTexts.h"

namespace tw::cli {

namespace {

const QStringList kCommands = {QStringLiteral("identify"), QStringLiteral("report"), QStringLiteral("read"),
                               QStringLiteral("write"), QStringLiteral("print")};
const QStringList kParts = {QStringLiteral("goods"), QStringLiteral("departments"), QStringLiteral("params")};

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

} // namespace

ParsedOptions parseOptions(const QStringList& args)
{
    ParsedOptions parsed;
    CliOptions& o = parsed.options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&](const char* flag) -> QString {
            if (i + 1 >= args.size()) {
                parsed.error = texts::kNeedsValue.arg(QLatin1StringView(flag));
                return {};
            }
            return args[++i];
        };
        if (!o.command.isEmpty() && !a.startsWith(u"--")) {
            o.arguments << a;
        } else if (a == u"--port") {
            o.port = value("--port");
        } else if (a.startsWith(u"--port=")) {
            o.port = a.mid(7);
        } else if (a == u"--give-up-after" || a.startsWith(u"--give-up-after=")) {
            const QString v = a.contains(u'=') ? a.section(u'=', 1) : value("--give-up-after");
            bool ok = false;
            o.giveUpAfter = v.toInt(&ok);
            if (parsed.error.isEmpty() && (!ok || o.giveUpAfter < 1))
                parsed.error = QStringLiteral("--give-up-after needs a whole number of 1 or more, not \"%1\"").arg(v);
        } else if (a == u"--oem") {
            o.oem = true;
        } else if (a == u"--only" || a.startsWith(u"--only=")) {
            const QString v = a.contains(u'=') ? a.section(u'=', 1) : value("--only");
            o.only = v.split(u',', Qt::SkipEmptyParts);
            for (const QString& part : o.only) {
                if (parsed.error.isEmpty() && !kParts.contains(part))
                    parsed.error = QStringLiteral("--only takes goods, departments and params, not \"%1\"").arg(part);
            }
        } else if (a == u"--pdf" || a.startsWith(u"--pdf=")) {
            o.pdf = a.contains(u'=') ? a.section(u'=', 1) : value("--pdf");
            if (parsed.error.isEmpty() && o.pdf.isEmpty())
                parsed.error = texts::kNeedsValue.arg(QStringLiteral("--pdf"));
        } else if (a == u"--range" || a.startsWith(u"--range=")) {
            const QString v = a.contains(u'=') ? a.section(u'=', 1) : value("--range");
            if (parsed.error.isEmpty() && !parseRange(v, o.rangeFirst, o.rangeLast))
                parsed.error = QStringLiteral("--range needs FIRST-LAST with 1 <= FIRST <= LAST, not \"%1\"").arg(v);
        } else if (a == u"--yes" || a == u"-y") {
            o.yes = true;
        } else if (a == u"--verbose" || a == u"-v") {
            o.verbose = true;
        } else if (a == u"--help" || a == u"-h") {
            o.help = true;
        } else if (a.startsWith(u'-')) {
            parsed.error = QStringLiteral("unknown option \"%1\"").arg(a);
        } else {
            o.command = a;
        }
        if (!parsed.error.isEmpty())
            return parsed;
    }
    if (o.help)
        return parsed;
    if (o.command.isEmpty())
        parsed.error = texts::kNoCommand;
    else if (!kCommands.contains(o.command))
        parsed.error = QStringLiteral("unknown command \"%1\"").arg(o.command);
    else if (o.command == u"identify" && !o.arguments.isEmpty())
        parsed.error = texts::kIdentifyTakesNothing;
    else if (o.command == u"report"
             && (o.arguments.size() != 1 || !QStringList{QStringLiteral("501"), QStringLiteral("502"), QStringLiteral("503"),
                                                        QStringLiteral("510")}.contains(o.arguments[0])))
        parsed.error = texts::kReportTakes;
    else if ((o.command == u"read" || o.command == u"write" || o.command == u"print") && o.arguments.size() != 1)
        parsed.error = texts::kTakesOneFolder.arg(o.command);
    else if (o.oem && o.command != u"read")
        parsed.error = texts::kOemBelongsToRead;
    else if (o.command == u"print" && o.pdf.isEmpty())
        parsed.error = texts::kPrintNeedsPdf;
    else if (!o.pdf.isEmpty() && o.command != u"print")
        parsed.error = texts::kPdfBelongsToPrint;
    else if (o.command == u"print" && (o.only.size() > 1 || o.rangeFirst > 0))
        parsed.error = texts::kPrintTakesOnePart;
    else if ((!o.only.isEmpty() || o.rangeFirst > 0) && o.command != u"write" && o.command != u"print")
        parsed.error = texts::kOnlyRangeBelongToWrite;
    return parsed;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: tillwright-cli [--port N] [--give-up-after K] [--yes] [--verbose] COMMAND [ARGS]\n"
        "\n"
        "Talks to a VELT-500.xx / VELT-600.xx cash register over a serial line, without a window.\n"
        "\n"
        "Commands:\n"
        "  identify             connect as the connect button does and print what the register is:\n"
        "                       port, speed, version, model, number, fiscalized (yes|no) and due\n"
        "                       (the owed reports 501, 502, 503 and 510, space-separated)\n"
        "  report N             have the register print its report N (501, 502, 503 or 510; 510 is\n"
        "                       not sent to the models 600.01, and 600.04 before version 64-02)\n"
        "  read DIR [--oem]     read everything (parameters, messages, cashiers, factory settings,\n"
        "                       departments, goods 1..ART_QNT) and save it as a data set in DIR\n"
        "                       (created when missing), optionally in the OEM code page 866\n"
        "  write DIR [--only goods,departments,params] [--range F-T]\n"
        "                       load the data set in DIR and write it (everything by default; goods\n"
        "                       range by default the loaded bounds), verifying every write by\n"
        "                       reading it back and printing every difference\n"
        "  print DIR --pdf OUT [--only goods|departments|params]\n"
        "                       render the listings of the data set in DIR into the PDF file OUT,\n"
        "                       without a register: all six by default (factory settings, parameters,\n"
        "                       messages, cashiers, departments, goods); params is the first four.\n"
        "                       The register's number comes from the data set, the date is today's\n"
        "\n"
        "Options:\n"
        "  --port N             try only COMN (1..18); without it COM1..COM8 are scanned\n"
        "  --give-up-after K    when the register stops answering, the program asks whether to go\n"
        "                       on; answer Yes to the first K-1 such questions and No to the K-th\n"
        "                       (default 3)\n"
        "  --yes                answer Yes to every confirmation\n"
        "  --verbose            show the scan and the program's status lines on standard error\n"
        "  -h, --help           show this text\n"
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
}

} // namespace tw::cli
