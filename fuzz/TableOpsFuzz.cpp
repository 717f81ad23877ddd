// Drives a table object over a real file through operations decoded from the input: open, close
// and reopen, append, edit, any value set into any field (any bytes, text outside the code page,
// numbers that are no numbers or do not fit), post, cancel, delete, moves, flush, writes by row,
// a second table object opening the same file, and another program changing the closed file.
// A model kept beside it says what the table must accept and hold; any disagreement stops the run.

#include <QFile>
#include <QVariant>
#include <cstdint>
#include <utility>

#include "FuzzFolder.h"
#include "FuzzInput.h"
#include "store/DbfFormat.h"
#include "store/FieldCodec.h"
#include "store/Schemas.h"
#include "store/Table.h"
#include "TableModel.h"

namespace {

using namespace tw;
using namespace tw::fuzz;
using store::Table;

// Enough for an edit, a reopen and another edit; more only slows the run down.
constexpr int kMostOperations = 16;
constexpr unsigned kLongestValue = 48;

// One table kind with its own file in the fuzzing folder.
struct Subject
{
    explicit Subject(const store::TableSchema& s)
        : schema(s)
        , path(fuzzFolder() + u'/' + s.fileName)
        , emptyFile(store::emptyTableFile(s))
        , model(s)
        , table(s)
    {
    }

    store::TableSchema schema;
    QString path;
    QByteArray emptyFile;
    TableModel model; // of a closed table over an empty file
    // Opening a table costs more than all else an input does. An input that leaves its table
    // open hands it on emptied, flushed and browsing, as a fresh open of an empty file leaves it;
    // the first input of a process opens it afresh.
    Table table;
    bool fileIsEmpty = false; // the file holds no record: no need to write it again
};

Subject& subject(unsigned which)
{
    static Subject goods(store::goodsSchema());
    static Subject departments(store::deptSchema());
    return which == 0 ? goods : departments;
}

// Maps bytes onto the characters numbers are typed with, so that most of them come near one.
QString numberLike(const QByteArray& bytes)
{
    static const char kChars[] = "0123456789.,-+ eE";
    QString out;
    for (const char b : bytes)
        out += QChar::fromLatin1(kChars[uint8_t(b) % (sizeof kChars - 1)]);
    return out;
}

QString utf16(const QByteArray& bytes)
{
    QString out;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2)
        out += QChar(char16_t(uint8_t(bytes[i]) | uint8_t(bytes[i + 1]) << 8));
    return out;
}

// A variant of each kind the grids and the exchange hand to setValue().
QVariant variantFrom(FuzzInput& in)
{
    switch (in.below(9)) {
    case 0: return {};
    case 1: return bool(in.byte() & 1);
    case 2: return in.raw<int>();
    case 3: return in.raw<qlonglong>();
    case 4: return in.raw<uint>();
    case 5: return in.raw<double>();
    case 6: return in.bytes(kLongestValue);
    case 7: return QString::fromUtf8(in.bytes(kLongestValue));
    default: return in.raw<float>();
    }
}

FieldValue valueOf(const QVariant& v)
{
    if (!v.isValid())
        return FieldValue::blank();
    switch (v.typeId()) {
    case QMetaType::Bool: return FieldValue::ofFlag(v.toBool());
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::Double: return FieldValue::ofNumber(v.toDouble());
    case QMetaType::QByteArray: return FieldValue::ofBytes(v.toByteArray());
    default: return FieldValue::ofText(v.toString());
    }
}

enum class Operation
{
    Open,
    Close,
    Reopen,
    RivalOpen,
    ChangeFile,
    Append,
    Edit,
    Post,
    Cancel,
    Delete,
    First,
    Last,
    Next,
    Prior,
    SetRecNo,
    Flush,
    Empty,
    SetFieldAt,
    SetField,
};

// How many of 128 byte values stand for each operation. Opening and writing files costs ten
// times what the rest costs: those come rarely.
constexpr std::pair<Operation, int> kShares[] = {
    {Operation::Open, 1},       {Operation::Close, 1},     {Operation::Reopen, 1},   {Operation::RivalOpen, 1},
    {Operation::ChangeFile, 1}, {Operation::Append, 10},   {Operation::Edit, 8},     {Operation::Post, 10},
    {Operation::Cancel, 4},     {Operation::Delete, 4},    {Operation::First, 4},    {Operation::Last, 4},
    {Operation::Next, 6},       {Operation::Prior, 6},     {Operation::SetRecNo, 4}, {Operation::Flush, 2},
    {Operation::Empty, 2},      {Operation::SetFieldAt, 16}, {Operation::SetField, 43},
};

