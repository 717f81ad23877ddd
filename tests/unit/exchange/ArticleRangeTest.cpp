/*
 * Tests the article-range helpers of the goods exchange: the list of range ends offered, the first
 * and last article proposed when a range is opened for reading or writing, the checking of typed
 * bounds with its message and field to focus, and a FixedArticleRange chooser that yields a range
 * only once it passes that check. The fixture supplies a session with its tables and register
 * configuration, and an operator whose messages the last test reads.
 */
#include "exchange/goods/ArticleRange.h"
#include "GoodsDeptFixture.h"
#include "QtPrinters.h"
#include "resources/ExchangeTexts.h"

using namespace tw;
using namespace tw::exchange;

class ArticleRangeTest : public tw::test::GoodsDeptFixture
{
};

TEST_F(ArticleRangeTest, OffersEndAtArtQnt)
{
    // For a limit of 2000 the offers run from 1 up to exactly the limit in 10 steps. A limit of 0
    // still yields 25 offers, and a limit of 10000 ends the list at 10000.
    const QList<int> offers = articleRangeOffers(2000);
    EXPECT_EQ(offers.front(), 1);
    EXPECT_EQ(offers.back(), 2000);
    EXPECT_EQ(offers.size(), 10);
    EXPECT_EQ(articleRangeOffers(0).size(), 25);
    EXPECT_EQ(articleRangeOffers(10000).back(), 10000);
}

TEST_F(ArticleRangeTest, StartValuesWithoutGoodsTable)
{
    // With no goods table open, the proposal is 1 to 2000, and only the explanation text differs
    // between writing and reading.
    const ArticleRangeProposal p = openArticleRange(*session, ArticleRangePurpose::Write);
    EXPECT_EQ(p.first, 1);
    EXPECT_EQ(p.last, 2000);
    EXPECT_EQ(p.explanation, texts::gd::kRangeExplainWrite);
    EXPECT_EQ(openArticleRange(*session, ArticleRangePurpose::Read).explanation, texts::gd::kRangeExplainRead);
}

TEST_F(ArticleRangeTest, StartValuesFromGoodsTable)
{
    store::Table& goods = session->tables.goods();
    ASSERT_TRUE(session->tables.openWorking(goods));
    // Articles 5, 300 and 1200 are posted, so the proposal must span the smallest to the largest
    // article found.
    for (int art : {5, 300, 1200}) {
        ASSERT_TRUE(goods.append());
        ASSERT_TRUE(goods.setNumber("ART", art));
        ASSERT_TRUE(goods.post());
    }
    const ArticleRangeProposal p = openArticleRange(*session, ArticleRangePurpose::Read);
    EXPECT_EQ(p.first, 5);
    EXPECT_EQ(p.last, 1200);
    // The proposal walks the goods table, yet it must leave the table back on its first record.
    EXPECT_EQ(goods.recNo(), 1);
    // Lowering the register's article count to 1000 caps the last article at 1000, even though
    // article 1200 is in the table.
    session->state.EcrConfig.artQnt = 1000;
    EXPECT_EQ(openArticleRange(*session, ArticleRangePurpose::Read).last, 1000);
}

TEST(ArticleRangeCheckTest, Messages)
{
    // The out-of-range message is the allowed-article text followed by a CR and the span 1 - 2000.
    const QString allowed = texts::gd::kRangeAllowedArticle + QStringLiteral("\r1 - 2000");
    struct Case
    {
        const char* first;
        const char* last;
        bool ok;
        QString message;
        ArticleRangeField focus;
    };
    // The checks run in order: integer syntax, then each bound against 1..2000, then order. That
    // is why "2001" to "20" blames First, and the reversed pair 100 to 50 also puts the focus on
    // First.
    const Case cases[] = {
        {"1", "2000", true, QString(), ArticleRangeField::None},
        {"12a", "20", false, texts::gd::kRangeNotInteger, ArticleRangeField::First},
        {"12", "2x", false, texts::gd::kRangeNotInteger, ArticleRangeField::Last},
        {"0", "20", false, allowed, ArticleRangeField::First},
        {"2001", "20", false, allowed, ArticleRangeField::First},
        {"1", "2001", false, allowed, ArticleRangeField::Last},
        {"100", "50", false, texts::gd::kRangeReversed, ArticleRangeField::First},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.first);
        const ArticleRangeCheck r = checkArticleRange(QString::fromLatin1(c.first), QString::fromLatin1(c.last), 2000);
        EXPECT_EQ(r.ok, c.ok);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(r.focus, c.focus);
    }
    EXPECT_EQ(texts::gd::kRangeReversed, QString::fromUtf8("Некорректное значение диапазона!\rначало диапазона больше конца ?"));
}

TEST_F(ArticleRangeTest, ConfirmedRangeIsTheCheckedOne)
{
    // The leading space in " 7" is accepted and yields 7.
    tw::exchange::FixedArticleRange good(QStringLiteral(" 7"), QStringLiteral("40"));
    const std::optional<ArticleRange> chosen = good.chooseArticleRange(*session, ArticleRangePurpose::Read);
    ASSERT_TRUE(chosen);
    EXPECT_EQ(chosen->first, 7);
    EXPECT_EQ(chosen->last, 40);
    tw::exchange::FixedArticleRange bad(QStringLiteral("100"), QStringLiteral("50"));
    // A reversed pair makes the chooser return no range and send exactly one message, the
    // reversed-range text, to the operator.
    EXPECT_FALSE(bad.chooseArticleRange(*session, ArticleRangePurpose::Read));
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_EQ(op.messages[0].second, texts::gd::kRangeReversed);
}
