/*
 * Runs the print command, which writes listings of a data set folder to a PDF file without
 * contacting a register. It loads the folder, picks the listing set from the first --only value,
 * and fails with code 1 when the tables that set needs are not open. The listings are filled from
 * the session's window and state plus today's date.
 */
#include "cli/PrintCommand.h"

#include <QDate>

#include "cli/CliOperator.h"
#include "cli/CliOptions.h"
#include "cli/DataCommands.h"
#include "exchange/session/EcrSession.h"
#include "listings/ListingFill.h"
#include "listings/ListingPainter.h"
#include "resources/CliTexts.h"
#include "resources/ListingTexts.h"

namespace tw::cli {

namespace {

listings::PrintSet printSetOf(const CliOptions& options)
{
    // Only the first --only value counts; none, or one that is not recognised, prints all
    // listings.
    const QString part = options.only.value(0);
    if (part == u"goods")
        return listings::PrintSet::Goods;
    if (part == u"departments")
        return listings::PrintSet::Departments;
    if (part == u"params")
        return listings::PrintSet::Params;
    return listings::PrintSet::All;
}

} // namespace

int runPrint(exchange::EcrSession& session, const CliOptions& options)
{
    if (!loadDataSet(session, options.arguments.value(0)))
        return 2;
    const listings::PrintSet set = printSetOf(options);
    // Checked before filling, so a set whose tables are not open writes no PDF.
    if (!listings::tablesOpenFor(set, session.tables)) {
        printError(listings::texts::kNothingToPrint);
        return 1;
    }
    const listings::ListingFill fill = listings::makeListingFill(session.window, session.state, QDate::currentDate());
    const Status written = listings::writePdf(options.pdf, listings::listingsOf(set), session.tables, fill);
    if (!written) {
        printError(written.message());
        return 1;
    }
    printError(texts::kListingsWritten.arg(options.pdf));
    return 0;
}

} // namespace tw::cli
