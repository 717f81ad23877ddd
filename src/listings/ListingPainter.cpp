/*
 * Paints listings onto any paged device and writes them to a PDF. Each listing gets a PageCanvas
 * with its own margins, over a device page prepared without margins. writePdf goes through
 * QSaveFile, so the target file is replaced only on a successful commit.
 */
#include "listings/ListingPainter.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

#include "listings/ListingFill.h"
#include "listings/PageCanvas.h"
#include "listings/ParamListing.h"
#include "listings/TableListings.h"
#include "resources/ListingTexts.h"

namespace tw::listings {

namespace {

QMarginsF marginsOf(ListingKind kind)
{
    // The goods listing needs its widest columns: its right margin is narrower.
    return kind == ListingKind::Goods ? QMarginsF(10, 10, 7.5, 10) : QMarginsF(10, 10, 10, 10);
}

} // namespace

void preparePage(QPagedPaintDevice& device)
{
    // Device margins are zero so that the margins from marginsOf are the only ones applied.
    device.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter));
}

void paintListing(QPainter& painter, QPagedPaintDevice& device, ListingKind kind, const store::WorkingTables& tables,
                  const ListingFill& fill)
{
    PageCanvas canvas(painter, device, marginsOf(kind));
    // tableOf returns null only for Params, which is painted in its own branch, so the dereference
    // in the other branch always gets a table.
    if (kind == ListingKind::Params)
        paintParamListing(canvas, fill);
    else
        paintTableListing(canvas, kind, *tableOf(kind, tables), fill);
}

void paintListings(QPainter& painter, QPagedPaintDevice& device, const std::vector<ListingKind>& kinds,
                   const store::WorkingTables& tables, const ListingFill& fill)
{
    bool first = true;
    for (ListingKind kind : kinds) {
        // Starts a new page before every listing but the first, so no blank page leads or trails.
        if (!first)
            device.newPage();
        first = false;
        paintListing(painter, device, kind, tables, fill);
    }
}

Status writePdf(const QString& path, const std::vector<ListingKind>& kinds, const store::WorkingTables& tables,
                const ListingFill& fill)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return Status::fail(texts::kPdfNotWritten.arg(path, file.errorString()));
    {
        // The writer and the painter live in this block so that the PDF is finished into the file
        // before the commit.
        QPdfWriter pdf(&file);
        pdf.setCreator(QStringLiteral("Tillwright"));
        // A single listing is titled by its name; several are titled by the ECR number.
        pdf.setTitle(kinds.size() == 1 ? listingName(kinds.front()) : fill.ecrNumber);
        preparePage(pdf);
        QPainter painter;
        if (!painter.begin(&pdf))
            return Status::fail(texts::kPdfNotWritten.arg(path, file.errorString()));
        paintListings(painter, pdf, kinds, tables, fill);
        painter.end();
    }
    if (!file.commit())
        return Status::fail(texts::kPdfNotWritten.arg(path, file.errorString()));
    return Status::ok();
}

} // namespace tw::listings
