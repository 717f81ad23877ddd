/*
 * Tests the goods-grid search dialog's logic, GoodsSearch, over a small goods table.
 * goodsSearchModeFor chooses a mode from a column name. Each search() call stands for one Enter
 * press and returns an outcome with the result, the row, a message, the field to focus and the
 * input as the search left it. Repeated presses with the same input continue from the last match.
 * inputChanged, or an input put back differently, starts the walk again from the first row. A
 * refused input keeps the place of the walk. hint() tracks which hint line the dialog should show.
 */
#include "exchange/goods/GoodsSearch.h"
#include "resources/SearchTexts.h"
#include "store/Schemas.h"
#include "store/Table.h"
#include "TempFolder.h"

#include <QFile>
#include <gtest/gtest.h>
#include <memory>

using namespace tw;
using namespace tw::exchange;
namespace search = tw::exchange::texts::search;
using Result = GoodsSearchOutcome::Result;

namespace {

// The defaults give an article with department 1, barcode "0" and no single-sale mark.
struct Article
{
    int art = 0;
    const char* name = "";   // UTF-8
    double price = 0;
    double stock = 0;
    int dept = 1;
    const char* barcode = "0";
    const char* single = "";
};

// The articles every walk below searches, in table order.
const std::vector<Article> kShop = {
    {1, "Молоко", 10.00, 1.5, 1, "4601234", "+"},
    {2, "Хлеб", 9.99, 2.0, 2, "0", ""},
    {3, "Шоколад молочный", 10.01, 2.001, 2, "4607001", "+"},
    {4, "", 0.12, 0, 3, "0", ""},
    {5, "  кефир  ", 0.13, 3, 1, "2046", ""},
    {3, "Сыр", 0.38, 0.187, 2, "123", ""},
    {7, "Мёд", 0.37, 0.188, 4, "", "+"},
};

class GoodsSearchTest : public ::testing::Test
{
protected:
    // An open goods table holding the articles.
    store::Table& goods(const std::vector<Article>& articles)
    {
        // Each call writes a new empty table file, so no rows are left over from an earlier call.
        const QString file = m_folder.filePath(QStringLiteral("goods.dbf"));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(store::emptyTableFile(store::goodsSchema()));
        f.close();
        // Replacing the table makes any reference returned by an earlier call invalid.
        m_table = std::make_unique<store::Table>(store::goodsSchema());
        EXPECT_TRUE(bool(m_table->setPath(file)));
        EXPECT_TRUE(bool(m_table->open()));
        for (const Article& a : articles) {
            EXPECT_TRUE(bool(m_table->append()));
            EXPECT_TRUE(bool(m_table->setInteger("ART", a.art)));
            EXPECT_TRUE(bool(m_table->setText("IM_TOV", QString::fromUtf8(a.name))));
            EXPECT_TRUE(bool(m_table->setNumber("CENA_TOV", a.price)));
            EXPECT_TRUE(bool(m_table->setNumber("OSTATOK", a.stock)));
            EXPECT_TRUE(bool(m_table->setInteger("KOD_OTD", a.dept)));
            EXPECT_TRUE(bool(m_table->setText("SH_KOD", QString::fromUtf8(a.barcode))));
            EXPECT_TRUE(bool(m_table->setText("F_ODIN", QString::fromUtf8(a.single))));
            EXPECT_TRUE(bool(m_table->post()));
        }
        return *m_table;
    }

    static GoodsSearchMode mode(const char* field)
    {
        const std::optional<GoodsSearchMode> m = goodsSearchModeFor(QString::fromLatin1(field));
        EXPECT_TRUE(m.has_value()) << field;
        // Falling back to a default mode lets the test continue after the expectation above fails.
        return m.value_or(GoodsSearchMode{});
    }

    static int articleAt(const store::Table& table, int row) { return int(table.numberAt(row, "ART")); }

