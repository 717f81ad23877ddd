#pragma once

#include <QString>

#include "store/Status.h"
#include "store/TableSchema.h"

namespace tw::store {

// What became of a data set file on its way to its working file.
struct TakenFile
{
    Status status;
    // The file reads as a table, but a field or value of it has no place in ours; the message
    // names the file, the record and the field.
    bool refused = false;
};

// Puts a data set file into its working file. A file in the program's own layout is copied
// byte for byte. One that spreadsheets and other dBase programs wrote (other widths and
// decimals, fields in another order, extra or missing fields, dBase IV or FoxPro headers,
// memo and other columns in fields the program does not use) is converted into a new working
// file of our layout: fields are matched by name without regard to case, and every value is
// checked as the table layer checks what is typed into it. Nothing is taken in part: a
// missing required field or a value that does not fit refuses the file, and the working file
// stays as it was. A text column is in the data set's code page (oemDataSet), unless the
// file's code-page byte names the other one; it is then mapped to the data set's.
TakenFile takeDataSetFile(const QString& source, const QString& working, const TableSchema& schema, bool oemDataSet);

// Whether a data set's parameter file, in whatever layout, says that the text of the data set
// is in the OEM code page (its OEM field in the first record); false when it does not say.
bool savedInOem(const QString& paramFile);

} // namespace tw::store
