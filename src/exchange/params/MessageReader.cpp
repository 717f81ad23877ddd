/*
 * Fills the messages table from the register's 922 reply. readMessages opens and empties the
 * table, asks for the block, decodes it into rows with the session's configuration and hands them
 * to fillMessageTable. fillMessageTable treats two failures differently: a failed append ends the
 * fill, while refused values keep the row and add refusal lines. The table is rewound after the
 * fill, and the refusals are reported through tookEverything.
 */
#include "exchange/params/MessageReader.h"

#include "exchange/params/ParamDiagnostics.h"
#include "exchange/params/ParamQueries.h"
#include "exchange/params/ParamReader.h"
#include "exchange/records/RecordEdit.h"
#include "exchange/records/RefusalLines.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/EcrSession.h"
#include "resources/ExchangeTexts.h"
#include "store/CodePages.h"

namespace tw::exchange {

Status fillMessageTable(store::Table& table, const QList<MessageRow>& rows, QStringList& refusals)
{
    // Emptying first means a refill never keeps rows of an earlier read; if it fails, no row is
    // appended.
    const Status emptied = table.empty();
    if (!emptied)
        return emptied;
    for (const MessageRow& row : rows) {
        const QString kind = messageKindText(row.kind);
        Status unstored;
        // appendInPlace reports two outcomes: its own status for adding the row, and in `unstored`
        // what the lambda returned about the row's values.
        const Status appended = appendInPlace(
            table,
            [&](store::Table& t) {
                // RefusedValues collects each field's status, so all five fields are tried even
                // after one is refused.
                RefusedValues r;
                r.check(setTextCut(t, "TIP", store::toCp1251(kind)));
                // T_MSG takes the kind as a single raw byte, e.g. 'F' for a final line.
                r.check(t.setBytes("T_MSG", QByteArray(1, row.kind)));
                r.check(t.setInteger("N_MSG", row.nMsg));
                r.check(t.setInteger("N_STR", row.nStr));
                r.check(setTextCut(t, "MESG", store::toCp1251(row.text)));
                return r.status();
            },
            unstored);
        if (!appended)
            return appended;
        // Only values were refused here: the row stays, and its lines, named by kind and numbers,
        // join `refusals`.
        if (!unstored)
            refusals += refusalLines(messageRowLabel(row.kind, row.nMsg, row.nStr), texts::gd::kValueNotStored,
                                     unstored.message());
    }
    // Leaves the cursor on the first row for whoever reads the table next.
    rewind(table);
    return Status::ok();
}

bool readMessages(EcrSession& session)
{
    store::Table& mesg = session.tables.mesg();
    if (!openEmptied(session, mesg))
        return false;
    // The query goes out with the "KK" prefix; no block means the exchange ended without a reply
    // and nothing is filled.
    const std::optional<QByteArray> block =
        param_queries::messageBlock(session, QStringLiteral("Read922"), /*threeK=*/true);
    if (!block)
        return false;
    QStringList refusals;
    const Status filled = fillMessageTable(mesg, decodeMessageBlock(*block, session.state.EcrConfig), refusals);
    if (!filled)
        return tableFailed(session, filled);
    // The result comes from tookEverything, which receives the refusal lines for the lists panel.
    return tookEverything(session, session.window.diagnostics.listsPanel, refusals);
}

} // namespace tw::exchange
