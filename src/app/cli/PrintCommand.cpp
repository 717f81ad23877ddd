#include "PrintCommand.h"

#include <QDate>

#include "CliOperator.h"
#include "CliOptions.h"
#include "CliTexts.h"
#include "DataCommands.h"
#include "EcrSession.h"
#include "ListingFill.h"
#include "ListingPainter.h"
#include "ListingTexts.h"

namespace tw::cli {

namespace {

listings::PrintSet printSetOf(const CliOptions& options)
{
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
