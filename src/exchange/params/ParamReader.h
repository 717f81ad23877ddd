#pragma once

#include <QStringList>

#include "store/Status.h"

namespace tw::store {
class Table;
}

namespace tw::exchange {

class EcrSession;
struct DiagnosticsPanel;
struct DiagnosticsView;

// Reads the counters (926), the parameters with the tax rates (923) and the service code (918)
// into the parameter table, the message flags into the messages table and the parameter
// fields. False when the operator gave up or the tables refused something (listed in the
// diagnostics); the table then holds what was read so far.
bool readParametersAndTaxes(EcrSession& session);

// The parameter read of the operations panel: configuration (extended firmware), messages,
// parameters, cashiers and factory settings, with the outcome in the status line. True when
// every part was read.
bool readParameters(EcrSession& session);

// The endings shared by the reads into the parameter, message, cashier and factory-settings
// tables. Each gives the read's result.

// Opens a working table and empties it.
Status openWorkingEmpty(EcrSession& session, store::Table& table);
// The same; false, with the operator told why, when it cannot.
bool openEmptied(EcrSession& session, store::Table& table);
// Tells the operator why a table failed the read; false.
bool tableFailed(EcrSession& session, const Status& failure);
// True when the tables took every value read; otherwise the refusals' lines go to `memo`, which
// is brought forward, and false.
bool tookEverything(EcrSession& session, DiagnosticsPanel& memo, const QStringList& refusals);

// Puts the parameter and message memos back home, empty, so that what a read lists there is
// its own.
void startParamReadListing(DiagnosticsView& diagnostics);

} // namespace tw::exchange
