/*
 * Tests writeGoods, which sends a range of articles from the goods table to the register with
 * KK61x commands. It then reads the range back and reports differences, both as goods-panel memo
 * lines and as ERR marks in the table. The fixture writes an article to the table through add and,
 * unless told otherwise, stores in the goods map the bytes the fake register returns for it on
 * read-back. bytesOf builds those bytes the same way the register stores them. Tests steer the
 * fake through refusals, silentOnCommands, port write hooks and the clock, then compare command
 * lines, memo, window state and table contents.
 */
#include "exchange/goods/ArticleRange.h"
#include "exchange/goods/GoodsRecord.h"
#include "exchange/goods/GoodsVerification.h"
#include "exchange/goods/WriteGoods.h"
#include "GoodsDeptFixture.h"
#include "QtPrinters.h"
#include "resources/ExchangeTexts.h"

using namespace tw;
using namespace tw::exchange;
using tw::test::GoodsBytes;

class WriteGoodsTest : public tw::test::GoodsDeptFixture
{
protected:
    struct Article
    {
        // The defaults produce the command most tests expect: name AB, price 12.5 sent as 1250,
        // department 2, and stock 1.5 sent as 1500.
        Article(int art_, QByteArray name_ = "AB", double price_ = 12.5, int dept_ = 2, QByteArray fOdin_ = " ",
                double stock_ = 1.5, QByteArray barcode_ = {}, double kolProd_ = 0)
            : art(art_), name(name_), price(price_), dept(dept_), fOdin(fOdin_), stock(stock_), barcode(barcode_),
              kolProd(kolProd_)
        {
        }
        int art;
        QByteArray name;
        double price;
        int dept;
        QByteArray fOdin;
        double stock;
        QByteArray barcode;
        double kolProd;
    };

    void SetUp() override
    {
        GoodsDeptFixture::SetUp();
        // The write checks readiness twice before "KK" (its own check, then sendCommand's): the
        // register, not answered, polls again a moment later.
        port.sendAt(clock.nowMs() + 100, "\r");
        ASSERT_TRUE(session->tables.openWorking(table()));
    }

    store::Table& table() { return session->tables.goods(); }

    // The article in the goods table, and the register returning it as written.
    void add(const Article& a, bool registerHasIt = true)
    {
        // Each setter is asserted, so a field the table refuses stops the test at once instead of
        // showing up later as a write difference.
        ASSERT_TRUE(table().append());
        ASSERT_TRUE(table().setNumber("ART", a.art));
        ASSERT_TRUE(table().setBytes("IM_TOV", a.name));
        ASSERT_TRUE(table().setNumber("CENA_TOV", a.price));
        ASSERT_TRUE(table().setInteger("KOD_OTD", a.dept));
        ASSERT_TRUE(table().setBytes("F_ODIN", a.fOdin));
        ASSERT_TRUE(table().setNumber("OSTATOK", a.stock));
        ASSERT_TRUE(table().setBytes("SH_KOD", a.barcode));
        ASSERT_TRUE(table().setNumber("KOL_PROD", a.kolProd));
        ASSERT_TRUE(table().post());
        // With registerHasIt false the fake register has no such article, so the read-back lists
        // it as missing.
        if (registerHasIt)
            goods[a.art] = bytesOf(a);
    }

    QByteArray bytesOf(const Article& a) const
    {
        GoodsBytes b;
        b.name = a.name.toUpper();
        // The department minus one, never below 0, goes in the low bits, plus 0x10 when F_ODIN is
        // "+". Department 2 with a space gives 1.
        b.flags = quint8(qMax(a.dept, 1) - 1) | (a.fOdin == "+" ? 0x10 : 0);
        b.price = qint32(qRound(a.price * 100));
        // Stock is clamped as the write clamps it, then kept in thousandths. For example, -3
        // becomes 0.
        b.stock = qint32(qRound(clampStock(a.stock) * 1000));
        b.qtySold = qint32(a.kolProd * 1000);
        // The bar code text is parsed as an integer and stored little-endian, keeping only the low
        // six bytes. Empty text parses to 0.
        const qint64 code = a.barcode.toLongLong();
        QByteArray raw(8, '\0');
        qToLittleEndian<qint64>(code, raw.data());
        b.barcode = raw.left(6);
        return b.bytes(nameLength(), payouts(), 0);
    }

    void write(int first, int last)
    {
        // The bounds are passed as text, as an operator would type them.
        FixedArticleRange range(QString::number(first), QString::number(last));
        writeGoods(*session, range);
    }

