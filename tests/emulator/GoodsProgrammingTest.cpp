/*
 * Drives EmulatorCore through its programming commands and checks what ends up in its memory.
 * Register sends each text the way the program does, in acknowledged pieces, all at one instant. A
 * parameterised table runs the set-up lines, checks the answer to the last line and then inspects
 * memory with a per-case function. Further tests cover a missing service code, a bar code already
 * in use, the joining of pieces, the CR after an exchange, and the lists of refused and ignored
 * changes.
 */
#include "EmulatorCore.h"
#include "ProgrammingCommand.h"

#include <QList>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <vector>

using namespace tw::emu;

namespace {

const QByteArray kCr(1, '\r');
const QByteArray kErr(kRefusal);

// The register on its own (service code 12345, 2000 articles, 16 departments, OPTION_7),
// fed command lines the way the program sends them: pieces of 63 bytes and a CR, each
// waiting for its acknowledgement.
class Register
{
public:
    explicit Register(EcrMemory m = defaultMemory(), ProgrammingFaults faults = {})
        : core(std::move(m), {}, CoreTiming{}, 0, std::move(faults))
    {
    }

    // Only texts longer than 64 bytes are split: a 130-byte text goes as 63, then 63, then a last
    // 4 bytes with its CR, and each earlier piece must be answered by a lone CR; a 64-byte text
    // goes whole, as one step of 65 bytes.
    QByteArray send(const QByteArray& text)
    {
        QByteArray rest = text;
        while (rest.size() > 64) {
            EXPECT_EQ(core.step(rest.left(63) + '\r', now), kCr) << "piece of " << text.constData();
            rest.remove(0, 63);
        }
        return core.step(rest + '\r', now);
    }

