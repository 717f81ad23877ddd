#include "store/DataSetIntake.h"

#include <QFile>
#include <QFileInfo>
#include <optional>
#include <vector>

#include "resources/StoreTexts.h"
#include "store/CodePages.h"
#include "store/DbfFormat.h"
#include "store/FieldCodec.h"
#include "store/FileOps.h"
#include "store/OemConversion.h"
#include "store/Schemas.h"
#include "store/Table.h"

namespace tw::store {

using namespace codec;

namespace {

QString latin(QByteArrayView bytes)
{
    return QString::fromLatin1(bytes.data(), bytes.size());
}

// The column types a field of each kind is taken from, in the order the message lists them.
QByteArrayView typesTaken(FieldKind kind)
{
    switch (kind) {
    case FieldKind::Text: return "CNF";
    case FieldKind::Number:
    case FieldKind::Small: return "NFC";
    case FieldKind::Logical: return "LCN";
    }
    return {};
}

bool sameFields(const DbfHeader& file, const DbfHeader& ours)
{
    if (file.fields.size() != ours.fields.size())
        return false;
    for (qsizetype i = 0; i < file.fields.size(); ++i) {
        const DbfField& a = file.fields[i];
        const DbfField& b = ours.fields[i];
        if (a.name != b.name || a.type != b.type || a.length != b.length || a.decimals != b.decimals)
            return false;
    }
    return true;
}

// The code page a file's language driver byte names; most writers name none we could use.
enum class TextPage
{
    Unsaid,
    Windows,
    Oem,
};

TextPage pageNamed(quint8 languageDriver)
{
    switch (languageDriver) {
    case dbf::kCodePageWindows1251: return TextPage::Windows;
    case dbf::kCodePageOem866:
    case dbf::kCodePageOem866FoxPro: return TextPage::Oem;
    default: return TextPage::Unsaid;
    }
}

// One field of ours and the file's column it is taken from.
struct Source
{
    const FieldProperties* field;
    const DbfField* column;
};

// A file being converted: its name for the messages and how its text reads.
struct Conversion
{
    QString fileName;
    bool oemText = false;

    QString shown(QByteArrayView bytes) const { return oemText ? fromCp866(bytes) : fromCp1251(bytes); }

