/*
 * Checks how a framed reply holding the register's message block is cut into header, registration
 * and final rows. It also checks how differences between written and read message rows become
 * diagnostic lines. The configuration sets four 24-byte header lines, one 24-byte registration
 * line and three final messages of two 24-byte lines each, so the block is 4·24 + 24 + 3·2·24 =
 * 264 bytes and 11 rows.
 */
#include <gtest/gtest.h>

#include "exchange/params/MessageRecord.h"
#include "exchange/params/ParamDiagnostics.h"
#include "ParamFixture.h"
#include "resources/ParamTexts.h"

using namespace tw::exchange;
using namespace tw::test::param;

namespace {

tw::link::EcrConfigRecord messageConfig()
{
    tw::link::EcrConfigRecord c;
    c.initialStrQnt = 4;
    c.initialLen = 24;
    c.regStrQnt = 1;
    c.regStrLen = 24;
    c.finalQnt = 3;
    c.finalStrQnt = 2;
    c.finalLen = 24;
    return c;
}

TEST(MessageBlock, RowsAndNumbering)
{
    const auto config = messageConfig();
    EXPECT_EQ(messageBlockLength(config), 264);
    QByteArray block(264, 'A');
    block[4 * 24 + 3] = '\0'; // registration line: zero byte becomes a blank
    block[0] = '\0';          // header line: taken as it is
    const QList<MessageRow> rows = decodeMessageBlock(framed(block), config);
    QStringList numbering;
    for (const MessageRow& r : rows)
        numbering << QString(QLatin1Char(r.kind)) + QString::number(r.nMsg) + QLatin1Char('/') + QString::number(r.nStr);
    EXPECT_EQ(numbering, (QStringList{QStringLiteral("S1/1"), QStringLiteral("S2/1"), QStringLiteral("S3/1"),
                                      QStringLiteral("S4/1"), QStringLiteral("R1/1"), QStringLiteral("F1/1"),
                                      QStringLiteral("F1/2"), QStringLiteral("F2/1"), QStringLiteral("F2/2"),
                                      QStringLiteral("F3/1"), QStringLiteral("F3/2")}));
    // The registration row starts at byte 4 * 24 = 96, so byte 99 is its position 3 and the text
    // from position 2 reads A, blank, A.
    EXPECT_EQ(rows[4].text.mid(2, 3), QStringLiteral("A A"));
    EXPECT_EQ(rows[0].text.at(0), QChar(0));
}

TEST(MessageBlock, RowsFollowTheReplyButNeverExceedTheConfiguration)
{
    // 48 payload bytes hold exactly two 24-byte lines. 400 bytes are more than the 264-byte block,
    // so the row count stops at the configured 11.
    const auto config = messageConfig();
    // A reply cut after two lines: rows while their start lies below count - 5.
    EXPECT_EQ(decodeMessageBlock(framed(QByteArray(48, 'A')), config).size(), 2);
    // A reply longer than the block brings no extra rows.
    EXPECT_EQ(decodeMessageBlock(framed(QByteArray(400, 'A')), config).size(), 11);
}

TEST(MessageDiagnostics, LinesOfOneFinalMessageDifference)
{
    // One final-message difference gives six lines: dashes, the final section heading, the message
    // and row numbers, the attribute name, the given and read values, and a dotted closing line.
    const QStringList lines = messageDiagnostics(
        {{7, 'F', 2, 1, param_texts::AttrText, QStringLiteral("ЖДЕМ ВАС"), QStringLiteral("ЖДЕМ ВА")}});
    EXPECT_EQ(lines, (QStringList{QStringLiteral("-----------------------------------------"),
                                  QStringLiteral("Ошибка при записи конечного сообщения чека:"),
                                  QStringLiteral("  Номер сообщения = 2     Номер строки = 1"),
                                  QStringLiteral("  Ошибка в реквизите \"Текст сообщения\""),
                                  QStringLiteral("  Заданное значение = ЖДЕМ ВАС   Значение в ЭККА = ЖДЕМ ВА"),
                                  QStringLiteral("......")}));
}

TEST(MessageDiagnostics, HeadingOnceRowLineOncePerRow)
{
    const QStringList lines = messageDiagnostics({
        {1, 'S', 1, 1, param_texts::AttrText, QStringLiteral("A"), QStringLiteral("B")},
        {1, 'S', 1, 1, param_texts::AttrDoubleHeight, QStringLiteral("v"), QString()},
        {6, 'F', 1, 1, param_texts::AttrOn, QStringLiteral("v"), QString()},
    });
    EXPECT_EQ(lines.count(param_texts::Dashes41), 1);
    EXPECT_EQ(lines.count(param_texts::HeaderSection), 1);
    EXPECT_FALSE(lines.contains(param_texts::FinalSection));
    EXPECT_EQ(lines.count(QStringLiteral("......")), 2);
    EXPECT_EQ(lines.count(messageRowLine(1, 1)), 2); // header row 1 and final row 1/1
    // Twelve lines: dashes and header heading once. Header row 1 then gets its row line, two lines
    // for each of its two differences and dots. Final row 1/1 gets its row line, two lines for its
    // one difference and dots, with no final heading of its own.
    EXPECT_EQ(lines.size(), 2 + 1 + 4 + 1 + 1 + 2 + 1);
}

} // namespace