    EmulatorCore core;
    // Time stays at 5 ms for every step unless a test moves it.
    qint64 now = 5;
};

// Gives article 7 and department 2 sales; due503 decides whether a full 611 record for a sold
// article is refused, as the two sales cases show.
EcrMemory withSales(bool due503)
{
    EcrMemory m = defaultMemory();
    m.due503 = due503;
    m.articles[7].soldQuantity = 2000;
    m.departments[2].soldAmount = 500;
    return m;
}

struct ProgrammingCase
{
    const char* name;
    EcrMemory memory;
    std::vector<QByteArray> lines; // set-up lines, then the one whose answer is checked
    QByteArray lastAnswer;
    // Runs on the memory after the last line, whatever the answers were.
    void (*check)(const EcrMemory&);
};

class GoodsProgrammingTest : public ::testing::TestWithParam<ProgrammingCase>
{};

TEST_P(GoodsProgrammingTest, RegisterStoresOrRefuses)
{
    const ProgrammingCase& c = GetParam();
    Register r(c.memory);
    // Sends every line but the last without checking its answer; a case with a single line sends
    // no set-up at all.
    for (std::size_t i = 0; i + 1 < c.lines.size(); ++i)
        r.send(c.lines[i]);
    EXPECT_EQ(r.send(c.lines.back()), c.lastAnswer) << c.lines.back().constData();
    c.check(r.core.memory());
}

// A default article, compared against to show that a refused line stored nothing for article 7.
const EcrArticle kBlank{};

INSTANTIATE_TEST_SUITE_P(
    Commands, GoodsProgrammingTest,
    ::testing::Values(
        ProgrammingCase{"full record", defaultMemory(), {"KK", "KK611=12345=7=3435=I1250=I2=I0=I1500=I0=IX"}, kCr,
                        [](const EcrMemory& m) {
                            // Fields after the article number are closed by "=I" and the record by
                            // "X"; a record is taken only inside a run opened by "KK", and, as a
                            // later case shows, a query in between ends that run.
                            const EcrArticle a = m.article(7);
                            EXPECT_EQ(a.name, QStringLiteral("AB"));
                            EXPECT_EQ(a.price, 1250);
                            EXPECT_EQ(a.department, 2);
                            EXPECT_EQ(a.stock, 1500);
                            EXPECT_FALSE(a.singleSale);
                        }},
        ProgrammingCase{"last article closes with =", defaultMemory(),
                        {"KK", "KK611=12345=2000=01=1=1=1=0=4820000000017="}, kCr,
                        [](const EcrMemory& m) {
                            // Article 2000, the last one, ends with a plain "=" instead of "=IX";
                            // the same form for article 7 is refused.
                            EXPECT_EQ(m.article(2000).barcode, 4820000000017);
                            EXPECT_TRUE(m.article(2000).singleSale);
                        }},
        ProgrammingCase{"= form for another article", defaultMemory(), {"KK", "KK611=12345=7=01=1=1=1=0=0="}, kErr,
                        [](const EcrMemory& m) { EXPECT_EQ(m.article(7), kBlank); }},
        ProgrammingCase{"no run opened", defaultMemory(), {"KK611=12345=7=3435=I1250=I2=I0=I1500=I0=IX"}, kErr,
                        [](const EcrMemory& m) { EXPECT_EQ(m.article(7), kBlank); }},
        ProgrammingCase{"a query ends the run", defaultMemory(),
                        {"KK", "K928=47163=", "KK611=12345=7=3435=I1250=I2=I0=I1500=I0=IX"}, kErr,
                        [](const EcrMemory& m) { EXPECT_EQ(m.article(7), kBlank); }},
        ProgrammingCase{"wrong service code", defaultMemory(), {"KK", "KK611=54321=7=3435=I1250=I2=I0=I1500=I0=IX"},
                        kErr, [](const EcrMemory& m) { EXPECT_EQ(m.article(7), kBlank); }},
        ProgrammingCase{"missing service code", defaultMemory(), {"KK", "KK611=7=3435=I1250=I2=I0=I1500=I0=IX"}, kErr,
                        [](const EcrMemory& m) { EXPECT_EQ(m.article(7), kBlank); }},
        ProgrammingCase{"department beyond the flags", defaultMemory(),
                        {"KK", "KK611=12345=7=3435=I1250=I17=I0=I1500=I0=IX"}, kErr,
                        [](const EcrMemory& m) { EXPECT_EQ(m.article(7), kBlank); }},
        ProgrammingCase{"bar code wider than 48 bits", defaultMemory(),
                        {"KK", "KK611=12345=7=3435=I1250=I2=I0=I1500=I482000000000000123=IX"}, kErr,
                        [](const EcrMemory& m) { EXPECT_EQ(m.article(7), kBlank); }},
        ProgrammingCase{"article with sales, report owed", withSales(true),
                        {"KK", "KK611=12345=7=3435=I1250=I2=I0=I1500=I0=IX"}, kErr,
                        [](const EcrMemory& m) { EXPECT_EQ(m.article(7).price, 0); }},
        ProgrammingCase{"article with sales, nothing owed", withSales(false),
                        {"KK", "KK611=12345=7=3435=I1250=I2=I0=I1500=I0=IX"}, kCr,
                        [](const EcrMemory& m) { EXPECT_EQ(m.article(7).price, 1250); }},
        ProgrammingCase{"reduced line", withSales(true),
                        {"KK", "KK612=12345=7=990=XKK615=12345=7=3000=XKK614=12345=7=1=X"}, kCr,
                        [](const EcrMemory& m) {
                            // The 612, 615 and 614 commands for one article, joined in one text,
                            // change price, stock and single sale and keep the sales count, and
                            // are accepted even with a report owed; leaving out 614, or mixing
                            // articles 7 and 8, gets the whole text refused.
                            const EcrArticle a = m.article(7);
                            EXPECT_EQ(a.price, 990);
                            EXPECT_EQ(a.stock, 3000);
                            EXPECT_TRUE(a.singleSale);
                            EXPECT_EQ(a.soldQuantity, 2000);
                        }},
        ProgrammingCase{"reduced line missing 614", withSales(true),
                        {"KK", "KK612=12345=7=990=XKK615=12345=7=3000=X"}, kErr,
                        [](const EcrMemory& m) { EXPECT_EQ(m.article(7).price, 0); }},
        ProgrammingCase{"reduced line for two articles", withSales(true),
                        {"KK", "KK612=12345=7=990=XKK615=12345=8=3000=XKK614=12345=7=1=X"}, kErr,
                        [](const EcrMemory& m) { EXPECT_EQ(m.article(7).price, 0); }},
        ProgrammingCase{"department commands", defaultMemory(),
                        {"KKK603=12345===2=X", "KKK602=12345===1000=X", "KKK604=12345===1=X"},
                        kCr,
                        [](const EcrMemory& m) {
                            // The number of "=" after the service code picks the department: three
                            // give department 3, one gives department 1 and sixteen give
                            // department 16. The tax group sent is stored one lower, 2 as 1 and 5
                            // as 4.
                            const EcrDepartment d = m.department(3);
                            EXPECT_EQ(d.taxGroup, 1);
                            EXPECT_EQ(d.price, 1000);
                            EXPECT_TRUE(d.singleSale);
                        }},
        ProgrammingCase{"department name, department 1", defaultMemory(), {"KKK601=12345=3435=X"}, kCr,
                        [](const EcrMemory& m) { EXPECT_EQ(m.department(1).name, QStringLiteral("AB")); }},
        ProgrammingCase{"last department closes 604 with =", defaultMemory(),
                        {"KKK603=12345================5=X", "KKK604=12345================1="}, kCr,
                        [](const EcrMemory& m) {
                            // For department 16 a 604 line must close with "="; the next case
                            // shows that "=X" there is refused.
                            EXPECT_EQ(m.department(16).taxGroup, 4);
                            EXPECT_TRUE(m.department(16).singleSale);
                        }},
        ProgrammingCase{"last department 604 with =X", defaultMemory(), {"KKK604=12345================1=X"}, kErr,
                        [](const EcrMemory& m) { EXPECT_FALSE(m.department(16).singleSale); }},
        ProgrammingCase{"tax group beyond TAX_QNT", defaultMemory(), {"KKK603=12345=6=X"}, kErr,
                        [](const EcrMemory& m) { EXPECT_EQ(m.department(1).taxGroup, 0); }},
        ProgrammingCase{"department with sales keeps name and group", withSales(false),
                        {"KKK602=12345==700=X", "KKK601=12345==3435=X"}, kErr,
                        [](const EcrMemory& m) {
                            // With sales on department 2, the 602 price is still taken, while the
                            // 601 name that follows is refused and the name stays empty.
                            EXPECT_EQ(m.department(2).price, 700);
                            EXPECT_EQ(m.department(2).name, QString());
                        }}),
    [](const ::testing::TestParamInfo<ProgrammingCase>& info) {
        // gtest allows only letters, digits and underscores in parameter names, so every other
        // character of the case name becomes an underscore.
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]")), QStringLiteral("_"));
        return name.toStdString();
    });

