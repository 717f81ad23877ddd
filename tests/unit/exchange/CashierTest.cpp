/*
 * Tests the cashier parameter exchange: the byte length of one cashier record worked out from the
 * register configuration, the reading of passwords from a framed reply, the joining of a reply
 * that arrives in several framed pieces, and the text lines that list where written and read-back
 * cashier attributes differ. framed() wraps a payload as the register sends it.
 */
#include <gtest/gtest.h>

#include "exchange/params/CashierRecord.h"
#include "exchange/params/ParamDiagnostics.h"
#include "ParamFixture.h"
#include "resources/ParamTexts.h"

using namespace tw::exchange;
using namespace tw::test::param;

namespace {

TEST(CashierRecord, RecordLength)
{
    tw::link::EcrConfigRecord c;
    c.cashiersQnt = 8;
    c.paymentQnt = 4;
    c.cashierNameLen = 16;
    // With 8 cashiers, 4 payments and 16-character names a record is 70 bytes. Setting the option
    // bit adds 24 bytes, giving 94.
    EXPECT_EQ(cashierRecordLength(c), 70);
    c.options = 0x20; // OPTION_5
    EXPECT_EQ(cashierRecordLength(c), 94);
}

TEST(CashierRecord, PasswordsAreUnsigned24Bit)
{
    const QByteArray block("\x39\x30\x00\xFF\xFF\xFF\x01\x00\x00", 9);
    // Nine bytes hold three passwords, so each password takes three bytes. A reply holding only
    // the first three bytes still gives two values, and the missing one reads as 0.
    EXPECT_EQ(decodePasswords(framed(block), 3), (QList<int>{12345, 16777215, 1}));
    EXPECT_EQ(decodePasswords(framed(block.left(3)), 2), (QList<int>{12345, 0})); // short reply
}

TEST(CashierRecord, PiecesAreJoinedByTheirPayloads)
{
    // The gatherer expects 140 bytes and keeps only the payloads of framed pieces. A bare CR is
    // refused, and after two 70-byte pieces the total is 141 because the second piece's CR is kept
    // as data.
    CashierReplyGatherer g(140);
    EXPECT_TRUE(g.add(framed(QByteArray(70, 'A'))));
    EXPECT_FALSE(g.complete());
    EXPECT_FALSE(g.add(QByteArray("\r")));
    EXPECT_TRUE(g.add(framed(QByteArray(70, 'B') + '\r'))); // a CR inside the payload is data
    EXPECT_TRUE(g.complete());
    EXPECT_EQ(g.records().size(), 141);
    EXPECT_EQ(g.records().at(70), 'B');
    // One piece three bytes short is still accepted, as a single reply of C x L + 1 bytes is.
    CashierReplyGatherer single(140);
    single.add(framed(QByteArray(137, 'A')));
    EXPECT_TRUE(single.complete());
}

TEST(CashierDiagnostics, EveryCashierListedWithItsAttributes)
{
    // Each entry names the cashier, the attribute, the value written and the value read. Cashier 1
    // differs in two attributes and cashier 3 in one.
    const QStringList lines = cashierDiagnostics({
        {1, 1, param_texts::AttrCashierName, QStringLiteral("ИВАН"), QStringLiteral("ИВА")},
        {1, 1, param_texts::AttrPassword, QStringLiteral("5"), QStringLiteral("6")},
        {3, 3, param_texts::AttrCashierName, QStringLiteral("ОЛЯ"), QString()},
    });
    // The block opens with dashes and a heading. Each cashier is introduced by its number, and
    // each attribute error is followed by a single-space line. Each cashier ends with a dotted
    // line, and an empty read value prints as nothing after the equals sign.
    EXPECT_EQ(lines, (QStringList{
                         param_texts::Dashes41, QStringLiteral("ОШИБКИ ПРИ ЗАПИСИ ИНФОРМАЦИИ О КАССИРАХ:"),
                         QStringLiteral(" "), QStringLiteral("Кассир № 1"),
                         QStringLiteral("  Ошибка в параметре \"Имя кассира\""),
                         QStringLiteral("  Заданное значение = ИВАН   Значение в ЭККА = ИВА"), QStringLiteral(" "),
                         QStringLiteral("  Ошибка в параметре \"Пароль\""),
                         QStringLiteral("  Заданное значение = 5   Значение в ЭККА = 6"), QStringLiteral(" "),
                         QStringLiteral("......."), QStringLiteral("Кассир № 3"),
                         QStringLiteral("  Ошибка в параметре \"Имя кассира\""),
                         QStringLiteral("  Заданное значение = ОЛЯ   Значение в ЭККА = "), QStringLiteral(" "),
                         QStringLiteral(".......")}));
}

} // namespace
