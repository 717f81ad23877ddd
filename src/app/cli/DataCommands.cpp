/*
 * Runs the register commands report, read and write, plus the folder checks and loading that the
 * CSV and print commands share. Each register command first checks or loads what it needs,
 * connects through connectRegister, and returns that code unchanged on failure. Read fills the
 * session's tables from the register and saves them as a whole data set. Write loads a folder,
 * sends parameters, departments and goods while supervision is paused, and then prints every
 * difference the verifications found. Codes: 2 for folder, argument or connection problems, 1 for
 * failure or giving up, and 3 for write differences.
 */
#include "cli/DataCommands.h"

#include <QDir>
#include <QFileInfo>

#include "cli/CliOperator.h"
#include "cli/CliOptions.h"
#include "cli/IdentifyCommand.h"
#include "exchange/AllData.h"
#include "exchange/folders/DataSetFolder.h"
#include "exchange/folders/FolderExchange.h"
#include "exchange/goods/ArticleRange.h"
#include "exchange/goods/WriteDepartments.h"
#include "exchange/goods/WriteGoods.h"
#include "exchange/params/ParamWriter.h"
#include "exchange/reports/ReportIssue.h"
#include "exchange/session/EcrSession.h"
#include "link/Identification.h"
#include "resources/CliTexts.h"
#include "store/FileOps.h"

