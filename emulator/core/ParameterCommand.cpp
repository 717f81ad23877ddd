/*
 * Turns a register parameter or report command line, "KK" with a three-digit number, into a
 * ParameterCommand or a refusal text. parseParameterCommand first matches the special forms:
 * cashier passwords, "KK203=1=" and "KK400=" to "KK410=". It then checks the service code through
 * commandBody and sends the body to a text, final-line or number parser. The number parsers take
 * their value count, ending and range from numberShape, and some shapes depend on the
 * configuration and version. Each parser splits the body with splitValues and returns either a
 * filled command with an empty error or no command with the usage text.
 */
#include "ParameterCommand.h"

#include "CommandText.h"
#include "ProgrammingCommand.h"
#include "VersionGroups.h"

#include <QList>

#include <algorithm>
#include <limits>

namespace tw::emu {

namespace {

constexpr qint64 kI16Min = std::numeric_limits<qint16>::min();
constexpr qint64 kI16Max = std::numeric_limits<qint16>::max();
constexpr qint64 kMaxRate = 9999; // 99.99 %, the most a discount or markup can be

ParsedParameterCommand refused(const QString& why)
{
    return {std::nullopt, why};
}

// How the values after the command head end: "=" after each, or "=X" after the last.
enum class Ending
{
    Equals,
    X,
};

// The values of "v1=v2=...=" (or "...=vn=X"); an empty body holds none.
std::optional<QList<QByteArray>> splitValues(const QByteArray& body, Ending ending)
{
    // An empty body gives no values, and the caller's count check decides whether that is allowed,
    // as it is for the report commands with a count of 0.
    if (body.isEmpty())
        return QList<QByteArray>{};
    const QByteArray close = ending == Ending::X ? "=X" : "=";
    // The Equals form refuses a body ending in "=X", whose final "=" would otherwise pass.
    // "12=34=" gives 12 and 34 with Equals, and "12=X" gives 12 with X but nothing with Equals.
    if (!body.endsWith(close) || (ending == Ending::Equals && body.endsWith("=X")))
        return std::nullopt;
    return body.chopped(close.size()).split('=');
}

// A whole number, with a minus sign where `lo` allows one.
std::optional<qint64> signedValue(const QByteArray& field, qint64 lo, qint64 hi)
{
    // A leading minus is stripped only when the range admits negatives; otherwise it stays in the
    // field that decimalField sees.
    const bool negative = field.startsWith('-') && lo < 0;
    // The magnitude bound covers both ends. For 607, lo -32768 and hi 32767 give 32768, so
    // "-32768" passes here and the range check below accepts it, while "32768" fails that check.
    const std::optional<qint64> magnitude = decimalField(negative ? field.mid(1) : field, 10, std::max(hi, -lo));
    if (!magnitude)
        return std::nullopt;
    const qint64 value = negative ? -*magnitude : *magnitude;
    if (value < lo || value > hi)
        return std::nullopt;
    return value;
}

// The commands whose values are numbers: how many, how they end and their range.
struct NumberShape
{
    int number;
    Ending ending;
    int count;
    qint64 lo;
    qint64 hi;
    const char* what;
};

std::optional<NumberShape> numberShape(int number, const EcrMemory& m)
{
    const EcrConfig& c = m.config;
    const bool levies = inVersionGroup(m.version(), VersionGroup::Levy);
    // These shapes need nothing from the memory, while the ones in the switch below depend on the
    // version group or configuration.
    static const NumberShape fixed[] = {
        {606, Ending::X, 1, 0, 511, "print flags 0..511 and \"=X\""},
        {608, Ending::Equals, 1, 0, 2, "tax kind 0..2"},
        {619, Ending::X, 1, 0, 15, "sales options 0..15 and \"=X\""},
        {621, Ending::Equals, 1, 0, 1, "0 or 1"},
        {622, Ending::Equals, 1, 0, 1, "0 or 1"},
        {623, Ending::Equals, 1, 0, kMaxRate, "a rate of 0..9999 hundredths"},
        {624, Ending::Equals, 1, 0, kMaxRate, "a rate of 0..9999 hundredths"},
        {625, Ending::Equals, 1, 0, 1, "0 or 1"},
        {699, Ending::Equals, 2, 0, kMax24, "the new code twice, 0..16777215"},
        {501, Ending::Equals, 0, 0, 0, "no values"},
        {502, Ending::Equals, 0, 0, 0, "no values"},
        {510, Ending::Equals, 0, 0, 0, "no values"},
    };
    for (const NumberShape& shape : fixed) {
        if (shape.number == number)
            return shape;
    }
    switch (number) {
    case 607:
        // The levy version group allows 8 rates, and parseNumbers accepts 4 for 607 either way.
        return NumberShape{607, Ending::Equals, levies ? 8 : 4, kI16Min, kI16Max,
                           levies ? "4 tax rates, or 4 tax and 4 levy rates" : "4 tax rates"};
    case 630:
        return NumberShape{630, Ending::Equals, 1, 0, c.cashiersQnt, "cashiers in use 0..CASHIERS_QNT"};
    case 503:
        // The upper bound is kept at least 1 so the range stays non-empty when artQnt is 0.
        return NumberShape{503, Ending::Equals, 2, 1, std::max<qint64>(c.artQnt, 1), "articles from and to"};
    default:
        return std::nullopt;
    }
}

ParsedParameterCommand parseNumbers(const NumberShape& shape, const QByteArray& body)
{
    const QString usage = QStringLiteral("%1 expects %2").arg(shape.number).arg(QString::fromLatin1(shape.what));
    const std::optional<QList<QByteArray>> values = splitValues(body, shape.ending);
    // The levy rates are optional: the program sends them only for the levy tax kind.
    const bool countFits = values && (values->size() == shape.count || (shape.number == 607 && values->size() == 4));
    if (!countFits)
        return refused(usage);
    ParameterCommand command;
    command.number = shape.number;
    for (const QByteArray& field : *values) {
        const std::optional<qint64> value = signedValue(field, shape.lo, shape.hi);
        if (!value)
            return refused(usage);
        command.numbers.push_back(*value);
    }
    const std::vector<qint64>& n = command.numbers;
    // These checks need every value parsed first. For 699 the two codes must match, and for 503
    // the first article must not exceed the second, so 5 then 3 is refused.
    if ((shape.number == 699 && n[0] != n[1]) || (shape.number == 503 && n[0] > n[1]))
        return refused(usage);
    return {command, {}};
}

// 605 and 609: one name-digit text per line or cashier, exactly as many as the register has.
ParsedParameterCommand parseTexts(int number, const QByteArray& body, int count, const char* what)
{
    const QString usage = QStringLiteral("%1 expects %2 texts (%3)").arg(number).arg(count).arg(QString::fromLatin1(what));
    const std::optional<QList<QByteArray>> values = splitValues(body, Ending::Equals);
    // A register with a count of 0 for these lines or cashiers refuses the command.
    if (!values || values->size() != count || count == 0)
        return refused(usage);
    ParameterCommand command;
    command.number = number;
    for (const QByteArray& digits : *values) {
        const std::optional<QString> text = nameFromDigits(digits);
        if (!text)
            return refused(usage);
        command.texts.push_back(*text);
    }
    return {command, {}};
}

// 610: j times "=", the line's digits, "=X"; the very last final line ends with "=".
ParsedParameterCommand parseFinalLine(const QByteArray& body, const EcrConfig& c)
{
    // Final lines are numbered as one run across messages: with FINAL_QNT 2 and FINAL_STR_QNT 3
    // there are 6, indexes 0..5.
    const int lines = c.finalQnt * c.finalStrQnt;
    qsizetype lead = 0;
    // The number of leading "=" is the line index.
    while (lead < body.size() && body.at(lead) == '=')
        ++lead;
    // Only index lines - 1 closes with "=", and every other index ends with "=X". In the example
    // above that is five leading "=", the digits, then "=".
    const bool last = lead == lines - 1;
    const std::optional<QList<QByteArray>> values = splitValues(body.mid(lead), last ? Ending::Equals : Ending::X);
    const std::optional<QString> text = values && values->size() == 1 ? nameFromDigits(values->first()) : std::nullopt;
    // A lead past the last line is refused even when the rest parses.
    if (lead >= lines || !text)
        return refused(QStringLiteral("610 expects a final line 0..%1 as leading \"=\", its digits and \"=X\" "
                                      "(\"=\" for the last line)")
                           .arg(lines - 1));
    ParameterCommand command;
    command.number = 610;
    command.position = static_cast<int>(lead);
    command.texts.push_back(*text);
    return {command, {}};
}

// "KK30n=" or "KK3nn=", then the old password when the cashier has one, then the new one twice.
ParsedParameterCommand parsePassword(const QByteArray& line, const EcrConfig& c)
{
    const qsizetype eq = line.indexOf('=');
    // The cashier digits sit between "KK3" and the first "=".
    const QByteArray digits = line.mid(3, eq - 3);
    const std::optional<qint64> cashier = decimalField(digits, 3, 255);
    // Canonical means below 10 with one leading zero and 10 and up without one. "KK305=" and
    // "KK312=" name cashiers 5 and 12, while "KK35=" and "KK3012=" are refused.
    const bool canonical = cashier && digits == (*cashier < 10 ? "0" : "") + QByteArray::number(*cashier);
    if (eq < 0 || !canonical || *cashier < 1 || *cashier > c.cashiersQnt)
        return refused(QStringLiteral("a password command names cashier 1..%1 as \"KK30n=\" or \"KK3nn=\"")
                           .arg(c.cashiersQnt));
    const std::optional<QList<QByteArray>> values = splitValues(line.mid(eq + 1), Ending::Equals);
    ParameterCommand command;
    command.number = kCashierPassword;
    command.position = static_cast<int>(*cashier);
    // Fields decimalField rejects are dropped here, and the size comparison below turns that into
    // a refusal.
    for (const QByteArray& field : values.value_or(QList<QByteArray>{})) {
        if (const std::optional<qint64> value = decimalField(field, 8, kMax24))
            command.numbers.push_back(*value);
    }
    const std::vector<qint64>& n = command.numbers;
    const bool shaped = values && static_cast<qsizetype>(n.size()) == values->size() && (n.size() == 2 || n.size() == 3);
    // An old password is sent only when the cashier has one, so two or three values are allowed
    // and the last two must match. Reading n[size - 2] relies on shaped guaranteeing at least two
    // values.
    if (!shaped || n[n.size() - 1] != n[n.size() - 2])
        return refused(QStringLiteral("a password command carries [old password=] new password= new password="));
    return {command, {}};
}

} // namespace

bool isCashierPasswordLine(const QByteArray& line)
{
    // A digit right after "KK3" marks a password line.
    return line.startsWith("KK3") && line.size() > 3 && line.at(3) >= '0' && line.at(3) <= '9';
}

ParsedParameterCommand parseParameterCommand(const QByteArray& line, const EcrMemory& m)
{
    const EcrConfig& c = m.config;
    // This check must come first because "KK305=" also fits the general "KKnnn=" form below and
    // would otherwise read as command 305.
    if (isCashierPasswordLine(line))
        return parsePassword(line, c);
    // This exact line is taken without the service code check below.
    if (line == "KK203=1=")
        return {ParameterCommand{203, 0, {1}, {}}, {}};
    // "KK400=" to "KK410=" carry the message number in the command digits, and "KK411=" and above
    // fall through to the general form.
    if (line.size() == 6 && line.startsWith("KK4") && line.endsWith('=') && allDigits(line.mid(2, 3))) {
        const int message = line.mid(2, 3).toInt() - 400;
        if (message <= 10)
            return {ParameterCommand{400, message, {}, {}}, {}};
    }
    if (line.size() < 6 || !line.startsWith("KK") || !allDigits(line.mid(2, 3)) || line.at(5) != '=')
        return refused(QStringLiteral("not a command of the register"));
    const int number = line.mid(2, 3).toInt();
    // commandBody gives the values part for this head and the service code in force, and no result
    // is reported as a wrong service code.
    const std::optional<QByteArray> body = commandBody(line, line.left(6), m.effectiveServiceCode());
    if (!body)
        return refused(QStringLiteral("wrong service code"));
    // The text commands are handled before numberShape, which has no entry for 605, 609 or 610.
    switch (number) {
    case 605:
        return parseTexts(605, *body, c.initialStrQnt, "INITIAL_STR_QNT header lines");
    case 609:
        return parseTexts(609, *body, c.cashiersQnt, "CASHIERS_QNT names");
    case 610:
        return parseFinalLine(*body, c);
    default:
        break;
    }
    if (const std::optional<NumberShape> shape = numberShape(number, m))
        return parseNumbers(*shape, *body);
    return refused(QStringLiteral("command %1 is not one the register knows").arg(number));
}

} // namespace tw::emu
