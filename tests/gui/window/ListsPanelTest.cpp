// The lists under the parameter groups: the choice of list, the receipt messages grid with its
// switches, colours and status texts, the number of cashiers, the factory settings.

#include <QBrush>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTableView>

#include "MainWindowOnEmulator.h"
#include "store/WorkingTables.h"
#include "ui/dialogs/FolderPicker.h"
#include "ui/window/ListModels.h"
#include "ui/window/SectionNavigator.h"

namespace tw::ui::testing {

namespace {

using M = MessageTableModel::Column;

// The text a marked cell shows in the H_MSG and ON_OFF columns; an unmarked cell compares as an
// empty string once trimmed.
const QString kOn = QStringLiteral("v");

// The emulator's receipt messages: five header lines, two registration lines and four final
// messages of two lines each; the first header line is printed large, final message 1 is active.
constexpr int kRegistrationRow = 5;
// Rows 7 to 14 hold the final messages, two consecutive rows per message: 7 and 8 are message 1, 9
// and 10 message 2, 11 and 12 message 3, 13 and 14 message 4.
constexpr int kFinalRows[] = {7, 8, 9, 10, 11, 12, 13, 14};
// 5 header rows, 2 registration rows and 8 final rows make 15, numbered 0 to 14.
constexpr int kRows = 15;

// As the mouse does it: press, release, press, double click, release.
void doubleClick(QWidget* widget, const QPoint& at)
{
    // The leading single click gives the widget a full press and release before the double click,
    // so a test can show that a mark is switched once even though two clicks arrive.
    QTest::mouseClick(widget, Qt::LeftButton, {}, at);
    QTest::mousePress(widget, Qt::LeftButton, {}, at);
    QTest::mouseDClick(widget, Qt::LeftButton, {}, at);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, at);
}

int finalMessageOf(int row)
{
    // Integer division pairs the two lines of each message. Row 7 gives 0/2+1 = 1, row 8 gives
    // 1/2+1 = 1, row 10 gives 3/2+1 = 2, and row 14 gives 7/2+1 = 4. Callers pass only rows from
    // kFinalRows.
    return (row - kFinalRows[0]) / 2 + 1;
}

} // namespace

using ListChoice = MainWindowOnEmulator;

// Goes back to items 1 and 2 after item 0, so that a switch into each list is checked from more
// than one previous item. The cashier grid, its count field and both of its labels must show and
// hide together.
TEST_F(ListChoice, EachItemShowsItsListAndCaption)
{
    openWindowOnly();
    // These are checked before any choice is made. Label70's "к-во" wording here is the same one
    // that a folder load without a register shows later.
    EXPECT_EQ(widget<QLabel>("Label45")->text(), QStringLiteral("СООБЩЕНИЯ на ЧЕКЕ"));
    EXPECT_EQ(widget<QLabel>("Label70")->text(), QStringLiteral("Max-допустимое к-во:"));
    struct Case
    {
        int item;
        QString caption;
        bool messages;
        bool cashiers; // the grid and its count
        bool factory;
    };
    const Case cases[] = {
        {1, QStringLiteral("ИНФОРМАЦИЯ о КАССИРАХ"), false, true, false},
        {2, QStringLiteral("ЗАВОДСКИЕ УСТАНОВКИ"), false, false, true},
        {0, QStringLiteral("Сообщения на чеке"), true, false, false},
        {2, QStringLiteral("ЗАВОДСКИЕ УСТАНОВКИ"), false, false, true},
        {1, QStringLiteral("ИНФОРМАЦИЯ о КАССИРАХ"), false, true, false},
    };
    for (const Case& c : cases) {
        choose("RadioGroup5", c.item);
        EXPECT_EQ(widget<QLabel>("Label45")->text(), c.caption) << c.item;
        EXPECT_EQ(widget("DBGrid3")->isVisible(), c.messages) << c.item;
        for (const char* name : {"DBGrid4", "Edit26", "Label21", "Label70"})
            EXPECT_EQ(widget(name)->isVisible(), c.cashiers) << c.item << " " << name;
        EXPECT_EQ(widget("DBGrid5")->isVisible(), c.factory) << c.item;
    }
}