namespace tw::cli {

namespace {

QStringList portArgument(const CliOptions& options)
{
    // An empty --port gives an empty list rather than a list holding one empty string.
    return options.port.isEmpty() ? QStringList() : QStringList{options.port};
}

void printLines(CliOperator& op, const QStringList& lines)
{
    // Each line goes through forTerminal before printing.
    for (const QString& line : lines)
        op.print(forTerminal(line));
}

void printStatus(const exchange::EcrSession& session, CliOperator& op)
{
    // Nothing is said when the link has no status text.
    if (!session.window.link.frame.statusText.isEmpty())
        op.say(session.window.link.frame.statusText);
}

// How long a report that was owed may take to print before the command gives up on it.
constexpr int kReportWaitMs = 120000;

// Returns a reference into state, so the caller sees each update that readReportState makes; a
// number other than 501, 502 or 503 maps to Due510.
const bool& dueFlag(const link::ConnectionState& state, const QString& number)
{
    if (number == u"501")
        return state.Due501;
    if (number == u"502")
        return state.Due502;
    if (number == u"503")
        return state.Due503;
    return state.Due510;
}

// Issues the report as the menu does; when the register owed it, waits until it says the
// report is printed, for at most kReportWaitMs of real time, and not past giving up on a silent
// register (each state query on a dead line takes its own time-outs).
bool issueAndConfirm(exchange::EcrSession& session, const CliOperator& op, const QString& number)
{
    link::Identification identification(session.exchange, session.state, session.window.link);
    // The report state is refreshed before issuing, so wasOwed reflects the register as it was
    // before the report.
    identification.readReportState();
    const bool wasOwed = dueFlag(session.state, number);
    if (!exchange::issueMenuReport(session, number))
        return false;
    // The pause lasts for the whole wait, until the function returns.
    link::SupervisionPause pause(session.supervisor);
    const bool& due = dueFlag(session.state, number);
    const std::int64_t started = session.clock().nowMs();
    // The loop runs only for a report that was owed: it polls every ReportPollMs until the flag
    // clears, the operator gives up, or 120000 ms have passed since started.
    while (wasOwed && due && !op.gaveUp() && session.clock().nowMs() - started < kReportWaitMs) {
        session.clock().sleepMs(exchange::ReportPollMs);
        identification.readReportState();
    }
    // A report that was not owed is not waited for; its result is just the flag as last read.
    return !due;
}

} // namespace

bool holdsDataSetOrSays(const QString& folder, RunOutput& output)
{
    // The path must be a directory and hold a data set; either failure gives the same message.
    if (QFileInfo(folder).isDir() && exchange::holdsDataSet(folder))
        return true;
    output.message(texts::kNoDataSet.arg(folder));
    return false;
}

bool loadDataSet(exchange::EcrSession& session, const QString& folder)
{
    // Checks the folder first, reporting through the default standard streams, then loads it by
    // its absolute path.
    return holdsDataSetOrSays(folder) && exchange::loadFolder(session, QFileInfo(folder).absoluteFilePath());
}

int runReport(exchange::EcrSession& session, CliOperator& op, const CliOptions& options)
{
    const int connected = connectRegister(session, op, portArgument(options));
    if (connected != 0)
        return connected;
    const QString number = options.arguments.value(0);
    // The report number is checked against the model and version identified while connecting.
    if (!exchange::reportAccepted(number, session.state.EcrModel, session.state.EcrVersion)) {
        op.say(texts::kReportNotTaken.arg(session.state.EcrModel, session.state.EcrVersion, number));
        return 2;
    }
    const bool printed = issueAndConfirm(session, op, number);
    // Giving up counts as unconfirmed even if the flag had cleared.
    if (!printed || op.gaveUp()) {
        op.say(texts::kReportNotConfirmed.arg(number));
        return 1;
    }
    op.say(texts::kReportPrinted.arg(number));
    return 0;
}

int runRead(exchange::EcrSession& session, CliOperator& op, const CliOptions& options, const ReadFolderOf& folderOf)
{
    QString folder = options.arguments.value(0);
    // Reading some parts refreshes them in the data set the folder holds; the rest stays. The
    // folder is looked at before the register is, unless the register names it.
    const bool someParts = !options.only.isEmpty();
    // When folderOf is set, the folder depends on the identified register, so its check waits
    // until after connecting.
    if (someParts && !folderOf && !holdsDataSetOrSays(folder, op.output()))
        return 2;
    const int connected = connectRegister(session, op, portArgument(options));
    if (connected != 0)
        return connected;
    if (folderOf) {
        folder = folderOf(session);
        if (someParts && !holdsDataSetOrSays(folder, op.output()))
            return 2;
    }
    // A partial read first loads the existing data set, so the parts not read are saved back as
    // they were.
    if (someParts && !exchange::loadFolder(session, QFileInfo(folder).absoluteFilePath()))
        return 2;
    // The flags are in the order params, departments, goods.
    const bool read = someParts ? exchange::readParts(session, {options.only.contains(u"params"),
                                                                options.only.contains(u"departments"),
                                                                options.only.contains(u"goods")})
                                : exchange::readAll(session);
    printStatus(session, op);
    if (!read || op.gaveUp()) {
        printLines(op, session.window.diagnostics.goodsPanel.lines); // articles the tables refused
        // A data set is saved whole or not at all: the folder keeps what it held.
        op.say(texts::kNothingSaved.arg(folder));
        session.supervisor.tick();
        return 1;
    }
    // The folder is created only after a successful read, so a failed read leaves no new folder.
    const Status created = store::createFolder(folder);
    if (!created) {
        op.say(created.message());
        return 2;
    }
    // options.oem chooses the code page the data set is saved in.
    const bool saved = exchange::saveToFolder(session, QFileInfo(folder).absoluteFilePath(), options.oem);
    printStatus(session, op);
    session.supervisor.tick();
    return saved ? 0 : 1;
}

int runWrite(exchange::EcrSession& session, CliOperator& op, const CliOptions& options, const DataSetLoader& load)
{
    const QString folder = options.arguments.value(0);
    // The folder is checked before any register is contacted.
    if (!holdsDataSetOrSays(folder, op.output()))
        return 2;
    const int connected = connectRegister(session, op, portArgument(options));
    if (connected != 0)
        return connected;
    // A rangeFirst above 0 means --range was given; it is checked against the article count of the
    // connected register.
    if (options.rangeFirst > 0) {
        const exchange::ArticleRangeCheck check = exchange::checkArticleRange(
            QString::number(options.rangeFirst), QString::number(options.rangeLast), session.state.EcrConfig.artQnt);
        if (!check.ok) {
            op.say(texts::kRangePrefix + forTerminal(check.message));
            return 2;
        }
    }
    exchange::WindowState& v = session.window;
    const QString source = QFileInfo(folder).absoluteFilePath();
    // A supplied loader takes the place of loadFolder.
    if (!(load ? load(session, source) : exchange::loadFolder(session, source)))
        return 2;

    // An empty --only means every part is written.
    const auto wanted = [&](const char* part) {
        return options.only.isEmpty() || options.only.contains(QLatin1StringView(part));
    };
    // Errors are cleared so the check before returning 3 sees only what this write found.
    v.diagnostics.errors.clear();
    bool partsDone = true;
    // The part being written when the command gave up on a silent register.
    QString givenUpIn;
    // Only the first part during which the operator gave up is kept; later parts leave it
    // unchanged.
    const auto noteGivingUp = [&](const QString& part) {
        if (givenUpIn.isEmpty() && op.gaveUp())
            givenUpIn = part;
    };
    {
        link::SupervisionPause pause(session.supervisor);
        if (wanted("params")) {
            // sendParameters is called first so it always runs; only the parameter send feeds
            // partsDone, while departments and goods report through diagnostics.errors.
            partsDone = exchange::sendParameters(session) && partsDone;
            noteGivingUp(texts::kPartParams);
        }
        const exchange::WriteScope scope =
            options.changedOnly ? exchange::WriteScope::ChangedOnly : exchange::WriteScope::All;
        if (wanted("departments")) {
            exchange::sendAndVerifyDepartments(session, scope);
            noteGivingUp(texts::kPartDepartments);
        }
        if (wanted("goods")) {
            // Without --range, the bounds of the loaded goods, as the window shows them.
            const exchange::ArticleRange range = options.rangeFirst > 0
                                                     ? exchange::ArticleRange{options.rangeFirst, options.rangeLast}
                                                     : exchange::ArticleRange{v.grids.lowestArticle, v.grids.highestArticle};
            exchange::sendAndVerifyGoods(session, range, scope);
            noteGivingUp(texts::kPartGoods);
        }
    }
    // Every difference the verifications found, parameters first.
    printLines(op, v.diagnostics.parametersPanel.lines);
    printLines(op, v.diagnostics.listsPanel.lines);
    printLines(op, v.diagnostics.departmentsPanel.lines);
    printLines(op, v.diagnostics.goodsPanel.lines);
    printStatus(session, op);
    if (!givenUpIn.isEmpty())
        op.say(texts::kGaveUpWriting.arg(givenUpIn));
    session.supervisor.tick();
    // Giving up or declining takes precedence over differences (3), which in turn take precedence
    // over a failed parameter send (1).
    if (op.gaveUp() || op.declined())
        return 1;
    if (v.diagnostics.errors.any())
        return 3;
    return partsDone ? 0 : 1;
}

} // namespace tw::cli