    QStringList memo() const { return session->window.diagnostics.goodsPanel.lines; }
};

TEST_F(WriteGoodsTest, Article7CommandAndSuccess)
{
    add({7});
    write(7, 7);
    EXPECT_TRUE(op.questions.isEmpty());
    // After the lone KK line, article 7 goes as one KK611 line. In it, 3435 is the name AB in
    // digit form, 1250 the price in hundredths, 2 the department and 1500 the stock in
    // thousandths.
    EXPECT_EQ(commandLines(), (QList<QByteArray>{"KK", "KK611=7=3435=I1250=I2=I0=I1500=I0=IX"}));
    // Success leaves the OK line and the separator in the memo, keeps the panel in back and adds
    // one record to goodsControl.
    EXPECT_EQ(memo(), (QStringList{texts::gd::kGoodsWriteOk, QStringLiteral("-------")}));
    EXPECT_EQ(session->window.link.frame.statusText, QString::fromUtf8("Заданный диапазон товаров успешно записан в ЭККА"));
    EXPECT_FALSE(session->window.diagnostics.errors.goodsFailed);
    EXPECT_FALSE(session->window.diagnostics.goodsPanel.inFront);
    EXPECT_EQ(session->window.grids.goodsDiagnosticsTitle, texts::gd::kGoodsDiagnosticsTitle);
    EXPECT_EQ(session->tables.goodsControl().recordCount(), 1);
    EXPECT_FALSE(session->supervisor.suspended());
}

TEST_F(WriteGoodsTest, LastArticleAndReducedForm)
{
    // With Due503 set, article 1999, which has 2 sold, goes as three commands joined on one line.
    // Article 2000 goes as a shorter KK611 without the I-marked fields, ending with its bar code.
    // Price 1 and stock 1 go as 100 and 1000 in both forms.
    session->state.Due503 = true;
    add({1999, "AB", 1, 1, "+", 1, "", 2.0});
    add({2000, "AB", 1, 1, "+", 1, "4820000000017"});
    write(1999, 2000);
    EXPECT_EQ(commandLines(), (QList<QByteArray>{"KK", "KK612=1999=100=XKK615=1999=1000=XKK614=1999=1=X",
                                                  "KK611=2000=3435=100=1=1=1000=4820000000017="}));
}

TEST_F(WriteGoodsTest, StockClampedAndStoredBack)
{
    // Stocks of -3 and 12000 are out of range. They are sent as 0 and 9999000 and written back to
    // OSTATOK as 0 and 9999. bytesOf clamps the same way, so the read-back finds no difference.
    add({1, "A", 1, 1, " ", -3});
    add({2, "A", 1, 1, " ", 12000});
    write(1, 2);
    EXPECT_EQ(commandLines(), (QList<QByteArray>{"KK", "KK611=1=34=I100=I1=I0=I0=I0=IX",
                                                  "KK611=2=34=I100=I1=I0=I9999000=I0=IX"}));
    ASSERT_TRUE(table().locate("ART", 1));
    EXPECT_EQ(table().asNumber("OSTATOK"), 0.0);
    ASSERT_TRUE(table().locate("ART", 2));
    EXPECT_EQ(table().asNumber("OSTATOK"), 9999.0);
    EXPECT_FALSE(session->window.diagnostics.errors.goodsFailed) << memo().join(u'|').toStdString();
}

TEST_F(WriteGoodsTest, RefusedArticleCancelledAndSentAgain)
{
    add({4});
    add({5});
    // The fake register refuses article 5 once. The write sends KKX to cancel, then sends the same
    // line again, and the resend counts as success.
    refusals[5] = 1;
    write(4, 5);
    const QByteArray five = "KK611=5=3435=I1250=I2=I0=I1500=I0=IX";
    EXPECT_EQ(commandLines(), (QList<QByteArray>{"KK", "KK611=4=3435=I1250=I2=I0=I1500=I0=IX", five, "KKX", five}));
    EXPECT_FALSE(session->window.diagnostics.errors.goodsFailed);
}

TEST_F(WriteGoodsTest, ArticleRefusedForeverIsGivenUp)
{
    add({5});
    add({6});
    // The refusal count is far above the limit. The write cancels MaxGoodsRefusals times, gives up
    // on 5 and still writes article 6.
    refusals[5] = 1000;
    write(5, 6);
    EXPECT_EQ(commandLines().count("KKX"), MaxGoodsRefusals);
    EXPECT_EQ(commandLines().last(), QByteArray("KK611=6=3435=I1250=I2=I0=I1500=I0=IX"));
}

