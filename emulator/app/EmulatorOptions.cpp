/*
 * Builds the emulator's help text and turns its argument list into EmulatorOptions plus the action
 * to take. parseCommandLine registers the options and parses them. It stops early with an error,
 * or with ShowHelp when -h or --help is given. Otherwise it copies the paths and flags,
 * range-checks each number with parseCount, maps --record-lead with parseChoice, checks --speed
 * against supportedSpeeds and hands the two fault lists to their own parsers. Only then does it
 * pick WriteProfile or Run. The error string it fills is the same one every helper writes into, so
 * the first failing check's message is the one returned.
 */
#include "EmulatorOptions.h"

#include "ProfileKeys.h"

#include <QCommandLineParser>

namespace tw::emu {

namespace {

// Fixed part of the --help text, kept as a raw string so its line breaks and quotes are printed as
// written; helpText adds the firmware and memory key lists after it.
const char* const kHelpHead = R"(Usage: tillwright-ecr-emu --link PATH [options]
       tillwright-ecr-emu --write-profile FILE [--profile FILE]

Behaves as a VELT-500.xx / VELT-600.xx cash register on a pseudo-terminal, so that
Tillwright (or any terminal program) can talk to it as to a register on a serial port.

The emulator creates a pseudo-terminal and links PATH to its device (point TILLWRIGHT_COMn
at PATH). It reads the line speed the program sets on the device; at any other speed than
--speed each side gets what its UART makes of the other's bytes (see Wrong speed). Between
commands it sends an idle poll (a lone CR) every 100 ms; when its polls go unanswered for
about a second it sends its version line instead (and keeps doing so until it is answered).
It answers the queries 928 (configuration), 923 (parameters), 924 (factory number), 926
(counters), 925 (goods, up to 16 articles from 1..ART_QNT), 920 (all departments), 922
(receipt messages; also as "KKK922=47163="), 921 (cashier records, in framed pieces of at
most 1000 bytes when longer, the next piece sent on the program's CR), 916 (firmware block:
model letter at address 9, firmware date at 26) and 918 (setup memory: service code at
256..258, then 3 bytes of password per cashier from 259; an empty range gives an empty
record). Anything else is answered "ERR" and a CR. Data the program leaves unread on the
line for 3 s are dropped, as a closed serial port would never have received them.

Programming: goods and departments are kept in the register's memory (and state file).
"KK" opens a goods run, which a query, a department command or a silence of --announce-ms
ends; "KKX" and "@" keep it open; every control line is answered with a lone CR. In a run
the register takes 611 (all fields, "=I"/"=IX"; the "=" form only for article ART_QNT)
and the line 612+615+614 (price, stock, single sale). Departments: 601 name, 602 price,
603 tax group, 604 single sale (602/604 need OPTION_7; 603 and 604 of the last
department end with "=" where the program closes the run). Commands must carry the
service code ("code=" after the number; 58064 without has_service_code, none for 0).
Accepted: a lone CR. Refused ("ERR" and a CR, nothing stored): bad syntax or code, a
goods command outside a run, an article outside 1..ART_QNT, a department outside
1..DEP_QNT (1..16 in goods), a 611 for an article with sales while report 501 or 503 is
owed, 601/603 for a department with sales, a bar code of more than 48 bits without 18-
digit bar codes. A bar code another article holds is not stored (the rest is).

Parameters, messages and cashiers (values as the 923, 922, 921 and 918 replies show them):
  KK203=1=                 printer switch: toggles printer off (mode bit 1); no code
  KK400= .. KK410=         active final message 0 (none) .. 10, at most FINAL_QNT; no code
  KK605=code=l1=..=lh=     receipt header, exactly INITIAL_STR_QNT lines as name digits
  KK606=code=v=X           print flags: v & 255 is the message byte, 256 copy to the PC
  KK607=code=r1=..=r4=     tax rates in hundredths (signed), with 4 levy rates after them
                           on levy firmware; groups beyond T-1 are not kept
  KK608=code=k=            tax kind 0, 1 (mode bit 7) or 2 (mode bit 6, levy firmware);
                           needs OPTION_4
  KK609=code=n1=..=nC=     cashier names, exactly CASHIERS_QNT of them
  KK610=code=[j x "="]l=X  final message line j (0..), the last line ending "=" not "=X"
  KK619=code=v=X           sales options 0..15 into the options byte's high nibble;
                           extended firmware only
  KK621/622/625=code=f=    discounts prohibited, markups prohibited, power saving (0/1)
  KK623/624=code=r=        discount and markup rate, 0..9999 hundredths
  KK630=code=n=            cashiers in use, 0..CASHIERS_QNT
  KK699=code=c=c=          new service code (old code in front); later commands carry c,
                           none for 0
  KK30n= / KK3nn=          password of cashier n: [old=]new=new=, the old password required
                           when the cashier has one; no code
  KK501=code= KK502=code= KK510=code= KK503=code=1=ART_QNT=
                           reports: accepted at once, printed in --report-ms, then no
                           longer owed (923 status byte)
Held back while reports are owed (accepted with a lone CR, not stored, so that the
program's read-back shows the old values): a receipt header whose lines differ (trimmed,
in capitals) and tax rates that differ while report 501 is owed; the tax kind while 501,
502 or 503 is owed. Refused ("ERR"): bad syntax, counts or ranges, the wrong service code,
a final message beyond FINAL_QNT, a wrong or missing old password, 608 without OPTION_4
or kind 2 off levy firmware, 619 off extended firmware.
Long lines come in pieces of 63 bytes and a CR, each acknowledged with a lone CR; a
64-byte line that already is a whole command (read with the register's service code) is
executed, not taken as a piece.

Timing: without --pace everything is delivered at once. With --pace the line is modelled
at --speed with 10 bits per byte in both directions: a byte the program writes reaches
the register 10 bit times after the previous one has (the first 10 bit times after the
program wrote it), and the register acts on a line only when its CR has arrived; replies
are sent byte by byte at the same rate. After an exchange is complete (the program's CR
after a reply or refusal), the register polls at once, as a ready register does; other
polls follow --poll-ms after the last thing sent.

Options:
  --link PATH            path of the symlink to the pseudo-terminal (required to run);
                         an existing symlink or file there is replaced, and removed at exit
  --speed BPS            line speed of the register: 1200, 2400, 4800, 9600, 19200 (default),
                         38400, 57600 or 115200
  --profile FILE         register profile (key = value, see below); the built-in profile is a
                         fiscalized VELT-500.02 with firmware !52-09!
  --state FILE           register memory; read at start when it exists (over the profile's
                         memory keys), written at start and at exit
  --write-profile FILE   write the profile (built-in, or --profile's) with every key
                         explained, then exit
  --pace                 model the wire at --speed in both directions (see Timing)
  --poll-ms MS           idle poll interval (default 100)
  --announce-ms MS       unanswered time before the version line is sent (default 1000)
  --noise-every N        put line noise before every Nth reply: one of 0x02, 0x03, 0x04,
                         0x08 followed by junk without CR or 0x1E
  --drop-every N         lose every Nth reply
  --truncate-every N     send only the first half of every Nth reply
  --silence-after N      the line dies as the register acts on its Nth command line (the
                         PC's lone CRs not counted): the command is carried out, its reply
                         lost, and nothing passes either way for --silence-ms
  --silence-ms MS        how long that silence lasts (default: until the emulator stops);
                         afterwards the register comes back as after a plugged cable
  --record-lead LEAD     first byte of framed records: "pipe" ("|", default) or "rs" (0x1E,
                         which survives a noise prefix on the PC's side)
  --refuse-articles LIST refuse the goods commands of these articles with "ERR" (the
                         program answers "KKX" and resends): 5,7:2,10-12, where ":N"
                         refuses only the first N tries, else every try
  --ignore-changes LIST  accept with a lone CR but do not store these changes:
                         art:7,dept:3,art:10-12 (articles, departments), cashier:3 (name
                         of cashier 3), password:1-2 (passwords), msg:S2 (header line 2),
                         msg:F2.1 (final message 2, line 1), cmd:607 (a whole parameter
                         or report command by number, 400..410 each by its own; an
                         ignored report is never printed and stays owed)
  --report-ms MS         time a report takes to print (default 300)
  --silent               start with the cable pulled (see Control)
  --verbose              log every byte sent and received on stderr ("~>": what the
                         program's UART makes of it at another speed)
  -h, --help             show this text

Wrong speed: as on a real line, the receiving UART samples the sender's 8N1 frames at its
own bit times and reads a frame whose stop bit is 0 (a framing error) as 0x00. The register
keeps polling and announcing itself at its usual times, and each burst reaches the program
garbled (the built-in version line sent at 38400 and read at 4800 is 08 00 f5: a noise lead
and no CR). What the program sends reaches the register garbled the same way, so it never
understands a command; garbage without a CR holds back its polls like any unfinished line.
A line speed the emulator does not know (not one of --speed's) passes nothing either way.

Replies and their faults are counted together: "every Nth" applies to query answers and
refusals, never to idle polls or version lines.

Control (a pulled cable, scriptable from tests):
  kill -USR1 PID         go silent: nothing is sent, everything received is ignored
  kill -USR2 PID         come back: polls resume; after a silence of a second or more the
                         first thing sent is the version line
  kill -TERM PID         (or Ctrl+C) save the state, remove the link and exit
The emulator is ready when PATH exists. Exit status: 0 after a normal stop, 1 on a bad
command line, profile or state file, 2 when the pseudo-terminal cannot be set up.

Example:
  tillwright-ecr-emu --link /tmp/ecr/ttyECR --speed 19200 --state /tmp/ecr/memory.txt &
  TILLWRIGHT_COM3=/tmp/ecr/ttyECR tillwright

Profile and state files: UTF-8 text, "key = value" per line, "#" comment lines, a value
in double quotes keeps its outer spaces. Keys not given keep the built-in value. Lists are
comma-separated. T is TAX_QNT, P is PAYMENT_QNT. Firmware keys belong in the profile only;
memory keys may also be in the state file.
Receipt texts and cashiers are memory lines as well (the state file keeps what the
program programmed; a blank value removes a built-in line or cashier the configuration
has no room for):
  header.N = text              header line N, 1..INITIAL_STR_QNT, at most INITIAL_LEN
  registration.N = text        registration line N, 1..REG_STR_QNT, at most REG_STR_LEN
  final.M.L = text             final message M (1..FINAL_QNT), line L (1..FINAL_STR_QNT)
  cashier.N = password,name    cashier N, 1..CASHIERS_QNT; password 0..16777215
)";

// Leaves `out` untouched when the option is absent, so the caller's default survives. Otherwise
// the value must convert as a whole number and lie in lo..hi inclusive. Example: "--poll-ms 5"
// fails against 10..10000 and sets error to "--poll-ms expects a whole number from 10 to 10000,
// not "5"". "20ms" fails in toInt the same way.
bool parseCount(const QCommandLineParser& parser, const QString& name, int& out, int lo, int hi, QString& error)
{
    if (!parser.isSet(name))
        return true;
    bool ok = false;
    const int value = parser.value(name).toInt(&ok);
    if (!ok || value < lo || value > hi) {
        error = QStringLiteral("--%1 expects a whole number from %2 to %3, not \"%4\"")
                    .arg(name)
                    .arg(lo)
                    .arg(hi)
                    .arg(parser.value(name));
        return false;
    }
    out = value;
    return true;
}

// The index is the value's position in `choices`, so the caller's order decides the meaning. An
// absent option leaves `index` as the caller set it.
bool parseChoice(const QCommandLineParser& parser, const QString& name, const QStringList& choices, int& index,
                 QString& error)
{
    if (!parser.isSet(name))
        return true;
    // indexOf yields -1 for a value not in the list, and the check below turns that into the
    // error. The cast narrows qsizetype to int.
    index = static_cast<int>(choices.indexOf(parser.value(name)));
    if (index < 0) {
        // With the record-lead choices the message reads: --record-lead expects pipe or rs, not
        // "x".
        error = QStringLiteral("--%1 expects %2, not \"%3\"")
                    .arg(name, choices.join(QStringLiteral(" or ")), parser.value(name));
        return false;
    }
    return true;
}

// Runs the given list parser on the option's text. A non-empty string from it is taken as the
// problem and is wrapped with the option name and the raw value. Both fault options write into the
// same ProgrammingFaults.
bool parseFaultList(const QCommandLineParser& parser, const QString& name,
                    QString (*parse)(const QString&, ProgrammingFaults&), ProgrammingFaults& faults, QString& error)
{
    if (!parser.isSet(name))
        return true;
    if (const QString problem = parse(parser.value(name), faults); !problem.isEmpty()) {
        error = QStringLiteral("--%1: %2, not \"%3\"").arg(name, problem, parser.value(name));
        return false;
    }
    return true;
}

} // namespace

// Built once on first use. parseCommandLine checks --speed against it only after the broader
// 1..1,000,000 range check has passed.
const QList<int>& supportedSpeeds()
{
    static const QList<int> speeds = {1200, 2400, 4800, 9600, 19200, 38400, 57600, 115200};
    return speeds;
}

// Firmware-scope keys go straight after the fixed head. Keys of any other scope are collected into
// a second section that is appended last, so each group stays together whatever order profileKeys
// lists them in.
QString helpText()
{
    QString text = QString::fromUtf8(kHelpHead);
    text += QStringLiteral("\nFirmware keys (profile only):\n");
    QString memory = QStringLiteral("\nMemory keys (profile or state file):\n");
    for (const ProfileKey& key : profileKeys()) {
        // A field width of -20 left-aligns the key name and pads it to 20 characters, so the
        // descriptions line up in one column.
        const QString line = QStringLiteral("  %1  %2\n").arg(key.name, -20).arg(key.description);
        (key.scope == ProfileKey::Scope::Firmware ? text : memory) += line;
    }
    return text + memory;
}

ParsedCommandLine parseCommandLine(const QStringList& arguments)
{
    QCommandLineParser parser;
    // Makes single-dash words such as "-link" parse the same as "--link", instead of as a bundle
    // of one-letter options.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Options that take a value; each entry pairs with a parseCount, parseChoice, parseFaultList
    // or plain value() read below.
    const QStringList valued = {QStringLiteral("link"),          QStringLiteral("speed"),
                                QStringLiteral("profile"),       QStringLiteral("state"),
                                QStringLiteral("write-profile"),
                                QStringLiteral("poll-ms"),       QStringLiteral("announce-ms"),
                                QStringLiteral("noise-every"),   QStringLiteral("drop-every"),
                                QStringLiteral("truncate-every"), QStringLiteral("record-lead"),
                                QStringLiteral("refuse-articles"), QStringLiteral("ignore-changes"),
                                QStringLiteral("report-ms"),     QStringLiteral("silence-after"),
                                QStringLiteral("silence-ms")};
    for (const QString& name : valued)
        parser.addOption(QCommandLineOption(name, QString(), QStringLiteral("value")));
    for (const QString& name : {QStringLiteral("pace"), QStringLiteral("silent"), QStringLiteral("verbose")})
        parser.addOption(QCommandLineOption(name));
    // One option with both names, so isSet("help") is true for "-h" and for "--help".
    parser.addOption(QCommandLineOption(QStringList{QStringLiteral("h"), QStringLiteral("help")}));

    ParsedCommandLine result;
    // Unknown options and options missing their value end here with the parser's own message; the
    // action is not set on this path.
    if (!parser.parse(arguments)) {
        result.error = parser.errorText();
        return result;
    }
    // Help is checked before any other validation, so it is shown even when --link is missing or a
    // number is out of range.
    if (parser.isSet(QStringLiteral("help"))) {
        result.action = ParsedCommandLine::Action::ShowHelp;
        return result;
    }
    // The emulator takes no positional arguments; the first one found is named in the error.
    if (!parser.positionalArguments().isEmpty()) {
        result.error = QStringLiteral("unexpected argument \"%1\"").arg(parser.positionalArguments().first());
        return result;
    }

    EmulatorOptions& o = result.options;
    // value() gives an empty string for an option that was not given, and the emptiness checks
    // below rely on that.
    o.linkPath = parser.value(QStringLiteral("link"));
    o.profilePath = parser.value(QStringLiteral("profile"));
    o.statePath = parser.value(QStringLiteral("state"));
    o.writeProfilePath = parser.value(QStringLiteral("write-profile"));
    o.pace = parser.isSet(QStringLiteral("pace"));
    o.startSilent = parser.isSet(QStringLiteral("silent"));
    o.verbose = parser.isSet(QStringLiteral("verbose"));

    QString& error = result.error;
    // parseCount works on int, so the timing values go through int locals seeded with the current
    // defaults. An absent option therefore keeps its default, and nothing is written back until
    // every check below has passed.
    int pollMs = static_cast<int>(o.timing.pollIntervalMs);
    int announceMs = static_cast<int>(o.timing.announceAfterMs);
    int reportMs = static_cast<int>(o.timing.reportMs);
    // Index 0 is "pipe" in the choice list below, so a missing --record-lead gives the '|' lead.
    int lead = 0;
    // Short-circuits at the first failure. That failure's message is already in result.error,
    // because `error` refers to it. Ranges: polls 10..10000 ms, announce and report 0..600000 ms,
    // silence 1..3600000 ms, the fault counts 1..1000000.
    if (!parseCount(parser, QStringLiteral("speed"), o.speed, 1, 1'000'000, error) ||
        !parseCount(parser, QStringLiteral("poll-ms"), pollMs, 10, 10'000, error) ||
        !parseCount(parser, QStringLiteral("announce-ms"), announceMs, 0, 600'000, error) ||
        !parseCount(parser, QStringLiteral("report-ms"), reportMs, 0, 600'000, error) ||
        !parseCount(parser, QStringLiteral("noise-every"), o.faults.noiseEvery, 1, 1'000'000, error) ||
        !parseCount(parser, QStringLiteral("drop-every"), o.faults.dropEvery, 1, 1'000'000, error) ||
        !parseCount(parser, QStringLiteral("truncate-every"), o.faults.truncateEvery, 1, 1'000'000, error) ||
        !parseCount(parser, QStringLiteral("silence-after"), o.faults.silenceAfter, 1, 1'000'000, error) ||
        !parseCount(parser, QStringLiteral("silence-ms"), o.faults.silenceMs, 1, 3'600'000, error) ||
        !parseChoice(parser, QStringLiteral("record-lead"), {QStringLiteral("pipe"), QStringLiteral("rs")}, lead,
                     error))
        return result;
    // A separate check from the range above. For example, "--speed 14400" passes parseCount but is
    // refused here because it is not in the supported list.
    if (!supportedSpeeds().contains(o.speed)) {
        error = QStringLiteral("--speed %1 is not a line speed of the register").arg(o.speed);
        return result;
    }
    // Refused articles are parsed before ignored changes. Both fill o.programmingFaults, and a
    // problem in the first stops before the second is read.
    if (!parseFaultList(parser, QStringLiteral("refuse-articles"), parseRefusedArticles, o.programmingFaults, error) ||
        !parseFaultList(parser, QStringLiteral("ignore-changes"), parseIgnoredChanges, o.programmingFaults, error))
        return result;
    o.timing.pollIntervalMs = pollMs;
    o.timing.announceAfterMs = announceMs;
    o.timing.reportMs = reportMs;
    // Choice 1 ("rs") selects the 0x1E byte as the framed-record lead.
    o.faults.recordLead = lead == 0 ? '|' : '\x1e';

    // Checked before --link, so "--write-profile FILE" runs without a link, but only after all the
    // numeric and list options have been validated.
    if (!o.writeProfilePath.isEmpty()) {
        result.action = ParsedCommandLine::Action::WriteProfile;
        return result;
    }
    // Running the emulator is the only action that needs the link path.
    if (o.linkPath.isEmpty()) {
        error = QStringLiteral("--link PATH is required (see --help)");
        return result;
    }
    result.action = ParsedCommandLine::Action::Run;
    return result;
}

} // namespace tw::emu
