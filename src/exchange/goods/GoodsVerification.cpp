#include "GoodsVerification.h"

#include "ExchangeTexts.h"
#include "WindowState.h"
#include "GoodsRecord.h"
#include "store/Table.h"

namespace tw::exchange {

namespace {

QString errorLine(GoodsField field)
{
    switch (field) {
    case GoodsField::Name: return texts::gd::kGoodsNameError;
    case GoodsField::Price: return texts::gd::kGoodsPriceError;
    case GoodsField::Stock: return texts::gd::kGoodsStockError;
    case GoodsField::Department: return texts::gd::kGoodsDeptError;
    case GoodsField::Barcode: return texts::gd::kGoodsBarcodeError;
    case GoodsField::SingleSale: return texts::gd::kGoodsSingleSaleError;
    case GoodsField::Missing: break;
    }
    return {};
}

QString barcodeAsWritten(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

} // namespace

GoodsVerification compareGoods(store::Table& goods, store::Table& control, int first, int last,
                               const std::function<void()>& advance)
{
    GoodsVerification result;
    (void)goods.first();
    (void)control.first();
    while (!goods.eof() && goods.recordCount() > 0) {
        const int article = goods.asInteger("ART");
        if (article < first || article > last) {
            (void)goods.next();
            continue;
        }
        if (advance)
            advance();
        const int recNo = goods.recNo();
        if (control.eof() || control.recordCount() == 0 || control.asInteger("ART") != article) {
            if (!control.locate("ART", article)) {
                result.differences.append({recNo, article, GoodsField::Missing, {}, {}});
                (void)goods.next();
                (void)control.first();
                continue;
            }
        }
        result.comparedRecNos.append(recNo);
        auto differ = [&](GoodsField field, const QString& written, const QString& inRegister) {
            result.differences.append({recNo, article, field, written, inRegister});
        };
        const QString name = goods.asText("IM_TOV").trimmed();
        const QString nameBack = control.asText("IM_TOV").trimmed();
        if (name.toUpper() != nameBack.toUpper())
            differ(GoodsField::Name, name, nameBack);
        if (goods.asNumber("CENA_TOV") != control.asNumber("CENA_TOV"))
            differ(GoodsField::Price, goods.asText("CENA_TOV"), control.asText("CENA_TOV"));
        if (goods.asNumber("OSTATOK") != control.asNumber("OSTATOK"))
            differ(GoodsField::Stock, goods.asText("OSTATOK"), control.asText("OSTATOK"));
        if (writtenDepartment(goods.asInteger("KOD_OTD")) != control.asInteger("KOD_OTD"))
            differ(GoodsField::Department, goods.asText("KOD_OTD"), control.asText("KOD_OTD"));
        if (barcodeAsWritten(goods.asText("SH_KOD")) != control.asText("SH_KOD").trimmed())
            differ(GoodsField::Barcode, goods.asText("SH_KOD"), control.asText("SH_KOD"));
        const bool single = goods.asText("F_ODIN") == QStringLiteral("+");
        const bool singleBack = control.asText("F_ODIN") == QStringLiteral("+");
        if (single != singleBack)
            differ(GoodsField::SingleSale, goods.asText("F_ODIN"), control.asText("F_ODIN"));
        (void)goods.next();
        (void)control.next();
    }
    return result;
}

QStringList goodsDiagnosticsLines(const GoodsDifference& d)
{
    const QString article = QString::number(d.article);
    if (d.field == GoodsField::Missing)
        return {texts::gd::kArticleIs + article + texts::gd::kArticleMissingTail};
    return {texts::gd::kArticleIs + article, errorLine(d.field),
            texts::gd::kWrittenValue + d.written + texts::gd::kRegisterValue + d.inRegister, QStringLiteral(" ")};
}

void applyGoodsVerification(const GoodsVerification& result, store::Table& goods, WindowState& view)
{
    for (int recNo : result.comparedRecNos) {
        if (goods.setRecNo(recNo) && goods.edit()) {
            (void)goods.clear("ERR");
            (void)goods.post();
        }
    }
    for (const GoodsDifference& d : result.differences) {
        if (goods.setRecNo(d.recNo) && goods.edit()) {
            (void)goods.setBytes("ERR", "^");
            (void)goods.post();
        }
        view.diagnostics.Memo1.lines += goodsDiagnosticsLines(d);
        view.diagnostics.errors.GoodsWriteErrors = true;
    }
}

} // namespace tw::exchange