    test::TempFolder m_folder;
    std::unique_ptr<store::Table> m_table;
};

GoodsSearchInput value(const char* text)
{
    // Only the value field is filled; start and end stay empty for columns that are not ranges.
    return {QString::fromUtf8(text), {}, {}};
}

GoodsSearchInput range(const char* start, const char* end)
{
    // Only start and end are filled, as price and stock searches need.
    return {{}, QString::fromUtf8(start), QString::fromUtf8(end)};
}

TEST_F(GoodsSearchTest, ModeOfEachColumn)
{
    struct Case
    {
        const char* field;
        GoodsSearchKind kind;
        QString caption;
        QString prompt;
        bool range;
    };
    // Only price and stock are range searches. Column names match without regard to case, and the
    // mode's field is always upper-cased.
    const Case cases[] = {
        {"ART", GoodsSearchKind::Article, search::kArticleTitle, search::kArticlePrompt, false},
        {"IM_TOV", GoodsSearchKind::Name, search::kNameTitle, search::kNamePrompt, false},
        {"CENA_TOV", GoodsSearchKind::Price, search::kPriceTitle, search::kPricePrompt, true},
        {"OSTATOK", GoodsSearchKind::Stock, search::kStockTitle, search::kStockPrompt, true},
        {"KOD_OTD", GoodsSearchKind::Department, search::kDeptTitle, search::kDeptPrompt, false},
        {"SH_KOD", GoodsSearchKind::Barcode, search::kBarcodeTitle, search::kBarcodePrompt, false},
        {"F_ODIN", GoodsSearchKind::SingleSale, search::kSingleTitle, search::kSinglePrompt, false},
        {"im_tov", GoodsSearchKind::Name, search::kNameTitle, search::kNamePrompt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const std::optional<GoodsSearchMode> m = goodsSearchModeFor(QString::fromLatin1(c.field));
        ASSERT_TRUE(m.has_value());
        EXPECT_EQ(m->kind, c.kind);
        EXPECT_EQ(m->field, QString::fromLatin1(c.field).toUpper());
        EXPECT_EQ(m->caption, c.caption);
        EXPECT_EQ(m->prompt, c.prompt);
        EXPECT_EQ(m->range, c.range);
    }
    // Columns with no search mode, and the empty name, give no mode at all.
    for (const char* other : {"KOL_VO", "SUMMA", "TIP_PROD", "ERR", "KOL_PROD", ""})
        EXPECT_FALSE(goodsSearchModeFor(QString::fromLatin1(other)).has_value()) << other;
    EXPECT_EQ(search::kSinglePrompt, QString::fromUtf8("Введите \"+\" для одиночных"));
}

// Enter pressed again and again with the same input: the articles found one after the other and
// the message that ends the walk. The current row then stays on the last article found.
TEST_F(GoodsSearchTest, RepeatedEnterWalksThroughAllMatches)
{
    struct Case
    {
        const char* field;
        GoodsSearchInput input;
        QChar separator;
        std::vector<int> rowsFound;
        QString lastMessage;
    };
    const QChar comma = QLatin1Char(',');
    const QChar point = QLatin1Char('.');
    // Names match without regard to case, including Ё, and at any position, so "МОЛ" finds rows 0
    // and 2. Trailing spaces are trimmed, and an empty fragment finds only the row with the empty
    // name. An 11-character fragment is searched, not refused.
    const Case cases[] = {
        {"IM_TOV", value("МОЛ"), comma, {0, 2}, search::kNameNoMore},
        {"IM_TOV", value("кефир"), comma, {4}, search::kNameNoMore},
        {"IM_TOV", value("КЕФИР  "), comma, {4}, search::kNameNoMore},
        {"IM_TOV", value("мЁд"), comma, {6}, search::kNameNoMore},
        {"IM_TOV", value(""), comma, {3}, search::kNameNoMore},
        {"IM_TOV", value("Чай"), comma, {}, search::kNameNotFound},
        {"IM_TOV", value("12345678901"), comma, {}, search::kNameNotFound},
        // Start, end and price in whole hundredths, halves to the even one.
        {"CENA_TOV", range("10", "10"), comma, {0}, search::kPriceNoMore},
        {"CENA_TOV", range("9,999", "9,999"), comma, {0}, search::kPriceNoMore},
        {"CENA_TOV", range("9,99", "10,01"), comma, {0, 1, 2}, search::kPriceNoMore},
        {"CENA_TOV", range("9.99", "10.004"), point, {0, 1}, search::kPriceNoMore},
        {"CENA_TOV", range("0,125", "0,125"), comma, {3}, search::kPriceNoMore},
        {"CENA_TOV", range("0,375", "0,375"), comma, {5}, search::kPriceNoMore},
        {"CENA_TOV", range("1E1", "1e1"), comma, {0}, search::kPriceNoMore},
        {"CENA_TOV", range("-5", "0"), comma, {}, search::kPriceNotFound},
        {"OSTATOK", range("1,5", "2"), comma, {0, 1}, search::kStockNoMore},
        {"OSTATOK", range("0,1875", "0,1875"), comma, {6}, search::kStockNoMore},
        {"OSTATOK", range("0,1866", "0,1874"), comma, {5}, search::kStockNoMore},
        {"OSTATOK", range("0", "0"), comma, {3}, search::kStockNoMore},
        {"OSTATOK", range("100", "200"), comma, {}, search::kStockNotFound},
        {"KOD_OTD", value("2"), comma, {1, 2, 5}, search::kDeptNoMore},
        {"KOD_OTD", value("4"), comma, {6}, search::kDeptNoMore},
        {"KOD_OTD", value("9"), comma, {}, search::kDeptNotFound},
        {"SH_KOD", value(""), comma, {1, 3}, search::kBarcodeNoMore},
        {"SH_KOD", value("460"), comma, {0, 2}, search::kBarcodeNoMore},
        {"SH_KOD", value("20"), comma, {4}, search::kBarcodeNoMore},
        {"SH_KOD", value("999"), comma, {}, search::kBarcodeNotFound},
        {"F_ODIN", value("+"), comma, {0, 2, 6}, search::kSingleNoMore},
        {"F_ODIN", value("x"), comma, {1, 3, 4, 5}, search::kSingleNoMore},
        {"F_ODIN", value(""), comma, {1, 3, 4, 5}, search::kSingleNoMore},
    };
    const store::Table& table = goods(kShop);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + (c.input.value + c.input.start + QLatin1Char('/') + c.input.end).toStdString());
        // The grid starts on row 4, which is the row a walk that finds nothing reports.
        GoodsSearch s(table, mode(c.field), 4, c.separator);
        GoodsSearchInput input = c.input;
        std::vector<int> found;
        GoodsSearchOutcome outcome;
        // At most kShop.size() + 1 presses are made, so a walk that never ends fails instead of
        // looping forever.
        for (size_t press = 0; press <= kShop.size(); ++press) {
            outcome = s.search(input);
            // Feeding the put-back input in again keeps a trimmed or emptied input from counting
            // as a change.
            input = outcome.input; // the dialog puts the input back as the search left it
            if (outcome.result != Result::Found)
                break;
            EXPECT_TRUE(outcome.message.isEmpty());
            EXPECT_EQ(s.currentRow(), outcome.row);
            found.push_back(outcome.row);
        }
        EXPECT_EQ(found, c.rowsFound);
        // Once at least one row has been found, the ending message is the "no more" text. It is
        // the "not found" text only when the first search finds nothing.
        EXPECT_EQ(outcome.result, Result::NotFound);
        EXPECT_EQ(outcome.message, c.lastMessage);
        // Nothing found: the current row is where this Enter started (the grid's row when the
        // walk found nothing at all).
        const int expectedRow = found.empty() ? 4 : found.back();
        EXPECT_EQ(outcome.row, expectedRow);
        EXPECT_EQ(s.currentRow(), expectedRow);
        // Another Enter says the same again and stays.
        const GoodsSearchOutcome again = s.search(input);
        EXPECT_EQ(again.result, Result::NotFound);
        EXPECT_EQ(again.message, c.lastMessage);
        EXPECT_EQ(again.row, expectedRow);
    }
}