TEST_F(WriteGoodsTest, SkippedRecordsAndKeepAlive)
{
    add({1});
    // Articles 300 to 309 sit in the table between 1 and 200 but outside the range 1 to 200, so
    // none of them is sent.
    for (int a = 300; a < 310; ++a)
        add({a}, false);
    add({200});
    // Each "\r" the program writes moves the fake clock on by 800 ms, making the wait after
    // article 1 long. The test expects exactly one "@" line to go out during it.
    port.setWriteHook([this](tw::test::FakePort& p, const QByteArray& w) {
        react(p, w);
        if (w == "\r")
            clock.advance(800); // acknowledging article 1 takes long
    });
    write(1, 200);
    const QList<QByteArray> lines = commandLines();
    EXPECT_EQ(lines.count("@"), 1);
    EXPECT_FALSE(lines.contains("KK611=300=3435=I1250=I2=I0=I1500=I0=IX"));
    EXPECT_EQ(lines.last(), QByteArray("KK611=200=3435=I1250=I2=I0=I1500=I0=IX"));
}

TEST_F(WriteGoodsTest, DifferencesListedAndMarked)
{
    add({1, "Ab "});            // name differs only in case and spaces: no difference
    add({2, "AB", 3.5});        // register keeps another price
    add({3, "AB", 1, 2, " ", 1, ""}); // empty bar code: the register returns 0
    add({4}, false);            // the register does not return it: its last article is 3
    // artQnt changes only as article 4's command goes out, so the read-back that follows stops at
    // article 3 and lists article 4 as missing.
    port.setWriteHook([this](tw::test::FakePort& p, const QByteArray& w) {
        react(p, w);
        if (w.startsWith("KK611=4="))
            session->state.EcrConfig.artQnt = 3; // the read-back knows the register's last article
    });
    // These replace the bytes add stored, so the register returns price 4.0 for article 2 and
    // F_ODIN "+" for article 3.
    goods[2] = bytesOf({2, "AB", 4.0});
    goods[3] = bytesOf({3, "AB", 1, 2, "+", 1, ""});
    write(1, 4);
    EXPECT_TRUE(session->window.diagnostics.errors.goodsFailed);
    EXPECT_TRUE(session->window.diagnostics.goodsPanel.inFront);
    // Each differing field takes three lines and a blank. A missing article takes one line. The
    // separator line closes the memo.
    EXPECT_EQ(memo(), (QStringList{
                          QString::fromUtf8("Артикул = 2"),
                          QString::fromUtf8("Ошибка записи \"Цены\""),
                          QString::fromUtf8("Заданное значение = 3,5   Значение в ЭККА = 4"),
                          QStringLiteral(" "),
                          QString::fromUtf8("Артикул = 3"),
                          QString::fromUtf8("Ошибка записи \"1-п\""),
                          QString::fromUtf8("Заданное значение =    Значение в ЭККА = +"),
                          QStringLiteral(" "),
                          QString::fromUtf8("Артикул = 4.   В ЭККА нет такого артикула"),
                          QStringLiteral("-------"),
                      }));
    // Walks the table in record order. Only article 1, which has no difference, keeps an empty
    // ERR; articles 2, 3 and 4 get "^".
    QStringList marks;
    ASSERT_TRUE(table().first());
    for (; !table().eof(); (void)table().next())
        marks << table().asText("ERR");
    EXPECT_EQ(marks, (QStringList{QString(), QStringLiteral("^"), QStringLiteral("^"), QStringLiteral("^")}));
}

TEST(GoodsDiagnosticsTest, EveryLineKind)
{
    struct Case
    {
        GoodsField field;
        const char* error;
    };
    const Case cases[] = {
        {GoodsField::Name, "Ошибка записи \"Наименования\""},
        {GoodsField::Price, "Ошибка записи \"Цены\""},
        {GoodsField::Stock, "Ошибка записи \"Остатка\""},
        {GoodsField::Department, "Ошибка записи \"№ отдела\""},
        {GoodsField::Barcode, "Ошибка записи \"Штрих-кода\" (возможно заданное значение уже присвоено другому товару)"},
        {GoodsField::SingleSale, "Ошибка записи \"1-п\""},
    };
    for (const Case& c : cases) {
        // Every field kind yields four lines: the article, the field's own error text, the given
        // and register values, and a blank. Only the bar-code text adds a hint.
        const QStringList lines = goodsDiagnosticsLines({1, 12, c.field, QStringLiteral("a"), QStringLiteral("b")});
        EXPECT_EQ(lines, (QStringList{QString::fromUtf8("Артикул = 12"), QString::fromUtf8(c.error),
                                      QString::fromUtf8("Заданное значение = a   Значение в ЭККА = b"),
                                      QStringLiteral(" ")}));
    }
}

