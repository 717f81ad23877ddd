// The article range dialog over a register of 2000 articles: what it offers, what
// "Продолжить" refuses and where it puts the focus, and what a closed dialog leaves.

#include "DialogTestSupport.h"
#include "exchange/goods/ArticleRange.h"
#include "RecordingMessageBoxes.h"
#include "ui/dialogs/ArticleRangeDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tw::ui {
namespace {

using testing::child;
using testing::holdsFocus;
using testing::RecordingMessageBoxes;
using testing::whenModalShown;

// This is the number of articles in the register. It sets the offered values and the upper limit
// in the range message, 1 - 2000.
constexpr int kArtQnt = 2000;

// Builds the dialog's input: the offers derived from the register size, the proposed first and
// last article, the label text, and whether the range is for a write. The defaults propose all of
// 1..2000 for a write.
exchange::ArticleRangeProposal proposal(int first = 1, int last = kArtQnt, bool forWriting = true)
{
    return {exchange::articleRangeOffers(kArtQnt), first, last,
            QStringLiteral("Для записи товаров в ЭККА определите диапазон артикулов"), forWriting};
}

// Clears the editable list's line edit and types the text key by key, so the list can hold text
// that is none of its items.
void typeInto(QComboBox& list, const QString& text)
{
    list.lineEdit()->selectAll();
    QTest::keyClick(list.lineEdit(), Qt::Key_Backspace);
    QTest::keyClicks(list.lineEdit(), text);
}

QStringList items(const QComboBox& list)
{
    QStringList all;
    for (int i = 0; i < list.count(); ++i)
        all << list.itemText(i);
    return all;
}

// For 2000 articles both lists offer the fixed steps 1, 25, 50 ... 1500, 2000 and start at the
// proposed ends. These need not be offered values: for example, 1200 shows as typed text.
TEST(ArticleRangeDialog, OffersTheValuesUpToTheRegistersArticlesAndTheProposedRange)
{
    RecordingMessageBoxes boxes;
    for (const auto& [first, last] : QList<std::pair<int, int>>{{1, kArtQnt}, {5, 1200}}) {
        ArticleRangeDialog dialog(proposal(first, last), kArtQnt, boxes, nullptr);
        EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Диапазон артикулов"));
        EXPECT_EQ(child<QLabel>(dialog, QStringLiteral("Label1"))->text(),
                  QStringLiteral("Для записи товаров в ЭККА определите диапазон артикулов"));
        EXPECT_EQ(child<QPushButton>(dialog, QStringLiteral("Button1"))->text(),
                  QStringLiteral("Продолжить"));
        const QStringList offered{QStringLiteral("1"),   QStringLiteral("25"),   QStringLiteral("50"),
                                  QStringLiteral("100"), QStringLiteral("200"),  QStringLiteral("400"),
                                  QStringLiteral("700"), QStringLiteral("1000"), QStringLiteral("1500"),
                                  QStringLiteral("2000")};
        auto* from = child<QComboBox>(dialog, QStringLiteral("ComboBox1"));
        auto* to = child<QComboBox>(dialog, QStringLiteral("ComboBox2"));
        for (QComboBox* list : {from, to}) {
            EXPECT_EQ(items(*list), offered);
            EXPECT_EQ(list->maxVisibleItems(), 15);
            EXPECT_TRUE(list->isEditable());
        }
        EXPECT_EQ(from->currentText(), QString::number(first));
        EXPECT_EQ(to->currentText(), QString::number(last));
    }
}

// message is empty when the range is accepted; focus names the list that must hold the focus after
// a refusal, and it is null for an accepted case; range is the expected result of an accepted
// case.
struct RangeCase
{
    QString first;
    QString last;
    QString message; // empty: accepted
    const char* focus;
    exchange::ArticleRange range;
};

// Each case is run once by a click on Continue and once by Enter in the second list. -5 parses as
// an integer and so gets the range message, while an empty first list gets the integer message.
TEST(ArticleRangeDialog, ContinueChecksTheTypedRange)
{
    const QString allowed = QStringLiteral("Допустимое значение артикула\r1 - 2000");
    const QString reversed =
        QStringLiteral("Некорректное значение диапазона!\rначало диапазона больше конца ?");
    const QString notInteger = QStringLiteral("Артикул - допустимо только целочисленное значение");
    const QList<RangeCase> cases{
        {QStringLiteral("0"), QStringLiteral("2000"), allowed, "ComboBox1", {}},
        {QStringLiteral("2001"), QStringLiteral("2000"), allowed, "ComboBox1", {}},
        {QStringLiteral("-5"), QStringLiteral("10"), allowed, "ComboBox1", {}},
        {QStringLiteral("1"), QStringLiteral("0"), allowed, "ComboBox2", {}},
        {QStringLiteral("1"), QStringLiteral("2001"), allowed, "ComboBox2", {}},
        {QStringLiteral("100"), QStringLiteral("50"), reversed, "ComboBox1", {}},
        {QStringLiteral("12a"), QStringLiteral("50"), notInteger, "ComboBox1", {}},
        {QString(), QStringLiteral("50"), notInteger, "ComboBox1", {}},
        {QStringLiteral("1"), QStringLiteral("5x"), notInteger, "ComboBox2", {}},
        // Both wrong: the first list is named first.
        {QStringLiteral("x"), QStringLiteral("y"), notInteger, "ComboBox1", {}},
        {QStringLiteral("5"), QStringLiteral("1200"), QString(), nullptr, {5, 1200}},
        {QStringLiteral("2000"), QStringLiteral("2000"), QString(), nullptr, {2000, 2000}},
        {QStringLiteral("1"), QStringLiteral("1"), QString(), nullptr, {1, 1}},
    };
    for (const RangeCase& c : cases) {
        for (const bool byEnter : {false, true}) {
            SCOPED_TRACE(c.first.toStdString() + ".." + c.last.toStdString() +
                         (byEnter ? " by Enter" : " by click"));
            RecordingMessageBoxes boxes;
            ArticleRangeDialog dialog(proposal(), kArtQnt, boxes, nullptr);
            dialog.show();
            auto* from = child<QComboBox>(dialog, QStringLiteral("ComboBox1"));
            auto* to = child<QComboBox>(dialog, QStringLiteral("ComboBox2"));
            typeInto(*from, c.first);
            typeInto(*to, c.last);
            if (byEnter)
                QTest::keyClick(to->lineEdit(), Qt::Key_Return);
            else
                QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("Button1")), Qt::LeftButton);

            if (c.message.isEmpty()) {
                EXPECT_TRUE(boxes.shown.isEmpty());
                EXPECT_EQ(dialog.result(), QDialog::Accepted);
                ASSERT_TRUE(dialog.range().has_value());
                EXPECT_EQ(dialog.range()->first, c.range.first);
                EXPECT_EQ(dialog.range()->last, c.range.last);
            } else {
                // The refusal is a single box with an empty title and the expected text.
                EXPECT_EQ(boxes.shown, (QList<RecordingMessageBoxes::Shown>{{QString(), c.message}}));
                EXPECT_TRUE(dialog.isVisible());
                EXPECT_EQ(dialog.range(), std::nullopt);
                EXPECT_TRUE(holdsFocus(dialog, child<QComboBox>(dialog, QString::fromLatin1(c.focus))));
                // What was typed stays to be corrected, and is not added to the offers.
                EXPECT_EQ(from->currentText(), c.first);
                // A refused value is not added to the list: the second list still has its ten
                // offers.
                EXPECT_EQ(to->count(), 10);
            }
        }
    }
}