// Button1 reads only the departments, so the cashier and factory tables stay closed. Focusing any
// widget of those lists must hand the focus to DBGrid2, make section 9 active and show the
// departments caption.
TEST_F(ListChoice, AListWhoseTableIsClosedHandsTheFocusToTheDepartments)
{
    open();
    connectRegister();
    click("Button1"); // the departments only
    waitIdle();
    ASSERT_TRUE(shown().tables.dept);
    ASSERT_FALSE(shown().tables.cashiers || shown().tables.mfrParam);
    m_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    const std::pair<int, const char*> entries[] = {{1, "Edit26"}, {1, "DBGrid4"}, {2, "DBGrid5"}};
    for (const auto& [item, name] : entries) {
        // Each pass starts with the focus on Button5, away from DBGrid2, so focus found on DBGrid2
        // afterwards comes from the handover and not from the pass before.
        widget("Button5")->setFocus();
        choose("RadioGroup5", item);
        widget(name)->setFocus();
        EXPECT_EQ(QApplication::focusWidget(), widget("DBGrid2")) << name;
        EXPECT_EQ(m_window->sections().ActiveSection, 9) << name;
        EXPECT_EQ(widget<QLabel>("Label72")->text(), QStringLiteral("ОТДЕЛЫ")) << name;
    }
}

// Reads a register that allows 6 cashiers and has 3 in use, and saves that data set to a folder.
// It then loads the folder twice: once while still connected after another count has been typed,
// and once in a new window with no register. Both loads must show the saved count of 3.
TEST_F(ListChoice, AFolderLoadShowsTheDataSetsCashierCountWithTheMaximumItsRegisterAllows)
{
    open({QStringLiteral("--profile"), profile({QStringLiteral("CASHIERS_QNT = 6"), QStringLiteral("cashiers_in_use = 3")})});
    connectRegister();
    click("Button7");
    waitIdle();
    ASSERT_TRUE(shown().tables.all()) << m_boxes.texts().join(u'|').toStdString();
    choose("RadioGroup5", 1);
    ASSERT_EQ(widget<QLabel>("Label70")->text(), QStringLiteral("Max-допустимое кол-во: 6")) << "as read";
    ASSERT_EQ(widget<QLineEdit>("Edit26")->text(), QStringLiteral("3"));
    const QString folder = m_folder.filePath(QStringLiteral("set"));
    chooseDestination(folder);
    click("Button8");
    waitIdle();
    // Both loads below read this saved data set, so the test stops here if the save wrote no
    // parameters file.
    ASSERT_TRUE(QFile::exists(QDir(folder).filePath(QStringLiteral("C_param.dbf"))))
        << m_boxes.texts().join(u'|').toStdString();

    struct Case
    {
        bool connected; // a register connected keeps its own maximum
        QString maximum;
    };
    const Case cases[] = {
        {true, QStringLiteral("Max-допустимое кол-во: 6")},
        {false, QStringLiteral("Max-допустимое к-во: 6")},
    };
    for (const Case& c : cases) {
        if (c.connected) {
            // Another count typed since: the load brings the saved one back.
            auto* count = widget<QLineEdit>("Edit26");
            count->setFocus();
            count->selectAll();
            QTest::keyClicks(count, QStringLiteral("5"));
            // The typed 5 is already in the window state, so the load has to replace a value held
            // by the state, not only the text of the field.
            ASSERT_EQ(shown().window.params.cashierCount, QStringLiteral("5"));
        } else {
            // A program started anew, with no register: the maximum comes from the data set.
            m_window->close();
            ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->isVisible(); }, 15000));
            // The old window is destroyed before openWindowOnly builds a fresh one. Nothing read
            // from the register survives into the second load.
            m_window.reset();
            openWindowOnly();
            ASSERT_FALSE(shown().connection.established());
        }
        chooseSource(folder);
        ASSERT_EQ(widget<QLineEdit>("Edit4")->text(), folder);
        // Message boxes from earlier steps are dropped, so the text printed if the next assertion
        // fails lists only what this load showed.
        m_boxes.shown.clear();
        click("Button7");
        waitIdle();
        ASSERT_EQ(widget<QLabel>("Label47")->text(), QStringLiteral("(данные из папки)"))
            << m_boxes.texts().join(u'|').toStdString();
        choose("RadioGroup5", 1);
        const std::string where = c.connected ? "connected" : "without a register";
        EXPECT_TRUE(widget("Label21")->isVisible()) << where;
        EXPECT_EQ(widget<QLabel>("Label21")->text(), QStringLiteral("Установлено к-во кассиров")) << where;
        EXPECT_TRUE(widget("Edit26")->isVisible()) << where;
        EXPECT_EQ(widget<QLineEdit>("Edit26")->text(), QStringLiteral("3")) << where;
        EXPECT_TRUE(widget("Label70")->isVisible()) << where;
        // Both cases show a maximum of 6. When connected it is the register's own value, with the
        // "кол-во" wording. Without a register it comes from the data set, with the "к-во"
        // wording.
        EXPECT_EQ(widget<QLabel>("Label70")->text(), c.maximum) << where;
    }
}

