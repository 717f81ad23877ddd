#pragma once

#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <functional>

#include "exchange/records/RecordEdit.h"

namespace tw::store {
class Table;
}

namespace tw::exchange {

struct WindowState;

// A field of a goods record that the read-back did not confirm; Missing: the register did not
// return the article at all; Unstored: the goods_control table refused a value the register
// returned (GoodsDifference::inRegister holds the table's reasons).
enum class GoodsField
{
    Name,
    Price,
    Stock,
    Department,
    Barcode,
    SingleSale,
    Missing,
    Unstored,
};

struct GoodsDifference
{
    int recNo = 0;   // record number in the goods table
    int article = 0;
    GoodsField field = GoodsField::Missing;
    QString written;    // the goods table's text
    QString inRegister; // the read-back's text
};

struct GoodsVerification
{
    QList<int> comparedRecNos; // goods records whose read-back was found (their ERR is cleared)
    QList<GoodsDifference> differences;
};

// Compares every goods record of the range F..T with its read-back in goods_control, in the
// order name, price, stock, department, bar code, single sale. Names are compared trimmed and
// upper-cased, numbers as numbers; an empty bar code equals "0", a department of 0 or less
// equals 1 and a single-sale flag counts only as "+" or not, as they are written. An article of
// `unstored` (read back, but refused by goods_control) is listed with the table's reasons.
// With `only`, the articles of the range outside it are left out.
GoodsVerification compareGoods(store::Table& goods, store::Table& control, int first, int last,
                               const RefusedRecords& unstored = {}, const std::function<void()>& advance = {},
                               const QSet<int>* only = nullptr);

// The diagnostics lines of one difference, exactly as goodsPanel lists them.
QStringList goodsDiagnosticsLines(const GoodsDifference& difference);

// The diagnostics lines of the articles a read could not store, by article.
QStringList goodsRefusalLines(const RefusedRecords& refused);

// Renders a verification: clears ERR of the compared records, marks "^" on the differing
// ones, appends their lines to goodsPanel and sets goodsFailed when there is a difference. A
// mark the table refuses is listed in goodsPanel too, and sets goodsFailed.
void applyGoodsVerification(const GoodsVerification& result, store::Table& goods, WindowState& view);

} // namespace tw::exchange