// With two rows for article 3, each press finds row 2, the first of them, and never walks on to
// row 5.
TEST_F(GoodsSearchTest, ArticleSearchFindsTheFirstOfTheNumberEveryTime)
{
    const store::Table& table = goods(kShop);
    struct Case
    {
        const char* input;
        Result result;
        int row;
        QString message;
    };
    // The input is trimmed, a leading "+" is accepted, and empty, fractional or non-numeric input
    // is refused. Article 6 is missing, so "6" is searched and not found.
    const Case cases[] = {
        {"3", Result::Found, 2, {}},
        {" 7 ", Result::Found, 6, {}},
        {"+1", Result::Found, 0, {}},
        {"6", Result::NotFound, 5, search::kArticleNotFound},
        {"0", Result::NotFound, 5, search::kArticleNotFound},
        {"12a", Result::InputError, 5, search::kBadArticle},
        {"", Result::InputError, 5, search::kBadArticle},
        {"1.0", Result::InputError, 5, search::kBadArticle},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        GoodsSearch s(table, mode("ART"), 5, QLatin1Char(','));
        for (int press = 0; press < 3; ++press) {
            const GoodsSearchOutcome outcome = s.search(value(c.input));
            EXPECT_EQ(outcome.result, c.result);
            EXPECT_EQ(outcome.row, c.row);
            EXPECT_EQ(outcome.message, c.message);
            EXPECT_EQ(outcome.input.value, QString::fromUtf8(c.input).trimmed());
        }
    }
}

