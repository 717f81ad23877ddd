#include "CashierReader.h"

#include "CashierRecord.h"
#include "EcrSession.h"
#include "ParamQueries.h"
#include "ParamTexts.h"
#include "store/CodePages.h"

namespace tw::exchange {

void fillCashierTable(store::Table& table, const QStringList& names, const QList<int>& passwords)
{
    table.empty();
    const int width = table.fieldLength("NAME");
    for (int k = 1; k <= names.size(); ++k) {
        table.append();
        table.setInteger("NUMBER", k);
        table.setBytes("NAME", store::toCp1251(names[k - 1]).left(width));
        const int password = k <= passwords.size() ? passwords[k - 1] : 0;
        table.setInteger("PASSWORD", password);
        table.setInteger("OLDPSW", password);
        table.post();
    }
    table.first();
}

QStringList cashierNames(EcrSession& session, const QByteArray& records)
{
    QStringList names;
    for (int k = 1; k <= session.state.EcrConfig.cashiersQnt; ++k)
        names.append(decodeCashierName(records, k, session.state.EcrConfig));
    return names;
}

bool Read_cashiers(EcrSession& session)
{
    const QString routine = QStringLiteral("Read_cashiers");
    store::Table& cashiers = session.tables.cashiers();
    session.tables.openWorking(cashiers);
    cashiers.empty();
    session.window.params.Label70 = param_texts::CashiersMaxHead + QString::number(session.state.EcrConfig.cashiersQnt);

    const std::optional<QList<int>> passwords = param_queries::passwords(session, routine, false);
    if (!passwords)
        return false;
    if (session.state.EcrConfig.cashiersQnt <= 0)
        return true;
    const std::optional<QByteArray> records = param_queries::cashierRecords(session, routine, false);
    if (!records)
        return false;
    fillCashierTable(cashiers, cashierNames(session, *records), *passwords);
    return true;
}

} // namespace tw::exchange
