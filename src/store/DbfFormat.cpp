/*
 * Reads and writes dBase table files. readDbf() checks a buffer against its own header, descriptor
 * by descriptor, then squeezes deleted records out in place. It then rewrites the front of the
 * buffer with encodeHeader()'s header, so a DbfImage starts with the program's own header however
 * the file began. The DbfTable overloads copy each record out of such an image, and writeDbf()
 * encodes a header and appends the records and the end marker.
 */
#include "store/DbfFormat.h"

#include <QBuffer>
#include <QIODevice>
#include <QtEndian>

#include "resources/StoreTexts.h"

namespace tw::store {

namespace {

bool knownType(char type)
{
    return type == 'C' || type == 'N' || type == 'L' || type == 'D' || type == 'F';
}

// The version bytes of the tables whose header and field descriptors are laid out as ours:
// dBase III and IV with or without memo, FoxBASE+, FoxPro and Visual FoxPro.
bool readableVersion(quint8 version, DbfReading reading)
{
    // A low three bits of 011 mark dBase III-style headers, such as 0x03 and memo-marked forms
    // like 0x83; only these are read as own files.
    if ((version & 0x07) == 0x03)
        return true;
    if (reading == DbfReading::OwnFiles)
        return false;
    switch (version) {
    case 0x04: // dBase IV, as some writers mark it (dBase 7, with longer descriptors, does not read)
    case 0x30: // Visual FoxPro
    case 0x31: // Visual FoxPro with an autoincrement field
    case 0x32: // Visual FoxPro with variable-length fields
    case 0xF5: // FoxPro 2 with memo
        return true;
    default:
        return false;
    }
}

} // namespace

int DbfHeader::recordLength() const
{
    // Starts at 1 for the deletion flag: fields of length 10 and 5 give 16.
    int length = 1;
    for (const DbfField& f : fields)
        length += f.length;
    return length;
}

int DbfHeader::headerLength() const
{
    // Three fields give 32 + 3 × 32 + 1 = 129 bytes.
    return dbf::kHeaderSize + dbf::kFieldDescriptorSize * int(fields.size()) + 1;
}

int DbfHeader::fieldIndex(QByteArrayView name) const
{
    for (int i = 0; i < fields.size(); ++i) {
        // Returns the first match. readDbf() refuses duplicate names, so a header it has read has
        // at most one match.
        if (fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

void layoutFields(QList<DbfField>& fields)
{
    // Offsets start after the deletion flag: lengths 10 and 5 get offsets 1 and 11.
    int offset = 1;
    for (DbfField& f : fields) {
        f.offset = offset;
        offset += f.length;
    }
}

QByteArray encodeHeader(const DbfHeader& header, quint32 recordCount)
{
    // The buffer is zero-filled, so reserved bytes stay zero and names shorter than 10 characters
    // are NUL padded.
    QByteArray out(header.headerLength(), '\0');
    auto* p = reinterpret_cast<uchar*>(out.data());
    // An invalid date is replaced by today's. The year is stored as an offset from 1900, clamped
    // to 0..255.
    const QDate date = header.lastUpdate.isValid() ? header.lastUpdate : QDate::currentDate();
    // The version is always 0x03, whatever version the header was read from.
    p[0] = dbf::kVersion;
    p[1] = uchar(qBound(0, date.year() - 1900, 255));
    p[2] = uchar(date.month());
    p[3] = uchar(date.day());
    qToLittleEndian<quint32>(recordCount, p + 4);
    qToLittleEndian<quint16>(quint16(header.headerLength()), p + 8);
    qToLittleEndian<quint16>(quint16(header.recordLength()), p + 10);
    p[29] = header.languageDriver;
    int at = dbf::kHeaderSize;
    for (const DbfField& f : header.fields) {
        const QByteArray name = f.name.left(dbf::kMaxFieldNameLength).toUpper();
        memcpy(p + at, name.constData(), size_t(name.size()));
        p[at + 11] = uchar(f.type);
        p[at + 16] = uchar(f.length);
        p[at + 17] = uchar(f.decimals);
        at += dbf::kFieldDescriptorSize;
    }
    p[at] = dbf::kHeaderTerminator;
    return out;
}

void DbfImage::encodeHeaderBytes()
{
    // Only the first headerLength bytes are overwritten; bytes must already hold at least that
    // many.
    const QByteArray encoded = encodeHeader(header, quint32(recordCount()));
    memcpy(bytes.data(), encoded.constData(), size_t(encoded.size()));
}

Status readDbf(QByteArray bytes, DbfImage& image, DbfReading reading)
{
    const qint64 size = bytes.size();
    // A header and at least one more byte must be present before any offset is read.
    if (size < dbf::kHeaderSize + 1)
        return Status::fail(texts::kFileTooShort.arg(size));
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    if (!readableVersion(p[0], reading))
        return Status::fail(texts::kNotDbase3.arg(p[0], 2, 16, QLatin1Char('0')));
    const quint32 recordCount = qFromLittleEndian<quint32>(p + 4);
    const int headerLength = qFromLittleEndian<quint16>(p + 8);
    const int recordLength = qFromLittleEndian<quint16>(p + 10);
    // Every later header read lies below headerLength, and headerLength is checked against the
    // buffer size here.
    if (headerLength < dbf::kHeaderSize + 1 || headerLength > size)
        return Status::fail(texts::kHeaderLengthMismatch.arg(headerLength).arg(size));

    DbfHeader header;
    header.languageDriver = p[29];
    // Month and day are clamped, the day to 28, so any stored bytes give a date that exists.
    header.lastUpdate = QDate(1900 + p[1], qBound(1, int(p[2]), 12), qBound(1, int(p[3]), 28));

    // Descriptors run until the terminator; every one must lie inside the declared header.
    int at = dbf::kHeaderSize;
    while (true) {
        if (at >= headerLength)
            return Status::fail(texts::kFieldsOutsideHeader.toString());
        if (p[at] == dbf::kHeaderTerminator)
            break;
        if (at + dbf::kFieldDescriptorSize > headerLength)
            return Status::fail(texts::kFieldsOutsideHeader.toString());
        DbfField f;
        const char* name = reinterpret_cast<const char*>(p + at);
        f.name = QByteArray(name, int(qstrnlen(name, dbf::kMaxFieldNameLength))).toUpper(); // the 11th byte ends the name
        f.type = char(p[at + 11]);
        f.length = p[at + 16];
        f.decimals = p[at + 17];
        if (f.name.isEmpty())
            return Status::fail(texts::kFieldWithoutName.arg(header.fields.size() + 1));
        if (reading == DbfReading::OwnFiles && !knownType(f.type))
            return Status::fail(texts::kUnknownFieldType.arg(QString::fromLatin1(f.name))
                                    .arg(QString::fromLatin1(&f.type, 1)));
        if (f.length == 0)
            return Status::fail(texts::kZeroFieldLength.arg(QString::fromLatin1(f.name)));
        // For numeric fields the decimals must leave room: length 5 with 5 decimals is refused,
        // and length 5 with 2 is read.
        if (f.type == 'N' && f.decimals >= f.length && f.decimals > 0)
            return Status::fail(texts::kTooManyDecimals.arg(QString::fromLatin1(f.name)));
        // Names are compared after upper-casing, so a name repeated in any case is refused.
        if (header.fieldIndex(f.name) >= 0)
            return Status::fail(texts::kFieldTwice.arg(QString::fromLatin1(f.name)));
        header.fields.append(f);
        at += dbf::kFieldDescriptorSize;
    }
    if (header.fields.isEmpty())
        return Status::fail(texts::kNoFields.toString());
    layoutFields(header.fields);
    // Fields are non-empty and none has zero length, so a matching record length is at least 2,
    // which keeps the division below away from zero.
    if (header.recordLength() != recordLength)
        return Status::fail(texts::kRecordLengthMismatch.arg(recordLength)
                                .arg(header.recordLength()));

    // Only whole records count. A 129-byte header, 16-byte records and a 178-byte file give 49 /
    // 16 = 3, and the trailing end marker falls away in the rounding.
    const qint64 available = (size - headerLength) / recordLength;
    if (qint64(recordCount) > available)
        return Status::fail(texts::kRecordCountMismatch.arg(recordCount).arg(available));

    // Deleted records are not part of the table's content: the live ones move up over them.
    char* data = bytes.data() + headerLength;
    qint64 live = 0;
    // live never exceeds i, so each record moves only toward the start, over a deleted one.
    for (quint32 i = 0; i < recordCount; ++i) {
        const char* rec = data + qint64(i) * recordLength;
        if (rec[0] == dbf::kDeletedFlag)
            continue;
        // Any flag other than a space or an asterisk refuses the file, naming the 1-based record.
        if (rec[0] != dbf::kLiveFlag)
            return Status::fail(texts::kBadDeletionFlag.arg(i + 1));
        if (live != i)
            memmove(data + live * recordLength, rec, size_t(recordLength));
        ++live;
    }
    // The file's header may be longer than ours (reserved bytes); the image keeps ours.
    bytes.truncate(headerLength + live * recordLength);
    // The terminator was found inside the declared header, so our header is never longer than the
    // file's. The difference is cut from the front, and the leading bytes that remain are
    // overwritten below.
    bytes.remove(0, headerLength - header.headerLength());

    image.header = std::move(header);
    image.bytes = std::move(bytes);
    image.headerLength = image.header.headerLength();
    image.recordLength = recordLength;
    // Rewriting the header from the parsed fields stores version 0x03 and the live record count,
    // in place of the file's own version and count.
    image.encodeHeaderBytes();
    return Status::ok();
}

Status readDbf(const QByteArray& bytes, DbfTable& table)
{
    DbfImage image;
    Status status = readDbf(bytes, image);
    if (!status)
        return status;
    DbfTable result;
    const qsizetype count = image.recordCount();
    // Each record is copied into its own buffer, and the target table is replaced only after all
    // of them are read.
    result.records.reserve(size_t(count));
    for (qsizetype i = 0; i < count; ++i)
        result.records.emplace_back(image.record(i), image.recordLength);
    result.header = std::move(image.header);
    table = std::move(result);
    return Status::ok();
}

Status readDbf(QIODevice& in, DbfTable& table)
{
    const QByteArray bytes = in.readAll();
    return readDbf(bytes, table);
}

Status writeDbf(QIODevice& out, const DbfTable& table)
{
    QByteArray bytes = encodeHeader(table.header, quint32(table.records.size()));
    const int recordLength = table.header.recordLength();
    bytes.reserve(bytes.size() + qsizetype(table.records.size()) * recordLength + 1);
    for (const QByteArray& rec : table.records) {
        // A record of the wrong size fails before anything is written.
        if (rec.size() != recordLength)
            return Status::fail(texts::kRecordLengthInternal.toString());
        bytes.append(rec);
    }
    bytes.append(dbf::kEndMarker);
    // The whole file goes out in one write; a short write fails with the device's error.
    if (out.write(bytes) != bytes.size())
        return Status::fail(texts::kTableWriteError.arg(out.errorString()));
    return Status::ok();
}

} // namespace tw::store
