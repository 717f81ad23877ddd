/*
 * Integration tests that run goods and department exchange against the register emulator through
 * the SessionOnEmulator fixture. Each test connects with emulator options and a profile, reads
 * goods or departments into the local tables, edits some records and writes them back. It then
 * checks three things: the commands the program sent (found by prefix through sent), the
 * diagnostics flags and panels, and the emulator's saved memory. Reads and writes run inside a
 * SupervisionPause scope. The last test turns the emulator's verbose log into timed received lines
 * to check command order and pauses.
 */
#include <QMap>
#include <QRegularExpression>

#include "exchange/goods/ReadDepartments.h"
#include "exchange/goods/ReadGoods.h"
#include "exchange/goods/WriteDepartments.h"
#include "exchange/goods/WriteGoods.h"
#include "SessionOnEmulator.h"
#include "store/Schemas.h"

using namespace tw;
using tw::test::SessionOnEmulator;

namespace {

// Fixture helpers for writing a range, changing a price and counting the goods commands sent for
// an article. Their ASSERTs end only the helper, not the calling test.
class GoodsExchange : public SessionOnEmulator
{
protected:
    using SessionOnEmulator::SessionOnEmulator;

    // The pause lasts only for this call, so supervision is held off just while the range
    // first..last is sent and verified.
    void write(int first, int last)
    {
        link::SupervisionPause pause(m_session->supervisor);
        exchange::sendAndVerifyGoods(*m_session, {first, last});
    }

    // Finds the record by its ART field, then edits, sets and posts it. A failed step stops the
    // helper with a fatal failure and leaves the record as it was at that point.
    void setPrice(int article, double price)
    {
        store::Table& goods = tables().goods();
        ASSERT_TRUE(goods.locate("ART", article));
        ASSERT_TRUE(goods.edit().isOk());
        ASSERT_TRUE(goods.setNumber("CENA_TOV", price).isOk());
        ASSERT_TRUE(goods.post().isOk());
    }

    // The goods commands for one article the program sent.
    int commandsFor(int article) const
    {
        // For article 7 the head is "KK611=12345=7=". The trailing '=' keeps article 7 from also
        // matching the commands for 70 to 79.
        const QByteArray head = "KK611=" + QByteArray("12345=") + QByteArray::number(article) + '=';
        return int(sent(head).size());
    }

    // Goods diagnostics panel lines, streamed into failure messages so a failing test shows what
    // was listed.
    const QStringList& memo() const { return m_session->window.diagnostics.goodsPanel.lines; }
};

} // namespace

// Forty seeded articles read as 1..40 must go out as three requests: 1-16, 17-32, and a short last
// block 33-40.
TEST_F(GoodsExchange, ARangeIsReadInBlocksOfSixteen)
{
    connectTo({QStringLiteral("--profile"), profile({QStringLiteral("goods_seed = 40")})});
    link::SupervisionPause pause(m_session->supervisor);
    ASSERT_TRUE(exchange::readGoodsRange(*m_session, 1, 40));
    EXPECT_EQ(sent("K925="), (QByteArrayList{"K925=47163=1=16=", "K925=47163=17=32=", "K925=47163=33=40="}));
    store::Table& goods = tables().goods();
    // All 40 records must arrive, and the last one must have a name, so the short final block was
    // read as well.
    ASSERT_EQ(goods.recordCount(), 40);
    ASSERT_TRUE(goods.locate("ART", 40));
    EXPECT_FALSE(goods.asText("IM_TOV").isEmpty());
    EXPECT_EQ(m_session->window.operations.goodsOriginCaption, QString::fromUtf8("(данные из ЭККА)"));
}

// The whole road of goods, connect, read, write and verify, on either line: in virtual time it
// takes well under a second; over the pseudo-terminal it proves the serial path.
class GoodsRoundTrip : public GoodsExchange, public ::testing::WithParamInterface<test::RegisterLineKind>
{
protected:
    // Passes the parameter's line kind to the base constructor, so each test body runs once per
    // line.
    GoodsRoundTrip() : GoodsExchange(GetParam()) {}
};

