#pragma once

#include <QByteArray>
#include <optional>
#include <vector>

#include "FieldOracle.h"
#include "store/DbfFormat.h"
#include "store/TableSchema.h"

namespace tw::fuzz {

// What a table object must show after each operation, kept without asking the table: the posted
// records, the records its file holds, the cursor and the record being edited. Each operation
// returns whether the table must accept it.
class TableModel
{
public:
    enum class State
    {
        Closed,
        Browse,
        Edit,
        Insert,
    };

    explicit TableModel(const store::TableSchema& schema);

    // --- layout -------------------------------------------------------------------------------
    int fieldCount() const { return int(m_oracles.size()); }
    const FieldOracle& oracle(int field) const { return m_oracles[size_t(field)]; }
    const QByteArray& name(int field) const { return oracle(field).field().name; }
    QByteArrayView columnOf(const QByteArray& record, int field) const;
    void setColumn(QByteArray& record, int field, QByteArrayView raw) const;
    const QByteArray& defaultRecord() const { return m_default; }
    // Whether a record passes every rule of its fields, as post() checks it.
    bool passes(const QByteArray& record) const;
    // Whether the file can be opened: every record flagged live or deleted and every live one
    // holding readable numbers. Nothing when a value lies where readers may differ.
    std::optional<bool> fileReadable() const;

    // --- expected state -------------------------------------------------------------------------
    State state = State::Closed;
    int index = -1; // current record, -1 for none
    bool eof = true;
    bool bof = true;
    std::vector<QByteArray> records; // posted, while open
    std::vector<QByteArray> file;    // as the file holds them, flags included
    QByteArray buffer;               // the record being edited or inserted

    bool editing() const { return state == State::Edit || state == State::Insert; }
    int count() const { return int(records.size()); }
    // The record the cursor shows: the edit buffer, the current record, or none.
    const QByteArray* cursorRecord() const;

    // --- operations -------------------------------------------------------------------------------
    bool close();
    void opened();       // after the table accepted open()
    void flushed() { file = records; }
    bool post();
    void cancel();
    bool append();
    bool edit();
    bool remove();
    bool empty();
    bool first();
    bool last();
    bool next();
    bool prior();
    bool setRecNo(int recNo);

private:
    void setPosition(int i);

    std::vector<FieldOracle> m_oracles;
    QList<store::DbfField> m_columns;
    QByteArray m_default;
};

} // namespace tw::fuzz
