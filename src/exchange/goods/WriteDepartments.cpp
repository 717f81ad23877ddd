/*
 * Writes the Dept table to the register, taking the table's records in order as departments 1 to
 * depQnt. The write is verified by reading the departments back into dept_control and comparing.
 * For the changed-only scope, the read-back and comparison run first, and only the departments
 * that differ are sent. If the table refuses to update a record's tax letter, stopWrite ends the
 * write and no read-back runs. readDepartmentsIntoControl fills departmentsPanel from the
 * comparison and sets the status line on success.
 */
#include "exchange/goods/WriteDepartments.h"

#include "exchange/goods/DeptRecord.h"
#include "exchange/goods/DeptTableQuery.h"
#include "exchange/goods/DeptVerification.h"
#include "exchange/records/RecordEdit.h"
#include "exchange/records/RefusalLines.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/EcrSession.h"
#include "resources/ExchangeTexts.h"

#include <QSet>
#include <optional>

namespace tw::exchange {

namespace gt = texts::gd;

namespace {

// Ends the write at department i, whose record the table refused to change (the record breaks
// a constraint of the table): nothing more is sent, and the operator is told why.
void stopWrite(EcrSession& session, int i, const Status& refused)
{
    // Besides reporting, this rewinds the table and enables the grid again, undoing what
    // sendAndVerifyDepartments set before its loop.
    WindowState& v = session.window;
    const QString department = gt::kDeptNumberIs + QString::number(i);
    v.diagnostics.departmentsPanel.lines = refusalLines(department, gt::kDeptWriteStopped, refused.message()) << gt::kMemoEnd;
    v.diagnostics.departmentsPanel.show();
    v.diagnostics.errors.departmentsFailed = true;
    rewind(session.tables.dept());
    v.grids.deptGridEnabled = true;
    session.stateChanged();
    session.op().inform(QString(), department + QLatin1Char('\r') + refused.message() + QStringLiteral("\r\r")
                                       + gt::kDeptWriteStopped);
}

// Reads the register's departments into dept_control (emptied first), in their places; the
// departments the table refuses are kept with its reasons. False when the read failed or a
// department could not be placed (departmentsPanel says which).
bool readDeptsBack(EcrSession& session, RefusedRecords& unstored)
{
    WindowState& v = session.window;
    store::Table& control = session.tables.deptControl();
    if (!session.tables.openWorking(control) || !control.empty())
        return false;
    // The grid shows dept_control while it is being read.
    v.grids.deptGridShowsControl = true;
    const DeptLayout layout = deptLayout(session.state.EcrConfig);
    const std::optional<QByteArray> reply = queryDeptTable(session, QStringLiteral("Read920_control"));
    if (!reply)
        return false;
    // Read-back departments keep their places, as the comparison pairs them by place.
    for (const DeptRecord& record : decodeDeptReply(*reply, layout, session.state.EcrConfig.taxCods)) {
        Status refused;
        const Status stored = appendInPlace(
            control, [&](store::Table& t) { return fillDeptFields(t, record, layout); }, refused);
        // A department that cannot be appended at all ends the read-back with false, since the
        // departments after it would no longer line up by place.
        if (!stored) {
            v.diagnostics.departmentsPanel.lines = deptRefusalLines({{record.number, stored.message()}}) << gt::kMemoEnd;
            v.diagnostics.departmentsPanel.show();
            v.diagnostics.errors.departmentsFailed = true;
            session.stateChanged();
            return false;
        }
        if (!refused)
            unstored.insert(record.number, refused.message());
    }
    rewind(control);
    return true;
}

// The departments whose record in the register differs from the table, by number; nothing
// when the read failed.
std::optional<QSet<int>> changedDepartments(EcrSession& session)
{
    RefusedRecords unstored;
    const bool read = readDeptsBack(session, unstored);
    // The grid switches back whether or not the read-back worked.
    session.window.grids.deptGridShowsControl = false;
    if (!read)
        return std::nullopt;
    store::Table& dept = session.tables.dept();
    if (!session.tables.openWorking(dept))
        return std::nullopt;
    QSet<int> changed;
    // A department with several differing fields appears once in the set.
    for (const DeptDifference& d : compareDepartments(dept, session.tables.deptControl(), unstored).differences)
        changed.insert(d.department);
    rewind(dept);
    return changed;
}

} // namespace

void writeDepartments(EcrSession& session)
{
    if (!session.checkLink(true))
        return;
    if (!session.tables.dept().isOpen()) {
        session.op().inform(QString(), gt::kNoDataToWrite);
        return;
    }
    session.setProcessCaption(gt::kWritingDepts);
    session.supervisor.suspend();
    sendAndVerifyDepartments(session);
    session.supervisor.resume();
    session.setProcessCaption(QString());
    session.supervisor.showLinkBack();
}

void sendAndVerifyDepartments(EcrSession& session, WriteScope scope)
{
    WindowState& v = session.window;
    std::optional<QSet<int>> only;
    if (scope == WriteScope::ChangedOnly) {
        only = changedDepartments(session);
        // A failed read-back ends the write before anything is sent.
        if (!only)
            return;
        if (only->isEmpty()) {
            session.op().inform(QString(), gt::kNoDeptsChanged);
            return;
        }
    }
    store::Table& dept = session.tables.dept();
    if (!session.tables.openWorking(dept))
        return;
    // The grid stays disabled while commands are sent; stopWrite or the end of the loop enables it
    // again.
    v.grids.deptGridEnabled = false;

    const link::ConnectionState& st = session.state;
    const int depQnt = st.EcrConfig.depQnt;
    // Department i is the table's i-th record. The cursor steps once per number, skipped numbers
    // included, so number and record stay in step. There is no step after department depQnt.
    for (int i = 1; i <= depQnt; ++i) {
        // A table with fewer records than the register has departments ends the run; the
        // last record is not sent again under the following numbers.
        if (dept.eof() || dept.recordCount() == 0)
            break;
        if (only && !only->contains(i)) {
            if (i != depQnt)
                stepForward(dept);
            continue;
        }
        session.setProcessCaption(gt::kWritingDept + QString::number(i));
        const DeptTaxGroup group = deptTaxGroup(dept.asBytes("F_NLG"), st.EcrConfig.taxCods);
        // The tax letter is set to the group's letter before the fields are built; if the table
        // refuses the change, the whole write stops and later departments stay unsent.
        if (dept.asBytes("F_NLG") != group.letter) {
            const Status stored =
                changeRecord(dept, [&](store::Table& t) { return t.setBytes("F_NLG", group.letter); });
            if (!stored) {
                stopWrite(session, i, stored);
                return;
            }
        }
        const DeptCommandFields fields = deptCommandFields(i, group.number, dept.asNumber("CENA_OTD"),
                                                           dept.asBytes("F_ODIN"), dept.asBytes("IM_OTD"));
        DeptCommandContext context;
        context.serviceSuffix = st.ServiceCodeSuffix;
        context.last = i == depQnt;
        context.salesByDept = st.EcrConfig.option(7);
        // hasSales is true when SUM_PROD plus SUM_VIPLAT is not zero; for example, 10 and -10 give
        // false.
        context.hasSales = dept.asNumber("SUM_PROD") + dept.asNumber("SUM_VIPLAT") != 0;
        for (const QByteArray& line : deptCommands(fields, context))
            session.exchange.sendCommand(line);
        if (i != depQnt)
            stepForward(dept);
    }
    // After the last command, the table is rewound and the grid enabled before the read-back
    // checks what the register now holds.
    rewind(dept);
    v.grids.deptGridEnabled = true;

    session.supervisor.suspend();
    readDepartmentsIntoControl(session);
    rewind(session.tables.dept());
    session.supervisor.resume();
}

void readDepartmentsIntoControl(EcrSession& session)
{
    WindowState& v = session.window;
    RefusedRecords unstored;
    if (!readDeptsBack(session, unstored))
        return;
    store::Table& control = session.tables.deptControl();
    store::Table& dept = session.tables.dept();
    if (!session.tables.openWorking(dept))
        return;
    v.grids.deptGridShowsControl = false;
    // The lines and the failure flag are cleared so the panel reflects only this comparison.
    v.diagnostics.departmentsPanel.lines.clear();
    v.diagnostics.errors.departmentsFailed = false;

    applyDeptVerification(compareDepartments(dept, control, unstored), dept, v);
    rewind(dept);

    // On failure the panel is shown with the differences; on success it gets the ok line, the
    // status line is set and the panel is restored.
    if (v.diagnostics.errors.departmentsFailed) {
        v.diagnostics.departmentsPanel.lines << gt::kMemoEnd;
        v.diagnostics.departmentsPanel.show();
    } else {
        v.diagnostics.departmentsPanel.lines << gt::kDeptWriteOk << gt::kMemoEnd;
        session.setStatus(gt::kDeptWriteOk);
        v.diagnostics.departmentsPanel.restore();
    }
    session.stateChanged();
}

} // namespace tw::exchange
