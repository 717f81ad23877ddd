#pragma once

#include <QByteArray>
#include <QChar>
#include <QString>
#include <optional>

namespace tw::store {
class Table;
}

namespace tw::exchange {

// What the goods search compares, chosen by the field of the goods grid's selected column.
enum class GoodsSearchKind
{
    Article,    // ART: the first article of the number
    Name,       // IM_TOV: a fragment of the name, letter case ignored
    Price,      // CENA_TOV: a range, in whole hundredths
    Stock,      // OSTATOK: a range, in whole thousandths
    Department, // KOD_OTD: the department number
    Barcode,    // SH_KOD: a fragment of the bar code
    SingleSale, // F_ODIN: flagged "+" or not
};

// How one kind of search presents itself: dialog caption, prompt, and whether it asks for a
// range (two inputs, start and end) or one value.
struct GoodsSearchMode
{
    GoodsSearchKind kind = GoodsSearchKind::Article;
    QString field; // the goods field, as the table names it
    QString caption;
    QString prompt;
    bool range = false;
};

// The mode of a goods field; nothing for a field the search does not cover (the turnover
// columns, the error mark).
std::optional<GoodsSearchMode> goodsSearchModeFor(const QString& field);

// The longest name fragment that is searched for.
inline constexpr int kMaxNameFragment = 11;

// The inputs of a search: one value, or the start and end of a range.
struct GoodsSearchInput
{
    QString value;
    QString start;
    QString end;
    bool operator==(const GoodsSearchInput&) const = default;
};

enum class GoodsSearchInputField
{
    None,
    Value,
    Start,
    End,
};

// The hint line under the inputs: as the dialog opens, after the input changed (a new search
// starts from the first article), after a search ran (Enter continues).
enum class GoodsSearchHint
{
    AsOpened,
    Start,
    Continue,
};

QString goodsSearchHintText(GoodsSearchHint hint);

struct GoodsSearchOutcome
{
    enum class Result
    {
        Found,
        NotFound,
        InputError,
    };
    Result result = Result::NotFound;
    // The operator's message: the input error or the nothing-found text; empty when found.
    QString message;
    // The input that gets the focus after an input error.
    GoodsSearchInputField focus = GoodsSearchInputField::None;
    // The inputs as the search leaves them (trimmed; the single-sale value emptied unless "+"),
    // to be put back into the input fields.
    GoodsSearchInput input;
    // The row that is current after the search (0-based; -1 when there is none): the article
    // found, otherwise the row that was current before.
    int row = -1;
};

// The goods search over the open goods table, with the rows addressed by number (0-based,
// physical order). It never moves the table's cursor: it keeps its own current row, which the
// grid follows. The first search starts at the first row; once a search has found an article,
// Enter with the same input continues after it, so repeated searches walk through all matches in
// table order and then report that there are no more. Any change of the input starts again from
// the first row. The article search always finds the first article of the number.
class GoodsSearch
{
public:
    // currentRow: the grid's current row (-1 when there is none); decimalSeparator: the one
    // character the price and stock inputs use between whole and fractional part.
    GoodsSearch(const store::Table& goods, const GoodsSearchMode& mode, int currentRow, QChar decimalSeparator);

    const GoodsSearchMode& mode() const { return m_mode; }
    int currentRow() const { return m_row; }
    bool firstSearch() const { return m_firstSearch; }
    GoodsSearchHint hint() const { return m_hint; }

    // The operator changed an input.
    void inputChanged();

    // Enter: checks the input, then searches (see the class comment).
    GoodsSearchOutcome search(const GoodsSearchInput& input);

private:
    struct Check; // the checked input of one search

    GoodsSearchOutcome searchArticle(GoodsSearchOutcome outcome);
    std::optional<Check> check(GoodsSearchOutcome& outcome);
    bool matches(int row, const Check& check) const;
    QString nothingFoundMessage(bool fromFirst) const;

    const store::Table& m_goods;
    GoodsSearchMode m_mode;
    QByteArray m_field; // m_mode.field as the table's accessors take it
    QChar m_separator;
    int m_row = -1;
    bool m_firstSearch = true;
    GoodsSearchHint m_hint = GoodsSearchHint::AsOpened;
};

} // namespace tw::exchange
