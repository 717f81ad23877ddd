/*
 * Tests the goods read against the fake register of GoodsDeptFixture. Each test places encoded
 * article records in the fixture's goods map, runs readGoods over a range, and checks four things:
 * the block queries the fixture logged, the bytes written to the port, the rows of the goods
 * table, and the window and status fields. The fixture's counters (queries, goodsQueries), its
 * queued replies (answersFirst, shortReplies) and the operator stub op carry state from one read
 * to the next, so tests reset them between reads.
 */
#include "exchange/goods/ArticleRange.h"
#include "exchange/goods/ReadGoods.h"
#include "GoodsDeptFixture.h"
#include "QtPrinters.h"
#include "resources/ExchangeTexts.h"

using namespace tw;
using namespace tw::exchange;
using tw::test::GoodsBytes;

// Helpers that fill the fake register and turn the stored goods table back into text for
// comparison.
class ReadGoodsTest : public tw::test::GoodsDeptFixture
{
protected:
    // Stores the encoded record under its article number, so adding an article again replaces the
    // earlier record. The default name is "A" plus the article modulo 100, so 38 and 138 are both
    // named "A38".
    void addArticle(int article, GoodsBytes b = {})
    {
        if (b.name.isEmpty())
            b.name = "A" + QByteArray::number(article % 100);
        goods[article] = b.bytes(nameLength(), payouts(), 0);
    }
    // Runs the read as if the operator had typed the range. The texts pass through unchanged, so
    // values such as "0" or "2001" reach the range checks of readGoods.
    void read(const char* first, const char* last)
    {
        FixedArticleRange range(QString::fromLatin1(first), QString::fromLatin1(last));
        readGoods(*session, range);
    }
    // Returns the same table each time, so the cursor moved by first() or next() stays where it is
    // between calls.
    store::Table& table() { return session->tables.goods(); }

    // Article and name of every row, as "ART NAME".
    QStringList storedNames()
    {
        QStringList rows;
        // Walks from the first row and stops when a move fails or the cursor reaches eof, so rows
        // come in table order.
        for (bool more = bool(table().first()); more && !table().eof(); more = bool(table().next()))
            rows << QString::number(table().asInteger("ART")) + QLatin1Char(' ') + QString::fromLatin1(table().asBytes("IM_TOV"));
        return rows;
    }
    // The rows the articles first..last make when the register holds each under its own name.
    QStringList namesOf(int first, int last) const
    {
        QStringList rows;
        for (int a = first; a <= last; ++a)
            rows << QString::number(a) + QLatin1Char(' ') + QString::fromLatin1(goods.contains(a) ? "A" + QByteArray::number(a % 100) : QByteArray());
        return rows;
    }
};

// One record read alone, traced through every column. Price 1250 is stored as 12.5 and stock 1500
// as 1.5, so price is in hundredths and stock in thousandths. Afterwards the supervisor must be
// running again and the process caption cleared.
TEST_F(ReadGoodsTest, OneArticle)
{
    GoodsBytes b;
    b.name = "AB";
    b.flags = 0x13;
    b.price = 1250;
    b.stock = 1500;
    addArticle(1, b);
    read("1", "1");
    // The fixture logs each goods query as its first and last article.
    EXPECT_EQ(queries, (QList<QPair<int, int>>{{1, 1}}));
    EXPECT_TRUE(port.written().contains("K925=47163=1=1=\r"));
    ASSERT_EQ(table().recordCount(), 1);
    EXPECT_EQ(table().asInteger("ART"), 1);
    EXPECT_EQ(table().asBytes("IM_TOV"), QByteArray("AB"));
    EXPECT_EQ(table().asInteger("KOD_OTD"), 4);
    EXPECT_EQ(table().asText("F_ODIN"), QStringLiteral("+"));
    EXPECT_EQ(table().asInteger("F_OSTAT"), 0);
    EXPECT_EQ(table().asInteger("F_SVOBOD"), 1);
    EXPECT_DOUBLE_EQ(table().asNumber("CENA_TOV"), 12.5);
    EXPECT_DOUBLE_EQ(table().asNumber("OSTATOK"), 1.5);
    EXPECT_EQ(table().asText("SH_KOD"), QStringLiteral("0"));
    EXPECT_EQ(session->window.grids.firstArticleText, QStringLiteral("1"));
    EXPECT_EQ(session->window.grids.lastArticleText, QStringLiteral("1"));
    EXPECT_EQ(session->window.link.frame.statusText, texts::gd::kGoodsReadOk);
    EXPECT_EQ(session->window.operations.goodsOriginCaption, QString::fromUtf8("(данные из ЭККА)"));
    EXPECT_FALSE(session->supervisor.suspended());
    EXPECT_TRUE(session->window.link.frame.processCaption.isEmpty());
}

