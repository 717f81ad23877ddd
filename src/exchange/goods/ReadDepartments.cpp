/*
 * Reads the register's department table into the Dept table. readDepartments checks the link, asks
 * before overwriting an open table, and keeps the supervisor suspended around readDepartmentTable,
 * whose result picks the status line. readDepartmentTable queries the register once and appends
 * each decoded department in its place. It lists the departments whose values were refused in
 * departmentsPanel.
 */
#include "exchange/goods/ReadDepartments.h"

#include "exchange/goods/DeptRecord.h"
#include "exchange/goods/DeptTableQuery.h"
#include "exchange/goods/DeptVerification.h"
#include "exchange/records/RecordEdit.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/EcrSession.h"
#include "resources/ExchangeTexts.h"

namespace tw::exchange {

namespace gt = texts::gd;

void readDepartments(EcrSession& session)
{
    if (!session.checkLink(false))
        return;
    session.setProcessCaption(gt::kReadingDepts);
    // The caption stays up while the question is asked and is cleared if the operator declines.
    if (session.tables.dept().isOpen() && !session.op().askYesNo(gt::kReadCaption, gt::kDeptOverwrite)) {
        session.setProcessCaption(QString());
        return;
    }
    session.window.diagnostics.departmentsPanel.restore();
    session.stateChanged();
    session.setProcessCaption(gt::kReadingDepts);

    session.supervisor.suspend();
    const bool ok = readDepartmentTable(session);
    session.setStatus(ok ? gt::kDeptReadOk : gt::kDeptReadErrors);
    session.supervisor.resume();

    session.setProcessCaption(QString());
    session.supervisor.showLinkBack();
}

bool readDepartmentTable(EcrSession& session)
{
    store::Table& dept = session.tables.dept();
    // The read only goes into a table that opened and is empty.
    if (!session.tables.openWorking(dept) || !dept.empty())
        return false;
    session.window.diagnostics.errors.departmentsFailed = false;
    const DeptLayout layout = deptLayout(session.state.EcrConfig);

    const std::optional<QByteArray> reply = queryDeptTable(session, QStringLiteral("Read920"));
    if (!reply)
        return false;
    // A department keeps its place even when a value of it is refused: the write sends the
    // records by their order.
    RefusedRecords refused;
    for (const DeptRecord& record : decodeDeptReply(*reply, layout, session.state.EcrConfig.taxCods)) {
        Status unstored;
        const Status stored = appendInPlace(
            dept, [&](store::Table& t) { return fillDeptFields(t, record, layout); }, unstored);
        if (!stored) {
            refused.insert(record.number, stored.message());
            // A department that could not be appended at all ends the loop, so the departments
            // after it are not stored a place early.
            break;
        }
        // A partial refusal is listed, but the department stays with the defaults in place of the
        // refused values.
        if (!unstored)
            refused.insert(record.number, unstored.message());
    }
    rewind(dept);
    WindowState& v = session.window;
    // The table counts as read from the register even when values were refused.
    v.operations.setDeptOrigin(store::DataOrigin::Ecr);
    if (refused.isEmpty())
        return true;
    v.diagnostics.departmentsPanel.lines = deptRefusalLines(refused) << gt::kMemoEnd;
    v.diagnostics.departmentsPanel.show();
    session.stateChanged();
    return false;
}

} // namespace tw::exchange