Operation operationFrom(uint8_t byte)
{
    int n = byte % 128;
    for (const auto& [operation, share] : kShares) {
        if (n < share)
            return operation;
        n -= share;
    }
    fail("the shares of the operations do not add up to 128");
}

class Run
{
public:
    Run(Subject& subject, FuzzInput& in)
        : m_subject(subject)
        , m_in(in)
        , m_table(subject.table)
        , m_model(subject.model)
    {
        if (m_table.isOpen()) {
            m_model.opened();
        } else {
            if (!m_subject.fileIsEmpty)
                writeFuzzFile(m_subject.path, m_subject.emptyFile);
            must(m_table.setPath(m_subject.path), true, "pointing a closed table at a file");
            open();
        }
        m_subject.fileIsEmpty = false;
        checkCursor();
    }

    void operate()
    {
        switch (operationFrom(m_in.byte())) {
        case Operation::Open: open(); break;
        case Operation::Close: close(); break;
        case Operation::Reopen: close(); open(); break;
        case Operation::RivalOpen: rivalOpen(); break;
        case Operation::ChangeFile: changeFile(); break;
        case Operation::Append: must(m_table.append(), m_model.append(), "append"); break;
        case Operation::Edit: must(m_table.edit(), m_model.edit(), "edit"); break;
        case Operation::Post: must(m_table.post(), m_model.post(), "post"); break;
        case Operation::Cancel: m_table.cancel(); m_model.cancel(); break;
        case Operation::Delete: must(m_table.deleteRecord(), m_model.remove(), "delete"); break;
        case Operation::First: must(m_table.first(), m_model.first(), "first"); break;
        case Operation::Last: must(m_table.last(), m_model.last(), "last"); break;
        case Operation::Next: must(m_table.next(), m_model.next(), "next"); break;
        case Operation::Prior: must(m_table.prior(), m_model.prior(), "prior"); break;
        case Operation::SetRecNo: {
            const int recNo = int(m_in.below(unsigned(m_model.count()) + 3)) - 1;
            must(m_table.setRecNo(recNo), m_model.setRecNo(recNo), "setRecNo");
            break;
        }
        case Operation::Flush: flush(); break;
        case Operation::Empty: must(m_table.empty(), m_model.empty(), "empty"); break;
        case Operation::SetFieldAt: setFieldAt(); break;
        case Operation::SetField: setField(); break;
        }
        checkCursor();
    }

    // What the table holds reaches its file; then it is emptied for the next input.
    void finish()
    {
        if (m_model.state == TableModel::State::Closed) {
            m_subject.fileIsEmpty = m_model.file.empty();
            return;
        }
        flush();
        if (m_model.count() > 0 || m_model.editing()) {
            must(m_table.empty(), m_model.empty(), "empty");
            flush();
        }
        checkCursor();
        m_subject.fileIsEmpty = true;
    }

private:
    static void must(const Status& status, bool accept, const char* what)
    {
        if (status.isOk() != accept)
            fail(what);
        if (!status && status.message().isEmpty())
            fail("a refusal without a message");
    }

    static void mustBe(const Status& status, Verdict verdict, const char* what)
    {
        if (verdict != Verdict::Either)
            must(status, verdict == Verdict::Accept, what);
        else if (!status && status.message().isEmpty())
            fail("a refusal without a message");
    }

    void open()
    {
        const bool closed = m_model.close();
        const Status status = m_table.open();
        if (!closed) {
            // open() closes first; a pending edit that cannot be posted makes it fail.
            must(status, false, "open after a close that could not post");
            checkFile();
            return;
        }
        const std::optional<bool> readable = m_model.fileReadable();
        mustBe(status, readable ? (*readable ? Verdict::Accept : Verdict::Refuse) : Verdict::Either, "open");
        if (!status)
            return;
        m_model.opened();
        if (m_table.data().records != m_model.records)
            fail("the reopened table differs from what was written");
        if (m_fileChanged)
            readEveryRow();
        m_fileChanged = false;
    }

    void close()
    {
        // The file is the table's to check only when the table wrote it.
        const bool wasOpen = m_model.state != TableModel::State::Closed;
        must(m_table.close(), m_model.close(), "close");
        if (wasOpen)
            checkFile();
    }

    void flush()
    {
        must(m_table.flush(), true, "flush");
        if (m_model.state != TableModel::State::Closed) {
            m_model.flushed();
            checkFile();
        }
    }

