#pragma once

#include <QList>
#include <QString>
#include <QStringList>

namespace tw::store {
class Table;
}

namespace tw::exchange {

struct WindowState;

enum class DeptField
{
    Number,
    Name,
    Price,
    SingleSale,
    TaxGroup,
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
// order number, name (trimmed, upper-cased), price, single sale, tax group.
DeptVerification compareDepartments(store::Table& dept, store::Table& control);

// The diagnostics lines of one difference, exactly as Memo2 lists them.
QStringList deptDiagnosticsLines(const DeptDifference& difference);

// Clears ERR of the compared records, marks "^", appends the lines to Memo2 and sets
// DeptWriteErrors when there is a difference.
void applyDeptVerification(const DeptVerification& result, store::Table& dept, WindowState& view);

} // namespace tw::exchange
