/*
 * Finds goods rows by one chosen field for a search dialog that remembers where it stopped.
 * goodsSearchModeFor picks the mode from a field name. GoodsSearch keeps the current row, whether
 * the next search starts from the top, and the hint to show. search trims and normalises the
 * input, validates it through check into a Check, then scans rows with matches, going on from the
 * row after the last hit. Article searches use searchArticle, which always scans from the first
 * row. inputChanged, or any search whose input had to be trimmed, makes the next search start
 * again from row 0.
 */
#include "exchange/goods/GoodsSearch.h"

#include "resources/SearchTexts.h"
#include "store/Table.h"

#include <QLocale>
#include <cmath>

namespace tw::exchange {

namespace search = texts::search;

namespace {

const QString kArt = QStringLiteral("ART");
const QString kName = QStringLiteral("IM_TOV");
const QString kPrice = QStringLiteral("CENA_TOV");
const QString kStock = QStringLiteral("OSTATOK");
const QString kDept = QStringLiteral("KOD_OTD");
const QString kBarcode = QStringLiteral("SH_KOD");
const QString kSingle = QStringLiteral("F_ODIN");

const QString kPlus = QStringLiteral("+");

// The nearest whole number, halves to the even one.
double roundHalfEven(double x)
{
    // 2.5 gives 2, 3.5 gives 4 and 2.51 gives 3. floor keeps rest in [0, 1), so -2.5 gives -2.
    const double whole = std::floor(x);
    const double rest = x - whole;
    if (rest > 0.5)
        return whole + 1;
    if (rest < 0.5)
        return whole;
    return std::fmod(whole, 2.0) == 0 ? whole : whole + 1;
}

// A price or stock in whole hundredths or thousandths.
double inUnits(double value, double unitsPerOne)
{
    // Both the typed bounds and the table values pass through here, so a typed 12.5 and a stored
    // 12.50 both become 1250.
    return roundHalfEven(value * unitsPerOne);
}

// A decimal number written with the given separator (and no other), optionally signed and with
// an exponent; nothing for anything else, infinities and NaN included.
std::optional<double> decimalNumber(const QString& text, QChar separator)
{
    if (text.isEmpty())
        return std::nullopt;
    QString plain = text;
    // With a comma separator a '.' is refused rather than read, so "12.5" fails and "12,5" passes.
    // The separator is then swapped to '.' for the C locale.
    if (separator != QLatin1Char('.')) {
        if (plain.contains(QLatin1Char('.')))
            return std::nullopt;
        plain.replace(separator, QLatin1Char('.'));
    }
    QLocale c = QLocale::c();
    // Group separators are refused, so "1,000" fails when the separator is '.'.
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(plain, &ok);
    // Parsed infinities and NaN are refused as well.
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    return value;
}

// Empty, or digits only that make a 64-bit integer.
bool isBarcodeFragment(const QString& text)
{
    // An empty fragment is accepted; matches then looks for the bar code "0".
    if (text.isEmpty())
        return true;
    for (QChar ch : text) {
        if (ch < QLatin1Char('0') || ch > QLatin1Char('9'))
            return false;
    }
    bool ok = false;
    // Digit strings beyond the qint64 range, above 9223372036854775807, are refused.
    text.toLongLong(&ok, 10);
    return ok;
}

} // namespace

std::optional<GoodsSearchMode> goodsSearchModeFor(const QString& field)
{
    // The field name is trimmed and upper-cased, so " art " selects the article search.
    const QString f = field.trimmed().toUpper();
    if (f == kArt)
        return GoodsSearchMode{GoodsSearchKind::Article, kArt, search::kArticleTitle, search::kArticlePrompt, false};
    if (f == kName)
        return GoodsSearchMode{GoodsSearchKind::Name, kName, search::kNameTitle, search::kNamePrompt, false};
    if (f == kPrice)
        return GoodsSearchMode{GoodsSearchKind::Price, kPrice, search::kPriceTitle, search::kPricePrompt, true};
    if (f == kStock)
        return GoodsSearchMode{GoodsSearchKind::Stock, kStock, search::kStockTitle, search::kStockPrompt, true};
    if (f == kDept)
        return GoodsSearchMode{GoodsSearchKind::Department, kDept, search::kDeptTitle, search::kDeptPrompt, false};
    if (f == kBarcode)
        return GoodsSearchMode{GoodsSearchKind::Barcode, kBarcode, search::kBarcodeTitle, search::kBarcodePrompt,
                               false};
    if (f == kSingle)
        return GoodsSearchMode{GoodsSearchKind::SingleSale, kSingle, search::kSingleTitle, search::kSinglePrompt,
                               false};
    return std::nullopt;
}

QString goodsSearchHintText(GoodsSearchHint hint)
{
    switch (hint) {
    case GoodsSearchHint::AsOpened: return search::kHintInForm;
    case GoodsSearchHint::Start: return search::kHintStart;
    case GoodsSearchHint::Continue: return search::kHintContinue;
    }
    // Reached only for a value outside the enum.
    return search::kHintInForm;
}

// Holds the parsed input; only the members the current mode uses are set.
struct GoodsSearch::Check
{
    QString text;       // name or bar code fragment
    qint64 number = 0;  // article or department
    double low = 0;     // range start, in whole units
    double high = 0;    // range end, in whole units
    bool plus = false;  // single sales: flagged ones
};

GoodsSearch::GoodsSearch(const store::Table& goods, const GoodsSearchMode& mode, int currentRow,
                         QChar decimalSeparator)
    : m_goods(goods), m_mode(mode), m_field(mode.field.toLatin1()), m_separator(decimalSeparator)
{
    // A current row outside the table becomes -1, so a continued search starts at row 0 through
    // m_row + 1.
    m_row = currentRow >= 0 && currentRow < goods.recordCount() ? currentRow : -1;
}

void GoodsSearch::inputChanged()
{
    // The next search starts from the top with the start hint.
    m_firstSearch = true;
    m_hint = GoodsSearchHint::Start;
}

GoodsSearchOutcome GoodsSearch::search(const GoodsSearchInput& input)
{
    GoodsSearchOutcome outcome;
    outcome.row = m_row;
    outcome.input = {input.value.trimmed(), input.start.trimmed(), input.end.trimmed()};
    // For single sales anything but "+" is emptied, so the search then looks for rows without the
    // flag.
    if (m_mode.kind == GoodsSearchKind::SingleSale && outcome.input.value != kPlus)
        outcome.input.value.clear();
    // Trimmed or emptied inputs are put back, which changes them like an edit does.
    if (outcome.input != input)
        inputChanged();

    // The article search bypasses check, the hint and m_firstSearch.
    if (m_mode.kind == GoodsSearchKind::Article)
        return searchArticle(outcome);

    // The name search says that Enter continues even when the fragment is then refused.
    if (m_mode.kind == GoodsSearchKind::Name)
        m_hint = GoodsSearchHint::Continue;
    // On refusal, check has already set the message and focus.
    const std::optional<Check> checked = check(outcome);
    if (!checked) {
        outcome.result = GoodsSearchOutcome::Result::InputError;
        return outcome;
    }
    m_hint = GoodsSearchHint::Continue;

    // A continued search starts after the current row; after the last row there is nothing more.
    const int count = m_goods.recordCount();
    // With m_row 4 after a hit, the scan starts at row 5.
    for (int row = m_firstSearch ? 0 : m_row + 1; row < count; ++row) {
        if (matches(row, *checked)) {
            m_row = row;
            m_firstSearch = false;
            outcome.result = GoodsSearchOutcome::Result::Found;
            outcome.row = row;
            return outcome;
        }
    }
    // Nothing found: the current row stays the one the search started from.
    outcome.result = GoodsSearchOutcome::Result::NotFound;
    // m_firstSearch is unchanged on a miss, so this chooses between nothing found at all and
    // nothing more after the current row.
    outcome.message = nothingFoundMessage(m_firstSearch);
    return outcome;
}

GoodsSearchOutcome GoodsSearch::searchArticle(GoodsSearchOutcome outcome)
{
    bool ok = false;
    // toInt refuses empty text and non-digits.
    const int article = outcome.input.value.toInt(&ok, 10);
    if (!ok) {
        outcome.result = GoodsSearchOutcome::Result::InputError;
        outcome.message = search::kBadArticle;
        outcome.focus = GoodsSearchInputField::Value;
        return outcome;
    }
    const int count = m_goods.recordCount();
    for (int row = 0; row < count; ++row) {
        // The first matching row from the top wins; m_firstSearch is not touched.
        if (m_goods.numberAt(row, "ART") == article) {
            m_row = row;
            outcome.result = GoodsSearchOutcome::Result::Found;
            outcome.row = row;
            return outcome;
        }
    }
    outcome.result = GoodsSearchOutcome::Result::NotFound;
    outcome.message = search::kArticleNotFound;
    return outcome;
}

std::optional<GoodsSearch::Check> GoodsSearch::check(GoodsSearchOutcome& outcome)
{
    const GoodsSearchInput& in = outcome.input;
    Check checked;
    // Records the message and focus and returns nothing, so each case can return it directly.
    const auto refuse = [&outcome](const QString& message, GoodsSearchInputField focus) {
        outcome.message = message;
        outcome.focus = focus;
        return std::nullopt;
    };
    // Both bounds are required, since decimalNumber refuses empty text. They are compared after
    // rounding to units, so start 5 with end 3 is refused with the focus on the start.
    const auto range = [&](double unitsPerOne, const QString& badStart, const QString& badEnd,
                           const QString& startAboveEnd) -> std::optional<Check> {
        const std::optional<double> start = decimalNumber(in.start, m_separator);
        if (!start)
            return refuse(badStart, GoodsSearchInputField::Start);
        const std::optional<double> end = decimalNumber(in.end, m_separator);
        if (!end)
            return refuse(badEnd, GoodsSearchInputField::End);
        checked.low = inUnits(*start, unitsPerOne);
        checked.high = inUnits(*end, unitsPerOne);
        if (checked.low > checked.high)
            return refuse(startAboveEnd, GoodsSearchInputField::Start);
        return checked;
    };

    switch (m_mode.kind) {
    // Article input never reaches check because search routes it to searchArticle.
    case GoodsSearchKind::Article: break; // searched on its own
    case GoodsSearchKind::Name:
        // Refuses a fragment longer than kMaxNameFragment, with the focus on the value.
        if (in.value.size() > kMaxNameFragment)
            return refuse(search::kNameTooLong, GoodsSearchInputField::Value);
        checked.text = in.value;
        return checked;
    case GoodsSearchKind::Price:
        return range(100, search::kBadPriceStart, search::kBadPriceEnd, search::kPriceStartAboveEnd);
    case GoodsSearchKind::Stock:
        return range(1000, search::kBadStockStart, search::kBadStockEnd, search::kStockStartAboveEnd);
    case GoodsSearchKind::Department: {
        bool ok = false;
        // The department must parse as a base-10 integer.
        checked.number = in.value.toInt(&ok, 10);
        if (!ok)
            return refuse(search::kBadDept, GoodsSearchInputField::Value);
        return checked;
    }
    case GoodsSearchKind::Barcode:
        if (!isBarcodeFragment(in.value))
            return refuse(search::kBadBarcode, GoodsSearchInputField::Value);
        checked.text = in.value;
        return checked;
    case GoodsSearchKind::SingleSale:
        checked.plus = in.value == kPlus;
        return checked;
    }
    return std::nullopt;
}

bool GoodsSearch::matches(int row, const Check& check) const
{
    // m_field is the Latin-1 form of the mode's field name.
    const QByteArray& field = m_field;
    switch (m_mode.kind) {
    case GoodsSearchKind::Article:
    // The department must match exactly after both are converted to double.
    case GoodsSearchKind::Department: return m_goods.numberAt(row, field) == double(check.number);
    case GoodsSearchKind::Name: {
        const QString name = m_goods.textAt(row, field).trimmed();
        // An empty fragment matches only blank names. Otherwise this is a case-insensitive
        // substring match.
        return check.text.isEmpty() ? name.isEmpty() : name.contains(check.text, Qt::CaseInsensitive);
    }
    case GoodsSearchKind::Price: {
        // Table prices are rounded the same way as the bounds; the range includes both ends.
        const double price = inUnits(m_goods.numberAt(row, field), 100);
        return check.low <= price && price <= check.high;
    }
    case GoodsSearchKind::Stock: {
        const double stock = inUnits(m_goods.numberAt(row, field), 1000);
        return check.low <= stock && stock <= check.high;
    }
    case GoodsSearchKind::Barcode: {
        const QString barcode = m_goods.textAt(row, field).trimmed();
        // An empty fragment finds "0", the text goodsCommandFields writes for an empty bar code.
        return check.text.isEmpty() ? barcode == QStringLiteral("0") : barcode.contains(check.text);
    }
    case GoodsSearchKind::SingleSale:
        // Matches rows whose "+" flag equals the requested one.
        return (m_goods.textAt(row, field).trimmed() == kPlus) == check.plus;
    }
    return false;
}

QString GoodsSearch::nothingFoundMessage(bool fromFirst) const
{
    switch (m_mode.kind) {
    case GoodsSearchKind::Article: return search::kArticleNotFound;
    // fromFirst picks "not found" for a search from the top and "no more" for a continued one.
    case GoodsSearchKind::Name: return fromFirst ? search::kNameNotFound : search::kNameNoMore;
    case GoodsSearchKind::Price: return fromFirst ? search::kPriceNotFound : search::kPriceNoMore;
    case GoodsSearchKind::Stock: return fromFirst ? search::kStockNotFound : search::kStockNoMore;
    case GoodsSearchKind::Department: return fromFirst ? search::kDeptNotFound : search::kDeptNoMore;
    case GoodsSearchKind::Barcode: return fromFirst ? search::kBarcodeNotFound : search::kBarcodeNoMore;
    case GoodsSearchKind::SingleSale: return fromFirst ? search::kSingleNotFound : search::kSingleNoMore;
    }
    return {};
}

} // namespace tw::exchange