TEST_F(ReadGoodsTest, ThreeBlocksAndBounds)
{
    for (int a = 3; a <= 38; ++a)
        addArticle(a);
    read("1", "40");
    // Articles 3..38 in the range 1..40 are read in blocks of 16, with the last block cut at the
    // range end. Rows 1, 2, 39 and 40 still appear, with empty names.
    EXPECT_EQ(queries, (QList<QPair<int, int>>{{1, 16}, {17, 32}, {33, 40}}));
    // The register answers every article of a block, those it holds nothing for too.
    EXPECT_EQ(storedNames(), namesOf(1, 40));
    EXPECT_EQ(session->window.grids.firstArticleText, QStringLiteral("1"));
    EXPECT_EQ(session->window.grids.lastArticleText, QStringLiteral("40"));
}

TEST_F(ReadGoodsTest, TurnoverTotals)
{
    // Article 1 sold 2000 and paid 1000, giving KOL_VO 3.0. Its sums 1000 and 500 add to 1500
    // hundredths, giving SUMMA 15.0 and type "П+В". Article 2 has only the paid part, giving "В".
    // Article 3 has neither and gets an empty type with quantity 0.
    session->state.EcrConfig.options = 0x20; // OPTION_5
    GoodsBytes both;
    both.qtySold = 2000;
    both.sumSold = 1000;
    both.qtyPaid = 1000;
    both.sumPaid = 500;
    GoodsBytes paid;
    paid.qtyPaid = 1000;
    paid.sumPaid = 500;
    addArticle(1, both);
    addArticle(2, paid);
    addArticle(3);
    read("1", "3");
    ASSERT_EQ(table().recordCount(), 3);
    ASSERT_TRUE(table().first());
    EXPECT_DOUBLE_EQ(table().asNumber("KOL_VO"), 3.0);
    EXPECT_DOUBLE_EQ(table().asNumber("SUMMA"), 15.0);
    EXPECT_EQ(table().asText("TIP_PROD"), QString::fromUtf8("П+В"));
    ASSERT_TRUE(table().next());
    EXPECT_EQ(table().asText("TIP_PROD"), QString::fromUtf8("В"));
    EXPECT_DOUBLE_EQ(table().asNumber("KOL_VO"), 1.0);
    ASSERT_TRUE(table().next());
    EXPECT_EQ(table().asText("TIP_PROD"), QString());
    EXPECT_DOUBLE_EQ(table().asNumber("KOL_VO"), 0.0);
}

// In each case a stray or malformed reply reaches the reader before the block's own reply. The
// reader must drop it, keep to the block 17..32 and store exactly that block.
TEST_F(ReadGoodsTest, RepliesThatDoNotFitTheBlockAreNotStored)
{
    for (int a = 1; a <= 40; ++a)
        addArticle(a);
    const QByteArray earlierBlock = tw::test::goodsFrame(goodsPayload(1, 16));
    QByteArray cut = goodsPayload(17, 32);
    // Dropping the last 10 bytes makes the reply end inside its final record.
    cut.chop(10);
    struct Case
    {
        const char* what;
        QByteArray waiting; // in the port, behind the poll, before the query goes out
        QByteArray answer;  // what comes back first after the query
    };
    const QList<Case> cases = {
        {"the earlier block's reply, still waiting", earlierBlock, {}},
        {"a block of another size", {}, tw::test::goodsFrame(goodsPayload(1, 12))},
        {"the department table", {}, tw::test::goodsFrame(QByteArray(45, '\x11'))},
        {"a reply ending inside its last record", {}, tw::test::goodsFrame(cut)},
        {"an announcement", "!52-01! VELT-500.02\r\r", "!52-01! VELT-500.02\r"},
    };
    for (const Case& c : cases) {
        queries.clear();
        // From the second case on, the table already holds rows, so the read first asks whether to
        // overwrite them.
        if (table().isOpen())
            op.answerYesNo({true}); // overwrite the rows of the case before
        port.send(c.waiting);
        if (!c.answer.isEmpty())
            answersFirst = {c.answer};
        read("17", "32");
        EXPECT_EQ(storedNames(), namesOf(17, 32)) << c.what;
        // An empty answersFirst shows that the stray reply was actually handed out, so the case
        // tested what it names.
        EXPECT_TRUE(answersFirst.isEmpty()) << c.what;
        EXPECT_EQ(session->window.link.frame.statusText, texts::gd::kGoodsReadOk) << c.what;
        // Repeated queries are allowed, but only ever for the block 17..32.
        for (const auto& q : queries)
            EXPECT_EQ(q, qMakePair(17, 32)) << c.what;
    }
}

