/*
 * Declares the translatable texts of the command-line tool as constants, each made by TW_TEXT from
 * a translation context and English source text. The CommandLine context holds results and
 * argument errors, CommandLineSummary the table shown after several registers, and CommandLineHelp
 * the help. Placeholders %1, %2 and %3 are meant to be filled by the caller in order, so a
 * translation keeps each one. The few plain QString constants are patterns with no words of their
 * own and are not translated.
 */
#pragma once

#include "resources/Text.h"

#include <QString>

// Texts of tillwright-cli: its results on standard error and its command-line errors. The
// command line speaks English; the register's and the program's own texts stay as they are.

namespace tw::cli::texts {

// Ends in a colon and a blank, so text joined after it reads as one line.
inline constexpr Text kProgramPrefix = TW_TEXT("CommandLine", "tillwright-cli: ");
// Begins with a line break, so when appended to a message it stands on a line of its own.
inline constexpr Text kTryHelp = TW_TEXT("CommandLine", "\nTry 'tillwright-cli --help'.");
// Carries the program prefix in its own text, unlike the other messages, so it reads whole without
// kProgramPrefix.
inline constexpr Text kNoTemporaryFolder = TW_TEXT("CommandLine", "tillwright-cli: cannot create a temporary working folder");

// Ends in a colon and a blank, for a value joined after it.
inline constexpr Text kFound = TW_TEXT("CommandLine", "found: ");
inline constexpr Text kStoppedAnswering = TW_TEXT("CommandLine", "The register stopped answering; gave up.");
inline constexpr Text kNoRegister = TW_TEXT("CommandLine", "No register found.");
inline constexpr Text kStoppedAnsweringIdentifying =
    TW_TEXT("CommandLine", "The register stopped answering during identification; gave up.");

// Three placeholders in order: %1 follows the model prefix, %2 goes in the parentheses and %3 is
// the report number.
inline constexpr Text kReportNotTaken = TW_TEXT("CommandLine", "The register VELT-%1 (%2) does not print report %3.");
inline constexpr Text kReportNotConfirmed = TW_TEXT("CommandLine", "Report %1 was not confirmed as printed.");
inline constexpr Text kReportPrinted = TW_TEXT("CommandLine", "Report %1 printed.");
// %1 is worded for a plural part name, as the three texts below are, so the verb agrees with it.
inline constexpr Text kGaveUpWriting = TW_TEXT("CommandLine", "The register stopped answering while the %1 were written; gave up. What was not verified may "
    "or may not be in the register: write again once it answers.");
inline constexpr Text kPartParams = TW_TEXT("CommandLine", "parameters, messages and cashiers");
inline constexpr Text kPartDepartments = TW_TEXT("CommandLine", "departments");
inline constexpr Text kPartGoods = TW_TEXT("CommandLine", "goods");
// %1 names the place left untouched.
inline constexpr Text kNothingSaved = TW_TEXT("CommandLine", "Nothing was saved to %1; it is as it was.");
// The file names in the parentheses are literal text, not placeholders; only %1 is filled.
inline constexpr Text kNoDataSet = TW_TEXT("CommandLine", "%1 does not hold a data set (C_goods.dbf, C_dept.dbf, C_param.dbf, C_mesg.dbf, C_cashiers.dbf, C_MfrPar.dbf).");
// Same colon-and-blank form as kProgramPrefix, for a message about the --range value joined after
// it.
inline constexpr Text kRangePrefix = TW_TEXT("CommandLine", "--range: ");

// %1 is the option that lacks its value.
inline constexpr Text kNeedsValue = TW_TEXT("CommandLine", "%1 needs a value");
// The quoted %1 repeats the value as it was typed.
inline constexpr Text kBadGiveUpAfter = TW_TEXT("CommandLine", "--give-up-after needs a whole number of 1 or more, not \"%1\"");
inline constexpr Text kBadOnly = TW_TEXT("CommandLine", "--only takes goods, departments and params, not \"%1\"");
// Spells out the form accepted: two whole numbers joined by a hyphen, the first at least 1 and not
// above the second.
inline constexpr Text kBadRange = TW_TEXT("CommandLine", "--range needs FIRST-LAST with 1 <= FIRST <= LAST, not \"%1\"");
inline constexpr Text kNoCommand = TW_TEXT("CommandLine", "no command given");
inline constexpr Text kUnknownCommand = TW_TEXT("CommandLine", "unknown command \"%1\"");
inline constexpr Text kIdentifyTakesNothing = TW_TEXT("CommandLine", "identify takes no arguments");
// The report numbers are literal text and stay as written in any translation.
inline constexpr Text kReportTakes = TW_TEXT("CommandLine", "report takes one of 501, 502, 503, 510");
inline constexpr Text kTakesOneFolder = TW_TEXT("CommandLine", "%1 takes one folder");
// Two placeholders, filled in order.
inline constexpr Text kBelongsTo = TW_TEXT("CommandLine", "%1 belongs to %2");
inline constexpr Text kPrintNeedsPdf = TW_TEXT("CommandLine", "print needs --pdf OUT, the file to write");
inline constexpr Text kPrintTakesOnePart = TW_TEXT("CommandLine", "print takes one --only part: goods, departments or params");
// %1 is the command; either file or both may be given.
inline constexpr Text kCsvNeedsFile = TW_TEXT("CommandLine", "%1 needs --goods FILE and/or --departments FILE");
inline constexpr Text kListingsWritten = TW_TEXT("CommandLine", "Listings written to %1.");

// Several registers in one run.
inline constexpr Text kPortAndPorts = TW_TEXT("CommandLine", "--port and --ports cannot be given together");
// %1 repeats the value given to --port, quoted.
inline constexpr Text kEmptyPortEntry = TW_TEXT("CommandLine", "--port \"%1\" has an empty entry");
// Not translated: it only joins two parts with a colon and a blank.
inline const QString kBadPortEntry = QStringLiteral("%1: %2");
// %1 is the entry met more than once.
inline constexpr Text kDuplicatePort = TW_TEXT("CommandLine", "%1 is given twice");
// %1 is the file and %2 the reason it could not be read.
inline constexpr Text kCannotReadPorts = TW_TEXT("CommandLine", "--ports: cannot read %1: %2");
inline constexpr Text kNoPortsInFile = TW_TEXT("CommandLine", "--ports: %1 names no port");
// %1 is the command that does not run on several ports.
inline constexpr Text kManyPortsCommands =
    TW_TEXT("CommandLine", "several ports are for identify, read, write and report, not %1");
inline constexpr Text kBadLang = TW_TEXT("CommandLine", "--lang takes ru, uk or en, not \"%1\"");
// The text tells the run goes on with the system's language.
inline constexpr Text kBadLanguageVariable =
    TW_TEXT("CommandLine", "TILLWRIGHT_LANG=%1 is not ru, uk or en; the language follows the system's.");
inline constexpr Text kBadJobs = TW_TEXT("CommandLine", "--jobs needs a whole number of 1 or more, not \"%1\"");
// Not translated; %1 is the port, between the equals signs.
inline const QString kOutputHeading = QStringLiteral("== %1 ==");
// Not translated; puts the port, a colon and a blank before a message.
inline const QString kMessageOfPort = QStringLiteral("%1: %2");
// Begins with an arrow as kYesByOption and kNoWithoutTerminal do, the form of an answer printed
// after a question.
inline constexpr Text kNoQuestionWithManyPorts =
    TW_TEXT("CommandLine", "-> No (several registers at once: no question is asked; --yes answers Yes)");
// A question of the program answered on the terminal, or without it.
inline constexpr Text kAnswerYes = TW_TEXT("CommandLine", "Yes");
// A word of its own for translation, apart from the letters of the prompt.
inline constexpr Text kAnswerNo = TW_TEXT("CommandLine", "No");
inline constexpr Text kYesByOption = TW_TEXT("CommandLine", "-> Yes (--yes)");
inline constexpr Text kNoWithoutTerminal = TW_TEXT("CommandLine", "-> No (no terminal to ask; --yes answers Yes)");
// The trailing blank leaves room for the typed answer; the capital N matches the No given without
// a terminal.
inline constexpr Text kAskYesNo = TW_TEXT("CommandLine", "[y/N] ");
// %1 is the factory number and %2 the folder this register's data set goes to instead.
inline constexpr Text kSameNumberElsewhere =
    TW_TEXT("CommandLine", "Another register of this run has the factory number %1: this one's data set goes to %2.");

// The summary table after several registers: its headings and the outcomes in words.
inline constexpr Text kColumnPort = TW_TEXT("CommandLineSummary", "PORT");
// Column headings are in capitals and share the summary context with the outcome words below.
inline constexpr Text kColumnNumber = TW_TEXT("CommandLineSummary", "NUMBER");
inline constexpr Text kColumnOutcome = TW_TEXT("CommandLineSummary", "OUTCOME");
inline constexpr Text kColumnTime = TW_TEXT("CommandLineSummary", "TIME");
inline constexpr Text kColumnFolder = TW_TEXT("CommandLineSummary", "DATA SET");
// %1 is a number of seconds; the unit is part of the translatable text.
inline constexpr Text kSeconds = TW_TEXT("CommandLineSummary", "%1 s");
// Short single words or phrases, each filling one table cell.
inline constexpr Text kOutcomeDone = TW_TEXT("CommandLineSummary", "done");
inline constexpr Text kOutcomeDifferences = TW_TEXT("CommandLineSummary", "differences");
inline constexpr Text kOutcomeStopped = TW_TEXT("CommandLineSummary", "stopped answering");
inline constexpr Text kOutcomeDeclined = TW_TEXT("CommandLineSummary", "declined");
inline constexpr Text kOutcomeFailed = TW_TEXT("CommandLineSummary", "failed");
inline constexpr Text kOutcomeNoRegister = TW_TEXT("CommandLineSummary", "no register");
inline constexpr Text kOutcomeUnknownVersion = TW_TEXT("CommandLineSummary", "unknown version");
inline constexpr Text kWaiting = TW_TEXT("CommandLineSummary", "waiting");
inline constexpr Text kStarting = TW_TEXT("CommandLineSummary", "starting");

// The help: each command and option, the usage and the notes at the end.
inline constexpr Text kHelpCommandIdentify = TW_TEXT("CommandLineHelp",
    "Connect as the connect button does and print what the register is: port, speed, version,\n"
    "model, number, fiscalized (yes|no) and due (the owed reports 501, 502, 503 and 510,\n"
    "space-separated).");
// Embedded line breaks set the width of the help text; the last line has none.
inline constexpr Text kHelpCommandReport = TW_TEXT("CommandLineHelp",
    "Have the register print its report N (501, 502, 503 or 510; 510 is not sent to the\n"
    "models 600.01, and 600.04 before version 64-02).");
// The part names in parentheses are the ones --only takes.
inline constexpr Text kHelpCommandRead = TW_TEXT("CommandLineHelp",
    "Read everything (parameters, messages, cashiers, factory settings, departments, goods\n"
    "1..ART_QNT) and save it as a data set in DIR (created when missing), optionally in the\n"
    "OEM code page 866. With --only, read just those parts (params: parameters, messages,\n"
    "cashiers and factory settings) into the data set DIR already holds and save it whole.");
inline constexpr Text kHelpCommandWrite = TW_TEXT("CommandLineHelp",
    "Load the data set in DIR and write it (everything by default; goods range by default the\n"
    "loaded bounds), verifying every write by reading it back and printing every difference.");
// The six listings are named in the text; params stands for the first four of them.
inline constexpr Text kHelpCommandPrint = TW_TEXT("CommandLineHelp",
    "Render the listings of the data set in DIR into the PDF file OUT, without a register: all\n"
    "six by default (factory settings, parameters, messages, cashiers, departments, goods);\n"
    "params is the first four. The register's number comes from the data set, the date is\n"
    "today's.");
inline constexpr Text kHelpCommandExport = TW_TEXT("CommandLineHelp",
    "Write the goods and/or departments of the data set in DIR into CSV files: UTF-8, a header\n"
    "row of the field names, \",\" between fields, numbers with \".\".");
// The separators and decimal marks are quoted literally.
inline constexpr Text kHelpCommandImport = TW_TEXT("CommandLineHelp",
    "Replace the goods and/or departments of the data set in DIR by those of CSV files (UTF-8\n"
    "or Windows-1251; \";\", \",\" or tab; decimal comma or point; columns by field name).\n"
    "Every value is checked; with any error nothing is changed and every error is listed\n"
    "with its row and column. The data set is saved whole or not at all.");
// Lines break with embedded line breaks; the last line ends without one.
inline constexpr Text kHelpOptionPort = TW_TEXT("CommandLineHelp",
    "try only this port: N for COMN (1..18), or a network serial server,\n"
    "rfc2217://HOST:PORT or tcp://HOST:PORT[?speed=N] (see below); without\n"
    "it COM1..COM8 are scanned; several, comma-separated (1,2,5): one\n"
    "register on each (see below)");
inline constexpr Text kHelpOptionPorts = TW_TEXT("CommandLineHelp",
    "the ports of several registers, one a line as --port takes it\n"
    "(blank lines and \"#\" comments are skipped)");
inline constexpr Text kHelpOptionJobs = TW_TEXT("CommandLineHelp",
    "with several ports, work with at most N registers at a time\n"
    "(default: all of them)");
inline constexpr Text kHelpOptionGiveUpAfter = TW_TEXT("CommandLineHelp",
    "when the register stops answering, the program asks whether to go on;\n"
    "answer Yes to the first K-1 such questions and No to the K-th (default 3)");
// Names an environment variable with the same effect as the option.
inline constexpr Text kHelpOptionTrace = TW_TEXT("CommandLineHelp",
    "record every byte to and from the register, with the port and speed\n"
    "changes of the scan, into FILE (appended; TILLWRIGHT_TRACE does the same)");
// The environment variable and the system's language are named in the fallback order.
inline constexpr Text kHelpOptionLang = TW_TEXT("CommandLineHelp",
    "the language of the messages: ru, uk or en (TILLWRIGHT_LANG does the\n"
    "same; without either, the system's language: Ukrainian, English, else Russian)");
inline constexpr Text kHelpOptionYes = TW_TEXT("CommandLineHelp",
    "answer Yes to every confirmation");
inline constexpr Text kHelpOptionVerbose = TW_TEXT("CommandLineHelp",
    "show the scan and the program's status lines on standard error");
inline constexpr Text kHelpOptionHelp = TW_TEXT("CommandLineHelp",
    "show the help (of a command: COMMAND --help)");
inline constexpr Text kHelpOptionVersion = TW_TEXT("CommandLineHelp",
    "show the program's version");
inline constexpr Text kHelpOptionOem = TW_TEXT("CommandLineHelp",
    "save the data set in the OEM code page 866");
inline constexpr Text kHelpOptionOnly = TW_TEXT("CommandLineHelp",
    "read, write: goods, departments and params, comma-separated;\nprint: one of them");
inline constexpr Text kHelpOptionRange = TW_TEXT("CommandLineHelp",
    "the articles F to T of the goods");
inline constexpr Text kHelpOptionChangedOnly = TW_TEXT("CommandLineHelp",
    "read the goods of the range and the departments first, then program and\n"
    "verify only those that differ (nothing when none does)");
inline constexpr Text kHelpOptionGoods = TW_TEXT("CommandLineHelp",
    "the goods CSV file");
inline constexpr Text kHelpOptionDepartments = TW_TEXT("CommandLineHelp",
    "the departments CSV file");
inline constexpr Text kHelpOptionPdf = TW_TEXT("CommandLineHelp",
    "the PDF file to write (replaced whole)");
// Ends with a heading line closed by a colon, so the list of commands follows directly.
inline constexpr Text kHelpUsage = TW_TEXT("CommandLineHelp",
    "Usage: tillwright-cli [OPTIONS] COMMAND [ARGS]\n"
    "\n"
    "Talks to a VELT-500.xx / VELT-600.xx cash register over a serial line, without a window.\n"
    "\n"
    "Commands (tillwright-cli COMMAND --help tells more):\n");
// Starts with an empty line; the exit statuses closing it rank several registers' results from 2,
// the worst, down to 0.
inline constexpr Text kHelpNotes = TW_TEXT("CommandLineHelp",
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
// Opens with a line break, so the heading starts after an empty line.
inline constexpr Text kHelpOptions = TW_TEXT("CommandLineHelp", "\nOptions:\n");
inline constexpr Text kHelpUsagePrefix = TW_TEXT("CommandLineHelp", "Usage: tillwright-cli [OPTIONS] ");
// %1 is the command whose options follow.
inline constexpr Text kHelpOptionsOf = TW_TEXT("CommandLineHelp", "\nOptions of %1:\n");
inline constexpr Text kHelpOptionsOfEvery = TW_TEXT("CommandLineHelp", "\nOptions of every command:\n");

} // namespace tw::cli::texts
