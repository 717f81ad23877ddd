/*
 * Exercises GoodsSearchDialog against a temporary goods table of three articles, driving it with
 * real key events and watching its rowFound signal. The fixture writes an empty table file from
 * the goods schema, opens it and appends the rows; open() then builds a dialog for one column on
 * that table and shows it. Every message box goes to RecordingMessageBoxes, so what the dialog
 * says is checked as text, and each question gets No unless answers is filled. The tests cover
 * which inputs each column shows, repeated Enter searches, a bad range end, nothing found, and the
 * modal searchGoodsInDialog helper.
 */
#include "DialogTestSupport.h"
#include "RecordingMessageBoxes.h"
#include "resources/SearchTexts.h"
#include "store/Schemas.h"
#include "store/Table.h"
#include "ui/dialogs/GoodsSearchDialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

using namespace tw;
using tw::ui::GoodsSearchDialog;
using tw::ui::testing::RecordingMessageBoxes;
using tw::ui::testing::child;
namespace search = tw::exchange::texts::search;

namespace {

struct Row
{
    int art;
    const char* name;
    double price;
};

// Types the text into the widget as key presses (any letters, Cyrillic ones too).
void type(QWidget* widget, const QString& text)
{
    // Each character goes out as its own click with Qt::Key_unknown and the character as the event
    // text, so letters that have no Qt key code still reach the edit's text input.
    for (QChar ch : text)
        QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
}

class SearchDialogTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const QString file = m_dir.filePath(QStringLiteral("goods.dbf"));
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Writing an empty table for the goods schema first lets setPath and open find a valid
        // file with no records.
        f.write(store::emptyTableFile(store::goodsSchema()));
        f.close();
        ASSERT_TRUE(bool(m_goods.setPath(file)));
        ASSERT_TRUE(bool(m_goods.open()));
        // The names and prices are picked for the searches below: "МОЛ" matches rows 0 and 2 but
        // not "Хлеб". The prices 10.00, 9.99 and 10.01 let a range of 10 to 10,01 take rows 0 and
        // 2 and leave out row 1.
        const Row rows[] = {{1, "Молоко", 10.00}, {2, "Хлеб", 9.99}, {3, "Шоколад молочный", 10.01}};
        for (const Row& r : rows) {
            ASSERT_TRUE(bool(m_goods.append()));
            ASSERT_TRUE(bool(m_goods.setInteger("ART", r.art)));
            ASSERT_TRUE(bool(m_goods.setText("IM_TOV", QString::fromUtf8(r.name))));
            ASSERT_TRUE(bool(m_goods.setNumber("CENA_TOV", r.price)));
            ASSERT_TRUE(bool(m_goods.post()));
        }
    }

    // The comma passed as the separator is the one the price range "10,01" is typed with. boxes is
    // shared, so boxes.shown keeps adding up across every dialog opened within one test.
    std::unique_ptr<GoodsSearchDialog> open(const char* field, int row = 1)
    {
        auto dialog = std::make_unique<GoodsSearchDialog>(m_goods, QString::fromLatin1(field), row, QLatin1Char(','), boxes,
                                               nullptr);
        dialog->show();
        dialog->activateWindow();
        return dialog;
    }

    // Takes the first argument of each captured rowFound emission, the row index, in the order
    // they were emitted.
    static QList<int> rows(const QSignalSpy& spy)
    {
        QList<int> found;
        for (const QList<QVariant>& signal : spy)
            found << signal.at(0).toInt();
        return found;
    }

    QTemporaryDir m_dir;
    // m_goods is declared after m_dir, so it is destroyed first, before the temporary directory
    // holding its file is removed.
    store::Table m_goods{store::goodsSchema()};
    RecordingMessageBoxes boxes;
};