TEST_F(ReadGoodsTest, ABlockBeyondTheLastArticleIsTakenAsTheRegisterAnswersIt)
{
    // The read itself does not refuse a last article above the register's (the range dialog
    // does): whether the register answers only its own articles or every one asked for, the
    // reply is the block's and is stored whole.
    for (int a = 1; a <= 32; ++a)
        addArticle(a);
    const QByteArray everyArticle = tw::test::goodsFrame(goodsPayload(17, 32));
    // Sets the register's last article to 20, below the range end of 32.
    session->state.EcrConfig.artQnt = 20;
    const struct
    {
        const char* what;
        QList<QByteArray> answers;
        QStringList rows;
    } cases[] = {
        {"its own articles only", {}, namesOf(17, 20)},
        {"every article asked for", {everyArticle}, namesOf(17, 32)},
    };
    for (const auto& c : cases) {
        goodsQueries = 0;
        // With no reply queued, the fixture answers 17..20 only. With the full 17..32 frame
        // queued, all 16 rows arrive. In both cases a single query is sent.
        answersFirst = c.answers;
        // Calls the block read directly, bypassing the range chooser.
        EXPECT_TRUE(readGoodsRange(*session, 17, 32)) << c.what;
        EXPECT_EQ(storedNames(), c.rows) << c.what;
        EXPECT_EQ(goodsQueries, 1) << c.what;
    }
}

TEST_F(ReadGoodsTest, ShortRepliesAreAskedAgainThenOperatorDecides)
{
    addArticle(1);
    // The first two replies are short. The third query gets a full reply, giving 3 queries and one
    // row.
    shortReplies = 2;
    read("1", "1");
    EXPECT_EQ(goodsQueries, 3);
    EXPECT_EQ(table().recordCount(), 1);

    // The replies are now always short. The read stops after 10 queries and puts its go-on
    // question to the operator; declining it ends the read with the errors status.
    shortReplies = 1000;
    goodsQueries = 0;
    op.answerYesNo({true, false}); // overwrite? yes; then askToGoOn: no
    read("1", "1");
    EXPECT_EQ(goodsQueries, 10);
    EXPECT_EQ(session->window.link.frame.statusText, texts::gd::kGoodsReadErrors);
    ASSERT_EQ(op.questions.size(), 2);
    EXPECT_EQ(op.questions[1].first, QString::fromUtf8("Read925 - обмен данными с ЭККА"));
}

TEST_F(ReadGoodsTest, SilentRegisterAndNo)
{
    // With the write hook removed and the input emptied, nothing ever answers. The read ends after
    // a single question, with the errors status.
    port.setWriteHook({});
    port.clearInput();
    read("1", "1");
    ASSERT_EQ(op.questions.size(), 1);
    EXPECT_EQ(op.questions[0].first, QString::fromUtf8("Read925 - обмен данными с ЭККА"));
    EXPECT_EQ(session->window.link.frame.statusText, texts::gd::kGoodsReadErrors);
}

TEST_F(ReadGoodsTest, OverwriteQuestionNoStops)
{
    // An already open table triggers the overwrite question. No answer is queued, and the read
    // stops without sending any query.
    ASSERT_TRUE(session->tables.openWorking(table()));
    read("1", "1");
    ASSERT_EQ(op.questions.size(), 1);
    EXPECT_EQ(op.questions[0].first, texts::gd::kReadCaption);
    EXPECT_EQ(op.questions[0].second, QString::fromUtf8(
        "    Отображаемые данные о товарах\rбудут перекрыты считываемыми данными!\r\r             Продолжить?"));
    EXPECT_EQ(goodsQueries, 0);
}

TEST_F(ReadGoodsTest, RangeMessages)
{
    // Both ranges are refused before any query, each with two messages, the second being the range
    // prompt. ART_QNT is set only after these two reads.
    read("0", "5");
    read("2001", "2001");
    session->state.EcrConfig.artQnt = 2000;
    ASSERT_EQ(op.messages.size(), 4);
    EXPECT_EQ(op.messages[1].second, texts::gd::kGiveArticleRange);
    EXPECT_EQ(op.messages[3].second, texts::gd::kGiveArticleRange);
    EXPECT_EQ(goodsQueries, 0);

    // A chooser that leaves a first article above ART_QNT (the dialog would refuse it).
    struct Above : ArticleRangeChooser
    {
        std::optional<ArticleRange> chooseArticleRange(EcrSession&, ArticleRangePurpose) override
        {
            return ArticleRange{2001, 2005};
        }
    } above;
    // The chooser hands over 2001..2005 directly, skipping the text checks. The message then
    // reports the allowed range taken from ART_QNT 2000.
    readGoods(*session, above);
    EXPECT_EQ(op.messages.last().second, QString::fromUtf8("Укажите диапазон артикулов товаров\rдопустимый диапазон: 1 - 2000"));
}

