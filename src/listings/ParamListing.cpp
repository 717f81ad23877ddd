/*
 * Paints the parameters listing from the cursor down: a line with the register number and date,
 * then the general parameters, the taxes and the markups and discounts, each under a bold title
 * and separated by millimetre skips. The two tables come from a local helper that frames each cell
 * and moves the cursor down a row at a time. newPage is never called, so everything goes on the
 * page current at the call.
 */
#include "listings/ParamListing.h"

#include "listings/ListingFill.h"
#include "listings/PageCanvas.h"
#include "resources/ListingTexts.h"

namespace tw::listings {

namespace {

namespace t = texts;

constexpr double kTitlePoints = 11;
constexpr double kTextPoints = 9;
constexpr double kNameWidthMm = 95;
constexpr double kValueWidthMm = 75;
constexpr double kPaddingMm = 1.5;

// A boxed table of two columns under a heading row.
void paintBoxedTable(PageCanvas& c, const QString& nameHeading, const QString& valueHeading,
                     const std::vector<ParamRow>& rows)
{
    const QFont plain = PageCanvas::font(kTextPoints);
    const QFont bold = PageCanvas::font(kTextPoints, true);
    // One line of the plain font with the padding above and below, 3 mm in all.
    const double height = c.lineHeight(plain) + c.mm(2 * kPaddingMm);
    // Frames both cells at the cursor and insets the text on the left and right only, since
    // vertical centring places it in the height.
    const auto row = [&](const QString& name, const QString& value, const QFont& f) {
        const QRectF nameBox(c.left(), c.y, c.mm(kNameWidthMm), height);
        const QRectF valueBox(nameBox.right(), c.y, c.mm(kValueWidthMm), height);
        const double pad = c.mm(kPaddingMm);
        c.frame(nameBox);
        c.frame(valueBox);
        c.text(nameBox.adjusted(pad, 0, -pad, 0), name, f, Qt::AlignLeft | Qt::AlignVCenter);
        c.text(valueBox.adjusted(pad, 0, -pad, 0), value, f, Qt::AlignLeft | Qt::AlignVCenter);
        c.y += height;
    };
    // The heading row in bold comes first; with no rows only the heading row is painted.
    row(nameHeading, valueHeading, bold);
    for (const ParamRow& r : rows)
        row(r.name, r.value, plain);
}

} // namespace

void paintParamListing(PageCanvas& c, const ListingFill& fill)
{
    // Blank-separated pieces; the two leading blanks widen the gap before the date.
    c.pieces({{t::kEcrNumberBefore}, {fill.ecrNumber}, {QStringLiteral("  ") + t::kAsOf},
              {fill.dateText()}},
             kTextPoints);
    c.skip(6);
    c.pieces({{t::kGeneralTitle, true}}, kTitlePoints);
    c.skip(2);
    paintBoxedTable(c, t::kParameter, t::kValue, fill.general);

    c.skip(8);
    c.pieces({{t::kTaxesTitle, true}}, kTitlePoints);
    c.skip(1);
    c.pieces({{t::kTaxKind}, {fill.taxKind}}, kTextPoints);
    c.skip(2);
    paintBoxedTable(c, t::kTaxRate, t::kRateValue, fill.rates);

    c.skip(8);
    c.pieces({{t::kMarkupsTitle, true}}, kTitlePoints);
    c.skip(2);
    // The caption and its value make one piece; the leading blanks open a gap before the rate.
    c.pieces({{t::kMarkups + fill.markups}, {QStringLiteral("    ") + fill.markupRate}}, kTextPoints);
    c.skip(1);
    c.pieces({{t::kDiscounts + fill.discounts}, {QStringLiteral("    ") + fill.discountRate}}, kTextPoints);
}

} // namespace tw::listings
