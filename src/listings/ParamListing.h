#pragma once

namespace tw::listings {

class PageCanvas;
struct ListingFill;

// The one page of general parameters, taxes, markups and discounts, as the window showed them
// when the print run began.
void paintParamListing(PageCanvas& canvas, const ListingFill& fill);

} // namespace tw::listings
