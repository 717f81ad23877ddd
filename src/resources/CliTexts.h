#pragma once

#include <QString>

// Texts of tillwright-cli: its results on standard error and its command-line errors. The
// command line speaks English; the register's and the program's own texts stay as they are.

namespace tw::cli::texts {

inline const QString kProgramPrefix = QStringLiteral("tillwright-cli: ");
inline const QString kTryHelp = QStringLiteral("\nTry 'tillwright-cli --help'.");
inline const QString kNoTemporaryFolder = QStringLiteral("tillwright-cli: cannot create a temporary working folder");

inline const QString kFound = QStringLiteral("found: ");
inline const QString kStoppedAnswering = QStringLiteral("The register stopped answering; gave up.");
inline const QString kNoRegister = QStringLiteral("No register found.");
inline const QString kStoppedAnsweringIdentifying =
    QStringLiteral("The register stopped answering during identification; gave up.");

inline const QString kReportNotTaken = QStringLiteral("The register VELT-%1 (%2) does not print report %3.");
inline const QString kReportNotConfirmed = QStringLiteral("Report %1 was not confirmed as printed.");
inline const QString kReportPrinted = QStringLiteral("Report %1 printed.");
inline const QString kGaveUpWriting = QStringLiteral(
    "The register stopped answering while the %1 were written; gave up. What was not verified may "
    "or may not be in the register: write again once it answers.");
inline const QString kPartParams = QStringLiteral("parameters, messages and cashiers");
inline const QString kPartDepartments = QStringLiteral("departments");
inline const QString kPartGoods = QStringLiteral("goods");
inline const QString kNothingSaved = QStringLiteral("Nothing was saved to %1; it is as it was.");
inline const QString kNoDataSet = QStringLiteral(
    "%1 does not hold a data set (C_goods.dbf, C_dept.dbf, C_param.dbf, C_mesg.dbf, C_cashiers.dbf, C_MfrPar.dbf).");
inline const QString kRangePrefix = QStringLiteral("--range: ");

inline const QString kNeedsValue = QStringLiteral("%1 needs a value");
inline const QString kBadGiveUpAfter = QStringLiteral("--give-up-after needs a whole number of 1 or more, not \"%1\"");
inline const QString kBadOnly = QStringLiteral("--only takes goods, departments and params, not \"%1\"");
inline const QString kBadRange = QStringLiteral("--range needs FIRST-LAST with 1 <= FIRST <= LAST, not \"%1\"");
inline const QString kNoCommand = QStringLiteral("no command given");
inline const QString kUnknownCommand = QStringLiteral("unknown command \"%1\"");
inline const QString kIdentifyTakesNothing = QStringLiteral("identify takes no arguments");
inline const QString kReportTakes = QStringLiteral("report takes one of 501, 502, 503, 510");
inline const QString kTakesOneFolder = QStringLiteral("%1 takes one folder");
inline const QString kBelongsTo = QStringLiteral("%1 belongs to %2");
inline const QString kPrintNeedsPdf = QStringLiteral("print needs --pdf OUT, the file to write");
inline const QString kPrintTakesOnePart = QStringLiteral("print takes one --only part: goods, departments or params");
inline const QString kCsvNeedsFile = QStringLiteral("%1 needs --goods FILE and/or --departments FILE");
inline const QString kListingsWritten = QStringLiteral("Listings written to %1.");

// Several registers in one run.
inline const QString kPortAndPorts = QStringLiteral("--port and --ports cannot be given together");
inline const QString kEmptyPortEntry = QStringLiteral("--port \"%1\" has an empty entry");
inline const QString kBadPortEntry = QStringLiteral("%1: %2");
inline const QString kDuplicatePort = QStringLiteral("%1 is given twice");
inline const QString kCannotReadPorts = QStringLiteral("--ports: cannot read %1: %2");
inline const QString kNoPortsInFile = QStringLiteral("--ports: %1 names no port");
inline const QString kManyPortsCommands =
    QStringLiteral("several ports are for identify, read, write and report, not %1");
inline const QString kBadJobs = QStringLiteral("--jobs needs a whole number of 1 or more, not \"%1\"");
inline const QString kOutputHeading = QStringLiteral("== %1 ==");
inline const QString kMessageOfPort = QStringLiteral("%1: %2");
inline const QString kNoQuestionWithManyPorts =
    QStringLiteral("-> No (several registers at once: no question is asked; --yes answers Yes)");
inline const QString kSameNumberElsewhere =
    QStringLiteral("Another register of this run has the factory number %1: this one's data set goes to %2.");

// The summary table after several registers: its headings and the outcomes in words.
inline const QString kColumnPort = QStringLiteral("PORT");
inline const QString kColumnNumber = QStringLiteral("NUMBER");
inline const QString kColumnOutcome = QStringLiteral("OUTCOME");
inline const QString kColumnTime = QStringLiteral("TIME");
inline const QString kColumnFolder = QStringLiteral("DATA SET");
inline const QString kSeconds = QStringLiteral("%1 s");
inline const QString kOutcomeDone = QStringLiteral("done");
inline const QString kOutcomeDifferences = QStringLiteral("differences");
inline const QString kOutcomeStopped = QStringLiteral("stopped answering");
inline const QString kOutcomeDeclined = QStringLiteral("declined");
inline const QString kOutcomeFailed = QStringLiteral("failed");
inline const QString kOutcomeNoRegister = QStringLiteral("no register");
inline const QString kOutcomeUnknownVersion = QStringLiteral("unknown version");
inline const QString kWaiting = QStringLiteral("waiting");
inline const QString kStarting = QStringLiteral("starting");

} // namespace tw::cli::texts
