#pragma once

#include <QByteArray>
#include <QDate>
#include <QList>
#include <vector>

#include "store/Status.h"

class QIODevice;

namespace tw::store {

// dBase III table file without memo or index files:
//   header      32 bytes: version 0x03, date of last update (YY-1900, MM, DD),
//               record count (u32 LE), header length (u16 LE), record length (u16 LE),
//               reserved, language driver byte at offset 29 (the code page)
//   fields      32 bytes each: name (11 bytes, NUL padded), type, 4 reserved,
//               length, decimal count, 14 reserved
//   terminator  0x0D
//   records     deletion flag (' ' live, '*' deleted) followed by the field bytes
//   end marker  0x1A
namespace dbf {

constexpr quint8 kVersion = 0x03;
constexpr quint8 kHeaderTerminator = 0x0D;
constexpr char kEndMarker = 0x1A;
constexpr char kLiveFlag = ' ';
constexpr char kDeletedFlag = '*';
constexpr int kHeaderSize = 32;
constexpr int kFieldDescriptorSize = 32;
constexpr int kMaxFieldNameLength = 10;

// Language driver bytes understood by other dBase readers.
constexpr quint8 kCodePageWindows1251 = 0xC9;
constexpr quint8 kCodePageOem866 = 0x65;
constexpr quint8 kCodePageOem866FoxPro = 0x26; // the same page, as FoxPro names it
constexpr quint8 kCodePageUnsaid = 0x00;       // spreadsheets and GDAL write no code page

} // namespace dbf

struct DbfField
{
    QByteArray name; // upper case, at most 10 characters
    char type = 'C'; // 'C' character, 'N' numeric, 'L' logical, 'D' date, 'F' float; files of
                     // other programs may hold others ('M' memo, 'I' integer, 'B' double, ...)
    int length = 0;
    int decimals = 0;
    int offset = 0; // byte offset of the field within a record (after the deletion flag)
};

struct DbfHeader
{
    QDate lastUpdate;
    quint8 languageDriver = dbf::kCodePageWindows1251;
    QList<DbfField> fields;

    int recordLength() const; // deletion flag plus all field lengths
    int headerLength() const; // header, descriptors and terminator
    int fieldIndex(QByteArrayView name) const; // case-insensitive, -1 when absent
};

// A whole table held in memory: its header and its raw records, each exactly
// recordLength() bytes including the deletion flag.
struct DbfTable
{
    DbfHeader header;
    std::vector<QByteArray> records;
};

// A whole table in one buffer, laid out as its file: the header exactly as encodeHeader() writes
// it, then the live records back to back, without the end marker. Records are read and changed
// in place, so holding, editing and writing a table costs no allocation per record.
struct DbfImage
{
    DbfHeader header;
    QByteArray bytes;
    int headerLength = 0; // header.headerLength(), held for the record arithmetic
    int recordLength = 0; // header.recordLength()

    qsizetype recordCount() const { return recordLength > 0 ? (bytes.size() - headerLength) / recordLength : 0; }
    const char* record(qsizetype index) const { return bytes.constData() + headerLength + index * recordLength; }
    char* record(qsizetype index) { return bytes.data() + headerLength + index * recordLength; }

    // Rewrites the header bytes from header and the current record count.
    void encodeHeaderBytes();
};

// Which files a reader takes.
enum class DbfReading
{
    // dBase III tables with the field types the table layer holds.
    OwnFiles,
    // Also the dBase IV, FoxPro and Visual FoxPro headers other programs write, with columns of
    // any type (memo, integer, binary, date-time ...). Only the record bytes are read: memo
    // files are never opened. For taking such files apart, never for opening them as tables.
    OtherWriters,
};

// Reads a whole table. Refuses anything it cannot trust (a header or record that runs past
// the end of the data, a descriptor that overlaps the records, an unknown field type) with a
// message naming what is wrong; never reads beyond the data it was given.
Status readDbf(QIODevice& in, DbfTable& table);
Status readDbf(const QByteArray& bytes, DbfTable& table);
// The same, keeping the file's buffer as the image: deleted records are squeezed out in place.
Status readDbf(QByteArray bytes, DbfImage& image, DbfReading reading = DbfReading::OwnFiles);

// Writes a whole table: header, descriptors, records and end marker. The record count in the
// header is taken from the records.
Status writeDbf(QIODevice& out, const DbfTable& table);
QByteArray encodeHeader(const DbfHeader& header, quint32 recordCount);

// Assigns the record offsets of the fields in order; call after building a field list.
void layoutFields(QList<DbfField>& fields);

} // namespace tw::store
