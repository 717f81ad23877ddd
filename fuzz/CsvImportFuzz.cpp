// Feeds any bytes to the CSV reader and imports them into the goods or departments working table.
// The first byte picks the table and the register's limits; the rest is the file. Nothing may
// crash; the rows read must come back the same when written and read again; a refused import
// leaves the working file byte for byte as it was, and an accepted one leaves a table that
// reopens with every record passing the table's own checks.

#include <QFile>
#include <QSet>
#include <cstdint>

#include "exchange/csv/CsvReader.h"
#include "exchange/csv/CsvTables.h"
#include "FuzzFolder.h"
#include "store/CodePages.h"
#include "store/Startup.h"
#include "store/WorkingTables.h"

namespace {

using namespace tw;
using namespace tw::exchange;
using namespace tw::fuzz;

void must(const Status& status, const char* what)
{
    if (!status)
        fail(what);
}

// The working folder of a program started with a private home, its goods and departments open
// with a record or two each, as the program holds them between operations.
struct Working
{
    Working()
    {
        store::StartupOptions options;
        options.programDir = QString::fromUtf8(TW_PROGRAM_DIR);
        options.templateDir = options.programDir + QStringLiteral("/DBF");
        options.homeOverride = fuzzFolder() + QStringLiteral("/home");
        const store::StartupResult started = store::prepareWorkingFolder(options);
        must(started.status, "cannot prepare the working folder");
        tables.setWorkingDir(started.workingDir);
        csvPath = fuzzFolder() + QStringLiteral("/in.csv");

        add(tables.goods(), {{"ART", 7},
                             {"IM_TOV", QStringLiteral("Хліб")},
                             {"CENA_TOV", 12.5},
                             {"SH_KOD", QStringLiteral("4820000000017")}});
        add(tables.goods(), {{"ART", 12}, {"IM_TOV", QStringLiteral("MILK")}});
        add(tables.dept(),
            {{"K_OTD", 1}, {"IM_OTD", QStringLiteral("Ірпінь")}, {"CENA_OTD", 3.0}, {"F_NLG", QStringLiteral("А")}});
        for (const CsvTable which : {CsvTable::Goods, CsvTable::Departments}) {
            must(csvTable(tables, which).flush(), "cannot write a working table");
            baseline[int(which)] = readFuzzFile(path(which));
        }
    }

    void add(store::Table& table, std::initializer_list<std::pair<const char*, QVariant>> values)
    {
        if (!table.isOpen())
            must(tables.openWorking(table), "cannot open a working table");
        must(table.append(), "cannot append to a working table");
        for (const auto& [field, value] : values)
            must(table.setValue(field, value), "cannot fill a working table");
        must(table.post(), "cannot post to a working table");
    }

    QString path(CsvTable which)
    {
        return tables.workingPath(csvTable(tables, which).schema().fileName);
    }

    store::WorkingTables tables;
    QString csvPath;
    QByteArray baseline[2];
};

Working& working()
{
    static Working w;
    return w;
}

CsvLimits limitsFrom(uint8_t bits)
{
    static const int kArticles[] = {0, 100, 3000, 1};
    static const int kDepartments[] = {0, 16, 99, 1};
    static const QByteArray kTaxes[] = {QByteArray(), QByteArray("\xC0\xC1"), QByteArray("\xC0\xC1\xC2\xC3"),
                                        QByteArray("\xC0")};
    return {kArticles[bits & 3], kDepartments[bits >> 2 & 3], kTaxes[bits >> 4 & 3]};
}

// The reader alone: the text decoded as it was written, and rows that survive a round trip.
void checkReader(const QByteArray& bytes)
{
    const CsvText text = decodeCsvBytes(bytes);
    if (!text.ok) {
        if (text.badBytes.row < 1 || text.badBytes.column < 1)
            fail("refused bytes without their place");
        return;
    }
    // A byte order mark is left out, a second one too.
    const QByteArray bom("\xEF\xBB\xBF");
    const QByteArray body = bytes.startsWith(bom) ? bytes.mid(3) : bytes;
    const bool utf8 = text.encoding == u"UTF-8";
    const QByteArray again = utf8 ? text.text.toUtf8() : store::toCp1251(text.text);
    if (again != body && !(utf8 && bom + again == body))
        fail("the text read is not what the bytes say");

    const QChar separator = detectSeparator(text.text);
    const CsvRows parsed = parseCsv(text.text, separator);
    if (!parsed.ok) {
        if (parsed.unterminated.row < 1 || parsed.unterminated.column < 1)
            fail("an unterminated quote without its place");
        return;
    }
    QString written;
    for (const QStringList& row : parsed.rows) {
        QStringList fields;
        for (const QString& value : row)
            fields << csvField(value, separator);
        written += fields.join(separator) + QStringLiteral("\r\n");
    }
    const CsvRows reread = parseCsv(written, separator);
    if (!reread.ok || reread.rows != parsed.rows)
        fail("rows written as CSV read back otherwise");
}

// An accepted import: the table reopens, holds the records counted, each posts again under the
// table's own checks, and no article or department stands twice or outside the limits.
void checkImported(Working& w, CsvTable which, const CsvLimits& limits, int records)
{
    store::Table& table = csvTable(w.tables, which);
    if (!table.isOpen() || table.recordCount() != records)
        fail("the imported table is not open with the records counted");
    must(w.tables.openWorking(table), "the imported table does not reopen");
    if (table.recordCount() != records)
        fail("the reopened table lost records");
    const QByteArray key = which == CsvTable::Goods ? QByteArray("ART") : QByteArray("K_OTD");
    const int limit = which == CsvTable::Goods ? limits.artQnt : limits.depQnt;
    QSet<int> keys;
    for (int recNo = 1; recNo <= records; ++recNo) {
        must(table.setRecNo(recNo), "an imported record cannot be reached");
        must(table.edit(), "an imported record cannot be edited");
        must(table.post(), "an imported record breaks the table's checks");
        if (table.isBlank(key))
            continue;
        const int number = table.asInteger(key);
        if (keys.contains(number) || (limit > 0 && (number < 1 || number > limit)))
            fail("an imported key stands twice or outside the register's limits");
        keys.insert(number);
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    Working& w = working();
    const uint8_t choice = size > 0 ? data[0] : 0;
    const CsvTable which = choice & 1 ? CsvTable::Departments : CsvTable::Goods;
    const CsvLimits limits = limitsFrom(choice >> 1);
    const QByteArray bytes = size > 0 ? QByteArray(reinterpret_cast<const char*>(data) + 1, qsizetype(size - 1))
                                      : QByteArray();
    checkReader(bytes);

    writeFuzzFile(w.csvPath, bytes);
    const CsvImportResult result = importCsv(w.tables, which, w.csvPath, limits);
    const QString path = w.path(which);
    if (QFile::exists(path + QStringLiteral(".csv-import")))
        fail("the import left its scratch copy behind");
    if (!result.ok) {
        if (result.errors.isEmpty())
            fail("a refused import without a reason");
        if (readFuzzFile(path) != w.baseline[int(which)] || !csvTable(w.tables, which).isOpen())
            fail("a refused import changed the working table");
        return 0;
    }
    checkImported(w, which, limits, result.records);

    // The next input starts from the same table.
    store::Table& table = csvTable(w.tables, which);
    must(table.close(), "cannot close the imported table");
    writeFuzzFile(path, w.baseline[int(which)]);
    must(w.tables.openWorking(table), "cannot reopen the working table");
    return 0;
}