namespace {

// The parameters read from the register: messages, cashiers and factory settings are open.
class Lists : public MainWindowOnEmulator
{
protected:
    // Profile lines for the emulated register. The list is empty by default and overridden by
    // ListsWhileReport501IsOwed to add its own line.
    virtual QStringList registerProfile() const { return {}; }

    // Button6 reads the parameters. The fixture requires the messages, cashiers and factory tables
    // to be open and the message grid to have exactly kRows rows. It then activates the window,
    // because the tests below send key presses and focus changes that need an active window.
    void SetUp() override
    {
        open({QStringLiteral("--profile"), profile(registerProfile())});
        connectRegister();
        click("Button6");
        waitIdle();
        ASSERT_TRUE(shown().tables.mesg && shown().tables.cashiers && shown().tables.mfrParam)
            << m_boxes.texts().join(u'|').toStdString();
        m_grid = widget<QTableView>("DBGrid3");
        ASSERT_EQ(m_grid->model()->rowCount(), kRows);
        m_window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    }

    // The text is trimmed so that marks compare as kOn or empty, whatever padding the cell text
    // carries.
    QString cell(int row, int column) const { return cellText(m_grid, row, column).trimmed(); }
    // The marks of one column, row by row.
    QStringList marks(int column) const
    {
        QStringList all;
        for (int row = 0; row < kRows; ++row)
            all << cell(row, column);
        return all;
    }
    // Returns the ON_OFF column as it reads when only the given message is active. Rows outside
    // kFinalRows keep their current marks, and a final row gets kOn only if finalMessageOf(row)
    // equals message. Since 0 matches no row, activeFinalMessage(0) means no message is active.
    QStringList activeFinalMessage(int message) const
    {
        QStringList expected = marks(M::ON_OFF);
        for (int row : kFinalRows)
            expected[row] = finalMessageOf(row) == message ? kOn : QString();
        return expected;
    }
    QRect cellRect(int row, int column) const { return m_grid->visualRect(m_grid->model()->index(row, column)); }
    void clickCell(int row, int column)
    {
        // The cell is scrolled into view first, so that visualRect returns a rectangle inside the
        // viewport and the click lands on that cell.
        m_grid->scrollTo(m_grid->model()->index(row, column));
        QTest::mouseClick(m_grid->viewport(), Qt::LeftButton, {}, cellRect(row, column).center());
    }
    void doubleClickCell(int row, int column)
    {
        m_grid->scrollTo(m_grid->model()->index(row, column));
        doubleClick(m_grid->viewport(), cellRect(row, column).center());
    }
    // A key pressed and released where the keyboard is.
    static void key(Qt::Key key, const QString& text = {})
    {
        // The press goes to whatever holds the focus, which may be a cell editor inside the grid
        // rather than the grid itself.
        QWidget* focus = QApplication::focusWidget();
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(focus, &press);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        // The focus is looked up again for the release, because the press may have moved it, for
        // example by opening or closing a cell editor.
        QApplication::sendEvent(QApplication::focusWidget(), &release);
    }
    QString status() { return widget<QStatusBar>("StatusBar1")->currentMessage(); }
    QColor titleColour(int column) const
    {
        return m_grid->model()->headerData(column, Qt::Horizontal, Qt::ForegroundRole).value<QBrush>().color();
    }
    // Reaches the worker's messages table as it stands between jobs, so a test can read or set
    // stored values without going through the grid.
    store::Table& messagesTable() { return m_window->worker().tablesBetweenJobs()->mesg(); }