TEST_F(SearchDialogTest, EachColumnShowsItsInputs)
{
    // value says whether the single-value edit Edit1 shows; range says whether both range edits,
    // Edit2 and Edit3, show.
    struct Case
    {
        const char* field;
        QString caption;
        QString prompt;
        bool value;
        bool range;
    };
    // KOL_VO has neither input, so it gets the generic title and the in-form prompt and reports
    // that it is not searchable.
    const Case cases[] = {
        {"ART", search::kArticleTitle, search::kArticlePrompt, true, false},
        {"IM_TOV", search::kNameTitle, search::kNamePrompt, true, false},
        {"CENA_TOV", search::kPriceTitle, search::kPricePrompt, false, true},
        {"OSTATOK", search::kStockTitle, search::kStockPrompt, false, true},
        {"F_ODIN", search::kSingleTitle, search::kSinglePrompt, true, false},
        {"KOL_VO", search::kTitle, search::kPromptInForm, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        const auto dialog = open(c.field);
        EXPECT_EQ(dialog->windowTitle(), c.caption);
        EXPECT_EQ(child<QLabel>(*dialog, QStringLiteral("Label3"))->text(), c.prompt);
        EXPECT_EQ(child<QLineEdit>(*dialog, QStringLiteral("Edit1"))->isVisible(), c.value);
        EXPECT_EQ(child<QLineEdit>(*dialog, QStringLiteral("Edit2"))->isVisible(), c.range);
        EXPECT_EQ(child<QLineEdit>(*dialog, QStringLiteral("Edit3"))->isVisible(), c.range);
        EXPECT_EQ(child<QLabel>(*dialog, QStringLiteral("Label1"))->text(), search::kHintInForm);
        EXPECT_EQ(child<QLabel>(*dialog, QStringLiteral("Label2"))->text(), search::kCancelHint);
        // A dialog counts as searchable exactly when it shows at least one input.
        EXPECT_EQ(dialog->searchable(), c.value || c.range);
    }
}

// Typing a fragment and pressing Enter again and again walks through the names that hold it,
// then says there are no more; the grid's row stays on the last article found.
TEST_F(SearchDialogTest, EnterWalksThroughTheNames)
{
    const auto dialog = open("IM_TOV");
    QSignalSpy found(dialog.get(), &GoodsSearchDialog::rowFound);
    auto* edit = child<QLineEdit>(*dialog, QStringLiteral("Edit1"));
    auto* hint = child<QLabel>(*dialog, QStringLiteral("Label1"));
    // The leading space is dropped: the edit is later expected to hold "МОЛ", and the search
    // matches regardless of case.
    type(edit, QString::fromUtf8(" МОЛ"));
    EXPECT_EQ(hint->text(), search::kHintStart);
    // First Enter finds row 0, second finds row 2, third finds nothing more and shows kNameNoMore,
    // so there are only two emissions.
    for (int press = 0; press < 3; ++press)
        QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(rows(found), (QList<int>{0, 2}));
    EXPECT_EQ(edit->text(), QString::fromUtf8("МОЛ"));
    EXPECT_EQ(hint->text(), search::kHintContinue);
    EXPECT_EQ(boxes.texts(), QStringList{search::kNameNoMore});
    EXPECT_EQ(dialog->currentRow(), 2);
    EXPECT_TRUE(dialog->isVisible());

    // A new letter starts from the first article again.
    type(edit, QString::fromUtf8("О"));
    EXPECT_EQ(hint->text(), search::kHintStart);
    // Backspace takes the added "О" off again, leaving "МОЛ"; because the text was edited, the
    // next Enter starts over and finds row 0.
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(rows(found), (QList<int>{0, 2, 0}));
}

TEST_F(SearchDialogTest, WrongRangeEndGetsTheFocus)
{
    const auto dialog = open("CENA_TOV");
    QSignalSpy found(dialog.get(), &GoodsSearchDialog::rowFound);
    auto* start = child<QLineEdit>(*dialog, QStringLiteral("Edit2"));
    auto* end = child<QLineEdit>(*dialog, QStringLiteral("Edit3"));
    QTest::keyClicks(start, QStringLiteral("10"));
    // "1x" is not a number. Enter in the start edit checks both ends, so the error names the end
    // and moves focus there.
    QTest::keyClicks(end, QStringLiteral("1x"));
    start->setFocus();
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_EQ(boxes.texts(), QStringList{search::kBadPriceEnd});
    EXPECT_TRUE(ui::testing::holdsFocus(*dialog, end));
    EXPECT_TRUE(found.isEmpty());

    end->clear();
    QTest::keyClicks(end, QStringLiteral("10,01"));
    QTest::keyClick(end, Qt::Key_Return);
    QTest::keyClick(end, Qt::Key_Return);
    // With 10 to 10,01 the first Enter finds row 0 (10.00) and the second finds row 2 (10.01); row
    // 1 at 9.99 lies outside the range.
    EXPECT_EQ(rows(found), (QList<int>{0, 2}));
}

TEST_F(SearchDialogTest, NothingFoundLeavesTheRowAndEscCloses)
{
    // The dialog starts on row 1. Article 9 does not exist, so the row stays at 1 and nothing is
    // emitted.
    const auto dialog = open("ART", 1);
    QSignalSpy found(dialog.get(), &GoodsSearchDialog::rowFound);
    auto* edit = child<QLineEdit>(*dialog, QStringLiteral("Edit1"));
    QTest::keyClicks(edit, QStringLiteral("9"));
    QTest::keyClick(edit, Qt::Key_Return);
    EXPECT_EQ(boxes.texts(), QStringList{search::kArticleNotFound});
    EXPECT_TRUE(found.isEmpty());
    EXPECT_EQ(dialog->currentRow(), 1);
    QTest::keyClick(edit, Qt::Key_Escape);
    EXPECT_FALSE(dialog->isVisible());
}

TEST_F(SearchDialogTest, ModalRunReportsTheRowsFound)
{
    QList<int> followed;
    // The handler runs once the modal dialog appears: it finds article 2 at row 1, then Escape
    // ends the modal run.
    ui::testing::whenModalShown([](QDialog& dialog) {
        auto* edit = child<QLineEdit>(dialog, QStringLiteral("Edit1"));
        QTest::keyClicks(edit, QStringLiteral("2"));
        QTest::keyClick(edit, Qt::Key_Return);
        QTest::keyClick(edit, Qt::Key_Escape);
    });
    const int row = ui::searchGoodsInDialog(nullptr, m_goods, QStringLiteral("ART"), 0, QLatin1Char(','), boxes,
                                            [&followed](int r) { followed << r; });
    // The helper returns the last row found, reports each find once to the callback, and the
    // successful search shows no box.
    EXPECT_EQ(row, 1);
    EXPECT_EQ(followed, QList<int>{1});
    EXPECT_TRUE(boxes.shown.isEmpty());
}

} // namespace
