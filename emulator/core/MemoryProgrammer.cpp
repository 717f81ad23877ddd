/*
 * Applies one programming line from the program to the emulated register memory. apply sorts the
 * line: parameter and report commands go to the parameter parser and applier, goods lines go to
 * applyArticle and department lines go to applyDepartment. Each path checks the register's state
 * first. It returns a refusal text, or an empty string once the change is stored or quietly
 * dropped by an ignore fault. The goods run flag set by openGoodsRun must be on for article edits,
 * and any line that is not an article edit turns it off.
 */
#include "MemoryProgrammer.h"

#include "ParameterProgrammer.h"
#include "QueryRecords.h"

#include <algorithm>

namespace tw::emu {

namespace {

// Bar codes at or above 2^48 are refused unless longBarcodes(m) holds for this memory.
constexpr qint64 kShortBarcodeLimit = qint64(1) << 48;

// Another article already holding `barcode` (0 is no bar code and never clashes).
bool barcodeTaken(const EcrMemory& m, int article, qint64 barcode)
{
    if (barcode == 0)
        return false;
    // Every stored article except `article` itself is compared, so re-sending an article with its
    // own bar code is not a clash.
    return std::any_of(m.articles.begin(), m.articles.end(), [&](const auto& entry) {
        return entry.first != article && entry.second.barcode == barcode;
    });
}

} // namespace

QString MemoryProgrammer::apply(const QByteArray& line, EcrMemory& m, qint64 nowMs)
{
    if (!isGoodsOrDepartmentLine(line)) {
        endGoodsRun();
        const ParsedParameterCommand command = parseParameterCommand(line, m);
        return command.command ? applyParameterCommand(*command.command, m, m_faults, m_printer, nowMs)
                               : command.error;
    }
    // Only goods and department lines reach here; the service code in force is passed so
    // parseProgramming can check it.
    const ParsedProgramming parsed = parseProgramming(line, m.effectiveServiceCode());
    if (!parsed.edit)
        return parsed.error;
    // Article edits leave the goods run open so that articles can follow one another; a department
    // edit closes it below.
    if (const auto* article = std::get_if<ArticleEdit>(&*parsed.edit))
        return applyArticle(*article, m);
    endGoodsRun();
    return applyDepartment(std::get<DepartmentEdit>(*parsed.edit), m);
}

bool MemoryProgrammer::refuseTry(int article)
{
    // Articles absent from the refuse list are never refused.
    const auto listed = m_faults.refusedArticles.find(article);
    if (listed == m_faults.refusedArticles.end())
        return false;
    int& tries = m_refusedTries[article];
    // A limit of 0 refuses every try; otherwise the article is refused that many times and then
    // goes through. With a limit of 2 the first two tries return true, and the third returns false
    // without counting.
    if (listed->second != 0 && tries >= listed->second)
        return false;
    ++tries;
    return true;
}

QString MemoryProgrammer::applyArticle(const ArticleEdit& edit, EcrMemory& m)
{
    const EcrConfig& c = m.config;
    if (!m_goodsRun)
        return QStringLiteral("no goods run open (\"KK\" first)");
    if (edit.article < 1 || edit.article > c.artQnt)
        return QStringLiteral("article %1 outside 1..%2").arg(edit.article).arg(c.artQnt);
    EcrArticle stored = m.article(edit.article);
    // Only the full form carries name, department and bar code, so these checks apply to it alone;
    // price, stock and single-sale edits skip them.
    if (edit.full) {
        // The "=" closing form must be used exactly when this is the last article: with artQnt
        // 500, article 500 needs it and article 499 must not have it.
        if (edit.closingForm != (edit.article == c.artQnt))
            return QStringLiteral("the \"=\" form is for the last article only");
        if ((m.due501 || m.due503) && stored.hasSales())
            return QStringLiteral("article %1 has sales and a report is owed").arg(edit.article);
        // The department cap is the smaller of depQnt and kMaxDepartmentFlagsNumber.
        const int departments = std::min<int>(c.depQnt, kMaxDepartmentFlagsNumber);
        if (*edit.department < 1 || *edit.department > departments)
            return QStringLiteral("department %1 outside 1..%2").arg(*edit.department).arg(departments);
        if (!longBarcodes(m) && *edit.barcode >= kShortBarcodeLimit)
            return QStringLiteral("bar code too long for 13 digits");
    }
    // The refuse fault comes after the register's own checks, so a line the register would reject
    // reports that reason and does not use up a refused try.
    if (refuseTry(edit.article))
        return QStringLiteral("article %1 refused (--refuse-articles)").arg(edit.article);
    // An ignored article reports success but leaves memory unchanged.
    if (m_faults.ignoredArticles.count(edit.article))
        return {};
    if (edit.full) {
        stored.name = edit.name->left(c.artNameLen);
        stored.department = *edit.department;
        // A bar code another article holds is not taken; the rest of the record is.
        if (!barcodeTaken(m, edit.article, *edit.barcode))
            stored.barcode = *edit.barcode;
    }
    // Fields the edit does not carry keep their stored values, and the whole record is then
    // written back at once.
    stored.price = edit.price.value_or(stored.price);
    stored.stock = edit.stock.value_or(stored.stock);
    stored.singleSale = edit.singleSale.value_or(stored.singleSale);
    m.articles[edit.article] = stored;
    return {};
}

QString MemoryProgrammer::applyDepartment(const DepartmentEdit& edit, EcrMemory& m) const
{
    const EcrConfig& c = m.config;
    if (edit.department < 1 || edit.department > c.depQnt)
        return QStringLiteral("department %1 outside 1..%2").arg(edit.department).arg(c.depQnt);
    // Example: with depQnt 8 and option 7 off, department 8 sent as 603 closes the run and needs
    // the "=" form. With option 7 on, only 604 on department 8 closes it.
    const bool last = edit.department == c.depQnt;
    // The register's end of a department run: 603 without prices and 604 close with "=".
    const bool closes = last && (edit.command == 604 || (edit.command == 603 && !c.option(7)));
    if (edit.closingForm != closes)
        return QStringLiteral("department command ending does not fit department %1").arg(edit.department);
    EcrDepartment stored = m.department(edit.department);
    // Name and tax group cannot change once the department has sales.
    if ((edit.command == 601 || edit.command == 603) && stored.hasSales())
        return QStringLiteral("department %1 has sales").arg(edit.department);
    if ((edit.command == 602 || edit.command == 604) && !c.option(7))
        return QStringLiteral("no sales by department (OPTION_7)");
    if (edit.command == 603 && (edit.value < 1 || edit.value > c.taxQnt))
        return QStringLiteral("tax group %1 outside 1..%2").arg(edit.value).arg(c.taxQnt);
    if (m_faults.ignoredDepartments.count(edit.department))
        return {};
    switch (edit.command) {
    case 601:
        stored.name = edit.name->left(c.depNameLen);
        break;
    case 602:
        stored.price = static_cast<qint32>(edit.value);
        break;
    case 603:
        // The tax group arrives from 1 and is stored from 0: value 1 becomes 0.
        stored.taxGroup = static_cast<int>(edit.value) - 1;
        break;
    default:
        // The default branch is command 604, since the checks above leave only 601 to 604 to reach
        // here. Only the value 1 sets single sale, and any other value clears it.
        stored.singleSale = edit.value == 1;
        break;
    }
    m.departments[edit.department] = stored;
    return {};
}

} // namespace tw::emu