    QTableView* m_grid = nullptr;
};

const QColor kGreen(0, 125, 6);
const QColor kRed(255, 0, 0);

} // namespace

TEST_F(Lists, EachKindOfMessageLineHasItsColour)
{
    const QColor header(2, 2, 176);
    const QColor registration(66, 160, 255);
    const QColor final(183, 91, 0);
    // Covers the first and last header lines, both registration lines, and the first, a middle and
    // the last final line.
    const std::pair<int, QColor> rows[] = {{0, header}, {4, header},  {5, registration}, {6, registration},
                                           {7, final},  {10, final},  {14, final}};
    // Loops from N_MSG to ERR, so every column in that range of the enum must be a grid column
    // sharing the row's colour.
    for (const auto& [row, colour] : rows)
        for (int column = M::N_MSG; column <= M::ERR; ++column)
            EXPECT_EQ(m_grid->model()->index(row, column).data(Qt::ForegroundRole).value<QBrush>().color(), colour)
                << row << "/" << column;
}

TEST_F(Lists, EnterOnAFinalMessageMakesItTheOnlyActiveOneAndAgainLeavesNone)
{
    // Message 1 is active as read, so switching to message 2 must also clear message 1's rows.
    ASSERT_EQ(marks(M::ON_OFF), activeFinalMessage(1)) << "the register's active message";
    enterCell(m_grid, 10, M::ON_OFF); // the second line of message 2
    // The spy is created after enterCell, so only the dataChanged emitted by the Return key is
    // counted.
    QSignalSpy repainted(m_grid->model(), &QAbstractItemModel::dataChanged);
    key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(marks(M::ON_OFF), activeFinalMessage(2));
    // The grid is told once, when all lines are switched: it never shows two active messages.
    ASSERT_EQ(repainted.size(), 1);
    // The one change notice must span at least rows 7 to 10: message 1's lines lose their mark and
    // message 2's lines gain it in the same notice.
    EXPECT_LE(repainted[0][0].value<QModelIndex>().row(), 7);
    EXPECT_GE(repainted[0][1].value<QModelIndex>().row(), 10);
    EXPECT_EQ(m_grid->currentIndex(), m_grid->model()->index(10, M::ON_OFF));
    // A second Return on the message that is already active clears it, leaving no final message
    // active.
    key(Qt::Key_Return, QStringLiteral("\r"));
    EXPECT_EQ(marks(M::ON_OFF), activeFinalMessage(0));
}

