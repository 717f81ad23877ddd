/*
 * Turns one goods or department programming line into a structured edit or a refusal text, and
 * stores nothing. parseProgramming checks the head, then hands the line to the full-article,
 * reduced-article or department parser. Each of these strips the head and service code through
 * commandBody, splits the body on '=' and checks numbers with decimalField and names with
 * nameFromDigits. nameToDigits turns a name back into the digit form that nameFromDigits reads.
 */
#include "ProgrammingCommand.h"

#include "CommandText.h"
#include "EcrText.h"

#include <QList>

#include <limits>

namespace tw::emu {

namespace {

// Cap for prices, stocks and department values; for price and stock it keeps the casts to qint32
// exact.
constexpr qint64 kI32Max = std::numeric_limits<qint32>::max();

ParsedProgramming refused(const char* why)
{
    return {std::nullopt, QString::fromLatin1(why)};
}

// 611: article "=" name "=I" price "=I" department "=I" single "=I" stock "=I" bar code "=IX",
// or with "=" everywhere and a closing "=" for the last article.
ParsedProgramming parseFullArticle(const QByteArray& line, quint32 serviceCode)
{
    const std::optional<QByteArray> body = commandBody(line, "KK611=", serviceCode);
    if (!body)
        return refused("wrong service code");
    ArticleEdit edit;
    edit.full = true;
    QByteArray fieldsText;
    // With code 0, "KK611=7=0102=I150=I1=I0=I20=I46=IX" leaves "7=0102=I150=I1=I0=I20=I46", which
    // splits into 7 fields.
    if (body->endsWith("=IX")) {
        fieldsText = body->chopped(3);
    } else if (body->endsWith('=')) {
        edit.closingForm = true;
        fieldsText = body->chopped(1);
    } else {
        return refused("unterminated goods record");
    }
    QList<QByteArray> fields = fieldsText.split('=');
    if (fields.size() != 7)
        return refused("a goods record has 7 fields");
    // The name carries no 'I'; every later field must carry it in the normal form and lack it in
    // the closing form, so one line cannot mix the two.
    for (qsizetype i = 2; i < fields.size(); ++i) {
        const bool marked = fields[i].startsWith('I');
        if (marked == edit.closingForm)
            return refused("goods record separators mixed");
        if (marked)
            fields[i].remove(0, 1);
    }
    const auto article = decimalField(fields[0], 5, 32767);
    const auto name = nameFromDigits(fields[1]);
    const auto price = decimalField(fields[2], 10, kI32Max);
    const auto department = decimalField(fields[3], 3, 255);
    const auto single = decimalField(fields[4], 1, 1);
    const auto stock = decimalField(fields[5], 10, kI32Max);
    const auto barcode = decimalField(fields[6], 18, std::numeric_limits<qint64>::max());
    if (!article || !name || !price || !department || !single || !stock || !barcode)
        return refused("bad goods field");
    edit.article = static_cast<int>(*article);
    edit.name = *name;
    edit.price = static_cast<qint32>(*price);
    edit.department = static_cast<int>(*department);
    edit.singleSale = *single == 1;
    edit.stock = static_cast<qint32>(*stock);
    edit.barcode = *barcode;
    return {edit, {}};
}

// The reduced line: 612 (price), 615 (stock) and 614 (single sale) of one article, each
// "KK6nn=" suffix article "=" value "=X", all three in one line.
ParsedProgramming parseReducedArticle(const QByteArray& line, quint32 serviceCode)
{
    ArticleEdit edit;
    // A 'K' anywhere but in the heads changes the split and makes the checks below refuse the
    // line.
    const QList<QByteArray> parts = line.split('K');
    // "KK612=...=XKK615=..." splits into empty texts before each command body.
    int commands = 0;
    for (const QByteArray& part : parts) {
        if (part.isEmpty())
            continue;
        ++commands;
        // The head comes from the part itself, so this call in effect checks only the service-code
        // suffix; the next line requires the "nnn=...=X" shape.
        const std::optional<QByteArray> body = commandBody("KK" + part, "KK" + part.left(4), serviceCode);
        if (!body || !part.endsWith("=X") || part.size() < 4 || part.at(3) != '=')
            return refused("bad single-field goods command");
        const QList<QByteArray> fields = body->chopped(2).split('=');
        // With code 0, "612=7=150=X" gives the body "7=150": article 7, value 150; any other field
        // count is refused.
        const auto article = fields.size() == 2 ? decimalField(fields[0], 5, 32767) : std::nullopt;
        const auto value = fields.size() == 2 ? decimalField(fields[1], 10, kI32Max) : std::nullopt;
        if (!article || !value || (edit.article != 0 && edit.article != *article))
            return refused("bad single-field goods command");
        edit.article = static_cast<int>(*article);
        const QByteArray which = part.left(3);
        // Each command may appear once, in any order, and once a non-zero article is set the
        // others must name it; a repeat finds its field already set and is refused, and 614 takes
        // only 0 or 1.
        if (which == "612" && !edit.price)
            edit.price = static_cast<qint32>(*value);
        else if (which == "615" && !edit.stock)
            edit.stock = static_cast<qint32>(*value);
        else if (which == "614" && !edit.singleSale && *value <= 1)
            edit.singleSale = *value == 1;
        else
            return refused("bad single-field goods command");
    }
    // "KKaKKbKKc" splits into 7 parts; any other count means stray or missing "K"s.
    if (commands != 3 || !edit.price || !edit.stock || !edit.singleSale || parts.size() != 7)
        return refused("the reduced goods line holds 612, 615 and 614");
    return {edit, {}};
}

// 601..604: "KKK60n=" suffix, department - 1 times "=", the value, "=X" (or "=").
ParsedProgramming parseDepartment(const QByteArray& line, quint32 serviceCode)
{
    DepartmentEdit edit;
    // Characters 3..5 give 601..604, because the head was already checked.
    edit.command = line.mid(3, 3).toInt();
    const std::optional<QByteArray> body = commandBody(line, line.left(7), serviceCode);
    if (!body)
        return refused("wrong service code");
    QByteArray rest = *body;
    if (rest.endsWith("=X")) {
        rest.chop(2);
    } else if (rest.endsWith('=')) {
        edit.closingForm = true;
        rest.chop(1);
    } else {
        return refused("unterminated department command");
    }
    // The count of leading '=' selects the department: with code 0, "KKK602===150=X" leaves
    // "==150", which gives department 3 and value 150.
    qsizetype lead = 0;
    while (lead < rest.size() && rest.at(lead) == '=')
        ++lead;
    edit.department = static_cast<int>(lead) + 1;
    const QByteArray value = rest.mid(lead);
    if (edit.command == 601) {
        edit.name = nameFromDigits(value);
        if (!edit.name)
            return refused("bad department name");
        return {edit, {}};
    }
    const auto n = decimalField(value, 10, edit.command == 604 ? 1 : kI32Max);
    if (!n)
        return refused("bad department value");
    edit.value = *n;
    return {edit, {}};
}

} // namespace

std::optional<qint64> decimalField(const QByteArray& field, int maxDigits, qint64 max)
{
    // The digit cap is tested first, so toLongLong cannot overflow for caps up to 18 digits;
    // leading zeros count, so "00042" fails a 4-digit cap.
    if (!allDigits(field) || field.size() > maxDigits)
        return std::nullopt;
    const qint64 value = field.toLongLong();
    if (value > max)
        return std::nullopt;
    return value;
}

std::optional<QByteArray> commandBody(const QByteArray& line, const QByteArray& head, quint32 serviceCode)
{
    if (!line.startsWith(head))
        return std::nullopt;
    QByteArray body = line.mid(head.size());
    if (serviceCode == 0)
        return body;
    // The code must appear as QByteArray::number writes it: for code 123, "123=7=..." yields
    // "7=..." but "0123=7=..." is refused.
    const QByteArray suffix = QByteArray::number(serviceCode) + '=';
    if (!body.startsWith(suffix))
        return std::nullopt;
    return body.mid(suffix.size());
}

std::optional<QString> nameFromDigits(const QByteArray& digits)
{
    if (!allDigits(digits) || digits.size() % 2 != 0 || digits.size() > kMaxNameDigits)
        return std::nullopt;
    QByteArray codes;
    for (qsizetype i = 0; i < digits.size(); i += 2) {
        const int pair = digits.mid(i, 2).toInt();
        // Pairs 01..96 map to codes 32..127, for example "34" to 65; 00 and 97..99 are refused,
        // and the 48-digit cap limits a name to 24 characters.
        if (pair < 1 || pair > 96)
            return std::nullopt;
        codes.append(static_cast<char>(pair + 31));
    }
    return decodeEcrText(codes);
}

QByteArray nameToDigits(const QString& name)
{
    QByteArray digits;
    for (char code : encodeEcrText(name).value_or(QByteArray()).left(kMaxNameDigits / 2))
        digits += QByteArray::number(static_cast<unsigned char>(code) - 31).rightJustified(2, '0');
    // An empty or unencodable name goes out as "01", one space, so the field is never empty;
    // longer names were cut to 24 characters above.
    return digits.isEmpty() ? QByteArray("01") : digits;
}

bool isGoodsOrDepartmentLine(const QByteArray& line)
{
    for (const char* head : {"KK611=", "KK612=", "KK614=", "KK615=", "KKK601=", "KKK602=", "KKK603=", "KKK604="}) {
        if (line.startsWith(head))
            return true;
    }
    return false;
}

ParsedProgramming parseProgramming(const QByteArray& line, quint32 serviceCode)
{
    if (!isGoodsOrDepartmentLine(line))
        return refused("not a goods or department command");
    // After the head check, any line that is neither 611 nor KKK is 612, 614 or 615, and these
    // must come together as the three-command reduced line.
    if (line.startsWith("KK611="))
        return parseFullArticle(line, serviceCode);
    if (line.startsWith("KKK"))
        return parseDepartment(line, serviceCode);
    return parseReducedArticle(line, serviceCode);
}

} // namespace tw::emu
