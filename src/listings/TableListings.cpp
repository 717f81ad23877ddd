/*
 * Paints the listings that print one line per table record. layoutOf picks the columns and heading
 * painters of a listing kind, cellText turns a field of a record into printed text, and
 * paintColumnHeading draws the framed two-level column heading. paintTableListing runs them in
 * order: the first-page heading, then on each page the page heading and column heading, then the
 * record lines, starting a new page when a line would cross the bottom margin. The canvas cursor y
 * carries through all of them, each step painting at it and moving it down.
 */
#include "listings/TableListings.h"

#include <functional>
#include <vector>

#include "listings/ListingFill.h"
#include "listings/Listings.h"
#include "listings/PageCanvas.h"
#include "resources/FactoryTexts.h"
#include "resources/ListingTexts.h"
#include "store/DecimalSeparator.h"
#include "store/PictureFormat.h"
#include "store/Table.h"

namespace tw::listings {

namespace {

namespace t = texts;

constexpr Qt::Alignment kLeft = Qt::AlignLeft | Qt::AlignVCenter;
constexpr Qt::Alignment kRight = Qt::AlignRight | Qt::AlignVCenter;
constexpr Qt::Alignment kCentre = Qt::AlignHCenter | Qt::AlignVCenter;

// Number pictures handed to store::formatPicture, which reads their syntax.
const QString kMoney = QStringLiteral("######0.00");
const QString kQuantity = QStringLiteral("###0.###");

constexpr double kTitlePoints = 12;
constexpr double kHeadingPoints = 9;
constexpr double kLinePoints = 8;
constexpr double kPaddingMm = 0.8;

// One printed column, with its width in millimetres including its padding on both sides.
struct Column
{
    QString heading;
    // Looked up by name in the table; cellText gives empty text where the table lacks the field.
    const char* field = nullptr;
    Qt::Alignment align;
    double widthMm = 0;
    QString picture = {}; // empty: the field's own display text
    // paintColumnHeading draws the group box over this column and the one to its right, and puts
    // both headings in the lower half.
    QString group = {};   // a heading over this column and the next one
    // Only wrapping columns decide how many lines a row takes; the others stay on one line and
    // shrink to fit.
    bool wraps = false;
    // The field holds the program's own texts of this translation context (kept in Russian):
    // printed in the program's language.
    const char* ownTextsContext = nullptr;
};

// Either heading may be empty; paintTableListing tests each before calling it.
struct Layout
{
    std::vector<Column> columns;
    std::function<void(PageCanvas&, const ListingFill&)> firstHeading; // the first page only
    std::function<void(PageCanvas&, const ListingFill&)> pageHeading;  // every page
};

// The title in bold, then the register's number and the date on one line.
auto titled(const QString& title, const QString& numberCaption)
{
    // Copies the two texts into the lambda, so it can be kept in a Layout and called later.
    return [title, numberCaption](PageCanvas& c, const ListingFill& fill) {
        c.pieces({{title, true}}, kTitlePoints);
        c.pieces({{numberCaption}, {fill.ecrNumber}, {QStringLiteral("  ") + t::kAsOf}, {fill.dateText()}}, kHeadingPoints);
    };
}

// Factory, Params and any other value fall through to the factory settings layout.
Layout layoutOf(ListingKind kind)
{
    switch (kind) {
    case ListingKind::Goods:
        // The code column holds an 18-digit bar code at the line's size.
        return {{{t::kGoodsArticle, "ART", kRight, 11},
                 {t::kGoodsName, "IM_TOV", kLeft, 35, {}, {}, true},
                 {t::kGoodsPrice, "CENA_TOV", kRight, 18, kMoney},
                 {t::kGoodsStock, "OSTATOK", kRight, 16, kQuantity},
                 {t::kGoodsDept, "KOD_OTD", kCentre, 8},
                 {t::kGoodsCode, "SH_KOD", kRight, 31},
                 {t::kGoodsSingle, "F_ODIN", kCentre, 9},
                 {t::kQuantity, "KOL_PROD", kRight, 14, kQuantity, t::kSold},
                 {t::kAmount, "SUM_PROD", kRight, 18, kMoney},
                 {t::kQuantity, "KOL_VIPLAT", kRight, 14, kQuantity, t::kPaidOut},
                 {t::kAmount, "SUM_VIPLAT", kRight, 18, kMoney}},
                {},
                [](PageCanvas& c, const ListingFill& fill) {
                    // Drawn on the current line without moving down, so the pieces below share
                    // that line with the page number at its right.
                    c.rightAligned(t::kPage + u' ' + QString::number(c.page()), kHeadingPoints);
                    c.pieces({{t::kEcrNumberBefore, true},
                              {fill.ecrNumber},
                              {QStringLiteral("  ") + t::kAsOf},
                              {fill.dateText()},
                              {QStringLiteral("      ") + t::kGoodsTitle, true}},
                             kHeadingPoints);
                }};
    case ListingKind::Departments:
        // No page heading: pages after the first start straight with the column heading.
        return {                {{t::kDeptCode, "K_OTD", kCentre, 16},
                 {t::kDeptName, "IM_OTD", kLeft, 50},
                 {t::kDeptPrice, "CENA_OTD", kRight, 22},
                 {t::kDeptSingle, "F_ODIN", kCentre, 15},
                 {t::kDeptTaxGroup, "F_NLG", kCentre, 17},
                 {t::kDeptSold, "SUM_PROD", kRight, 27},
                 {t::kDeptPaidOut, "SUM_VIPLAT", kRight, 27}},
                titled(t::kDeptTitle, t::kEcrNumberAfter),
                {}};
    case ListingKind::Messages:
        return {                {{t::kMessageKind, "TIP", kLeft, 48},
                 {t::kMessageNumber, "N_MSG", kCentre, 16},
                 {t::kMessageLine, "N_STR", kCentre, 16},
                 {t::kMessageText, "MESG", kLeft, 70},
                 {t::kMessageLarge, "H_MSG", kCentre, 12},
                 {t::kMessagePrinted, "ON_OFF", kCentre, 16}},
                titled(t::kMessagesTitle, t::kEcrNumberAfter),
                {}};
    case ListingKind::Cashiers:
        return {                {{t::kCashierNumber, "NUMBER", kCentre, 25},
                 {t::kCashierName, "NAME", kLeft, 70},
                 {t::kCashierPassword, "PASSWORD", kCentre, 35}},
                [](PageCanvas& c, const ListingFill& fill) {
                    // The common title, then two more lines of cashier limits, on the first page
                    // only.
                    titled(t::kCashiersTitle, t::kEcrNumberBefore)(c, fill);
                    c.skip(1);
                    c.pieces({{t::kCashiersMax}, {fill.cashiersMax}}, kHeadingPoints);
                    c.pieces({{t::kCashiersAllowed}, {fill.cashiersAllowed}}, kHeadingPoints);
                },
                {}};
    case ListingKind::Factory:
    case ListingKind::Params:
        break;
    }
    // Parameter names go through ownTextShown with the captions context, so they print in the
    // program's language; values and flags print as stored.
    return {            {{t::kFactoryName, "NAME_PARAM", kLeft, 120, {}, {}, false, exchange::factory_texts::CaptionsContext},
             {t::kFactoryValue, "VALUE", kCentre, 30},
             {t::kFactoryOn, "ON_OFF", kCentre, 20}},
            titled(t::kFactoryTitle, t::kEcrNumberBefore),
            {}};
}

// Chooses in order: no such field gives empty; a Text field gives its whole trimmed text, shown in
// the program's language when the column names a context; with no picture, the trimmed display
// text; a blank number gives empty; otherwise the number formatted by the picture with the current
// decimal separator.
QString cellText(const store::Table& table, int row, const Column& column)
{
    if (!table.hasField(column.field))
        return {};
    // Text is printed as the table holds it, whole, even where the register known last takes
    // fewer characters (a data set of 18-digit bar codes printed before any connection).
    if (const store::FieldProperties* properties = table.fieldProperties(column.field);
        properties && properties->kind == store::FieldKind::Text) {
        const QString text = table.wholeTextAt(row, column.field).trimmed();
        return column.ownTextsContext ? ownTextShown(column.ownTextsContext, text) : text;
    }
    if (column.picture.isEmpty())
        return table.displayTextAt(row, column.field).trimmed();
    if (table.isBlankAt(row, column.field))
        return {};
    return store::formatPicture(table.numberAt(row, column.field), column.picture, store::decimalSeparator());
}

// The column heading: framed cells, a group heading over the two columns it spans.
void paintColumnHeading(PageCanvas& c, const std::vector<Column>& columns)
{
    const QFont f = PageCanvas::font(kLinePoints);
    // Each heading level is one line plus padding; an ungrouped cell takes both, e.g. 3.5 mm lines
    // and 0.8 mm padding give 4.3 mm halves and an 8.6 mm cell.
    const double half = c.lineHeight(f) + c.mm(kPaddingMm);
    const double height = 2 * half;
    double x = c.left();
    for (size_t i = 0; i < columns.size(); ++i) {
        const Column& col = columns[i];
        const double w = c.mm(col.widthMm);
        // On the last column there is no next column to span, so no group box is drawn.
        if (!col.group.isEmpty() && i + 1 < columns.size()) {
            const QRectF group(x, c.y, w + c.mm(columns[i + 1].widthMm), half);
            c.frame(group);
            c.text(group, col.group, f, kCentre);
        }
        // A column whose group or whose left neighbour's group is set takes only the lower half,
        // under the group box.
        const bool grouped = !col.group.isEmpty() || (i > 0 && !columns[i - 1].group.isEmpty());
        const QRectF cell(x, grouped ? c.y + half : c.y, w, grouped ? half : height);
        c.frame(cell);
        // simplified() folds line breaks and runs of blanks into single spaces, so the text wraps
        // to the cell, inset 0.5 mm a side.
        c.text(cell.adjusted(c.mm(0.5), 0, -c.mm(0.5), 0), col.heading.simplified(), f, kCentre, true);
        x += w;
    }
    // Leaves a padding gap between the heading and the first record line.
    c.y += height + c.mm(kPaddingMm);
}

} // namespace

void paintTableListing(PageCanvas& c, ListingKind kind, const store::Table& table, const ListingFill& fill)
{
    const Layout layout = layoutOf(kind);
    const QFont f = PageCanvas::font(kLinePoints);
    const double lineHeight = c.lineHeight(f);
    const auto pageTop = [&] {
        if (layout.pageHeading)
            layout.pageHeading(c, fill);
        c.skip(2);
        paintColumnHeading(c, layout.columns);
    };
    // The first-page heading comes before pageTop with 3 mm after it; pageTop runs again after
    // every page break.
    if (layout.firstHeading) {
        layout.firstHeading(c, fill);
        c.skip(3);
    }
    pageTop();

    // A closed table gives the headings and no lines.
    const int rows = table.isOpen() ? table.recordCount() : 0;
    for (int row = 0; row < rows; ++row) {
        int lines = 1;
        std::vector<QString> cells;
        cells.reserve(layout.columns.size());
        for (const Column& col : layout.columns) {
            cells.push_back(cellText(table, row, col));
            // A long name goes on to further lines, whole.
            if (col.wraps)
                lines = std::max(lines, c.linesFor(cells.back(), f, c.mm(col.widthMm - 2 * kPaddingMm)));
        }
        // Example: a name needing 3 lines gives three line heights plus the padding gap.
        const double height = lines * lineHeight + c.mm(kPaddingMm);
        // The whole row moves to the next page when it would cross the bottom; the test is made
        // once, before painting.
        if (c.y + height > c.bottom()) {
            c.newPage();
            pageTop();
        }
        double x = c.left();
        for (size_t i = 0; i < layout.columns.size(); ++i) {
            const Column& col = layout.columns[i];
            // Every cell but the wrapped name stands on the row's first line.
            const QRectF box(x + c.mm(kPaddingMm), c.y, c.mm(col.widthMm - 2 * kPaddingMm),
                             col.wraps ? lines * lineHeight : lineHeight);
            // A value wider than its column is printed smaller, never cut.
            const QFont cellFont = col.wraps ? f : c.fitted(cells[i], f, box.width());
            // Only the horizontal part of the column's alignment is kept; AlignTop lines every
            // cell up with the first line of a wrapped name.
            c.text(box, cells[i], cellFont, (col.align & Qt::AlignHorizontal_Mask) | Qt::AlignTop, col.wraps);
            // x advances by the full column width, padding included, so columns abut with no gap.
            x += c.mm(col.widthMm);
        }
        c.y += height;
    }
}

} // namespace tw::listings