TEST_F(Lists, TheSwitchedMessagesReachTheRegisterWithTheParameters)
{
    // Row 13 gives finalMessageOf 6/2+1 = 4, which is the first line of message 4.
    enterCell(m_grid, 13, M::ON_OFF); // message 4
    key(Qt::Key_Return, QStringLiteral("\r"));
    // Row 2 is a header line, so Return switches only that row's size mark.
    enterCell(m_grid, 2, M::H_MSG);
    key(Qt::Key_Return, QStringLiteral("\r"));
    const QStringList large = marks(M::H_MSG);
    ASSERT_EQ(marks(M::ON_OFF), activeFinalMessage(4));
    // Moving the focus out of the grid closes its open text editor before Button3 writes the
    // parameters, as the text-cell test shows that leaving the grid commits the edit.
    widget("Edit2")->setFocus();
    click("Button3");
    waitIdle();
    EXPECT_FALSE(shown().window.diagnostics.errors.messagesFailed) << m_boxes.texts().join(u'|').toStdString();
    // Button6 reads the parameters back from the register, so matching marks show that both
    // switches were written.
    click("Button6");
    waitIdle();
    EXPECT_EQ(marks(M::ON_OFF), activeFinalMessage(4));
    EXPECT_EQ(marks(M::H_MSG), large);
}

