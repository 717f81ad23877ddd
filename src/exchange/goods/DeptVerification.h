#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "exchange/records/RecordEdit.h"

namespace tw::store {
class Table;
}

namespace tw::exchange {

struct WindowState;

// A field of a department that the read-back did not confirm; Unstored: dept_control refused a
// value the register returned (DeptDifference::inRegister holds the table's reasons).
enum class DeptField
{
    Number,
    Name,
    Price,
    SingleSale,
    TaxGroup,
    Unstored,
};

struct DeptDifference
{
    int recNo = 0;      // record number in Dept (the pair's position)
    int department = 0; // the department number the lines name
    DeptField field = DeptField::Number;
    QString written;
    QString inRegister;
};

struct DeptVerification
{
    QList<int> comparedRecNos;
    QList<DeptDifference> differences;
};

// Compares Dept and dept_control record by record in table order until either ends, in the
// order number, name (trimmed, upper-cased), price, single sale, tax group. A department of
// `unstored` (by its place in the read-back) is not compared but listed with the table's reasons.
DeptVerification compareDepartments(store::Table& dept, store::Table& control, const RefusedRecords& unstored = {});

// The diagnostics lines of one difference, exactly as departmentsPanel lists them.
QStringList deptDiagnosticsLines(const DeptDifference& difference);

// The diagnostics lines of the departments a read could not store, by department number.
QStringList deptRefusalLines(const RefusedRecords& refused);

// Clears ERR of the compared records, marks "^", appends the lines to departmentsPanel and sets
// departmentsFailed when there is a difference. A mark the table refuses is listed in departmentsPanel too,
// and sets departmentsFailed.
void applyDeptVerification(const DeptVerification& result, store::Table& dept, WindowState& view);

} // namespace tw::exchange
