/*
 * Reads the cashiers from the register into the cashiers table. The table is opened empty, the
 * passwords are queried, then the cashier records, and one name is decoded per cashier. Rows are
 * appended with the password stored in both PASSWORD and OLDPSW. A value a row refuses becomes a
 * diagnostics line instead of ending the fill; only a failed empty or append ends it.
 */
#include "exchange/params/CashierReader.h"

#include "exchange/params/CashierRecord.h"
#include "exchange/params/ParamQueries.h"
#include "exchange/params/ParamReader.h"
#include "exchange/records/RecordEdit.h"
#include "exchange/records/RefusalLines.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/EcrSession.h"
#include "resources/ExchangeTexts.h"
#include "resources/ParamTexts.h"
#include "store/CodePages.h"

namespace tw::exchange {

Status fillCashierTable(store::Table& table, const QStringList& names, const QList<int>& passwords,
                        QStringList& refusals)
{
    const Status emptied = table.empty();
    if (!emptied)
        return emptied;
    for (int k = 1; k <= names.size(); ++k) {
        // Missing passwords become 0: with 3 names and 2 passwords, cashier 3 gets 0.
        const int password = k <= passwords.size() ? passwords[k - 1] : 0;
        Status unstored;
        const Status appended = appendInPlace(
            table,
            [&](store::Table& t) {
                RefusedValues r;
                r.check(t.setInteger("NUMBER", k));
                // The name is converted to cp1251 and cut by setTextCut to the field.
                r.check(setTextCut(t, "NAME", store::toCp1251(names[k - 1])));
                r.check(t.setInteger("PASSWORD", password));
                r.check(t.setInteger("OLDPSW", password));
                return r.status();
            },
            unstored);
        // A failed append ends the fill at once; refused values only add lines to `refusals`.
        if (!appended)
            return appended;
        if (!unstored)
            refusals += refusalLines(param_texts::CashierLabel + QString::number(k), texts::gd::kValueNotStored,
                                     unstored.message());
    }
    rewind(table);
    return Status::ok();
}

QStringList cashierNames(EcrSession& session, const QByteArray& records)
{
    QStringList names;
    // A record that lies beyond the payload gives an empty name, so the list always has
    // cashiersQnt entries.
    for (int k = 1; k <= session.state.EcrConfig.cashiersQnt; ++k)
        names.append(decodeCashierName(records, k, session.state.EcrConfig));
    return names;
}

bool readCashiers(EcrSession& session)
{
    const QString routine = QStringLiteral("Read_cashiers");
    store::Table& cashiers = session.tables.cashiers();
    // The caption is set before anything can fail, so it shows even when the read stops early.
    session.window.params.cashiersMaxCaption = param_texts::CashiersMaxHead + QString::number(session.state.EcrConfig.cashiersQnt);
    if (!openEmptied(session, cashiers))
        return false;

    // Passwords are queried before the count is looked at; with cashiersQnt 0 the table stays
    // empty and the read counts as done.
    const std::optional<QList<int>> passwords = param_queries::passwords(session, routine, false);
    if (!passwords)
        return false;
    if (session.state.EcrConfig.cashiersQnt <= 0)
        return true;
    const std::optional<QByteArray> records = param_queries::cashierRecords(session, routine, false);
    if (!records)
        return false;
    QStringList refusals;
    const Status filled = fillCashierTable(cashiers, cashierNames(session, *records), *passwords, refusals);
    if (!filled)
        return tableFailed(session, filled);
    return tookEverything(session, session.window.diagnostics.listsPanel, refusals);
}

} // namespace tw::exchange
