/*
 * Checks goods written to the register against what the register returned. compareGoods walks the
 * goods table and pairs each article in range with its read-back record, collecting one difference
 * per field that disagrees. goodsDiagnosticsLines turns a difference into panel lines.
 * applyGoodsVerification hands the compared and differing records to applyVerificationMarks. Both
 * tables are rewound first and their cursors are moved by the comparison.
 */
#include "exchange/goods/GoodsVerification.h"
#include "exchange/records/VerificationMarks.h"

#include "exchange/goods/GoodsRecord.h"
#include "exchange/records/RefusalLines.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/WindowState.h"
#include "resources/ExchangeTexts.h"
#include "store/Table.h"

namespace tw::exchange {

namespace {

// Missing and Unstored have no error line of their own: goodsDiagnosticsLines returns their lines
// before this is called, so the empty result is never listed.
QString errorLine(GoodsField field)
{
    switch (field) {
    case GoodsField::Name: return texts::gd::kGoodsNameError;
    case GoodsField::Price: return texts::gd::kGoodsPriceError;
    case GoodsField::Stock: return texts::gd::kGoodsStockError;
    case GoodsField::Department: return texts::gd::kGoodsDeptError;
    case GoodsField::Barcode: return texts::gd::kGoodsBarcodeError;
    case GoodsField::SingleSale: return texts::gd::kGoodsSingleSaleError;
    case GoodsField::Missing:
    case GoodsField::Unstored: break;
    }
    return {};
}

// A blank bar code is compared as "0", so a goods record without one agrees with a read-back of
// "0".
QString barcodeAsWritten(const QString& text)
{
    const QString t = text.trimmed();
    return t.isEmpty() ? QStringLiteral("0") : t;
}

} // namespace

GoodsVerification compareGoods(store::Table& goods, store::Table& control, int first, int last,
                               const RefusedRecords& unstored, const std::function<void()>& advance,
                               const QSet<int>* only)
{
    GoodsVerification result;
    rewind(goods);
    rewind(control);
    while (!goods.eof() && goods.recordCount() > 0) {
        const int article = goods.asInteger("ART");
        // Skipped articles do not call advance, so progress counts only the articles compared.
        if (article < first || article > last || (only && !only->contains(article))) {
            stepForward(goods);
            continue;
        }
        if (advance)
            advance();
        const int recNo = goods.recNo();
        // The read-back is taken in step with the goods table and is only searched for when the
        // record under its cursor is another article. Example: goods 1, 2, 3 and read-back 1, 3.
        // Article 1 pairs in place and control steps to 3. Article 2 is found neither in place nor
        // by locate, so it is Missing. Article 3 is then located from the rewound table.
        if (control.eof() || control.recordCount() == 0 || control.asInteger("ART") != article) {
            if (!control.locate("ART", article)) {
                const auto refused = unstored.constFind(article);
                if (refused == unstored.cend())
                    result.differences.append({recNo, article, GoodsField::Missing, {}, {}});
                else
                    result.differences.append({recNo, article, GoodsField::Unstored, {}, *refused});
                stepForward(goods);
                // Control goes back to its first record, so the next article starts from a known
                // place.
                rewind(control);
                continue;
            }
        }
        result.comparedRecNos.append(recNo);
        auto differ = [&](GoodsField field, const QString& written, const QString& inRegister) {
            result.differences.append({recNo, article, field, written, inRegister});
        };
        const QString name = goods.asText("IM_TOV").trimmed();
        const QString nameBack = control.asText("IM_TOV").trimmed();
        // The names are compared case-insensitively after trimming, and the difference keeps the
        // trimmed texts.
        if (name.toUpper() != nameBack.toUpper())
            differ(GoodsField::Name, name, nameBack);
        // The values are compared as numbers, so texts that differ only in format agree; the
        // difference shows both texts unchanged.
        if (goods.asNumber("CENA_TOV") != control.asNumber("CENA_TOV"))
            differ(GoodsField::Price, goods.asText("CENA_TOV"), control.asText("CENA_TOV"));
        if (goods.asNumber("OSTATOK") != control.asNumber("OSTATOK"))
            differ(GoodsField::Stock, goods.asText("OSTATOK"), control.asText("OSTATOK"));
        if (writtenDepartment(goods.asInteger("KOD_OTD")) != control.asInteger("KOD_OTD"))
            differ(GoodsField::Department, goods.asText("KOD_OTD"), control.asText("KOD_OTD"));
        if (barcodeAsWritten(goods.asText("SH_KOD")) != control.asText("SH_KOD").trimmed())
            differ(GoodsField::Barcode, goods.asText("SH_KOD"), control.asText("SH_KOD"));
        // Any value other than "+" counts as not flagged, so two different values without "+"
        // agree.
        const bool single = goods.asText("F_ODIN") == QStringLiteral("+");
        const bool singleBack = control.asText("F_ODIN") == QStringLiteral("+");
        if (single != singleBack)
            differ(GoodsField::SingleSale, goods.asText("F_ODIN"), control.asText("F_ODIN"));
        stepForward(goods);
        stepForward(control);
    }
    return result;
}

QStringList goodsDiagnosticsLines(const GoodsDifference& d)
{
    const QString article = QString::number(d.article);
    if (d.field == GoodsField::Missing)
        return {texts::gd::kArticleIs + article + texts::gd::kArticleMissingTail};
    if (d.field == GoodsField::Unstored)
        return refusalLines(texts::gd::kArticleIs + article, texts::gd::kValueNotStored, d.inRegister);
    // Other fields give four lines: the article, the field's error line, the written and register
    // values, and a one-space line between entries.
    return {texts::gd::kArticleIs + article, errorLine(d.field),
            texts::gd::kWrittenValue + d.written + texts::gd::kRegisterValue + d.inRegister, QStringLiteral(" ")};
}

QStringList goodsRefusalLines(const RefusedRecords& refused)
{
    QStringList lines;
    for (auto it = refused.cbegin(); it != refused.cend(); ++it)
        lines += goodsDiagnosticsLines({0, it.key(), GoodsField::Unstored, {}, it.value()});
    return lines;
}

void applyGoodsVerification(const GoodsVerification& result, store::Table& goods, WindowState& view)
{
    VerificationMarks marks{result.comparedRecNos, {}};
    for (const GoodsDifference& d : result.differences)
        marks.differing.append({d.recNo, goodsDiagnosticsLines(d)});
    const auto article = [&goods](int recNo) {
        // recNo counts from 1 while numberAt takes a 0-based row, so record 5 reads row 4; qRound
        // turns the stored number back into the article.
        return texts::gd::kArticleIs + QString::number(qRound(goods.numberAt(recNo - 1, "ART")));
    };
    applyVerificationMarks(goods, marks, article,
                           {view.diagnostics.goodsPanel.lines, view.diagnostics.errors.goodsFailed});
}

} // namespace tw::exchange
