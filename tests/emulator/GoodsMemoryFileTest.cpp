/*
 * Checks the profile reader and the one-way wire model. Text written by profileText is read back
 * by readProfileText into a fresh defaultMemory, and an empty list of problems means success; seed
 * keys fill goods and sales, and every malformed line must be reported. WireDirection releases
 * pushed bytes only once their time on the wire has passed, and clear drops a backlog so later
 * bytes are timed from their own push.
 */
#include "ProfileFile.h"
#include "WireDirection.h"

#include <gtest/gtest.h>

using namespace tw::emu;

namespace {

TEST(GoodsMemoryFileTest, StateKeepsGoodsAndDepartments)
{
    EcrMemory m = defaultMemory();
    m.articles[7] = EcrArticle{QStringLiteral("ХЛІБ, БІЛИЙ "), 4820000000017, 3, true, true, 1250, -1500,
                               2500, 2000, 700, 1000};
    m.articles[2000] = EcrArticle{QStringLiteral("N^5"), 0, 16, false, false, 1, 2, 0, 0, 0, 0};
    // The last field is (1 << 48) - 1, the largest 48-bit value, so the round trip covers the top
    // of that range.
    m.departments[16] = EcrDepartment{QStringLiteral("ОВОЧІ"), 4, true, 1000, 74565, (qint64(1) << 48) - 1};

    EcrMemory loaded = defaultMemory();
    const QStringList problems = readProfileText(QStringLiteral("state"), profileText(m, true), loaded, true);
    ASSERT_EQ(problems, QStringList());
    EXPECT_EQ(loaded.articles, m.articles);
    EXPECT_EQ(loaded.departments, m.departments);
}

TEST(GoodsMemoryFileTest, SeedsFillGoodsAndSales)
{
    EcrMemory m = defaultMemory();
    // Twenty seeded articles, then sales on 3 and on the range 5-6, so article 4 stays without
    // sales.
    const QByteArray profile = "goods_seed = 20\nsold_articles = 3,5-6\nsold_departments = 2\n";
    ASSERT_EQ(readProfileText(QStringLiteral("profile"), profile, m, false), QStringList());
    EXPECT_EQ(m.articles.size(), 20u);
    EXPECT_FALSE(m.article(20).name.isEmpty());
    for (int n : {3, 5, 6}) {
        EXPECT_TRUE(m.article(n).hasSales()) << n;
        EXPECT_EQ(m.article(n).soldAmount, m.article(n).price) << n;
    }
    EXPECT_FALSE(m.article(4).hasSales());
    EXPECT_TRUE(m.department(2).hasSales());
}

TEST(GoodsMemoryFileTest, BadRecordLinesAreReported)
{
    const char* const bad[] = {
        "article.0 = 1,1,1,0,0,0,0,0,0,0,A",
        "article.x = 1,1,1,0,0,0,0,0,0,0,A",
        "article.7 = 1,1,1,0,0,0,0,0,0",
        "article.7 = 1,1,17,0,0,0,0,0,0,0,A",
        "article.7 = 1,1,1,2,0,0,0,0,0,0,A",
        "article.7 = 1,1,1,0,0,-5,0,0,0,0,A",
        "article.7 = 3000000000,1,1,0,0,0,0,0,0,0,A",
        "article.7 = 1,1,1,0,0,0,0,0,0,0,ÄPFEL",
        "article.2001 = 1,1,1,0,0,0,0,0,0,0,A",
        "department.1 = 6,0,0,0,0,A",
        "department.17 = 1,0,0,0,0,A",
        "department.1 = 1,0,0,-1,0,A",
        "goods_seed = 2001",
        "sold_articles = 5-x",
    };
    for (const char* line : bad) {
        // Each bad line is read into its own fresh memory, so no earlier line's articles can hide
        // what a rejected line left behind.
        EcrMemory m = defaultMemory();
        EXPECT_FALSE(readProfileText(QStringLiteral("state"), QByteArray(line), m, true).isEmpty()) << line;
        EXPECT_TRUE(m.articles.empty()) << line;
    }
}

// The wire at 38400 bit/s: 10 bits per byte, 260.4 us each, one after the other.
TEST(GoodsMemoryFileTest, WireDeliversBytesAfterTheirTime)
{
    struct Step
    {
        qint64 atUs;
        const char* push;
        const char* arrived;
    };
    // Traced at 260.4 us a byte: K needs until 1260.4, so it shows at 1261; by 1800 three bytes
    // have passed, giving 92; "=\r" pushed at 2100 queues behind 8; "AB" pushed at 9000 takes
    // 520.8 us and is complete at 9521.
    const Step steps[] = {
        {1000, "K928", ""}, {1260, "", ""},  {1261, "", "K"},   {1800, "", "92"},
        {2100, "=\r", "8"}, {2500, "", "="}, {3000, "", "\r"}, {9000, "AB", ""},
        {9521, "", "AB"},    {9522, "", ""},
    };
    WireDirection wire(38400);
    for (const Step& s : steps) {
        wire.push(s.push, s.atUs);
        EXPECT_EQ(wire.take(s.atUs), QByteArray(s.arrived)) << "at " << s.atUs;
    }
    EXPECT_TRUE(wire.empty());
    WireDirection instant(0);
    instant.push("K928=\r", 5);
    EXPECT_EQ(instant.take(5), "K928=\r");
}

// A port reopened while a long backlog was on the way: the backlog is lost, and what is sent
// next arrives in its own time, not after the lost bytes would have.
TEST(GoodsMemoryFileTest, AClearedWireIsFreeAtOnce)
{
    WireDirection wire(4800);
    wire.push(QByteArray(4800, 'x'), 0); // ten seconds of bytes
    // At 4800 bit/s and ten bits a byte, one second carries 480 bytes.
    EXPECT_EQ(wire.take(1'000'000).size(), 480);
    wire.clear();
    EXPECT_TRUE(wire.empty());
    wire.push("!52-09!\r", 1'000'000);
    EXPECT_EQ(wire.take(1'000'000 + wire.wireUs(8) + 1), "!52-09!\r");
}

} // namespace
