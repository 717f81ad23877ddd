#pragma once

#include "listings/Listings.h"

class QWidget;

namespace tw::store {
struct WorkingTables;
}
namespace tw::listings {
struct ListingFill;
}

namespace tw::ui {

class MessageBoxes;

// One listing of a print run, on the window's thread while the register's thread waits: with
// `preview`, a modal preview ("ListingPreview", titled with the listing's name) from which the
// operator may print it or save it as a PDF file; otherwise straight to the system's default
// printer. False when the run cannot go on: there is no default printer, or the printer could
// not be opened (the operator is told).
bool outputListing(QWidget* parent, MessageBoxes& boxes, listings::ListingKind kind, const store::WorkingTables& tables,
                   const listings::ListingFill& fill, bool preview);

} // namespace tw::ui