TEST_P(GoodsRoundTrip, TwoThousandArticlesGoBackWithoutADifference)
{
    connectTo({QStringLiteral("--profile"), profile({QStringLiteral("goods_seed = 2000"), QStringLiteral("sold_articles = 3")})});
    {
        link::SupervisionPause pause(m_session->supervisor);
        // The braces end the pause before the local table is edited.
        ASSERT_TRUE(exchange::readGoodsRange(*m_session, 1, 2000));
    }
    ASSERT_EQ(tables().goods().recordCount(), 2000);
    setPrice(1999, 12.34);
    write(1, 2000);
    EXPECT_FALSE(m_session->window.diagnostics.errors.goodsFailed) << memo().join(u'\n').toStdString();
    EXPECT_EQ(m_session->window.link.frame.statusText, QString::fromUtf8("Заданный диапазон товаров успешно записан в ЭККА"));
    // The last article goes with "=" separators and a closing "=".
    EXPECT_EQ(sent("KK611=12345=2000=").size(), 1);
    // The one command for article 2000 must end with "=", checked on its own because it is the
    // last of the range.
    EXPECT_TRUE(sent("KK611=12345=2000=").value(0).endsWith("="));
    const QString memory = savedMemory();
    EXPECT_TRUE(QRegularExpression(QStringLiteral("article\\.1999 = 1234,")).match(memory).hasMatch())
        << memory.section(QStringLiteral("article.1999"), 1, 1).left(80).toStdString();
}

// Instantiates the round trip twice. The name generator gives the suffixes VirtualTime and Pty.
INSTANTIATE_TEST_SUITE_P(OnEitherLine, GoodsRoundTrip,
                         ::testing::Values(test::RegisterLineKind::Virtual, test::RegisterLineKind::Pty),
                         [](const ::testing::TestParamInfo<test::RegisterLineKind>& info) {
                             return info.param == test::RegisterLineKind::Virtual ? "VirtualTime" : "Pty";
                         });

// With the emulator refusing article 7 as configured, the write must send two KKX commands and
// article 7 three times, while article 6 goes once. The new price must still be stored (77.7 as
// 7770).
TEST_F(GoodsExchange, ARefusedArticleIsCancelledAndSentAgain)
{
    connectTo({QStringLiteral("--profile"), profile({QStringLiteral("goods_seed = 10")}),
               QStringLiteral("--refuse-articles"), QStringLiteral("7:2")});
    {
        link::SupervisionPause pause(m_session->supervisor);
        ASSERT_TRUE(exchange::readGoodsRange(*m_session, 1, 10));
    }
    setPrice(7, 77.7);
    write(5, 8);
    EXPECT_EQ(sent("KKX").size(), 2);
    EXPECT_EQ(commandsFor(7), 3);
    EXPECT_EQ(commandsFor(6), 1);
    EXPECT_FALSE(m_session->window.diagnostics.errors.goodsFailed) << memo().join(u'\n').toStdString();
    EXPECT_TRUE(savedMemory().contains(QStringLiteral("article.7 = 7770,")));
}

// The emulator ignores the change to article 7. The write must then fail, bring the goods panel to
// the front and list the article, the field, and the requested and held values. It must also mark
// only that record's ERR with "^".
TEST_F(GoodsExchange, AChangeTheRegisterIgnoredIsListedAndMarked)
{
    connectTo({QStringLiteral("--profile"), profile({QStringLiteral("goods_seed = 10")}),
               QStringLiteral("--ignore-changes"), QStringLiteral("art:7")});
    {
        link::SupervisionPause pause(m_session->supervisor);
        ASSERT_TRUE(exchange::readGoodsRange(*m_session, 1, 10));
    }
    ASSERT_TRUE(tables().goods().locate("ART", 7));
    // Read before setPrice, so it is the value the register still holds, which the memo must
    // report after "Значение в ЭККА = ".
    const QString before = tables().goods().asText("CENA_TOV");
    setPrice(7, 99.5);
    write(1, 10);
    EXPECT_TRUE(m_session->window.diagnostics.errors.goodsFailed);
    EXPECT_TRUE(m_session->window.diagnostics.goodsPanel.inFront);
    EXPECT_EQ(memo(), (QStringList{QStringLiteral("Артикул = 7"), QString::fromUtf8("Ошибка записи \"Цены\""),
                                   QString::fromUtf8("Заданное значение = 99,5   Значение в ЭККА = ") + before,
                                   QStringLiteral(" "), QStringLiteral("-------")}));
    ASSERT_TRUE(tables().goods().locate("ART", 7));
    EXPECT_EQ(tables().goods().asText("ERR"), QStringLiteral("^"));
    ASSERT_TRUE(tables().goods().locate("ART", 6));
    EXPECT_EQ(tables().goods().asText("ERR"), QString());
}

