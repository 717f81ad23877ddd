#include "MessageReader.h"

#include "EcrSession.h"
#include "ParamQueries.h"
#include "store/CodePages.h"

namespace tw::exchange {

void fillMessageTable(store::Table& table, const QList<MessageRow>& rows)
{
    table.empty();
    const int width = table.fieldLength("MESG");
    for (const MessageRow& row : rows) {
        table.append();
        table.setText("TIP", messageKindText(row.kind).left(table.fieldLength("TIP")));
        table.setBytes("T_MSG", QByteArray(1, row.kind));
        table.setInteger("N_MSG", row.nMsg);
        table.setInteger("N_STR", row.nStr);
        // Cut by bytes: the field holds Windows-1251, one byte per character.
        table.setBytes("MESG", store::toCp1251(row.text).left(width));
        table.post();
    }
    table.first();
}

bool Read922(EcrSession& session)
{
    store::Table& mesg = session.tables.mesg();
    session.tables.openWorking(mesg);
    mesg.empty();
    const std::optional<QByteArray> block =
        param_queries::messageBlock(session, QStringLiteral("Read922"), /*threeK=*/true);
    if (!block)
        return false;
    fillMessageTable(mesg, decodeMessageBlock(*block, session.state.EcrConfig));
    return true;
}

} // namespace tw::exchange