// Entering header rows 2 and 0 switches only that row. Entering any final row, here 11 or 7,
// switches all eight final rows together. The expected marks are built from the state before each
// pass, so the cases hold whatever earlier passes left.
TEST_F(Lists, TheSizeOfAHeaderLineIsItsOwnAndFinalLinesShareOne)
{
    struct Case
    {
        int row;
        QList<int> changed;
    };
    const Case cases[] = {
        {2, {2}},
        {0, {0}},
        {11, {7, 8, 9, 10, 11, 12, 13, 14}},
        {7, {7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const Case& c : cases) {
        const QStringList before = marks(M::H_MSG);
        enterCell(m_grid, c.row, M::H_MSG);
        key(Qt::Key_Return, QStringLiteral("\r"));
        QStringList expected = before;
        // The new mark is the opposite of the entered row's old mark: empty becomes kOn, and kOn
        // becomes empty.
        const QString switched = before[c.row].isEmpty() ? kOn : QString();
        for (int row : c.changed)
            expected[row] = switched;
        EXPECT_EQ(marks(M::H_MSG), expected) << c.row;
    }
}

TEST_F(Lists, TypingIntoTheMarksChangesNothing)
{
    const QStringList large = marks(M::H_MSG);
    const QStringList active = marks(M::ON_OFF);
    // Covers a header line in H_MSG and final lines in both mark columns.
    const std::pair<int, int> cells[] = {{1, M::H_MSG}, {8, M::H_MSG}, {9, M::ON_OFF}, {7, M::ON_OFF}};
    for (const auto& [row, column] : cells) {
        for (const QString& typed : {QStringLiteral("v"), QStringLiteral("x"), QStringLiteral(" "), QStringLiteral("1")}) {
            enterCell(m_grid, row, column);
            // Key_unknown carries the typed text as a plain character. Each one must leave both
            // the marks and the cursor where they were.
            key(Qt::Key_unknown, typed);
            EXPECT_EQ(m_grid->currentIndex(), m_grid->model()->index(row, column)) << row << " " << typed.toStdString();
        }
        // Backspace and Delete are tried as well, so clearing keys cannot remove a mark either.
        key(Qt::Key_Backspace, QStringLiteral("\b"));
        key(Qt::Key_Delete, QStringLiteral("\x7f"));
    }
    EXPECT_EQ(marks(M::H_MSG), large);
    EXPECT_EQ(marks(M::ON_OFF), active);
}

TEST_F(Lists, ADoubleClickSwitchesTheMarkClickedAndTheRegistrationLineLosesItsMarks)
{
    // A registration line marked in a data set of another program.
    ASSERT_TRUE(messagesTable().setTextAt(kRegistrationRow, "H_MSG", kOn).isOk());
    ASSERT_TRUE(messagesTable().setTextAt(kRegistrationRow, "ON_OFF", kOn).isOk());
    QStringList large = marks(M::H_MSG);
    QStringList active = marks(M::ON_OFF);
    // Row 3 starts with no size mark, so the last case expects the double click to give it kOn.
    ASSERT_EQ(large[3], QString());
    struct Case
    {
        int row;
        int column;
        std::function<void(QStringList& large, QStringList& active)> change;
        int cursorColumn;
    };
    // Each case changes the expected lists just before its double click, and the changes add up
    // across cases. cursorColumn is where the current index must end. On the registration row that
    // is MESG, because its marks cannot be set there.
    const Case cases[] = {
        {kRegistrationRow, M::ON_OFF, [](QStringList&, QStringList& a) { a[kRegistrationRow].clear(); }, M::MESG},
        {kRegistrationRow, M::H_MSG, [](QStringList& l, QStringList&) { l[kRegistrationRow].clear(); }, M::MESG},
        // Switched once, though a double click is two clicks.
        {12, M::ON_OFF,
         [](QStringList&, QStringList& a) {
             for (int row : kFinalRows)
                 a[row] = finalMessageOf(row) == 3 ? kOn : QString();
         },
         M::ON_OFF},
        {3, M::H_MSG, [](QStringList& l, QStringList&) { l[3] = kOn; }, M::H_MSG},
    };
    m_grid->setFocus();
    for (const Case& c : cases) {
        c.change(large, active);
        doubleClickCell(c.row, c.column);
        EXPECT_EQ(marks(M::H_MSG), large) << c.row << "/" << c.column;
        EXPECT_EQ(marks(M::ON_OFF), active) << c.row << "/" << c.column;
        EXPECT_EQ(m_grid->currentIndex(), m_grid->model()->index(c.row, c.cursorColumn)) << c.row << "/" << c.column;
    }
}

TEST_F(Lists, AClickExplainsTheCellInTheStatusLine)
{
    const QString sizeKey = QStringLiteral("                     ENTER  -  изменить размер");
    const QString stateKey = QStringLiteral("                     ENTER  -  изменить состояние");
    // Each entry gives a clicked cell and the status text expected afterwards. Texts for the H_MSG
    // and ON_OFF columns end with a hint that ENTER changes the value.
    const std::tuple<int, int, QString> cases[] = {
        {1, M::MESG, QStringLiteral("Текст начального сообщения на чеке.  Строка № 2")},
        {kRegistrationRow, M::MESG, QStringLiteral("Регистрационный номер ЭККА")},
        {9, M::MESG, QStringLiteral("Текст конечного сообщения на чеке  Сообщение № 2")},
        {0, M::H_MSG, QStringLiteral("Размер шрифта - КРУПНЫЙ") + sizeKey},
        {1, M::H_MSG, QStringLiteral("Размер шрифта - СРЕДНИЙ") + sizeKey},
        {13, M::H_MSG, QStringLiteral("Размер шрифта - СРЕДНИЙ") + sizeKey},
        {8, M::ON_OFF, QStringLiteral("Конечное сообщение - АКТИВНО") + stateKey},
        {9, M::ON_OFF, QStringLiteral("Конечное сообщение - ПАССИВНО") + stateKey},
        // The error column leaves the text as it was.
        {9, M::ERR, QStringLiteral("Конечное сообщение - ПАССИВНО") + stateKey},
        // A cell that cannot be changed: the text speaks of the cell the cursor moves on to.
        {6, M::H_MSG, QStringLiteral("Регистрационный номер ЭККА")},
        {0, M::ON_OFF, QStringLiteral("Размер шрифта - КРУПНЫЙ") + sizeKey},
        {2, M::N_MSG, QStringLiteral("Текст начального сообщения на чеке.  Строка № 3")},
    };
    m_grid->setFocus();
    for (const auto& [row, column, text] : cases) {
        clickCell(row, column);
        EXPECT_EQ(status(), text) << row << "/" << column;
    }
}

// N_MSG's title is always red and MESG's always green. The H_MSG and ON_OFF titles are green only
// when the clicked row lets that mark change: header rows allow size only, registration rows allow
// neither, and final rows allow both. A click on a fixed cell moves the cursor to H_MSG on row 0
// and to MESG otherwise.
TEST_F(Lists, TheTitlesShowWhatTheRowLetsChangeAndTheCursorKeepsOffFixedCells)
{
    struct Case
    {
        int row;
        int column;
        QColor large; // the "2h" title
        QColor on;    // the "On" title
        int cursorColumn;
    };
    const Case cases[] = {
        {0, M::ON_OFF, kGreen, kRed, M::H_MSG},
        {2, M::N_MSG, kGreen, kRed, M::MESG},
        {kRegistrationRow, M::H_MSG, kRed, kRed, M::MESG},
        {6, M::ON_OFF, kRed, kRed, M::MESG},
        {8, M::ON_OFF, kGreen, kGreen, M::ON_OFF},
        {12, M::N_MSG, kGreen, kGreen, M::MESG},
        {14, M::H_MSG, kGreen, kGreen, M::H_MSG},
    };
    m_grid->setFocus();
    for (const Case& c : cases) {
        clickCell(c.row, c.column);
        EXPECT_EQ(titleColour(M::N_MSG), kRed) << c.row;
        EXPECT_EQ(titleColour(M::MESG), kGreen) << c.row;
        EXPECT_EQ(titleColour(M::H_MSG), c.large) << c.row;
        EXPECT_EQ(titleColour(M::ON_OFF), c.on) << c.row;
        EXPECT_EQ(m_grid->currentIndex(), m_grid->model()->index(c.row, c.cursorColumn)) << c.row << "/" << c.column;
    }
}

TEST_F(Lists, TheTextCellIsOpenWhileTheGridHasTheFocusAndWhatIsTypedIsKept)
{
    const auto editorOpen = [&] {
        return qobject_cast<QLineEdit*>(QApplication::focusWidget())
               && m_grid->isAncestorOf(QApplication::focusWidget());
    };
    // The focus starts outside the grid, so the grid's setFocus is a real focus-in, which must
    // open row 0's text cell.
    widget("Edit2")->setFocus();
    m_grid->setFocus();
    EXPECT_EQ(m_grid->currentIndex(), m_grid->model()->index(0, M::MESG));
    EXPECT_TRUE(editorOpen());
    EXPECT_TRUE(m_grid->model()->headerData(M::MESG, Qt::Horizontal, Qt::BackgroundRole).isValid())
        << "the titles are lit";
    EXPECT_EQ(widget<QLabel>("Label72")->text(), QStringLiteral("Сообщения на чеке"));

    // Down from the open cell: the next line opens, and the status line follows.
    key(Qt::Key_Down);
    EXPECT_EQ(m_grid->currentIndex(), m_grid->model()->index(1, M::MESG));
    EXPECT_TRUE(editorOpen());
    EXPECT_EQ(status(), QStringLiteral("Текст начального сообщения на чеке.  Строка № 2"));
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    ASSERT_NE(editor, nullptr);
    editor->selectAll();
    QTest::keyClicks(editor, QStringLiteral("GOOD DAY"));

    // Leaving the grid must store the typed text in both the model and the messages table, and
    // drop the lit titles and the status text.
    widget("Edit2")->setFocus();
    EXPECT_EQ(cell(1, M::MESG), QStringLiteral("GOOD DAY"));
    EXPECT_EQ(messagesTable().textAt(1, "MESG").trimmed(), QStringLiteral("GOOD DAY"));
    EXPECT_FALSE(m_grid->model()->headerData(M::MESG, Qt::Horizontal, Qt::BackgroundRole).isValid());
    EXPECT_FALSE(m_grid->model()->headerData(M::MESG, Qt::Horizontal, Qt::ForegroundRole).isValid())
        << "the titles take the window text colour again";
    EXPECT_FALSE(shown().window.frame().statusOn);
}

// The default profile allows 8 cashiers. A refused value still stays in the field and in the
// window state, and the focus stays on the field; an empty count and 0 are accepted without a
// message.
TEST_F(Lists, TheCashierCountMustBeANumberUpToTheRegistersMaximum)
{
    ASSERT_EQ(shown().connection.EcrConfig.cashiersQnt, 8);
    choose("RadioGroup5", 1);
    auto* count = widget<QLineEdit>("Edit26");
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("9"), QStringLiteral("Введенное значенние больше допустимого!")},
        {QStringLiteral("x"), QStringLiteral("Введено неверное значенние !")},
        {QStringLiteral("8"), QString()},
        {QStringLiteral("12"), QStringLiteral("Введенное значенние больше допустимого!")},
        {QString(), QString()}, // no cashier set up
        {QStringLiteral("0"), QString()},
    };
    for (const auto& [typed, message] : cases) {
        count->setFocus();
        count->selectAll();
        m_boxes.shown.clear();
        // The text is selected, so Backspace empties the field.
        if (typed.isEmpty())
            QTest::keyClick(count, Qt::Key_Backspace);
        else
            QTest::keyClicks(count, typed);
        // keyClicks types "12" one key at a time. "1" is accepted and "12" is refused, so exactly
        // one message is expected.
        EXPECT_EQ(m_boxes.texts(), message.isEmpty() ? QStringList() : QStringList{message}) << typed.toStdString();
        EXPECT_EQ(count->text(), typed);
        EXPECT_EQ(shown().window.params.cashierCount, typed) << "the state holds what was typed";
        EXPECT_EQ(QApplication::focusWidget(), count);
    }
}