TEST_F(ReadGoodsTest, NoLink)
{
    // With no link speed stored, the read only shows the message asking for a link.
    session->state.EcrSpeed.clear();
    read("1", "1");
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_EQ(op.messages[0].second, QString::fromUtf8("Прежде чем считать из ЭККА данные\rустановите с ЭККА связь"));
}

TEST_F(ReadGoodsTest, CancelBetweenBlocksKeepsTheBlocksRead)
{
    for (int a = 1; a <= 200; ++a)
        addArticle(a);
    // react keeps the fixture's normal answers. The cancel is raised only after the reader
    // acknowledges the second reply with "\r", so both blocks are kept: 32 rows.
    port.setWriteHook([this](tw::test::FakePort& p, const QByteArray& w) {
        react(p, w);
        if (goodsQueries == 2 && w == "\r") // the second block's reply acknowledged
            session->CancelRequested = true;
    });
    read("1", "200");
    EXPECT_EQ(goodsQueries, 2);
    EXPECT_EQ(table().recordCount(), 32);
    EXPECT_EQ(session->window.link.frame.statusText, texts::gd::kGoodsReadOk);
    EXPECT_FALSE(session->window.link.frame.cancelButton.visible);
    EXPECT_FALSE(session->CancelRequested);
    EXPECT_EQ(session->window.grids.lastArticleText, QStringLiteral("32"));
}

TEST_F(ReadGoodsTest, CancelWhileABlockArrivesDropsThatBlockAtOnce)
{
    for (int a = 1; a <= 200; ++a)
        addArticle(a);
    // Here the cancel is raised as soon as the second query is written, before its reply is taken.
    // Only the first block's 16 rows remain, and no question is asked.
    port.setWriteHook([this](tw::test::FakePort& p, const QByteArray& w) {
        react(p, w);
        if (goodsQueries == 2)
            session->CancelRequested = true; // the second block is on its way
    });
    read("1", "200");
    EXPECT_EQ(goodsQueries, 2);
    EXPECT_EQ(table().recordCount(), 16) << "no article of the interrupted block";
    EXPECT_EQ(session->window.link.frame.statusText, texts::gd::kGoodsReadOk);
    EXPECT_FALSE(session->CancelRequested);
    EXPECT_EQ(session->window.grids.lastArticleText, QStringLiteral("16"));
    EXPECT_TRUE(op.questions.isEmpty()) << "a cancel is no silent register";
}

// A value the goods table cannot hold (OSTATOK is ###0.000 in 10 characters) leaves that article
// out of the table, and the read says so; the articles around it are kept.
TEST_F(ReadGoodsTest, ArticleWithAValueTheTableRefusesIsLeftOutAndListed)
{
    struct Case
    {
        const char* what;
        qint32 stock; // thousandths
    };
    // The field holds 10 characters. 2,000,000,000 thousandths is 2000000.000 (11 characters), and
    // -200,000,000 is -200000.000 (11 characters), so neither fits.
    const Case cases[] = {
        {"stock above the field", 2'000'000'000},
        {"negative stock wider than the field", -200'000'000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        GoodsBytes refused;
        refused.stock = c.stock;
        addArticle(1);
        addArticle(2, refused);
        addArticle(3);
        // The second case finds the first case's rows and answers the overwrite question with yes.
        if (table().isOpen())
            op.answerYesNo({true}); // overwrite the goods read before
        read("1", "3");

        ASSERT_EQ(table().recordCount(), 2);
        ASSERT_TRUE(table().first());
        EXPECT_EQ(table().asInteger("ART"), 1);
        ASSERT_TRUE(table().next());
        EXPECT_EQ(table().asInteger("ART"), 3);
        EXPECT_EQ(session->window.link.frame.statusText, texts::gd::kGoodsReadErrors);

        const exchange::DiagnosticsPanel& memo = session->window.diagnostics.goodsPanel;
        EXPECT_TRUE(memo.inFront);
        EXPECT_EQ(session->window.grids.goodsDiagnosticsTitle, texts::gd::kGoodsReadDiagnosticsTitle);
        // The memo holds five lines: the article, the not-stored text, a line naming OSTATOK, a
        // blank line and the end text.
        ASSERT_EQ(memo.lines.size(), 5) << memo.lines.join(u'|').toStdString();
        EXPECT_EQ(memo.lines[0], QString::fromUtf8("Артикул = 2"));
        EXPECT_EQ(memo.lines[1], texts::gd::kValueNotStored);
        EXPECT_TRUE(memo.lines[2].contains(QStringLiteral("OSTATOK"))) << memo.lines[2].toStdString();
        EXPECT_EQ(memo.lines[3], QStringLiteral(" "));
        EXPECT_EQ(memo.lines[4], texts::gd::kMemoEnd);
    }
}
