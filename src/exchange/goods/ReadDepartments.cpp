#include "ReadDepartments.h"

#include "DeptRecord.h"
#include "DeptTableQuery.h"
#include "EcrSession.h"
#include "ExchangeTexts.h"

namespace tw::exchange {

namespace gt = texts::gd;

void Read_otdel(EcrSession& session)
{
    if (!session.checkLink(false))
        return;
    session.setProcessCaption(gt::kReadingDepts);
    if (session.tables.dept().isOpen() && !session.op().askYesNo(gt::kReadCaption, gt::kDeptOverwrite)) {
        session.setProcessCaption(QString());
        return;
    }
    session.window.diagnostics.Memo2.restore();
    session.stateChanged();
    session.clock().sleepMs(5);
    session.setProcessCaption(gt::kReadingDepts);

    session.supervisor.suspend();
    const bool ok = Read920(session);
    session.setStatus(ok ? gt::kDeptReadOk : gt::kDeptReadErrors);
    session.supervisor.resume();

    session.setProcessCaption(QString());
    session.supervisor.showLinkBack();
    session.clock().sleepMs(5);
}

bool Read920(EcrSession& session)
{
    store::Table& dept = session.tables.dept();
    if (!session.tables.openWorking(dept) || !dept.empty())
        return false;
    session.window.diagnostics.errors.DeptWriteErrors = false;
    const DeptLayout layout = deptLayout(session.state.EcrConfig);

    const std::optional<QByteArray> reply = queryDeptTable(session, QStringLiteral("Read920"));
    if (!reply)
        return false;
    for (const DeptRecord& record : decodeDeptReply(*reply, layout, session.state.EcrConfig.taxCods)) {
        if (!dept.append())
            break;
        fillDeptFields(dept, record, layout);
        (void)dept.post();
    }
    (void)dept.first();
    session.window.operations.setDeptOrigin(store::DataOrigin::Ecr);
    return true;
}

} // namespace tw::exchange