TEST(ArticleRangeDialog, ChooseGivesTheConfirmedRangeAndNothingWhenClosed)
{
    RecordingMessageBoxes boxes;
    QWidget main;

    whenModalShown([](QDialog& dialog) {
        typeInto(*child<QComboBox>(dialog, QStringLiteral("ComboBox1")), QStringLiteral("25"));
        typeInto(*child<QComboBox>(dialog, QStringLiteral("ComboBox2")), QStringLiteral("700"));
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("Button1")), Qt::LeftButton);
    });
    // The values typed inside the modal dialog come back in the range of the RangeChoice that
    // chooseRangeInDialog returns.
    const std::optional<exchange::ArticleRange> chosen = chooseRangeInDialog(&main, proposal(), kArtQnt, boxes).range;
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(chosen->first, 25);
    EXPECT_EQ(chosen->last, 700);

    // A refused range and then the window's close button: no range at all.
    whenModalShown([](QDialog& dialog) {
        typeInto(*child<QComboBox>(dialog, QStringLiteral("ComboBox1")), QStringLiteral("100"));
        typeInto(*child<QComboBox>(dialog, QStringLiteral("ComboBox2")), QStringLiteral("50"));
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("Button1")), Qt::LeftButton);
        // Closing the window after a refused range leaves no accepted range, so the call gives
        // nullopt.
        dialog.close();
    });
    EXPECT_EQ(chooseRangeInDialog(&main, proposal(), kArtQnt, boxes).range, std::nullopt);
    // The recorder is shared by both calls, and the accepted call showed nothing, so its one entry
    // is the refusal.
    EXPECT_EQ(boxes.shown.size(), 1);
}

// The ChangedOnlyBox check box exists only when the proposal is for a write. Left unticked it
// gives WriteScope::All and ticked it gives ChangedOnly; a read always gives All.
TEST(ArticleRangeDialog, AWriteMayBeLimitedToTheArticlesThatDiffer)
{
    RecordingMessageBoxes boxes;
    QWidget main;
    struct Case
    {
        bool forWriting;
        bool tick;
        bool boxShown;
        exchange::WriteScope scope;
    };
    const Case cases[] = {
        {true, false, true, exchange::WriteScope::All},
        {true, true, true, exchange::WriteScope::ChangedOnly},
        {false, false, false, exchange::WriteScope::All}, // a read has no such choice
    };
    for (const Case& c : cases) {
        bool shown = false;
        whenModalShown([&](QDialog& dialog) {
            // findChild is used rather than child, because a missing box is an expected case here
            // and not a failure.
            auto* box = dialog.findChild<QCheckBox*>(QStringLiteral("ChangedOnlyBox"));
            shown = box != nullptr;
            if (box) {
                EXPECT_EQ(box->text(), QStringLiteral("только изменённые"));
                EXPECT_FALSE(box->isChecked()) << "all articles unless asked";
                if (c.tick)
                    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(5, box->height() / 2));
            }
            QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("Button1")), Qt::LeftButton);
        });
        const RangeChoice choice = chooseRangeInDialog(&main, proposal(1, 100, c.forWriting), kArtQnt, boxes);
        EXPECT_EQ(shown, c.boxShown);
        ASSERT_TRUE(choice.range.has_value());
        EXPECT_EQ(choice.scope, c.scope);
    }
}

// The dialog sits on the main window's left edge, 45 pixels below its top, so a window at 120,80
// puts it at 120,125.
TEST(ArticleRangeDialog, StandsOnTheMainWindowsLeftEdge45PixelsBelowItsTop)
{
    RecordingMessageBoxes boxes;
    QWidget main;
    main.setGeometry(120, 80, 900, 600);
    ArticleRangeDialog dialog(proposal(), kArtQnt, boxes, &main);
    dialog.show();
    EXPECT_EQ(dialog.pos(), QPoint(120, 125));
}

} // namespace
} // namespace tw::ui