TEST_F(WriteGoodsTest, SilentAfterCommandAsksOperator)
{
    add({1});
    // The fake register does not answer commands, so while waiting the write asks whether to go
    // on. Answering no ends the write with the article sent exactly once.
    silentOnCommands = true;
    op.answerYesNo({false}); // askToGoOn "Write_Tovar" while waiting for the answer; then no more
    write(1, 1);
    ASSERT_GE(op.questions.size(), 1);
    EXPECT_EQ(op.questions[0].first, QString::fromUtf8("Write_Tovar - обмен данными с ЭККА"));
    EXPECT_EQ(commandLines().count("KK611=1=3435=I1250=I2=I0=I1500=I0=IX"), 1);
}

TEST_F(WriteGoodsTest, CancelBetweenArticles)
{
    for (int a = 1; a <= 150; ++a)
        add({a});
    int sent = 0;
    // Sets CancelRequested right after the third KK611 goes out. No fourth article follows, and
    // the cancel button is hidden afterwards.
    port.setWriteHook([&](tw::test::FakePort& p, const QByteArray& w) {
        react(p, w);
        if (w.startsWith("KK611=") && ++sent == 3)
            session->CancelRequested = true;
    });
    write(1, 150);
    EXPECT_EQ(sent, 3);
    EXPECT_FALSE(session->window.link.frame.cancelButton.visible);
    // The read-back still runs over the range; the articles not sent keep their old values
    // in this fake register, so nothing differs.
    EXPECT_FALSE(session->window.diagnostics.errors.goodsFailed);
}

TEST_F(WriteGoodsTest, Refusals)
{
    // Three calls are refused in turn, each with a message and no command: first with no speed
    // set, then with the goods table closed, then for the range 3 to 5.
    session->state.EcrSpeed.clear();
    write(1, 1);
    session->state.EcrSpeed = QStringLiteral("9600");
    ASSERT_TRUE(table().close());
    write(1, 1);
    ASSERT_TRUE(session->tables.openWorking(table()));
    add({5});
    write(3, 5);
    ASSERT_EQ(op.messages.size(), 3);
    EXPECT_EQ(op.messages[0].second, QString::fromUtf8("Прежде чем записать в ЭККА данные\rустановите с ЭККА связь"));
    EXPECT_EQ(op.messages[1].second, QString::fromUtf8("Нет данных для записи"));
    EXPECT_EQ(op.messages[2].second,
              QString::fromUtf8("В таблице товаров нет данных по заданному диапазону\r\rОперация записи - отменена"));
    EXPECT_TRUE(commandLines().isEmpty());
}

// The register returns, on the read-back, a stock the goods table cannot hold: the verification
// names the article and why, not "no such article".
TEST_F(WriteGoodsTest, ReadBackTheTableRefusesIsListedWithTheReason)
{
    add({1});
    add({2});
    // The register row holds a stock of 2,000,000,000 thousandths, which the OSTATOK field cannot
    // store, so saving the read-back fails for article 2.
    GoodsBytes wide;
    wide.name = "AB";
    wide.flags = 1;
    wide.price = 1250;
    wide.stock = 2'000'000'000;
    goods[2] = wide.bytes(nameLength(), payouts(), 0);
    write(1, 2);
    EXPECT_TRUE(session->window.diagnostics.errors.goodsFailed);
    // Five lines: the article, kValueNotStored, a line naming OSTATOK, a blank and the end marker.
    // The record still gets its "^" mark.
    ASSERT_EQ(memo().size(), 5) << memo().join(u'|').toStdString();
    EXPECT_EQ(memo()[0], QString::fromUtf8("Артикул = 2"));
    EXPECT_EQ(memo()[1], texts::gd::kValueNotStored);
    EXPECT_TRUE(memo()[2].contains(QStringLiteral("OSTATOK"))) << memo()[2].toStdString();
    EXPECT_EQ(memo()[3], QStringLiteral(" "));
    EXPECT_EQ(memo()[4], texts::gd::kMemoEnd);
    ASSERT_TRUE(table().setRecNo(2));
    EXPECT_EQ(table().asText("ERR"), QStringLiteral("^"));
}
