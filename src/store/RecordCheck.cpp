#include "store/RecordCheck.h"

#include <cstring>
#include <vector>

#include "resources/StoreTexts.h"
#include "store/FieldCodec.h"

namespace tw::store {

using namespace codec;

namespace {

// How many records, from the first, can be compared with those of checked: none unless both
// are laid out with the same fields (the header bytes after the first 32 describe them).
qsizetype comparableRecords(const DbfImage& image, const DbfImage& checked)
{
    if (image.headerLength != checked.headerLength || image.recordLength != checked.recordLength
        || checked.bytes.size() < checked.headerLength
        || memcmp(image.bytes.constData() + dbf::kHeaderSize, checked.bytes.constData() + dbf::kHeaderSize,
                  size_t(image.headerLength - dbf::kHeaderSize))
               != 0)
        return 0;
    return qMin(image.recordCount(), checked.recordCount());
}

bool readable(const DbfField& f, const char* record)
{
    if (f.type == 'L')
        return parseLogical(record[f.offset]).has_value();
    return isNumericText(QByteArrayView(record + f.offset, f.length));
}

} // namespace

Status checkRecords(const DbfImage& image, const DbfImage& checked, const QString& path)
{
    std::vector<const DbfField*> columns;
    for (const DbfField& f : image.header.fields) {
        if (f.type == 'N' || f.type == 'F' || f.type == 'L')
            columns.push_back(&f);
    }
    const qsizetype count = columns.empty() ? 0 : image.recordCount();
    const qsizetype comparable = comparableRecords(image, checked);
    const size_t recordLength = size_t(image.recordLength);
    qsizetype r = 0;
    // Usually the file is exactly what this process last held: one comparison settles it.
    if (comparable > 0 && memcmp(image.record(0), checked.record(0), size_t(comparable) * recordLength) == 0)
        r = comparable;
    for (; r < count; ++r) {
        const char* record = image.record(r);
        if (r < comparable && memcmp(record, checked.record(r), recordLength) == 0)
            continue;
        for (const DbfField* f : columns) {
            if (!readable(*f, record))
                return Status::fail(texts::kBadFieldValue.arg(path)
                                        .arg(r + 1)
                                        .arg(QString::fromLatin1(f->name),
                                             QString::fromLatin1(trimmed(QByteArrayView(record + f->offset, f->length)))));
        }
    }
    return Status::ok();
}

} // namespace tw::store