TEST(GoodsProgrammingTest, NoServiceCodeMeansNoSuffix)
{
    // With serviceCode 0 the 611 line carries no service field and is accepted.
    EcrMemory m = defaultMemory();
    m.serviceCode = 0;
    Register r(m);
    r.send("KK");
    EXPECT_EQ(r.send("KK611=7=3435=I1250=I2=I0=I1500=I0=IX"), kCr);
    EXPECT_EQ(r.core.memory().article(7).price, 1250);
}

TEST(GoodsProgrammingTest, BarCodeOfAnotherArticleIsNotTaken)
{
    EcrMemory m = defaultMemory();
    // Article 3 already holds this bar code, so article 7 takes the rest of the record but keeps
    // bar code 0, and the answer is still CR.
    m.articles[3].barcode = 4820000000017;
    Register r(m);
    r.send("KK");
    EXPECT_EQ(r.send("KK611=12345=7=3435=I1250=I2=I0=I1500=I4820000000017=IX"), kCr);
    EXPECT_EQ(r.core.memory().article(7).barcode, 0);
    EXPECT_EQ(r.core.memory().article(7).price, 1250);
}

// Long lines: every piece but the last is acknowledged and nothing is done before the end;
// a command of exactly 63 bytes (64 with its CR) is whole and answered at once.
TEST(GoodsProgrammingTest, PiecesAreJoinedAndWholeLinesAreNot)
{
    // Each name character becomes two digits: 24 letters give 48.
    const QByteArray name48 = nameToDigits(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWX"));
    ASSERT_EQ(name48.size(), 48);
    const QByteArray lines[] = {
        "KK611=12345=7=" + name48 + "=I1250=I2=I0=I1500=I4820000000017=IX", // 3 pieces
        "KK611=12345=7=" + name48.left(26) + "=I125=I2=I0=I1500=I0=IX",     // exactly 63
        "KK611=12345=2000=" + name48.left(32) + "=1=1=0=1500=0=",           // 63, last article
        "KK611=12345=2000=" + name48.left(32) + "=1=1=0=1500=12=",          // 64: one piece of 65
        "KK611=12345=2000=" + name48.left(32) + "=1=1=0=150000=12=",        // a piece ending in "="
    };
    ASSERT_EQ(lines[1].size(), 63);
    ASSERT_EQ(lines[2].size(), 63);
    ASSERT_EQ(lines[3].size(), 64);
    ASSERT_EQ(lines[4].at(62), '=');
    for (const QByteArray& line : lines) {
        Register r;
        r.send("KK");
        EXPECT_EQ(r.send(line), kCr) << line.constData();
        // Two commands served, "KK" and the line, show that acknowledged pieces are not counted as
        // commands of their own.
        EXPECT_EQ(r.core.commandsServed(), 2) << line.constData();
        // "KK611=12345=" is twelve bytes long, so the article number starts at offset 12.
        const int article = line.mid(12, 4).startsWith("2000") ? 2000 : 7;
        // Field 3 after splitting on "=" is the name in digits; the stored name is cut to
        // artNameLen.
        EXPECT_EQ(r.core.memory().article(article).name,
                  nameFromDigits(line.split('=').at(3))->left(r.core.memory().config.artNameLen))
            << line.constData();
    }
}

TEST(GoodsProgrammingTest, ExchangeEndsWithPollAtOnce)
{
    Register r;
    r.send("KK");
    ASSERT_EQ(r.send("KK611=12345=7=3435=I1250=I2=I0=I1500=I0=IX"), kCr);
    r.now += 7;
    // The program's CR after the answer: the register is ready for the next article.
    EXPECT_EQ(r.core.step(kCr, r.now), kCr);
}

struct FaultCase
{
    const char* refuse;
    const char* ignore;
    std::vector<QByteArray> answers; // to the same article sent again and again
    qint32 storedPrice;
};

TEST(GoodsProgrammingTest, RefusedAndIgnoredChanges)
{
    // Traced: "7:2" refuses article 7 twice and then stores it; "5-9" refuses it every time; "8"
    // leaves article 7 alone; "art:7" answers CR but stores nothing; "art:1-6,dept:7" covers
    // neither article 7 nor its record, which is stored.
    const FaultCase cases[] = {
        {"7:2", "", {kErr, kErr, kCr}, 1250},
        {"5-9", "", {kErr, kErr, kErr, kErr}, 0},
        {"8", "", {kCr}, 1250},
        {"", "art:7", {kCr, kCr}, 0},
        {"", "art:1-6,dept:7", {kCr}, 1250},
    };
    for (const FaultCase& c : cases) {
        ProgrammingFaults faults;
        // Empty specs are skipped because both parsers reject an empty text, as
        // FaultListsAreChecked shows.
        if (*c.refuse) {
            ASSERT_EQ(parseRefusedArticles(QString::fromLatin1(c.refuse), faults), QString());
        }
        if (*c.ignore) {
            ASSERT_EQ(parseIgnoredChanges(QString::fromLatin1(c.ignore), faults), QString());
        }
        Register r(defaultMemory(), faults);
        r.send("KK");
        for (const QByteArray& expected : c.answers) {
            EXPECT_EQ(r.send("KK611=12345=7=3435=I1250=I2=I0=I1500=I0=IX"), expected) << c.refuse << c.ignore;
            if (expected == kErr) {
                EXPECT_EQ(r.send("KKX"), kCr);
            }
        }
        EXPECT_EQ(r.core.memory().article(7).price, c.storedPrice) << c.refuse << c.ignore;
    }
}

TEST(GoodsProgrammingTest, IgnoredDepartmentIsAcceptedButKept)
{
    ProgrammingFaults faults;
    // Department 3 is ignored: its 602 line gets CR but its price stays 0, while department 1, one
    // "=" after the service code, takes 1000.
    ASSERT_EQ(parseIgnoredChanges(QStringLiteral("dept:3"), faults), QString());
    Register r(defaultMemory(), faults);
    EXPECT_EQ(r.send("KKK602=12345===1000=X"), kCr);
    EXPECT_EQ(r.send("KKK602=12345=1000=X"), kCr);
    EXPECT_EQ(r.core.memory().department(3).price, 0);
    EXPECT_EQ(r.core.memory().department(1).price, 1000);
}

TEST(GoodsProgrammingTest, FaultListsAreChecked)
{
    // Each spec here must yield a non-empty message, where a valid one yields an empty string.
    for (const char* bad : {"", "x", "7:", "7:0", "9-3", "1:2:3", "0"}) {
        ProgrammingFaults faults;
        EXPECT_NE(parseRefusedArticles(QString::fromLatin1(bad), faults), QString()) << bad;
    }
    for (const char* bad : {"", "7", "art:", "goods:7", "dept:x", "art:3-1"}) {
        ProgrammingFaults faults;
        EXPECT_NE(parseIgnoredChanges(QString::fromLatin1(bad), faults), QString()) << bad;
    }
}

} // namespace
