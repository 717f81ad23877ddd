#pragma once

#include <QString>

#include "store/DbfFormat.h"
#include "store/Status.h"

namespace tw::store {

// Whether every record of a table just read holds readable numbers and flags, so that a file
// that lies is refused whole when it is opened, with the record, field and value named.
//
// Records byte for byte equal to the record at the same place in checked (an image whose
// records were all checked before, laid out with the same fields) are passed over; an empty
// image or one with other fields passes nothing over.
Status checkRecords(const DbfImage& image, const DbfImage& checked, const QString& path);

} // namespace tw::store
