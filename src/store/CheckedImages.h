#pragma once

#include <QString>

#include "store/DbfFormat.h"

namespace tw::store {

// The images of tables this process has closed, each holding only records that were checked
// when the file was opened or when a value was set. The program reopens the tables it has just
// written again and again; a record that is still byte for byte what it was need not be
// checked again. Holds a few images at most; safe to use from any thread.
class CheckedImages
{
public:
    // Keeps the image of a table closed at path, in place of an older one.
    static void keep(const QString& path, DbfImage image);
    // Hands over the image kept for path; an empty image when there is none.
    static DbfImage take(const QString& path);
};

} // namespace tw::store