// Rewrites goods.dbf directly with articles 29 to 31 while the profile allows 30. Only article 31
// must be reported as missing, and 29 must not appear at all.
TEST_F(GoodsExchange, AnArticleTheRegisterDoesNotHaveIsReported)
{
    // Goods saved from a register with more articles than this one (ART_QNT 30).
    connectTo({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 30")})});
    // The working table is closed first, because the same file is rewritten through a second Table
    // below.
    ASSERT_TRUE(tables().goods().close().isOk());
    {
        store::Table goods(store::goodsSchema()); // the saved file knows no constraint of this register
        EXPECT_TRUE(goods.setPath(tables().workingPath(QStringLiteral("goods.dbf"))).isOk());
        ASSERT_TRUE(goods.open().isOk());
        ASSERT_TRUE(goods.empty().isOk());
        for (int art : {29, 30, 31}) {
            ASSERT_TRUE(goods.append().isOk());
            ASSERT_TRUE(goods.setInteger("ART", art).isOk());
            ASSERT_TRUE(goods.setText("IM_TOV", QStringLiteral("ITEM %1").arg(art)).isOk());
            ASSERT_TRUE(goods.post().isOk());
        }
    }
    // Reopens the working goods table so the write sees the rewritten records.
    ASSERT_TRUE(tables().openWorking(tables().goods()).isOk());
    write(29, 31);
    EXPECT_TRUE(m_session->window.diagnostics.errors.goodsFailed);
    EXPECT_TRUE(memo().contains(QString::fromUtf8("Артикул = 31.   В ЭККА нет такого артикула")))
        << memo().join(u'\n').toStdString();
    EXPECT_FALSE(memo().join(u'\n').contains(QStringLiteral("Артикул = 29")));
}

// The emulator ignores department 3's name. Both 2 and 3 are renamed, only 3 must be listed, and
// 2's new name must reach the saved memory.
TEST_F(GoodsExchange, DepartmentsGoBackAndAnIgnoredNameIsListed)
{
    connectTo({QStringLiteral("--ignore-changes"), QStringLiteral("dept:3")});
    {
        link::SupervisionPause pause(m_session->supervisor);
        ASSERT_TRUE(exchange::readDepartmentTable(*m_session));
    }
    store::Table& dept = tables().dept();
    // The read must fill exactly as many departments as the register's configuration reports.
    ASSERT_EQ(dept.recordCount(), m_session->state.EcrConfig.depQnt);
    for (int k : {2, 3}) {
        ASSERT_TRUE(dept.locate("K_OTD", k));
        ASSERT_TRUE(dept.edit().isOk());
        ASSERT_TRUE(dept.setText("IM_OTD", QStringLiteral("DEPT %1").arg(k)).isOk());
        ASSERT_TRUE(dept.post().isOk());
    }
    {
        link::SupervisionPause pause(m_session->supervisor);
        exchange::sendAndVerifyDepartments(*m_session);
    }
    EXPECT_TRUE(m_session->window.diagnostics.errors.departmentsFailed);
    const QString memo = m_session->window.diagnostics.departmentsPanel.lines.join(u'\n');
    EXPECT_TRUE(memo.contains(QString::fromUtf8("№ отд. = 3"))) << memo.toStdString();
    EXPECT_FALSE(memo.contains(QString::fromUtf8("№ отд. = 2"))) << memo.toStdString();
    EXPECT_TRUE(savedMemory().contains(QStringLiteral("DEPT 2")));
}

// Compares every article read over a paced line with the emulator's memory. Prices are compared in
// hundredths, with names trimmed.
TEST_F(GoodsExchange, OnASlowLineEveryArticleKeepsItsOwnRecord)
{
    // 4800 baud with the wire's time in both directions: a block of sixteen takes longer on the
    // wire than the register's poll interval, and the department table before it as well.
    connectTo({QStringLiteral("--pace"), QStringLiteral("--profile"),
               profile({QStringLiteral("ART_QNT = 60"), QStringLiteral("goods_seed = 60")})});
    {
        link::SupervisionPause pause(m_session->supervisor);
        ASSERT_TRUE(exchange::readDepartmentTable(*m_session));
        ASSERT_TRUE(exchange::readGoodsRange(*m_session, 1, 60));
    }
    QMap<int, QString> read; // article -> "price name"
    store::Table& goods = tables().goods();
    ASSERT_TRUE(goods.first());
    for (; !goods.eof(); (void)goods.next())
        read.insert(goods.asInteger("ART"), QString::number(qRound(goods.asNumber("CENA_TOV") * 100)) + u' '
                                                + goods.asText("IM_TOV").trimmed());
    // The register's memory: "article.N = price,stock,...,name", prices in hundredths.
    QMap<int, QString> held;
    // Captures the article and the price, skips nine comma-terminated fields, and takes the rest
    // of the line as the name.
    const QRegularExpression line(QStringLiteral("^article\\.(\\d+) = (-?\\d+),(?:[^,\\n]*,){9}(.*)$"),
                                  QRegularExpression::MultilineOption);
    for (const QRegularExpressionMatch& m : line.globalMatch(savedMemory()))
        held.insert(m.captured(1).toInt(), m.captured(2) + u' ' + m.captured(3).trimmed());
    // Requires all 60 memory lines to parse, so the map comparison below cannot pass on a short
    // list.
    ASSERT_EQ(held.size(), 60);
    EXPECT_EQ(read, held);
}

namespace {

// One line the register received, as its log stamps it: the time of its first and last byte
// (milliseconds of the line's time), and the time of the last thing the register sent before it.
struct ReceivedLine
{
    // The bytes up to and including the closing '\r'.
    QByteArray text;
    qint64 firstMs = 0;
    qint64 lastMs = 0;
    // Stays -1 when the register had sent nothing before this line began.
    qint64 registerSentBeforeMs = -1;
};

// The lines in the register's --verbose log ("hh:mm:ss.zzz <- 4b 4b 0d").
QList<ReceivedLine> receivedLines(const QString& log)
{
    // Captures hours, minutes, seconds, milliseconds, the direction and the hex bytes. Only "<-"
    // entries are bytes the register received.
    static const QRegularExpression entry(QStringLiteral(R"(^(\d\d):(\d\d):(\d\d)\.(\d{3}) (<-|->|~>) ([0-9a-f ]+)$)"));
    QList<ReceivedLine> lines;
    ReceivedLine current;
    qint64 lastSentMs = -1;
    for (const QString& text : log.split(u'\n', Qt::SkipEmptyParts)) {
        const QRegularExpressionMatch m = entry.match(text);
        if (!m.hasMatch())
            continue;
        // Converts the stamp to milliseconds: 01:02:03.004 gives ((1*60+2)*60+3)*1000+4 = 3723004.
        const qint64 ms = ((m.captured(1).toLongLong() * 60 + m.captured(2).toLongLong()) * 60 + m.captured(3).toLongLong()) * 1000
                          + m.captured(4).toLongLong();
        const QByteArray bytes = QByteArray::fromHex(m.captured(6).toLatin1());
        // Every entry that is not received ("->" or "~>") only moves the register's last-sent
        // time.
        if (m.captured(5) != QStringLiteral("<-")) {
            lastSentMs = ms;
            continue;
        }
        // A line can span several log entries. firstMs comes from the entry holding its first
        // byte, and lastMs from the one holding '\r'. Bytes after the last '\r' stay in current
        // and are not returned.
        for (const char c : bytes) {
            if (current.text.isEmpty()) {
                current.firstMs = ms;
                current.registerSentBeforeMs = lastSentMs;
            }
            current.text.append(c);
            if (c == '\r') {
                current.lastMs = ms;
                lines.append(current);
                current = ReceivedLine();
            }
        }
    }
    return lines;
}

} // namespace

// What the register receives during a goods write, and when: the commands in article order,
// each after the acknowledgement of the one before, with the pauses the register relies on
// between them: 5 ms after its answer before the program acknowledges it, and 5 ms after that
// acknowledgement (the readiness check's pause) before the next command begins.
TEST_F(GoodsExchange, TheRegisterReceivesTheWriteInArticleOrderWithItsPauses)
{
    connectTo({QStringLiteral("--pace"), QStringLiteral("--verbose"), QStringLiteral("--profile"),
               profile({QStringLiteral("goods_seed = 6")})});
    {
        link::SupervisionPause pause(m_session->supervisor);
        ASSERT_TRUE(exchange::readGoodsRange(*m_session, 1, 6));
    }
    (void)m_register.output(); // the log of the connection and the read
    write(1, 6);
    ASSERT_FALSE(m_session->window.diagnostics.errors.goodsFailed) << memo().join(u'\n').toStdString();

    const QList<ReceivedLine> lines = receivedLines(m_register.output());
    QList<int> articles;
    int checked = 0;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].text.startsWith("KK611="))
            continue;
        // Splitting "KK611=12345=3=..." on '=' puts the article at index 2.
        articles.append(lines[i].text.split('=').value(2).toInt());
        if (articles.size() == 1)
            continue; // the first follows "KK"
        ASSERT_GT(i, 0);
        const ReceivedLine& ack = lines[i - 1];
        // Each command after the first must come right after a bare "\r", the acknowledgement of
        // the previous answer.
        ASSERT_EQ(ack.text, QByteArray("\r")) << "before article " << articles.last();
        // An answer the register sent at 100 ms needs an acknowledgement starting at 105 ms or
        // later.
        EXPECT_GE(ack.firstMs - ack.registerSentBeforeMs, 5) << "the answer's pause before article " << articles.last();
        EXPECT_GE(lines[i].firstMs - ack.lastMs, 5) << "the readiness pause before article " << articles.last();
        ++checked;
    }
    EXPECT_EQ(articles, (QList<int>{1, 2, 3, 4, 5, 6}));
    // Six articles give five gaps to check, since the first is skipped.
    EXPECT_EQ(checked, 5);
}
