/*
 * Checks the departments written to the register against the copy read back into a control table,
 * and reports the result on the department table and the window. compareDepartments rewinds both
 * tables and walks them in step, so their current records move. It collects one difference per
 * disagreeing field. deptDiagnosticsLines turns a difference into panel lines, and
 * deptRefusalLines does the same for refused records without any comparison. applyDeptVerification
 * hands the compared record numbers and the formatted lines to applyVerificationMarks.
 */
#include "exchange/goods/DeptVerification.h"
#include "exchange/records/VerificationMarks.h"

#include "exchange/records/RefusalLines.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/WindowState.h"
#include "resources/ExchangeTexts.h"
#include "store/Table.h"

namespace tw::exchange {

namespace {

// Gives the heading line shown under the department number. The empty return is reached only for a
// value outside the enum.
QString errorLine(DeptField field)
{
    switch (field) {
    case DeptField::Number: return texts::gd::kDeptNumberError;
    case DeptField::Name: return texts::gd::kDeptNameError;
    case DeptField::Price: return texts::gd::kDeptPriceError;
    case DeptField::SingleSale: return texts::gd::kDeptSingleSaleError;
    case DeptField::TaxGroup: return texts::gd::kDeptTaxGroupError;
    case DeptField::Unstored: return texts::gd::kValueNotStored;
    }
    return {};
}

} // namespace

DeptVerification compareDepartments(store::Table& dept, store::Table& control, const RefusedRecords& unstored)
{
    DeptVerification result;
    rewind(dept);
    rewind(control);
    // position counts pairs from 1 so that it lines up with the keys of `unstored`, which are
    // places in the read-back and not record numbers.
    int position = 0;
    // The loop stops at the end of the shorter table. With 5 Dept records and 3 control records, 3
    // pairs are compared and only 3 record numbers go into comparedRecNos.
    while (control.recordCount() > 0 && !control.eof() && dept.recordCount() > 0 && !dept.eof()) {
        ++position;
        const int recNo = dept.recNo();
        result.comparedRecNos.append(recNo);
        auto differ = [&](DeptField field, const QString& written, const QString& inRegister) {
            result.differences.append({recNo, position, field, written.trimmed(), inRegister.trimmed()});
        };
        // A refused pair gives a single Unstored difference carrying the reasons and skips every
        // field check. Both tables still advance so the following pairs stay aligned.
        if (const auto refused = unstored.constFind(position); refused != unstored.cend()) {
            result.differences.append({recNo, position, DeptField::Unstored, {}, *refused});
            stepForward(dept);
            stepForward(control);
            continue;
        }
        if (dept.asInteger("K_OTD") != control.asInteger("K_OTD"))
            differ(DeptField::Number, dept.asText("K_OTD"), control.asText("K_OTD"));
        // Names are compared trimmed and upper-cased, so "Bread " and "BREAD" agree. A difference
        // then reports the trimmed texts.
        const QString name = dept.asText("IM_OTD").trimmed();
        const QString nameBack = control.asText("IM_OTD").trimmed();
        if (name.toUpper() != nameBack.toUpper())
            differ(DeptField::Name, name, nameBack);
        if (dept.asNumber("CENA_OTD") != control.asNumber("CENA_OTD"))
            differ(DeptField::Price, dept.asText("CENA_OTD"), control.asText("CENA_OTD"));
        // Only "+" counts as set, so a blank and any other character are alike and never differ.
        const bool single = dept.asText("F_ODIN") == QStringLiteral("+");
        const bool singleBack = control.asText("F_ODIN") == QStringLiteral("+");
        if (single != singleBack)
            differ(DeptField::SingleSale, dept.asText("F_ODIN"), control.asText("F_ODIN"));
        if (dept.asText("F_NLG") != control.asText("F_NLG"))
            differ(DeptField::TaxGroup, dept.asText("F_NLG"), control.asText("F_NLG"));
        stepForward(dept);
        stepForward(control);
    }
    return result;
}

QStringList deptDiagnosticsLines(const DeptDifference& d)
{
    // compareDepartments fills department with the pair's position and deptRefusalLines with the
    // refusal key, so the number shown is that position.
    const QString department = texts::gd::kDeptNumberIs + QString::number(d.department);
    if (d.field == DeptField::Unstored)
        return refusalLines(department, errorLine(d.field), d.inRegister);
    QStringList lines{department, errorLine(d.field)};
    // A name difference takes two lines, written and register value. Every other field puts both
    // values on one line.
    if (d.field == DeptField::Name) {
        lines << texts::gd::kWrittenValue + d.written << texts::gd::kRegisterNameValue + d.inRegister;
    } else {
        lines << texts::gd::kWrittenValue + d.written + texts::gd::kRegisterValue + d.inRegister;
    }
    // The blank line separates one department's entry from the next.
    lines << QStringLiteral(" ");
    return lines;
}

QStringList deptRefusalLines(const RefusedRecords& refused)
{
    QStringList lines;
    for (auto it = refused.cbegin(); it != refused.cend(); ++it)
        lines += deptDiagnosticsLines({0, it.key(), DeptField::Unstored, {}, it.value()});
    return lines;
}

void applyDeptVerification(const DeptVerification& result, store::Table& dept, WindowState& view)
{
    // Every compared record starts in marks. differing gets one entry per difference, so a record
    // with two differing fields appears twice.
    VerificationMarks marks{result.comparedRecNos, {}};
    for (const DeptDifference& d : result.differences)
        marks.differing.append({d.recNo, deptDiagnosticsLines(d)});
    // Labels a record by its record number for applyVerificationMarks.
    const auto department = [](int recNo) { return texts::gd::kDeptNumberIs + QString::number(recNo); };
    applyVerificationMarks(dept, marks, department,
                           {view.diagnostics.departmentsPanel.lines, view.diagnostics.errors.departmentsFailed});
}

} // namespace tw::exchange
