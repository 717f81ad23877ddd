#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>

#include "store/DbfFormat.h"
#include "store/RecordView.h"
#include "store/Status.h"
#include "store/TableColumns.h"
#include "store/TableSchema.h"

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
    // asBytes() gives text without trailing blanks, asText() numbers with the decimal separator,
    // value() the value by kind (invalid when blank).
    bool hasField(QByteArrayView field) const;
    QByteArray asBytes(QByteArrayView field) const { return current().bytes(field); }
    QString asText(QByteArrayView field) const { return current().text(field); }
    double asNumber(QByteArrayView field) const { return current().number(field); }
    int asInteger(QByteArrayView field) const { return current().integer(field); }
    bool asFlag(QByteArrayView field) const { return current().flag(field); }
    bool isBlank(QByteArrayView field) const { return current().isBlank(field); }
    QVariant value(QByteArrayView field) const { return current().value(field); }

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
    QString displayText(QByteArrayView field) const { return current().displayText(field); }
    QString editText(QByteArrayView field) const { return current().editText(field); }

    // A text column's whole stored value, regardless of the run-time length (code-page passes).
    QByteArray storedBytes(QByteArrayView field) const { return current().storedBytes(field); }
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
    QByteArray bytesAt(int row, QByteArrayView field) const { return atRow(row).bytes(field); }
    QString textAt(int row, QByteArrayView field) const { return atRow(row).text(field); }
    double numberAt(int row, QByteArrayView field) const { return atRow(row).number(field); }
    bool isBlankAt(int row, QByteArrayView field) const { return atRow(row).isBlank(field); }
    QVariant valueAt(int row, QByteArrayView field) const { return atRow(row).value(field); }
    QString displayTextAt(int row, QByteArrayView field) const { return atRow(row).displayText(field); }
    QString editTextAt(int row, QByteArrayView field) const { return atRow(row).editText(field); }
    // A text column's whole stored value, regardless of the run-time length, as text.
    QString wholeTextAt(int row, QByteArrayView field) const { return atRow(row).wholeText(field); }

    Status setTextAt(int row, QByteArrayView field, const QString& text);
    Status setValueAt(int row, QByteArrayView field, const QVariant& value);

    // A record of the field defaults (as append() makes one) stored before `row`, or at the end
    // when row is recordCount(); removes a stored record. The cursor stays on the record it was
    // on. Refused while a record is being edited or inserted: that edit is the cursor's.
    Status insertAt(int row);
    Status removeAt(int row);

private:
    // What the cursor accessors read: the record being edited or inserted, else the current one.
    RecordView current() const;
    // What the row accessors read: the row, or the edit buffer when that row is being edited.
    RecordView atRow(int row) const;
    Status ensureEditing() const;
    Status postIfEditing();
    // Whether a row 0..lastRow can be inserted or removed now.
    Status rowsChangeable(int row, int lastRow) const;
    Status loadColumns();
    void setPosition(int index);

    template<typename Write>
    Status writeCurrent(Write write);
    template<typename Write>
    Status writeAt(int row, Write write);

    TableSchema m_schema;
    QString m_path;
    bool m_exclusive = true;
    State m_state = State::Inactive;
    DbfImage m_image;
    TableColumns m_columns;
    std::unique_ptr<FileLock> m_lock;
    QByteArray m_editBuffer; // the record being edited or inserted; allocated once per open
    QByteArray m_defaultRecord;
    int m_index = -1;        // 0-based current record, -1 when the table is empty
    bool m_eof = true;
    bool m_bof = true;
    bool m_dirty = false;
};

// Inline, as every field read goes through them.

inline RecordView Table::current() const
{
    if (m_state == State::Edit || m_state == State::Insert)
        return RecordView(m_editBuffer.constData(), m_columns);
    if (m_index >= 0 && m_index < int(m_image.recordCount()))
        return RecordView(m_image.record(m_index), m_columns);
    return RecordView(nullptr, m_columns);
}

inline RecordView Table::atRow(int row) const
{
    if (!isOpen() || row < 0 || row >= int(m_image.recordCount()))
        return RecordView(nullptr, m_columns);
    if (m_state == State::Edit && row == m_index)
        return RecordView(m_editBuffer.constData(), m_columns);
    return RecordView(m_image.record(row), m_columns);
}

} // namespace tw::store
