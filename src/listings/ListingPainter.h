#pragma once

#include <vector>

#include "listings/Listings.h"
#include "store/Status.h"

class QPainter;
class QPagedPaintDevice;
class QString;

namespace tw::listings {

struct ListingFill;

// A4 portrait without margins of the device's own: each listing keeps its margins itself.
void preparePage(QPagedPaintDevice& device);

// Paints one listing from the device's current page on. The painter is active on the device.
void paintListing(QPainter& painter, QPagedPaintDevice& device, ListingKind kind,
                  const store::WorkingTables& tables, const ListingFill& fill);

// Paints the listings one after another, each from a new page.
void paintListings(QPainter& painter, QPagedPaintDevice& device, const std::vector<ListingKind>& kinds,
                   const store::WorkingTables& tables, const ListingFill& fill);

// Writes the listings into one PDF file. The file is replaced whole, or stays as it was when
// the new one cannot be written.
Status writePdf(const QString& path, const std::vector<ListingKind>& kinds, const store::WorkingTables& tables,
                const ListingFill& fill);

} // namespace tw::listings
