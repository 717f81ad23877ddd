#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>
#include <memory>

#include "DbfFormat.h"
#include "Status.h"
#include "TableSchema.h"

namespace tw::store {

class FileLock;

// One dBase table object of the program: pointed at a file, opened (normally for exclusive
// use), navigated record by record and edited through named fields.
//
// The records are held in memory while the table is open. Posted changes are written to the
// file by flush() and by close(), in one sequential pass.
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
    void setPath(const QString& path); // closes the table first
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
    const FieldSpec* fieldSpec(QByteArrayView field) const;

    // Text of the current value as the grids show it (display format) and edit it (edit format).
    QString displayText(QByteArrayView field) const;
    QString editText(QByteArrayView field) const;

    // A text column's whole stored value, regardless of the run-time length (code-page passes).
    QByteArray storedBytes(QByteArrayView field) const;
    Status storeBytes(QByteArrayView field, QByteArrayView bytes);

    // Code-page byte of the file (see dbf::kCodePage...); written with the next flush.
    quint8 languageDriver() const { return m_data.header.languageDriver; }
    void setLanguageDriver(quint8 driver);

    // Raw access for whole-table passes and copies.
    const DbfTable& data() const { return m_data; }

private:
    struct Column
    {
        int fileIndex = -1; // index into m_data.header.fields
        int offset = 0;     // within a record
        int length = 0;
        FieldSpec props;     // schema properties; width and decimals as the file has them
    };

    const Column* column(QByteArrayView field) const;
    Column* column(QByteArrayView field);
    QByteArrayView rawField(const Column& c) const;
    const QByteArray* currentRecordOrNull() const;
    Status storeRaw(const Column& c, QByteArrayView raw);
    Status checkConstraint(const Column& c, QByteArrayView raw) const;
    Status loadColumns();
    Status ensureEditing();
    Status postIfEditing();
    void setPosition(int index);
    QByteArray blankRecord() const;
    QByteArray defaultRecord() const;

    TableSchema m_schema;
    QString m_path;
    bool m_exclusive = true;
    State m_state = State::Inactive;
    DbfTable m_data;
    std::vector<Column> m_columns;
    std::unique_ptr<FileLock> m_lock;
    QByteArray m_editBuffer; // the record being edited or inserted
    QByteArray m_defaultRecord;
    int m_index = -1;        // 0-based current record, -1 when the table is empty
    bool m_eof = true;
    bool m_bof = true;
    bool m_dirty = false;
};

} // namespace tw::store
