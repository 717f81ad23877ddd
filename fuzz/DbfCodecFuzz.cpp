// Feeds arbitrary bytes to the dBase readers and to the intake of data set files.
// - Own tables: whatever the reader accepts must write back and read back to the same table;
//   whatever it refuses must come with a message.
// - Files of other writers: the lenient reader takes every file the strict one takes, with the
//   same fields and records, and an image it accepts holds exactly its live records.
// - Intake: a file the lenient reader takes is put into a working file of the layout whose
//   fields it has (or one picked by a header byte). A refused file leaves the working file byte
//   for byte and no scratch file; a taken one leaves a working table that opens with every
//   record passing the table's own checks.

#include <QBuffer>
#include <QFile>
#include <cstdint>
#include <optional>

#include "FuzzFolder.h"
#include "store/DataSetIntake.h"
#include "store/DbfFormat.h"
#include "store/Schemas.h"
#include "store/Table.h"

namespace {

using namespace tw;
using namespace tw::store;
using namespace tw::fuzz;

void checkOwnReader(const QByteArray& bytes)
{
    DbfTable table;
    const Status read = readDbf(bytes, table);
    if (!read) {
        if (read.message().isEmpty())
            fail("a refused table without a reason");
        return;
    }
    QBuffer out;
    out.open(QIODevice::WriteOnly);
    if (!writeDbf(out, table))
        fail("an accepted table does not write back");
    DbfTable again;
    if (!readDbf(out.data(), again) || again.records != table.records
        || again.header.fields.size() != table.header.fields.size())
        fail("a table written back reads otherwise");
}

// The lenient reading; nullopt when it refuses the bytes.
std::optional<DbfImage> checkLenientReader(const QByteArray& bytes)
{
    DbfImage strict;
    const bool strictTakes = readDbf(bytes, strict).isOk();
    DbfImage image;
    const Status read = readDbf(bytes, image, DbfReading::OtherWriters);
    if (!read) {
        if (read.message().isEmpty())
            fail("a refused file without a reason");
        if (strictTakes)
            fail("the lenient reader refuses a file the strict one takes");
        return std::nullopt;
    }
    if (image.headerLength != image.header.headerLength() || image.recordLength != image.header.recordLength()
        || image.bytes.size() != image.headerLength + image.recordCount() * image.recordLength)
        fail("an image whose size is not its header and whole records");
    for (qsizetype r = 0; r < image.recordCount(); ++r) {
        if (image.record(r)[0] != ' ')
            fail("an image holds a record that is not live");
    }
    if (strictTakes
        && (strict.bytes != image.bytes || strict.header.fields.size() != image.header.fields.size()))
        fail("the two readers read the same file otherwise");
    return image;
}

const TableSchema& schemaFor(const DbfImage& image, uint8_t pick)
{
    const QList<const TableSchema*> schemas = templateSchemas();
    for (const TableSchema* schema : schemas) {
        if (image.header.fieldIndex(schema->fields.front().name) >= 0)
            return *schema;
    }
    return *schemas[pick % schemas.size()];
}

void checkIntake(const QByteArray& bytes, const DbfImage& image)
{
    const auto* header = reinterpret_cast<const uint8_t*>(bytes.constData());
    const TableSchema& schema = schemaFor(image, header[12]);
    const bool oem = (header[13] & 1) != 0;
    const QString source = fuzzFolder() + QStringLiteral("/source.dbf");
    const QString working = fuzzFolder() + QStringLiteral("/working.dbf");
    const QByteArray before = emptyTableFile(schema);
    writeFuzzFile(source, bytes);
    writeFuzzFile(working, before);

    const TakenFile taken = takeDataSetFile(source, working, schema, oem);
    if (QFile::exists(working + QStringLiteral(".layout")))
        fail("the intake left its scratch file behind");
    if (!taken.status) {
        if (taken.status.message().isEmpty())
            fail("a refused file without a reason");
        if (readFuzzFile(working) != before)
            fail("a refused file changed the working file");
        return;
    }
    // A file in our own layout is taken byte for byte, as the program always took it.
    if (readFuzzFile(working) == bytes)
        return;
    Table table(schema);
    if (!table.setPath(working) || !table.open())
        fail("a taken file does not open as a working table");
    if (table.recordCount() != image.recordCount())
        fail("a taken file lost or gained records");
    for (int recNo = 1; recNo <= table.recordCount(); ++recNo) {
        if (!table.setRecNo(recNo) || !table.edit() || !table.post())
            fail("a taken record breaks the table's checks");
    }
    if (!table.close())
        fail("a taken table does not close");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    checkOwnReader(bytes);
    if (const std::optional<DbfImage> image = checkLenientReader(bytes))
        checkIntake(bytes, *image);
    return 0;
}
