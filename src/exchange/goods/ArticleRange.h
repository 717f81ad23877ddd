#pragma once

#include <QList>
#include <QString>
#include <optional>

#include "exchange/goods/WriteScope.h"

namespace tw::exchange {

class EcrSession;

// The articles first..last an operation reads or writes, as checked by checkArticleRange.
struct ArticleRange
{
    int first = 0;
    int last = 0;
};

// What the article range is chosen for; decides the dialog's explanation.
enum class ArticleRangePurpose
{
    Read,
    Write,
};

// The offers, start values and explanation of the range dialog "Диапазон артикулов" when it
// opens.
struct ArticleRangeProposal
{
    QList<int> offered; // the same list in both drop-downs
    int first = 0;      // ComboBox1
    int last = 0;       // ComboBox2
    QString explanation;
    bool forWriting = false; // a write may be limited to the articles that differ
};

// 1, 25, 50, 100, ..., 10000, without the values above artQnt when artQnt is positive.
QList<int> articleRangeOffers(int artQnt);

// Opening the dialog: proposes the start values: the
// ART of the goods table's first and last record when it is open (the table is left on its
// first record), otherwise 1 and ART_QNT; each at most ART_QNT.
ArticleRangeProposal openArticleRange(EcrSession& session, ArticleRangePurpose purpose);

enum class ArticleRangeField
{
    None,
    First, // ComboBox1
    Last,  // ComboBox2
};

struct ArticleRangeCheck
{
    bool ok = false;
    QString message; // the operator's message when not ok
    ArticleRangeField focus = ArticleRangeField::None;
    ArticleRange range; // the checked range when ok
};

// The checks of "Продолжить", in their order, on the texts of the two drop-downs.
ArticleRangeCheck checkArticleRange(const QString& firstText, const QString& lastText, int artQnt);

// Reads an article text shown in firstArticleText or lastArticleText; 0 when it is not an integer.
int articleFromText(const QString& text);

// Who picks the article range for readGoods and writeGoods: the GUI with the modal dialog,
// the command line from its --range, tests with fixed values. Returns the range confirmed with
// "Продолжить" (checked by checkArticleRange), or nothing when the dialog was closed.
class ArticleRangeChooser
{
public:
    virtual ~ArticleRangeChooser() = default;
    virtual std::optional<ArticleRange> chooseArticleRange(EcrSession& session, ArticleRangePurpose purpose) = 0;
    // For a write: all articles of the range, or only those that differ in the register.
    virtual WriteScope chosenScope() const { return WriteScope::All; }
};

// A chooser with fixed texts, as if typed into the dialog and confirmed once. A range that
// fails the checks is shown to the operator and leaves no range chosen (as closing the dialog).
class FixedArticleRange : public ArticleRangeChooser
{
public:
    FixedArticleRange(QString first, QString last) : m_first(std::move(first)), m_last(std::move(last)) {}
    std::optional<ArticleRange> chooseArticleRange(EcrSession& session, ArticleRangePurpose purpose) override;

    const ArticleRangeProposal& proposal() const { return m_proposal; }
    const ArticleRangeCheck& check() const { return m_check; }

private:
    QString m_first;
    QString m_last;
    ArticleRangeProposal m_proposal;
    ArticleRangeCheck m_check;
};

} // namespace tw::exchange
