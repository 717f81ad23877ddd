#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>
#include <optional>
#include <vector>

#include "Constraint.h"

#include "DbfFormat.h"
#include "FieldNameKey.h"
#include "LookupHint.h"
#include "Status.h"
#include "TableSchema.h"

namespace tw::store {

class FileLock;

// One dBase table object of the program: pointed at a file, opened (normally for exclusive
// use), navigated record by record and edited through named fields.
//
// The records are held in memory while the table is open, in one buffer laid out as the file.
// Posted changes are written to the file by flush() and by close(), in one sequential pass.
//
// Field names are matched without regard to case. Text fields hold Windows-1251 bytes; asText()
// and setText() convert at this boundary, asBytes() and setBytes() do not.
class Table
{
public:
    enum class State
    {
        Inactive, // closed
        Browse,
        Edit,
        Insert,
    };

    explicit Table(TableSchema schema);
    ~Table();
    Table(const Table&) = delete;
    Table& operator=(const Table&) = delete;

    const TableSchema& schema() const { return m_schema; }
    const QString& declaredName() const { return m_schema.declaredName; }

    // --- opening ---------------------------------------------------------------------------
    // Points the table at a file; an open table is closed first, and what that close says is
    // returned (the path changes either way).
    Status setPath(const QString& path);
    const QString& path() const { return m_path; }
    void setExclusive(bool exclusive) { m_exclusive = exclusive; }
    bool exclusive() const { return m_exclusive; }

    // Opens the file at path(); refused while another table object or another process has it
    // open for exclusive use, or when the file is not a readable dBase table.
    Status open();
    // Posts a pending edit, writes buffered changes and releases the file.
    Status close();
    bool isOpen() const { return m_state != State::Inactive; }
    State state() const { return m_state; }

    // --- whole-table operations ------------------------------------------------------------
    Status empty(); // needs exclusive use
    Status flush();
    int recordCount() const;

    // --- records ---------------------------------------------------------------------------
    Status append(); // new record at the end with the field defaults, in Insert state
    Status edit();
    Status post();   // refused with the constraint's message when a field breaks its constraint
    void cancel();
    Status deleteRecord();

    // --- navigation (posts a pending edit first) ---------------------------------------------
    Status first();
    Status next();
    Status prior();
    Status last();
    Status moveBy(int n);
    bool eof() const { return m_eof; }
    bool bof() const { return m_bof; }
    int recNo() const; // 1-based number of the current record, 0 when there is none
    Status setRecNo(int recNo);

    // Makes current the first record whose field equals the value, compared without regard to
    // case for text; returns false and keeps the position when none does.
    bool locate(QByteArrayView field, const QVariant& value);

    // --- field access on the current record ------------------------------------------------
    bool hasField(QByteArrayView field) const;
    QByteArray asBytes(QByteArrayView field) const; // text without trailing blanks
    QString asText(QByteArrayView field) const;      // numbers with the decimal separator
    double asNumber(QByteArrayView field) const;
    int asInteger(QByteArrayView field) const;
    bool asFlag(QByteArrayView field) const;
    bool isBlank(QByteArrayView field) const;
    QVariant value(QByteArrayView field) const;      // by kind; invalid when blank

    // Setters need Edit or Insert state. A value that does not fit, cannot be read as the
    // field's kind, or breaks the field's constraint is refused and the field keeps its value.
    Status setBytes(QByteArrayView field, QByteArrayView bytes);
    Status setText(QByteArrayView field, const QString& text);
    Status setNumber(QByteArrayView field, double value);
    Status setInteger(QByteArrayView field, int value);
    Status setFlag(QByteArrayView field, bool value);
    Status setValue(QByteArrayView field, const QVariant& value);
    Status clear(QByteArrayView field);

    // --- field properties (change only while closed) -----------------------------------------
    Status setFieldLength(QByteArrayView field, int length);
    int fieldLength(QByteArrayView field) const; // run-time length of a text field
    Status setConstraint(QByteArrayView field, const QString& constraint, const QString& message);
    QString constraint(QByteArrayView field) const;
    QString constraintMessage(QByteArrayView field) const;
    const FieldProperties* fieldProperties(QByteArrayView field) const;

    // Text of the current value as the grids show it (display format) and edit it (edit format).
    QString displayText(QByteArrayView field) const;
    QString editText(QByteArrayView field) const;

    // A text column's whole stored value, regardless of the run-time length (code-page passes).
    QByteArray storedBytes(QByteArrayView field) const;
    Status storeBytes(QByteArrayView field, QByteArrayView bytes);

    // Code-page byte of the file (see dbf::kCodePage...); written with the next flush.
    quint8 languageDriver() const { return m_image.header.languageDriver; }
    void setLanguageDriver(quint8 driver);

