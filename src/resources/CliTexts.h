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

} // namespace tw::cli::texts