    // The grids' readers over every row: pictures and conversions of whatever another program
    // left in the file.
    void readEveryRow()
    {
        for (int row = 0; row < m_model.count(); ++row) {
            for (int f = 0; f < m_model.fieldCount(); ++f) {
                const QByteArray& name = m_model.name(f);
                static_cast<void>(m_table.displayTextAt(row, name));
                static_cast<void>(m_table.editTextAt(row, name));
                static_cast<void>(m_table.valueAt(row, name));
            }
        }
    }

    // One value for one field of the cursor's record, by any of the setters.
    void setField()
    {
        const int f = int(m_in.below(unsigned(m_model.fieldCount())));
        const QByteArray& name = m_model.name(f);
        const FieldOracle& oracle = m_model.oracle(f);
        FieldValue value;
        Status status;
        bool storing = false;
        switch (m_in.below(11)) {
        case 0: {
            const QByteArray bytes = m_in.bytes(kLongestValue);
            value = FieldValue::ofBytes(bytes);
            status = m_table.setBytes(name, bytes);
            break;
        }
        case 1: value = FieldValue::ofText(QString::fromUtf8(m_in.bytes(kLongestValue))); break;
        case 2: value = FieldValue::ofText(utf16(m_in.bytes(2 * kLongestValue))); break;
        case 3: value = FieldValue::ofText(numberLike(m_in.bytes(kLongestValue))); break;
        case 4: {
            const double v = m_in.raw<double>();
            value = FieldValue::ofNumber(v);
            status = m_table.setNumber(name, v);
            break;
        }
        case 5: {
            static const double kScales[] = {1, 10, 100, 1000, 10000};
            const double v = m_in.raw<int32_t>() / kScales[m_in.below(5)];
            value = FieldValue::ofNumber(v);
            status = m_table.setNumber(name, v);
            break;
        }
        case 6: {
            const int v = m_in.raw<int32_t>();
            value = FieldValue::ofNumber(v);
            status = m_table.setInteger(name, v);
            break;
        }
        case 7: {
            const bool v = m_in.byte() & 1;
            value = FieldValue::ofFlag(v);
            status = m_table.setFlag(name, v);
            break;
        }
        case 8: status = m_table.clear(name); break;
        case 9: {
            const QVariant v = variantFrom(m_in);
            value = valueOf(v);
            status = m_table.setValue(name, v);
            break;
        }
        default: {
            const QByteArray bytes = m_in.bytes(kLongestValue);
            value = FieldValue::ofBytes(bytes);
            status = m_table.storeBytes(name, bytes);
            storing = true;
            break;
        }
        }
        if (value.form == FieldValue::Form::Text)
            status = m_table.setText(name, value.text);

        Verdict verdict = oracle.verdict(value);
        if (!m_model.editing() || (storing && oracle.field().kind != store::FieldKind::Text))
            verdict = Verdict::Refuse;
        mustBe(status, verdict, "a value set on the cursor");
        if (status) {
            const QByteArray stored = m_table.storedBytes(name);
            if (!oracle.readsBack(value, stored))
                fail("an accepted value does not read back");
            m_model.setColumn(m_model.buffer, f, oracle.column(value, stored));
        }
    }

    // One value for one field of any row, as the grids write it.
    void setFieldAt()
    {
        const int row = int(m_in.below(unsigned(m_model.count()) + 2)) - 1;
        const int f = int(m_in.below(unsigned(m_model.fieldCount())));
        const QByteArray& name = m_model.name(f);
        const FieldOracle& oracle = m_model.oracle(f);
        FieldValue value;
        Status status;
        if (m_in.byte() & 1) {
            value = FieldValue::ofText(QString::fromUtf8(m_in.bytes(kLongestValue)));
            status = m_table.setTextAt(row, name, value.text);
        } else {
            const QVariant v = variantFrom(m_in);
            value = valueOf(v);
            status = m_table.setValueAt(row, name, v);
        }

        const bool open = m_model.state != TableModel::State::Closed;
        if (!open || row < 0 || row >= m_model.count()) {
            must(status, false, "a value set on a row that is not there");
            return;
        }
        // The row being edited takes the value into the edit; any other row is posted at once.
        const bool joinsEdit = m_model.state == TableModel::State::Edit && row == m_model.index;
        QByteArray& record = joinsEdit ? m_model.buffer : m_model.records[size_t(row)];
        Verdict verdict = oracle.verdict(value);
        if (!joinsEdit && !passesBesides(record, f))
            verdict = Verdict::Refuse;
        mustBe(status, verdict, "a value set on a row");
        if (status) {
            const QByteArray stored = m_table.bytesAt(row, name);
            if (!oracle.readsBack(value, stored))
                fail("an accepted value does not read back from its row");
            m_model.setColumn(record, f, oracle.column(value, stored));
        }
        checkRow(row, record);
    }