// No cell of DBGrid5 may be flagged editable. F2, typed digits and a double click must open no
// editor, leave the cell text unchanged and keep the focus on the grid.
TEST_F(Lists, TheFactorySettingsCannotBeChanged)
{
    choose("RadioGroup5", 2);
    auto* factory = widget<QTableView>("DBGrid5");
    ASSERT_GT(factory->model()->rowCount(), 0);
    for (int row = 0; row < factory->model()->rowCount(); ++row)
        for (int column = 0; column < factory->model()->columnCount(); ++column)
            EXPECT_FALSE(factory->model()->flags(factory->model()->index(row, column)) & Qt::ItemIsEditable);
    const QString before = cellText(factory, 0, 1);
    enterCell(factory, 0, 1);
    QTest::keyClick(factory, Qt::Key_F2);
    QTest::keyClicks(factory, QStringLiteral("99"));
    doubleClick(factory->viewport(), factory->visualRect(factory->model()->index(0, 1)).center());
    EXPECT_EQ(QApplication::focusWidget(), factory) << "no cell editor";
    EXPECT_EQ(cellText(factory, 0, 1), before);
    EXPECT_EQ(widget<QLabel>("Label72")->text(), QStringLiteral("Заводские установки в ЭККА"));
}

namespace {

class ListsWhileReport501IsOwed : public Lists
{
protected:
    // This profile line makes the register report owe report 501, which the test checks through
    // Due501 before anything else.
    QStringList registerProfile() const override { return {QStringLiteral("due_501 = 1")}; }
};

} // namespace

// While report 501 is owed, a header line's status text adds that writing changes waits for that
// report. A final message line keeps its usual text.
TEST_F(ListsWhileReport501IsOwed, AHeaderLineSaysItsChangeWaitsForTheReport)
{
    ASSERT_TRUE(shown().connection.Due501);
    m_grid->setFocus();
    clickCell(3, M::MESG);
    EXPECT_EQ(status(), QStringLiteral("Текст начального сообщения на чеке.  Строка № 4.    Запись изменений в ЭККА, "
                                       "будет возможна после выдачи отчета 501"));
    clickCell(9, M::MESG);
    EXPECT_EQ(status(), QStringLiteral("Текст конечного сообщения на чеке  Сообщение № 2"));
}

} // namespace tw::ui::testing
