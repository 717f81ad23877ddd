/*
 * Imports and exports the goods and department tables as CSV. exportCsv writes every field except
 * the verification mark as UTF-8 with commas and CRLF line ends through a QSaveFile. importCsv
 * decodes, splits and parses the file with the CsvReader functions, matches its header to the
 * table's schema, then fills a scratch copy of the working file row by row with checkValue and the
 * table's own setters. Only when no error was listed is the working table closed, its file
 * replaced by the scratch copy and reopened; otherwise the working file is left as it was.
 */
#include "exchange/csv/CsvTables.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QSaveFile>
#include <algorithm>
#include <optional>

#include "exchange/csv/CsvReader.h"
#include "resources/CsvTexts.h"
#include "store/CodePages.h"
#include "store/FileOps.h"
#include "store/Table.h"
#include "store/WorkingTables.h"

namespace tw::exchange {

namespace {

namespace t = csv_texts;

// Files larger than 64 MB are refused before they are read.
constexpr qint64 kLargestFileMb = 64;
// At most 50 errors are listed; the rest are summed up in one line.
constexpr int kListedErrors = 50;

// The verification mark is the program's own: never exported, ignored on import.
bool isMark(const QByteArray& field)
{
    // A column named ERR is left out of the export and not mapped on import, but it still counts
    // as seen, so a second ERR column is a duplicate.
    return field == "ERR";
}

// Goods need ART, IM_TOV and CENA_TOV, departments K_OTD, IM_OTD and CENA_OTD; all missing ones
// are named in one error.
QStringList requiredColumns(CsvTable which)
{
    if (which == CsvTable::Goods)
        return {QStringLiteral("ART"), QStringLiteral("IM_TOV"), QStringLiteral("CENA_TOV")};
    return {QStringLiteral("K_OTD"), QStringLiteral("IM_OTD"), QStringLiteral("CENA_OTD")};
}

// Blank cells export as empty text; Small fields get no decimals and Number fields their own
// count, so 1.5 in a two-decimal field becomes "1.50"; text is trimmed.
QString exportedValue(const store::Table& table, int row, const store::FieldProperties& f)
{
    if (table.isBlankAt(row, f.name))
        return {};
    if (f.kind == store::FieldKind::Number || f.kind == store::FieldKind::Small)
        return QString::number(table.numberAt(row, f.name), 'f', f.kind == store::FieldKind::Small ? 0 : f.decimals);
    return table.textAt(row, f.name).trimmed();
}

// The checks the table layer cannot make: the form of a number, the code page, and what the
// register allows. An empty text is no error here.
QString checkValue(const store::FieldProperties& f, const QString& value, const CsvLimits& limits)
{
    const bool numeric = f.kind == store::FieldKind::Number || f.kind == store::FieldKind::Small;
    if (numeric && !value.isEmpty()) {
        QString text = value;
        text.replace(u',', u'.');
        bool ok = false;
        const double number = text.toDouble(&ok);
        if (!ok || text.contains(u'e', Qt::CaseInsensitive))
            return t::kNotANumber.arg(value);
        // Trailing zeros are no decimals: "1,230" is a price of 1.23.
        const qsizetype point = text.indexOf(u'.');
        QString fraction = point >= 0 ? text.mid(point + 1) : QString();
        // Trailing zeros are dropped before counting: "1,230" leaves "23", two digits, which a
        // two-decimal field accepts, while "1,235" does not.
        while (fraction.endsWith(u'0'))
            fraction.chop(1);
        const int decimals = f.kind == store::FieldKind::Small ? 0 : f.decimals;
        if (fraction.size() > decimals)
            return t::kTooManyDecimals.arg(decimals).arg(value);
        // A range is checked only when the limit is above 0; then the number must lie in 1..limit,
        // so with artQnt 500 the article 501 is refused.
        const auto inRange = [&](const QString& what, int limit) -> QString {
            if (limit > 0 && (number < 1 || number > limit))
                return t::kOutOfRange.arg(what).arg(limit).arg(value);
            return {};
        };
        // Only the article and department numbers have ranges; other numeric fields pass once
        // their form and decimals are right.
        if (f.name == "ART")
            return inRange(t::kArticle, limits.artQnt);
        if (f.name == "KOD_OTD" || f.name == "K_OTD")
            return inRange(t::kDepartment, limits.depQnt);
        return {};
    }
    // A text field must survive the round trip through Windows-1251; a character that has no code
    // there is reported.
    if (!numeric && store::fromCp1251(store::toCp1251(value)) != value)
        return t::kNotInCodePage.arg(value);
    // A barcode may hold only ASCII digits.
    if (f.name == "SH_KOD" && !value.isEmpty() && !std::all_of(value.cbegin(), value.cend(), [](QChar c) { return c.isDigit() && c.unicode() < 128; }))
        return t::kBarcodeDigits.arg(value);
    // F_ODIN is either empty or "+".
    if (f.name == "F_ODIN" && !value.isEmpty() && value != u"+")
        return t::kSingleSale.arg(value);
    // F_NLG must be a single Windows-1251 byte found in taxCods; with no tax codes known the check
    // is skipped.
    if (f.name == "F_NLG" && !value.isEmpty() && !limits.taxCods.isEmpty()
        && (store::toCp1251(value).size() != 1 || !limits.taxCods.contains(store::toCp1251(value))))
        return t::kUnknownTaxGroup.arg(value, store::fromCp1251(limits.taxCods));
    return {};
}

struct Column
{
    // The position of the column in the file's rows, which may differ from the field's place in
    // the table.
    int index = 0; // in the file's rows
    const store::FieldProperties* field = nullptr;
};

// The file's columns matched to the table's fields by name; fills the result's errors and notes.
std::optional<QList<Column>> matchHeader(const QStringList& header, const store::Table& table, CsvTable which,
                                         CsvImportResult& result)
{
    // Header names are trimmed and looked up as Latin-1; empty names, unknown names and names
    // holding a replacement character from decoding are ignored and listed, an empty one by its
    // column number.
    QList<Column> columns;
    QHash<QByteArray, int> seen;
    QStringList unknown;
    for (int i = 0; i < header.size(); ++i) {
        const QString name = header[i].trimmed();
        const store::FieldProperties* f = table.schema().field(name.toLatin1());
        if (!f || name.isEmpty() || name.contains(QChar(0xFFFD))) {
            unknown << (name.isEmpty() ? QString::number(i + 1) : name);
            continue;
        }
        // A second column for the same field is an error naming both positions from 1, and the
        // first column stays the one used.
        if (seen.contains(f->name)) {
            result.errors << t::kDuplicateColumn.arg(i + 1).arg(name).arg(seen[f->name] + 1);
            continue;
        }
        seen.insert(f->name, i);
        if (!isMark(f->name))
            columns.append({i, f});
    }
    if (!unknown.isEmpty())
        result.notes << t::kIgnoredColumns.arg(unknown.join(QStringLiteral(", ")));
    QStringList missing;
    for (const QString& name : requiredColumns(which))
        if (!seen.contains(name.toLatin1()))
            missing << name;
    if (!missing.isEmpty())
        result.errors << t::kMissingColumns.arg(missing.join(QStringLiteral(", ")));
    // Any error ends the import here, even when every required column is present.
    if (!result.errors.isEmpty())
        return std::nullopt;
    return columns;
}

bool blankRow(const QStringList& row)
{
    // A row whose fields are all blank after trimming is skipped, including the one-field rows
    // parseCsv makes from empty lines.
    return std::all_of(row.cbegin(), row.cend(), [](const QString& v) { return v.trimmed().isEmpty(); });
}

// Appends the file's rows to the scratch table, listing every error with its place.
void fillScratch(store::Table& scratch, const QList<QStringList>& rows, const QList<Column>& columns,
                 const CsvLimits& limits, CsvImportResult& result)
{
    // The first file row of each key number, so a repeat can name where the number first stood.
    QHash<int, int> keyRows; // article or department number -> file row
    // The key is ART when the schema has that field, else K_OTD.
    const QByteArray key = scratch.schema().field("ART") ? QByteArray("ART") : QByteArray("K_OTD");
    // rows[0] is the header, so rows[r] is reported as row r + 1.
    for (int r = 1; r < rows.size(); ++r) {
        const QStringList& row = rows[r];
        const int fileRow = r + 1;
        if (blankRow(row))
            continue;
        // A refused append ends the whole fill, as no further row can be added.
        if (Status appended = scratch.append(); !appended) {
            result.errors << t::kRowPlace.arg(fileRow).arg(appended.message());
            return;
        }
        bool rowOk = true;
        for (const Column& c : columns) {
            // A row shorter than the header reads its missing fields as empty.
            const QString value = row.value(c.index).trimmed();
            const QString name = QString::fromLatin1(c.field->name);
            QString problem = checkValue(*c.field, value, limits);
            if (problem.isEmpty()) {
                // The value is stored only after checkValue passed, and the table's own refusal,
                // such as a field length, becomes the problem instead.
                if (const Status stored = scratch.setText(c.field->name, value); !stored)
                    problem = stored.message();
            }
            // Duplicates are found from the stored integer, and an empty key is not checked: ART 7
            // on rows 3 and 9 gives an error on row 9 naming row 3.
            if (problem.isEmpty() && c.field->name == key && !value.isEmpty()) {
                const int number = scratch.asInteger(key);
                if (keyRows.contains(number))
                    problem = t::kDuplicate.arg(key == "ART" ? t::kArticle : t::kDepartment).arg(number).arg(keyRows[number]);
                else
                    keyRows.insert(number, fileRow);
            }
            // Every failing column adds its own error, so one row can add several before it is
            // cancelled.
            if (!problem.isEmpty()) {
                result.errors << t::kPlace.arg(fileRow).arg(c.index + 1).arg(name, problem);
                rowOk = false;
            }
        }
        if (!rowOk) {
            scratch.cancel();
            continue;
        }
        if (const Status posted = scratch.post(); !posted) {
            result.errors << t::kRowPlace.arg(fileRow).arg(posted.message());
            scratch.cancel();
            continue;
        }
        // Only rows that were posted are counted.
        ++result.records;
    }
}

} // namespace

store::Table& csvTable(store::WorkingTables& tables, CsvTable which)
{
    return which == CsvTable::Goods ? tables.goods() : tables.dept();
}

Status exportCsv(const store::Table& table, const QString& path, int* written)
{
    if (!table.isOpen())
        return Status::fail(t::kTableClosed);
    const QChar separator = u',';
    QList<store::FieldProperties> fields;
    QStringList header;
    for (const store::FieldProperties& f : table.schema().fields)
        if (!isMark(f.name)) {
            fields << f;
            header << QString::fromLatin1(f.name);
        }
    // The whole file is built in memory first; QSaveFile then replaces the target only when every
    // byte was written and the commit succeeded.
    QByteArray out = header.join(separator).toUtf8() + "\r\n";
    for (int row = 0; row < table.recordCount(); ++row) {
        QStringList values;
        for (const store::FieldProperties& f : fields)
            values << csvField(exportedValue(table, row, f), separator);
        out += values.join(separator).toUtf8() + "\r\n";
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(out) != out.size() || !file.commit())
        return Status::fail(t::kCannotWrite.arg(path, file.errorString()));
    // The count is reported only after a successful commit.
    if (written)
        *written = table.recordCount();
    return Status::ok();
}

CsvImportResult importCsv(store::WorkingTables& tables, CsvTable which, const QString& path, const CsvLimits& limits)
{
    CsvImportResult result;
    store::Table& table = csvTable(tables, which);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        result.errors << t::kCannotRead.arg(path, file.errorString());
        return result;
    }
    // The size is checked after opening and before anything is read.
    if (file.size() > kLargestFileMb * 1024 * 1024) {
        result.errors << t::kTooLarge.arg(path).arg(kLargestFileMb);
        return result;
    }
    const CsvText text = decodeCsvBytes(file.readAll());
    if (!text.ok) {
        result.errors << t::kBadBytes.arg(text.badBytes.row).arg(text.badBytes.column);
        return result;
    }
    const QChar separator = detectSeparator(text.text);
    const CsvRows parsed = parseCsv(text.text, separator);
    if (!parsed.ok) {
        result.errors << t::kUnterminated.arg(parsed.unterminated.row).arg(parsed.unterminated.column);
        return result;
    }
    // No rows at all, or a blank first row, means there is no header to match.
    if (parsed.rows.isEmpty() || blankRow(parsed.rows.first())) {
        result.errors << t::kNoHeader;
        return result;
    }
    const std::optional<QList<Column>> columns = matchHeader(parsed.rows.first(), table, which, result);
    if (!columns)
        return result;

