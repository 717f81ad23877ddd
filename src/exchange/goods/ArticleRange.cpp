/*
 * Prepares what the article range dialog proposes, checks the two typed range ends against the
 * register's article count, and provides a chooser that runs both on fixed texts. The proposal
 * reads the goods table and the configuration, while the check uses only the texts and artQnt.
 * FixedArticleRange keeps both results for inspection but returns only the check's range.
 */
#include "exchange/goods/ArticleRange.h"

#include "exchange/records/TableCursor.h"
#include "exchange/session/EcrSession.h"
#include "resources/ExchangeTexts.h"

#include <optional>

namespace tw::exchange {

namespace {

// The full list; articleRangeOffers trims it per call.
const QList<int> kOffered{1,    25,   50,   100,  200,  400,  700,  1000, 1500, 2000, 2500, 3000, 3500,
                          4000, 4500, 5000, 5500, 6000, 6500, 7000, 7500, 8000, 8500, 9000, 10000};

// Trims first, so " 25 " reads as 25. An empty or non-numeric text gives nothing.
std::optional<int> integerOf(const QString& text)
{
    bool ok = false;
    const int v = text.trimmed().toInt(&ok);
    return ok ? std::optional<int>(v) : std::nullopt;
}

} // namespace

QList<int> articleRangeOffers(int artQnt)
{
    QList<int> offered = kOffered;
    // An artQnt of 0 or below keeps all 25 values. An artQnt of 3000 keeps the 12 values 1..3000.
    if (artQnt > 0) {
        // Walking backwards keeps removeAt from shifting entries not yet visited.
        for (qsizetype i = offered.size() - 1; i >= 0; --i) {
            if (offered[i] > artQnt)
                offered.removeAt(i);
        }
    }
    return offered;
}

ArticleRangeProposal openArticleRange(EcrSession& session, ArticleRangePurpose purpose)
{
    const int artQnt = session.state.EcrConfig.artQnt;
    ArticleRangeProposal p;
    p.offered = articleRangeOffers(artQnt);
    int first = 1;
    int last = artQnt;
    store::Table& goods = session.tables.goods();
    if (goods.isOpen()) {
        // The last record is read before rewinding, so the table ends on its first record. An
        // empty table proposes 0 for both ends.
        windToLast(goods);
        last = goods.recordCount() > 0 ? goods.asInteger("ART") : 0;
        rewind(goods);
        first = goods.recordCount() > 0 ? goods.asInteger("ART") : 0;
    }
    // Each end is capped at artQnt. With artQnt 0 and a closed table, first becomes 0 as well.
    p.first = qMin(artQnt, first);
    p.last = qMin(artQnt, last);
    p.explanation = purpose == ArticleRangePurpose::Read ? texts::gd::kRangeExplainRead : texts::gd::kRangeExplainWrite;
    p.forWriting = purpose == ArticleRangePurpose::Write;
    return p;
}

ArticleRangeCheck checkArticleRange(const QString& firstText, const QString& lastText, int artQnt)
{
    ArticleRangeCheck c;
    const std::optional<int> first = integerOf(firstText);
    if (!first) {
        c.message = texts::gd::kRangeNotInteger;
        c.focus = ArticleRangeField::First;
        return c;
    }
    const std::optional<int> last = integerOf(lastText);
    if (!last) {
        c.message = texts::gd::kRangeNotInteger;
        c.focus = ArticleRangeField::Last;
        return c;
    }
    const QString allowed = texts::gd::kRangeAllowedArticle + QStringLiteral("\r1 - ") + QString::number(artQnt);
    // Checks run in order: both texts must be integers, then each must lie in range, then the ends
    // must be in order. The first failure wins and sets the focus. With artQnt 100, "5" and "200"
    // give the allowed-range message focused on Last.
    if (*first < 1 || *first > artQnt) {
        c.message = allowed;
        c.focus = ArticleRangeField::First;
        return c;
    }
    if (*last < 1 || *last > artQnt) {
        c.message = allowed;
        c.focus = ArticleRangeField::Last;
        return c;
    }
    // Reversed ends focus the first drop-down.
    if (*last < *first) {
        c.message = texts::gd::kRangeReversed;
        c.focus = ArticleRangeField::First;
        return c;
    }
    c.ok = true;
    c.range = {*first, *last};
    return c;
}

int articleFromText(const QString& text)
{
    return integerOf(text).value_or(0);
}

std::optional<ArticleRange> FixedArticleRange::chooseArticleRange(EcrSession& session, ArticleRangePurpose purpose)
{
    m_proposal = openArticleRange(session, purpose);
    m_check = checkArticleRange(m_first, m_last, session.state.EcrConfig.artQnt);
    // A failed check is shown with an empty title, and no range is returned.
    if (!m_check.ok) {
        session.op().inform(QString(), m_check.message);
        return std::nullopt;
    }
    return m_check.range;
}

} // namespace tw::exchange
