#include "DeptVerification.h"

#include "ExchangeTexts.h"
#include "WindowState.h"
#include "store/Table.h"

namespace tw::exchange {

namespace {

QString errorLine(DeptField field)
{
    switch (field) {
    case DeptField::Number: return texts::gd::kDeptNumberError;
    case DeptField::Name: return texts::gd::kDeptNameError;
    case DeptField::Price: return texts::gd::kDeptPriceError;
    case DeptField::SingleSale: return texts::gd::kDeptSingleSaleError;
    case DeptField::TaxGroup: return texts::gd::kDeptTaxGroupError;
    }
    return {};
}

} // namespace

DeptVerification compareDepartments(store::Table& dept, store::Table& control)
{
    DeptVerification result;
    (void)dept.first();
    (void)control.first();
    int position = 0;
    while (control.recordCount() > 0 && !control.eof() && dept.recordCount() > 0 && !dept.eof()) {
        ++position;
        const int recNo = dept.recNo();
        result.comparedRecNos.append(recNo);
        auto differ = [&](DeptField field, const QString& written, const QString& inRegister) {
            result.differences.append({recNo, position, field, written.trimmed(), inRegister.trimmed()});
        };
        if (dept.asInteger("K_OTD") != control.asInteger("K_OTD"))
            differ(DeptField::Number, dept.asText("K_OTD"), control.asText("K_OTD"));
        const QString name = dept.asText("IM_OTD").trimmed();
        const QString nameBack = control.asText("IM_OTD").trimmed();
        if (name.toUpper() != nameBack.toUpper())
            differ(DeptField::Name, name, nameBack);
        if (dept.asNumber("CENA_OTD") != control.asNumber("CENA_OTD"))
            differ(DeptField::Price, dept.asText("CENA_OTD"), control.asText("CENA_OTD"));
        const bool single = dept.asText("F_ODIN") == QStringLiteral("+");
        const bool singleBack = control.asText("F_ODIN") == QStringLiteral("+");
        if (single != singleBack)
            differ(DeptField::SingleSale, dept.asText("F_ODIN"), control.asText("F_ODIN"));
        if (dept.asText("F_NLG") != control.asText("F_NLG"))
            differ(DeptField::TaxGroup, dept.asText("F_NLG"), control.asText("F_NLG"));
        (void)dept.next();
        (void)control.next();
    }
    return result;
}

QStringList deptDiagnosticsLines(const DeptDifference& d)
{
    QStringList lines{texts::gd::kDeptNumberIs + QString::number(d.department), errorLine(d.field)};
    if (d.field == DeptField::Name) {
        lines << texts::gd::kWrittenValue + d.written << texts::gd::kRegisterNameValue + d.inRegister;
    } else {
        lines << texts::gd::kWrittenValue + d.written + texts::gd::kRegisterValue + d.inRegister;
    }
    lines << QStringLiteral(" ");
    return lines;
}

void applyDeptVerification(const DeptVerification& result, store::Table& dept, WindowState& view)
{
    for (int recNo : result.comparedRecNos) {
        if (dept.setRecNo(recNo) && dept.edit()) {
            (void)dept.clear("ERR");
            (void)dept.post();
        }
    }
    for (const DeptDifference& d : result.differences) {
        if (dept.setRecNo(d.recNo) && dept.edit()) {
            (void)dept.setBytes("ERR", "^");
            (void)dept.post();
        }
        view.diagnostics.Memo2.lines += deptDiagnosticsLines(d);
        view.diagnostics.errors.DeptWriteErrors = true;
    }
}

} // namespace tw::exchange