    // A copy of the whole table, header and records, for whole-table passes and copies.
    DbfTable data() const;
    // What the file holds after the next flush, with what is still to be flushed: the table
    // saved elsewhere without writing or closing it (a record still being edited through the
    // cursor is not in it until posted). Empty while closed.
    QByteArray fileContent() const;

    // --- row-addressed access ------------------------------------------------------------------
    // Rows are numbered from 0 to recordCount() - 1 in physical order. These leave the cursor,
    // the state and a pending edit alone, so a grid can paint and edit any row while the cursor
    // stays where the engine left it.
    //
    // The row being edited (state Edit) reads as its edit buffer, as the cursor sees it, and a
    // write to it joins the pending edit: post() stores it, cancel() drops it. A write to any
    // other row is checked like a cursor setter followed by post() (field width, number format,
    // the field's constraint and then every constraint of the record) and stored at once; it is
    // written to the file with the next flush. A row out of range reads as blank and refuses
    // writes.
    QByteArray bytesAt(int row, QByteArrayView field) const;
    QString textAt(int row, QByteArrayView field) const;
    double numberAt(int row, QByteArrayView field) const;
    bool isBlankAt(int row, QByteArrayView field) const;
    QVariant valueAt(int row, QByteArrayView field) const;
    QString displayTextAt(int row, QByteArrayView field) const;
    QString editTextAt(int row, QByteArrayView field) const;
    // A text column's whole stored value, regardless of the run-time length, as text.
    QString wholeTextAt(int row, QByteArrayView field) const;

    Status setTextAt(int row, QByteArrayView field, const QString& text);
    Status setValueAt(int row, QByteArrayView field, const QVariant& value);

    // A record of the field defaults (as append() makes one) stored before `row`, or at the end
    // when row is recordCount(); removes a stored record. The cursor stays on the record it was
    // on. Refused while a record is being edited or inserted: that edit is the cursor's.
    Status insertAt(int row);
    Status removeAt(int row);

private:
    struct Column
    {
        int offset = 0; // within a record
        int length = 0;
        FieldProperties props; // schema properties; width and decimals as the file has them
        std::optional<Constraint> rule; // props.constraint, read once at open
        QString ruleError;              // why props.constraint cannot be read
        bool constrained = false;       // a number with a constraint, which post() checks
        FieldNameKey key;               // of props.name, as the file spells it
        LookupHint next;                // the column asked for after this one the last time
    };

    const Column* column(QByteArrayView field) const;
    const Column* findColumn(QByteArrayView field) const; // by a full search
    const char* currentRecord() const;   // nullptr when there is none
    const char* rowRecord(int row) const; // nullptr when out of range
    Status missingField(QByteArrayView field) const;
    Status ensureEditing() const;
    Status postIfEditing();
    Status checkConstraint(const Column& c, QByteArrayView raw) const;
    Status checkRecord(const char* record) const; // every constraint, as post() checks them
    // Whether a row 0..lastRow can be inserted or removed now.
    Status rowsChangeable(int row, int lastRow) const;
    Status loadColumns();
    void setPosition(int index);
    QByteArray defaultRecord() const;

    // Field values in a record buffer; the cursor and row accessors share them.
    QByteArray bytesIn(const char* record, const Column& c) const;
    QString textIn(const char* record, const Column& c) const;
    double numberIn(const char* record, const Column& c) const;
    bool flagIn(const char* record, const Column& c) const;
    bool blankIn(const char* record, const Column& c) const;
    QVariant valueIn(const char* record, const Column& c) const;
    QString pictureTextIn(const char* record, const Column& c, const QString& picture) const;

    // Checked writes into a record buffer: a refused value leaves the buffer as it was.
    Status putBytes(char* record, const Column& c, QByteArrayView bytes) const;
    Status putText(char* record, const Column& c, const QString& text) const;
    Status putNumber(char* record, const Column& c, double value) const;
    Status putFlag(char* record, const Column& c, bool value) const;
    Status putValue(char* record, const Column& c, const QVariant& value) const;

    template<typename Put>
    Status writeCurrent(QByteArrayView field, Put put);
    template<typename Put>
    Status writeAt(int row, QByteArrayView field, Put put);

    TableSchema m_schema;
    QString m_path;
    bool m_exclusive = true;
    State m_state = State::Inactive;
    DbfImage m_image;
    std::vector<Column> m_columns;
    std::vector<int> m_constrained; // columns whose constraint post() checks
    LookupHint m_lastColumn; // the column column() found last, tried first next time
    std::unique_ptr<FileLock> m_lock;
    QByteArray m_editBuffer; // the record being edited or inserted; allocated once per open
    QByteArray m_defaultRecord;
    int m_index = -1;        // 0-based current record, -1 when the table is empty
    bool m_eof = true;
    bool m_bof = true;
    bool m_dirty = false;
};

} // namespace tw::store