// Refused inputs: the message, the input that gets the focus, and no search (the current row and
// the place a continued search starts from stay).
TEST_F(GoodsSearchTest, RefusedInputs)
{
    // Price and stock inputs must be plain numbers in the given separator. A grouping space, the
    // other separator, nan or inf are refused. Start and end are compared after rounding, so
    // 10,006..10,004 becomes 10.01..10.00 and is refused.
    struct Case
    {
        const char* field;
        GoodsSearchInput input;
        QChar separator;
        QString message;
        GoodsSearchInputField focus;
    };
    const QChar comma = QLatin1Char(',');
    const QChar point = QLatin1Char('.');
    using F = GoodsSearchInputField;
    // A 12-character name, such as "Шоколад моло", is refused, so 11 is the longest accepted
    // fragment. Barcodes must be plain digits, and 20 digits are too many.
    const Case cases[] = {
        {"IM_TOV", value("123456789012"), comma, search::kNameTooLong, F::Value},
        {"IM_TOV", value("Шоколад моло"), comma, search::kNameTooLong, F::Value},
        {"CENA_TOV", range("", "10"), comma, search::kBadPriceStart, F::Start},
        {"CENA_TOV", range("10.5", "11"), comma, search::kBadPriceStart, F::Start},
        {"CENA_TOV", range("1 000", "2000"), comma, search::kBadPriceStart, F::Start},
        {"CENA_TOV", range("nan", "1"), comma, search::kBadPriceStart, F::Start},
        {"CENA_TOV", range("inf", "1"), comma, search::kBadPriceStart, F::Start},
        {"CENA_TOV", range("10", "abc"), comma, search::kBadPriceEnd, F::End},
        {"CENA_TOV", range("10", ""), comma, search::kBadPriceEnd, F::End},
        {"CENA_TOV", range("10", "11,5"), point, search::kBadPriceEnd, F::End},
        {"CENA_TOV", range("1,000", "2"), point, search::kBadPriceStart, F::Start},
        {"CENA_TOV", range("20", "10"), comma, search::kPriceStartAboveEnd, F::Start},
        {"CENA_TOV", range("10,006", "10,004"), comma, search::kPriceStartAboveEnd, F::Start},
        {"OSTATOK", range("x", "1"), comma, search::kBadStockStart, F::Start},
        {"OSTATOK", range("1", "1..2"), comma, search::kBadStockEnd, F::End},
        {"OSTATOK", range("2", "1,9994"), comma, search::kStockStartAboveEnd, F::Start},
        {"KOD_OTD", value("x"), comma, search::kBadDept, F::Value},
        {"KOD_OTD", value("1,5"), comma, search::kBadDept, F::Value},
        {"KOD_OTD", value(""), comma, search::kBadDept, F::Value},
        {"SH_KOD", value("46a1"), comma, search::kBadBarcode, F::Value},
        {"SH_KOD", value("-46"), comma, search::kBadBarcode, F::Value},
        {"SH_KOD", value("4 6"), comma, search::kBadBarcode, F::Value},
        {"SH_KOD", value("99999999999999999999"), comma, search::kBadBarcode, F::Value},
    };
    const store::Table& table = goods(kShop);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " " + (c.input.value + c.input.start + QLatin1Char('/') + c.input.end).toStdString());
        GoodsSearch s(table, mode(c.field), 2, c.separator);
        const GoodsSearchOutcome outcome = s.search(c.input);
        EXPECT_EQ(outcome.result, Result::InputError);
        EXPECT_EQ(outcome.message, c.message);
        EXPECT_EQ(outcome.focus, c.focus);
        EXPECT_EQ(outcome.row, 2);
        EXPECT_EQ(s.currentRow(), 2);
        // firstSearch staying true shows that a refused input never started a walk.
        EXPECT_TRUE(s.firstSearch());
    }
}

