#include "CliOptions.h"

namespace tw::cli {

namespace {

const QStringList kCommands = {QStringLiteral("identify")};

} // namespace

ParsedOptions parseOptions(const QStringList& args)
{
    ParsedOptions parsed;
    CliOptions& o = parsed.options;
    for (qsizetype i = 0; i < args.size(); ++i) {
        const QString& a = args[i];
        auto value = [&](const char* flag) -> QString {
            if (i + 1 >= args.size()) {
                parsed.error = QStringLiteral("%1 needs a value").arg(QLatin1StringView(flag));
                return {};
            }
            return args[++i];
        };
        if (!o.command.isEmpty()) {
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
        parsed.error = QStringLiteral("no command given");
    else if (!kCommands.contains(o.command))
        parsed.error = QStringLiteral("unknown command \"%1\"").arg(o.command);
    else if (o.command == u"identify" && !o.arguments.isEmpty())
        parsed.error = QStringLiteral("identify takes no arguments");
    return parsed;
}

QString usageText()
{
    return QStringLiteral(
        "Usage: tillwright-cli [--port N] [--give-up-after K] [--yes] [--verbose] COMMAND\n"
        "\n"
        "Talks to a VELT-500.xx / VELT-600.xx cash register over a serial line, without a window.\n"
        "\n"
        "Commands:\n"
        "  identify             connect as the connect button does and print what the register is:\n"
        "                       port, speed, version, model, number, fiscalized (yes|no) and due\n"
        "                       (the owed reports 501, 502, 503 and 510, space-separated)\n"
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
        "Exit status: 0 done; 1 the register stopped answering and the questions were answered No;\n"
        "2 wrong arguments, no register found, or a register of an unknown version.\n");
}

} // namespace tw::cli