    TakenFile refused(const Source& s, const QString& why) const
    {
        const QString where = texts::kOtherLayoutField.arg(fileName, latin(s.field->name), why);
        return {Status::fail(where), true};
    }
    TakenFile refused(qsizetype record, const Source& s, const QString& why) const
    {
        return {Status::fail(texts::kOtherLayoutValue.arg(fileName)
                                 .arg(record + 1)
                                 .arg(latin(s.field->name), why)),
                true};
    }
};

// One value of a record of the file into the field of the record being appended. The table's
// setters check width, number form, range and constraint; what they cannot see (decimals that
// would be rounded away, a bar code that is no whole number) is checked first.
Status takeValue(Table& out, const Source& s, const char* record, const Conversion& conversion)
{
    const FieldProperties& f = *s.field;
    const DbfField& c = *s.column;
    const QByteArrayView raw(record + c.offset, c.length);
    const QByteArrayView value = trimmed(raw);
    if (value.isEmpty())
        return out.clear(f.name);
    switch (f.kind) {
    case FieldKind::Text: {
        if (c.type == 'C')
            return out.setBytes(f.name, trimmedRight(raw));
        // A number in a text field (a bar code a spreadsheet took for a number) gives its digits.
        if (const std::optional<QByteArray> digits = wholeNumberDigits(value))
            return out.setBytes(f.name, *digits);
        return Status::fail(texts::kNotWholeNumber.arg(conversion.shown(value)));
    }
    case FieldKind::Number:
    case FieldKind::Small: {
        QByteArray number(value.data(), value.size());
        if (c.type == 'C')
            number.replace(',', '.');
        const std::optional<int> used = decimalsUsed(number);
        if (!used)
            return Status::fail(texts::kNotANumberIn.arg(conversion.shown(value)));
        const int decimals = f.kind == FieldKind::Small ? 0 : f.decimals;
        if (*used > decimals)
            return Status::fail(texts::kDecimalsLost.arg(decimals).arg(latin(value)));
        return out.setText(f.name, latin(number));
    }
    case FieldKind::Logical:
        if (value == "?") // dBase's "not set"
            return out.clear(f.name);
        return out.setText(f.name, conversion.shown(value));
    }
    return Status::ok();
}

// Appends every record of the image to the open table, converted; the first value that does
// not fit refuses the file.
TakenFile appendAll(Table& out, const DbfImage& image, const std::vector<Source>& sources, const Conversion& conversion)
{
    for (qsizetype r = 0; r < image.recordCount(); ++r) {
        if (Status appended = out.append(); !appended)
            return {appended, false};
        for (const Source& s : sources) {
            if (Status taken = takeValue(out, s, image.record(r), conversion); !taken) {
                out.cancel();
                return conversion.refused(r, s, taken.message());
            }
        }
        if (Status posted = out.post(); !posted) {
            out.cancel();
            const QString where =
                texts::kOtherLayoutRecord.arg(conversion.fileName).arg(r + 1).arg(posted.message());
            return {Status::fail(where), true};
        }
    }
    return {};
}

// Writes the converted table into a scratch file beside the working one, which takes its place
// only when every record was taken.
TakenFile convert(const DbfImage& image, const QString& fileName, const QString& working, const TableSchema& schema,
                  bool oemDataSet)
{
    const TextPage filePage = pageNamed(image.header.languageDriver);
    const TextPage dataSetPage = oemDataSet ? TextPage::Oem : TextPage::Windows;
    const Conversion conversion{fileName, filePage == TextPage::Unsaid ? oemDataSet : filePage == TextPage::Oem};

    std::vector<Source> sources;
    for (const FieldProperties& f : schema.fields) {
        const int i = image.header.fieldIndex(f.name);
        const Source s{&f, i >= 0 ? &image.header.fields[i] : nullptr};
        if (!s.column) {
            if (f.required)
                return conversion.refused(s, texts::kRequiredFieldMissing.toString());
            continue; // the field keeps the default of a new record
        }
        const QByteArrayView types = typesTaken(f.kind);
        if (!types.contains(s.column->type)) {
            QStringList names;
            for (const char t : types)
                names << QString(QLatin1Char(t));
            const QString type = latin(QByteArrayView(&s.column->type, 1));
            return conversion.refused(
                s, texts::kFieldTypeNotTaken.arg(type, names.join(QStringLiteral(", "))));
        }
        sources.push_back(s);
    }

    const QString scratch = working + QStringLiteral(".layout");
    const quint8 driver = oemDataSet ? dbf::kCodePageOem866 : dbf::kCodePageWindows1251;
    Table out(schema);
    TakenFile taken{writeFileOver(scratch, emptyTableFile(schema, driver))};
    if (taken.status)
        taken.status = out.setPath(scratch);
    if (taken.status)
        taken.status = out.open();
    if (taken.status)
        taken = appendAll(out, image, sources, conversion);
    // Text in the page the file names, where the data set is in the other one, is mapped to the
    // data set's page: the load treats every file of the data set alike.
    if (taken.status && filePage != TextPage::Unsaid && filePage != dataSetPage)
        taken.status = convertTable(out, filePage == TextPage::Oem ? OemDirection::FromOem : OemDirection::ToOem);
    taken.status.also(out.close());
    if (taken.status)
        taken.status = copyFileOver(scratch, working);
    QFile::remove(scratch);
    return taken;
}

} // namespace

TakenFile takeDataSetFile(const QString& source, const QString& working, const TableSchema& schema, bool oemDataSet)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        return {Status::fail(texts::kCannotReadFile.arg(source, in.errorString()))};
    const QByteArray bytes = in.readAll();
    if (in.error() != QFile::NoError)
        return {Status::fail(texts::kCannotReadFile.arg(source, in.errorString()))};

    DbfImage image;
    if (readDbf(bytes, image).isOk() && sameFields(image.header, headerFor(schema)))
        return {writeFileOver(working, bytes)};
    const Status read = readDbf(bytes, image, DbfReading::OtherWriters);
    if (!read)
        return {read};
    return convert(image, QFileInfo(source).fileName(), working, schema, oemDataSet);
}

bool savedInOem(const QString& paramFile)
{
    QFile in(paramFile);
    DbfImage image;
    if (!in.open(QIODevice::ReadOnly) || !readDbf(in.readAll(), image, DbfReading::OtherWriters))
        return false;
    if (image.recordCount() == 0)
        return false;
    const int i = image.header.fieldIndex("OEM");
    if (i < 0)
        return false;
    const DbfField& f = image.header.fields[i];
    const QByteArrayView value = trimmed(QByteArrayView(image.record(0) + f.offset, f.length));
    if (value.isEmpty())
        return false;
    if (f.type == 'N' || f.type == 'F')
        return parseNumeric(value).value_or(0) != 0;
    return parseLogical(value[0]).value_or(false);
}

} // namespace tw::store
