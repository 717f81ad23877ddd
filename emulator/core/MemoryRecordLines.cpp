/*
 * Reads and writes the compact article and department lines of the profile and state files.
 * parseRecordKey picks the record kind by key prefix. splitRecord cuts the value into a fixed
 * count of numbers and the trailing name, and parseArticle or parseDepartment range-check those
 * numbers before building the record. recordLines writes the same fields back in the same order,
 * quoting values with outer spaces and skipping records equal to a default one. seedGoods fills
 * memory with numbered sample articles.
 */
#include "MemoryRecordLines.h"

#include "EcrText.h"

#include <QStringList>

#include <limits>

namespace tw::emu {

namespace {

// The comma-separated numbers of a record line, then the name (the rest of the line).
struct RecordFields
{
    std::vector<qint64> numbers;
    QString name;
};

// Takes exactly numberCount comma-ended numbers, each trimmed and parsed as a 64-bit integer, and
// everything after the last of those commas is the name, commas included. With a count of 2, "5,
// 7,A,B" gives 5, 7 and the name "A,B". A missing comma or a non-number gives nothing.
std::optional<RecordFields> splitRecord(const QString& value, int numberCount)
{
    RecordFields fields;
    qsizetype start = 0;
    for (int i = 0; i < numberCount; ++i) {
        const qsizetype comma = value.indexOf(QLatin1Char(','), start);
        if (comma < 0)
            return std::nullopt;
        bool ok = false;
        fields.numbers.push_back(value.mid(start, comma - start).trimmed().toLongLong(&ok));
        if (!ok)
            return std::nullopt;
        start = comma + 1;
    }
    fields.name = value.mid(start);
    return fields;
}

bool within(qint64 v, qint64 lo, qint64 hi)
{
    return v >= lo && v <= hi;
}

constexpr qint64 kI32Min = std::numeric_limits<qint32>::min();
constexpr qint64 kI32Max = std::numeric_limits<qint32>::max();
// The largest 48-bit value, the top of a department's sold and paid amounts.
constexpr qint64 kU48Max = (qint64(1) << 48) - 1;

QString parseArticle(const QString& value, EcrArticle& a)
{
    const std::optional<RecordFields> f = splitRecord(value, 10);
    if (!f)
        return QStringLiteral("expected price,stock,department,single,flag5,barcode,sold amount,sold quantity,"
                              "paid amount,paid quantity,name");
    const std::vector<qint64>& n = f->numbers;
    // The department range here is fixed at 1..16 and not checked against the configuration.
    if (!within(n[2], 1, 16) || !within(n[3], 0, 1) || !within(n[4], 0, 1) ||
        !within(n[5], 0, std::numeric_limits<qint64>::max()))
        return QStringLiteral("department 1..16, single and flag5 0/1, bar code not negative");
    for (int i : {0, 1, 6, 7, 8, 9}) {
        if (!within(n[static_cast<std::size_t>(i)], kI32Min, kI32Max))
            return QStringLiteral("amounts and quantities are 32-bit numbers");
    }
    if (!encodeEcrText(f->name))
        return QStringLiteral("the name holds a character the register cannot show");
    // The braces follow EcrArticle's member order, so each line field is placed by its index: the
    // bar code is n[5] and the price n[0].
    a = EcrArticle{f->name,
                   n[5],
                   static_cast<int>(n[2]),
                   n[3] == 1,
                   n[4] == 1,
                   static_cast<qint32>(n[0]),
                   static_cast<qint32>(n[1]),
                   static_cast<qint32>(n[6]),
                   static_cast<qint32>(n[7]),
                   static_cast<qint32>(n[8]),
                   static_cast<qint32>(n[9])};
    return {};
}

QString parseDepartment(const QString& value, EcrDepartment& d)
{
    const std::optional<RecordFields> f = splitRecord(value, 5);
    if (!f)
        return QStringLiteral("expected tax group,single,price,sold amount,paid amount,name");
    const std::vector<qint64>& n = f->numbers;
    if (!within(n[0], 1, 16) || !within(n[1], 0, 1) || !within(n[2], kI32Min, kI32Max) ||
        !within(n[3], 0, kU48Max) || !within(n[4], 0, kU48Max))
        return QStringLiteral("tax group 1..16, single 0/1, price 32-bit, amounts 0..2^48-1");
    if (!encodeEcrText(f->name))
        return QStringLiteral("the name holds a character the register cannot show");
    // The tax group is stored from 0, so a line's "1" becomes 0, and recordLines adds the 1 back
    // when writing.
    d = EcrDepartment{f->name, static_cast<int>(n[0]) - 1, n[1] == 1, static_cast<qint32>(n[2]), n[3], n[4]};
    return {};
}

QString joined(std::initializer_list<qint64> numbers, const QString& name)
{
    QString line;
    for (qint64 n : numbers)
        line += QString::number(n) + QLatin1Char(',');
    return line + name;
}

} // namespace

std::optional<int> recordNumber(const QString& name, QLatin1String prefix)
{
    if (!name.startsWith(prefix))
        return std::nullopt;
    bool ok = false;
    const int number = name.mid(prefix.size()).toInt(&ok);
    // Suffixes toInt rejects and numbers outside 1..32767 give 0 rather than nothing, so a caller
    // can tell a bad number from a key of another kind. "article.0" and "article.x" give 0, while
    // "dept.3" gives nothing.
    return ok && number >= 1 && number <= std::numeric_limits<qint16>::max() ? number : 0;
}

QString recordValue(const QString& line)
{
    // Quotes keep a name's outer spaces (the reader trims the value).
    return line == line.trimmed() ? line : QLatin1Char('"') + line + QLatin1Char('"');
}

std::optional<QString> parseRecordKey(const QString& name, const QString& value, EcrMemory& m)
{
    // Articles are tried before departments. A key matching neither prefix gives nothing, so
    // another parser can try it.
    if (const std::optional<int> number = recordNumber(name, QLatin1String("article."))) {
        if (*number == 0)
            return QStringLiteral("article number 1..32767 expected");
        // The record is parsed into a local and stored only when no error comes back, so a bad
        // line leaves the earlier record in place.
        EcrArticle a;
        const QString error = parseArticle(value, a);
        if (error.isEmpty())
            m.articles[*number] = a;
        return error;
    }
    if (const std::optional<int> number = recordNumber(name, QLatin1String("department."))) {
        if (*number == 0)
            return QStringLiteral("department number 1..32767 expected");
        EcrDepartment d;
        const QString error = parseDepartment(value, d);
        if (error.isEmpty())
            m.departments[*number] = d;
        return error;
    }
    return std::nullopt;
}

QString recordLines(const EcrMemory& m)
{
    QString text;
    text.reserve(static_cast<qsizetype>(m.articles.size()) * 80);
    for (const auto& [number, a] : m.articles) {
        // A record equal to a default-constructed one counts as unprogrammed and gets no line.
        if (a == EcrArticle{})
            continue;
        text += QStringLiteral("article.%1 = ").arg(number) +
                recordValue(joined({a.price, a.stock, a.department, a.singleSale, a.flag5, a.barcode, a.soldAmount,
                              a.soldQuantity, a.paidAmount, a.paidQuantity},
                             a.name)) +
                QLatin1Char('\n');
    }
    for (const auto& [number, d] : m.departments) {
        if (d == EcrDepartment{})
            continue;
        // The tax group is written from 1, the form parseDepartment expects back.
        text += QStringLiteral("department.%1 = ").arg(number) +
                recordValue(joined({d.taxGroup + 1, d.singleSale, d.price, d.soldAmount, d.paidAmount}, d.name)) +
                QLatin1Char('\n');
    }
    return text;
}

void seedGoods(EcrMemory& m, int count)
{
    // Departments cycle over at most 16 and at least 1, so depQnt 0 still gives department 1. With
    // 3 departments, articles 1, 2, 3 and 4 go to departments 1, 2, 3 and 1.
    const int departments = std::max(1, std::min<int>(m.config.depQnt, 16));
    for (int number = 1; number <= count; ++number) {
        // operator[] creates missing articles and keeps the fields of existing ones that are not
        // set below, such as sales totals.
        EcrArticle& a = m.articles[number];
        a.name = QStringLiteral("ТОВАР %1").arg(number).left(m.config.artNameLen);
        // Article 1 gets price 125 and stock 1000, and article 2 gets 150 and 2000.
        a.price = 100 + number * 25;
        a.stock = number * 1000;
        a.department = 1 + (number - 1) % departments;
        // Each bar code is a fixed base plus the article number, so the seeded bar codes differ
        // from one another.
        a.barcode = 4820000000000 + number;
    }
}

} // namespace tw::emu