    // The new records are built in a scratch copy of the working file, with the table's field
    // lengths and rules; the working file is replaced only by a complete, checked copy.
    const QString working = tables.workingPath(table.schema().fileName);
    const QString scratchPath = working + QStringLiteral(".csv-import");
    // The table is flushed so that its file is current before it is copied; the copy is then
    // opened with the same schema and emptied.
    Status prepared = table.flush();
    prepared.also(store::copyFileOver(working, scratchPath));
    store::Table scratch(table.schema());
    if (prepared)
        prepared = scratch.setPath(scratchPath);
    if (prepared)
        prepared = scratch.open();
    if (prepared)
        prepared = scratch.empty();
    // When preparing fails, the scratch table is closed and its file removed, and the working file
    // is untouched.
    if (!prepared) {
        result.errors << prepared.message();
        (void)scratch.close();
        QFile::remove(scratchPath);
        return result;
    }
    fillScratch(scratch, parsed.rows, *columns, limits, result);
    // Closing the scratch table writes it out; a refused close is one more error.
    Status done = scratch.close();
    if (!done)
        result.errors << done.message();
    // With any error the scratch file is removed and records is reset to 0; of 73 errors the first
    // 50 are kept plus one line counting 23 more.
    if (!result.errors.isEmpty()) {
        QFile::remove(scratchPath);
        result.records = 0;
        if (result.errors.size() > kListedErrors) {
            const qsizetype more = result.errors.size() - kListedErrors;
            result.errors = result.errors.mid(0, kListedErrors);
            result.errors << t::kMoreErrors.arg(more);
        }
        return result;
    }

    // The working table must be closed before its file is copied over; openWorking runs whether or
    // not the close or the copy succeeded.
    done = table.close();
    if (done)
        done = store::copyFileOver(scratchPath, working);
    done.also(tables.openWorking(table));
    // The scratch file is removed in every case.
    QFile::remove(scratchPath);
    if (!done) {
        result.errors << done.message();
        result.records = 0;
        return result;
    }
    // The note names the file, the record count, the encoding and the separator, with a tab
    // spelled out as a word.
    result.notes << t::kImported.arg(QFileInfo(path).fileName())
                        .arg(result.records)
                        .arg(text.encoding, separator == u'\t' ? t::kTab : QString(separator));
    result.ok = true;
    return result;
}

} // namespace tw::exchange