TEST_F(GoodsSearchTest, EmptyTableGivesTheFirstSearchMessages)
{
    struct Case
    {
        const char* field;
        GoodsSearchInput input;
        QString message;
    };
    const Case cases[] = {
        {"ART", value("1"), search::kArticleNotFound},
        {"IM_TOV", value("мол"), search::kNameNotFound},
        {"IM_TOV", value(""), search::kNameNotFound},
        {"CENA_TOV", range("0", "100"), search::kPriceNotFound},
        {"OSTATOK", range("0", "100"), search::kStockNotFound},
        {"KOD_OTD", value("1"), search::kDeptNotFound},
        {"SH_KOD", value(""), search::kBarcodeNotFound},
        {"F_ODIN", value("+"), search::kSingleNotFound},
        {"F_ODIN", value(""), search::kSingleNotFound},
    };
    const store::Table& table = goods({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        // Row -1 stands for a grid with no rows, and it is what every outcome reports here.
        GoodsSearch s(table, mode(c.field), -1, QLatin1Char(','));
        // Both presses give the first-search message, because a walk that never found a row has
        // nothing to continue from.
        for (int press = 0; press < 2; ++press) {
            const GoodsSearchOutcome outcome = s.search(c.input);
            EXPECT_EQ(outcome.result, Result::NotFound);
            EXPECT_EQ(outcome.message, c.message);
            EXPECT_EQ(outcome.row, -1);
        }
    }
}

TEST_F(GoodsSearchTest, ChangedInputStartsAgainFromTheFirstRow)
{
    const store::Table& table = goods(kShop);
    GoodsSearch s(table, mode("IM_TOV"), 0, QLatin1Char(','));
    EXPECT_EQ(s.search(value("мол")).row, 0);
    EXPECT_EQ(s.search(value("мол")).row, 2);
    // Calling inputChanged resets the walk, so the next press finds row 0 again instead of row 3.
    s.inputChanged();
    EXPECT_TRUE(s.firstSearch());
    EXPECT_EQ(s.search(value("мол")).row, 0);

    // A refused input in between does not lose the place of the walk.
    EXPECT_EQ(s.search(value("123456789012")).result, Result::InputError);
    EXPECT_FALSE(s.firstSearch());
    EXPECT_EQ(s.search(value("мол")).row, 2);
}

// Trimming the input (or emptying the single-sale input) puts a different text back into the
// field, which is a change of the input: the search starts from the first row again.
TEST_F(GoodsSearchTest, InputPutBackChangedStartsAgain)
{
    const store::Table& table = goods(kShop);
    GoodsSearch names(table, mode("IM_TOV"), 0, QLatin1Char(','));
    EXPECT_EQ(names.search(value("мол")).row, 0);
    // The trimmed input " мол " differs from what was typed, so it counts as a change and the
    // search finds row 0 rather than continuing to row 2.
    const GoodsSearchOutcome trimmed = names.search(value(" мол "));
    EXPECT_EQ(trimmed.input.value, QString::fromUtf8("мол"));
    EXPECT_EQ(trimmed.row, 0);

    GoodsSearch single(table, mode("F_ODIN"), 0, QLatin1Char(','));
    // Any single-sale input other than "+" is emptied, and that first search finds the first
    // unmarked row, row 1.
    const GoodsSearchOutcome first = single.search(value("да"));
    EXPECT_TRUE(first.input.value.isEmpty());
    EXPECT_EQ(first.row, 1);
    // Passing the emptied input back unchanged continues the walk, to row 3.
    EXPECT_EQ(single.search(first.input).row, 3);
    EXPECT_EQ(single.search(value(" + ")).row, 0);

    GoodsSearch prices(table, mode("CENA_TOV"), 0, QLatin1Char(','));
    // Both range fields are trimmed, tabs included, before the search.
    const GoodsSearchOutcome price = prices.search(range(" 9,99 ", "\t10 "));
    EXPECT_EQ(price.input, range("9,99", "10"));
    EXPECT_EQ(price.row, 0);
}

TEST_F(GoodsSearchTest, HintLine)
{
    const store::Table& table = goods(kShop);
    struct Case
    {
        const char* field;
        GoodsSearchInput input;
        GoodsSearchHint after;
    };
    // After a search the hint is Continue, except that article searches and refused price or
    // department inputs show Start. The name search shows Continue even for a refused fragment.
    const Case cases[] = {
        {"IM_TOV", value("мол"), GoodsSearchHint::Continue},
        {"IM_TOV", value("Чай"), GoodsSearchHint::Continue},
        // The name search says Enter continues even when the fragment is refused.
        {"IM_TOV", value("123456789012"), GoodsSearchHint::Continue},
        {"CENA_TOV", range("x", "1"), GoodsSearchHint::Start},
        {"CENA_TOV", range("1", "20"), GoodsSearchHint::Continue},
        {"KOD_OTD", value("x"), GoodsSearchHint::Start},
        {"SH_KOD", value("0"), GoodsSearchHint::Continue},
        {"ART", value("1"), GoodsSearchHint::Start},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        GoodsSearch s(table, mode(c.field), 0, QLatin1Char(','));
        // A new search shows the AsOpened hint until the input first changes.
        EXPECT_EQ(s.hint(), GoodsSearchHint::AsOpened);
        s.inputChanged();
        EXPECT_EQ(s.hint(), GoodsSearchHint::Start);
        (void)s.search(c.input);
        EXPECT_EQ(s.hint(), c.after);
    }
    EXPECT_EQ(goodsSearchHintText(GoodsSearchHint::AsOpened), QString::fromUtf8("Enter     -    выполнить поиск"));
    EXPECT_EQ(goodsSearchHintText(GoodsSearchHint::Start), QString::fromUtf8("ENTER  -  выполнить поиск"));
    EXPECT_EQ(goodsSearchHintText(GoodsSearchHint::Continue), QString::fromUtf8("ENTER - продолжить поиск"));
}

// The row being edited is searched as the grid shows it, and the search leaves the table's
// cursor and pending edit alone.
TEST_F(GoodsSearchTest, LeavesTheCursorAndThePendingEditAlone)
{
    store::Table& table = goods(kShop);
    // Setting record number 2 and searching from row 1 finds "Kakao" at row 1. Since only the
    // pending edit holds that text, record number 2 is grid row 1.
    ASSERT_TRUE(bool(table.setRecNo(2)));
    ASSERT_TRUE(bool(table.edit()));
    ASSERT_TRUE(bool(table.setText("IM_TOV", QStringLiteral("Kakao"))));
    GoodsSearch s(table, mode("IM_TOV"), 1, QLatin1Char(','));
    // The search reads rows through the table without moving its cursor or ending the edit, which
    // the checks below confirm.
    EXPECT_EQ(s.search(value("kak")).row, 1);
    EXPECT_EQ(table.recNo(), 2);
    EXPECT_EQ(table.state(), store::Table::State::Edit);
    EXPECT_EQ(table.asText("IM_TOV"), QStringLiteral("Kakao"));
}

} // namespace