    bool passesBesides(const QByteArray& record, int field) const
    {
        for (int i = 0; i < m_model.fieldCount(); ++i)
            if (i != field && !m_model.oracle(i).ruleHolds(m_model.columnOf(record, i)))
                return false;
        return true;
    }

    // A second table object on the same file: kept out while this one holds it.
    void rivalOpen()
    {
        Table rival(m_subject.schema);
        rival.setExclusive(m_in.byte() & 1);
        must(rival.setPath(m_subject.path), true, "pointing a second table at the file");
        const Status status = rival.open();
        if (m_model.state != TableModel::State::Closed) {
            must(status, false, "a second open of a table held for exclusive use");
            return;
        }
        const std::optional<bool> readable = m_model.fileReadable();
        mustBe(status, readable ? (*readable ? Verdict::Accept : Verdict::Refuse) : Verdict::Either, "a second open");
        if (status)
            must(rival.close(), true, "closing an unchanged table");
    }

    // Another program rewrites the closed file: one record's flag or one column, any bytes,
    // left- or right-aligned, padded with blanks or NULs; a record may be added.
    void changeFile()
    {
        if (m_model.state != TableModel::State::Closed)
            return;
        std::vector<QByteArray>& file = m_model.file;
        const size_t r = m_in.below(unsigned(file.size()) + 1);
        if (r == file.size())
            file.push_back(m_model.defaultRecord());
        const int part = int(m_in.below(unsigned(m_model.fieldCount()) + 1));
        if (part == 0) {
            file[r][0] = char(m_in.byte());
        } else {
            const int f = part - 1;
            const int width = m_model.oracle(f).field().width;
            const QByteArray bytes = m_in.bytes(unsigned(width));
            QByteArray raw;
            switch (m_in.below(3)) {
            case 0: raw = bytes.leftJustified(width, ' '); break;
            case 1: raw = bytes.rightJustified(width, ' '); break;
            default: raw = bytes.leftJustified(width, '\0'); break;
            }
            m_model.setColumn(file[r], f, raw);
        }
        store::DbfTable table;
        table.header = store::headerFor(m_subject.schema);
        table.records = file;
        QFile out(m_subject.path);
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || !store::writeDbf(out, table))
            fail("cannot change the table file");
        m_fileChanged = true;
    }

    void checkFile() const
    {
        store::DbfTable table;
        if (!store::readDbf(readFuzzFile(m_subject.path), table))
            fail("the table wrote a file it cannot read");
        if (table.records != m_model.file)
            fail("the file holds other records than were posted");
    }

    void checkRow(int row, const QByteArray& record) const
    {
        for (int f = 0; f < m_model.fieldCount(); ++f)
            if (m_table.bytesAt(row, m_model.name(f)) != store::codec::trimmedRight(m_model.columnOf(record, f)))
                fail("a row holds other values than were set");
    }

    void checkCursor() const
    {
        static const Table::State kStates[] = {Table::State::Inactive, Table::State::Browse, Table::State::Edit,
                                               Table::State::Insert};
        const int count = m_model.state == TableModel::State::Closed ? 0 : m_model.count();
        if (m_table.state() != kStates[int(m_model.state)] || m_table.recordCount() != count)
            fail("the table's state or record count is not as expected");
        const int recNo = m_model.state == TableModel::State::Insert ? count + 1 : m_model.index + 1;
        if (m_table.recNo() != recNo || m_table.eof() != m_model.eof || m_table.bof() != m_model.bof)
            fail("the cursor is not where expected");
        const QByteArray* record = m_model.cursorRecord();
        for (int f = 0; f < m_model.fieldCount(); ++f) {
            const QByteArrayView expected = record ? store::codec::trimmedRight(m_model.columnOf(*record, f)) : QByteArrayView();
            if (m_table.storedBytes(m_model.name(f)) != expected)
                fail("the cursor's record holds other values than were set");
        }
    }

    Subject& m_subject;
    FuzzInput& m_in;
    Table& m_table;
    TableModel m_model;
    bool m_fileChanged = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzInput in(data, size);
    Run run(subject(in.below(2)), in);
    for (int i = 0; i < kMostOperations && !in.atEnd(); ++i)
        run.operate();
    run.finish();
    return 0;
}
