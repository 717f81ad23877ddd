#pragma once

namespace tw::store {
class Table;
}

namespace tw::listings {

class PageCanvas;
struct ListingFill;
enum class ListingKind;

// Paints a listing of one line per record of its table: its heading, the column heading on
// every page, and the lines, page after page.
void paintTableListing(PageCanvas& canvas, ListingKind kind, const store::Table& table, const ListingFill& fill);

} // namespace tw::listings
