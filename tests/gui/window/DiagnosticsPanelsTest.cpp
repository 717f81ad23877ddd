// A goods write the register ignored: the error menu, the error view and the "Minimize" strip.

#include <QAction>
#include <QComboBox>
#include <QPushButton>

#include "exchange/session/EcrSession.h"
#include "MainWindowOnEmulator.h"
#include "ui/window/DiagnosticsPanelWidget.h"

namespace tw::ui::testing {

using DiagnosticsPanels = MainWindowOnEmulator;

namespace {

// Whether the panel lies in front of the goods grid it covers.
bool inFrontOfGrid(QWidget* panel, QWidget* grid)
{
    // A parent's children list follows the stacking order: a later child paints over an earlier
    // one, and raise() moves a widget to the end.
    const QObjectList& siblings = panel->parentWidget()->children();
    return siblings.indexOf(panel) > siblings.indexOf(grid);
}

} // namespace

TEST_F(DiagnosticsPanels, AnIgnoredGoodsChangeEnablesTheErrorViewWhoseGoodsPanelShrinksToAStripAndComesBack)
{
    // --ignore-changes art:7 makes the register ignore the write of article 7, so the goods write
    // fails for it.
    open({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 30"), QStringLiteral("goods_seed = 10")}),
          QStringLiteral("--ignore-changes"), QStringLiteral("art:7")});
    connectRegister();
    click("Button7");
    waitIdle();
    auto* errors = m_window->findChild<QAction*>(QStringLiteral("N3"));
    // The error view action "N3" stays disabled until a write has failed.
    EXPECT_FALSE(errors->isEnabled());

    // A new price for article 7, as the goods grid stores it.
    ASSERT_TRUE(m_window->runJob([](exchange::EcrSession& s) {
        store::Table& goods = s.tables.goods();
        if (goods.locate("ART", 7) && goods.edit().isOk() && goods.setNumber("CENA_TOV", 99.5).isOk())
            (void)goods.post();
    }, TableClaims::of(TableUse::Change, {ShownTable::Goods})));
    waitIdle();
    QString explanation;
    // The write asks for an article range first. The handler records the explanation and accepts
    // with Button1.
    whenDialog([&](QDialog& range) {
        explanation = range.findChild<QWidget*>(QStringLiteral("Label1"))->property("text").toString();
        QTest::mouseClick(range.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    click("Button10");
    waitIdle();
    EXPECT_EQ(explanation, QStringLiteral("Для записи товаров в ЭККА определите диапазон артикулов"));
    ASSERT_TRUE(errors->isEnabled()) << m_boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(shown().window.diagnostics.goodsPanel.lines.join(u'\n').contains(QStringLiteral("Артикул = 7")));

    auto* panel = widget<DiagnosticsPanelWidget>("Panel14");
    QWidget* grid = widget("DBGrid1");
    auto* minimize = widget<QPushButton>("Button11");
    // Behind the grid first, so that F4 has something to bring forward.
    QTest::mouseClick(minimize, Qt::LeftButton);
    QTest::mouseClick(minimize, Qt::LeftButton);
    QTest::mouseClick(minimize, Qt::LeftButton);
    ASSERT_EQ(panel->geometry(), QRect(0, 208, 10, 272));
    EXPECT_FALSE(inFrontOfGrid(panel, grid));

    // F4 brings the panel back to its home rectangle in front of the grid and restores the button
    // to its full width of 46.
    QTest::keyClick(m_window.get(), Qt::Key_F4);
    EXPECT_EQ(panel->geometry(), QRect(6, 208, 434, 272));
    EXPECT_TRUE(inFrontOfGrid(panel, grid));
    EXPECT_EQ(minimize->width(), 46);

    // As a strip the button shrinks to 8 pixels wide; its tooltip turns to "Maximize", while its
    // text stays "Minimize".
    QTest::mouseClick(minimize, Qt::LeftButton);
    EXPECT_EQ(panel->geometry(), QRect(0, 208, 10, 272)) << "a strip at the window's left edge";
    EXPECT_EQ(minimize->width(), 8);
    EXPECT_EQ(minimize->toolTip(), QStringLiteral("Maximize"));
    EXPECT_EQ(minimize->text(), QStringLiteral("Minimize"));
    EXPECT_FALSE(inFrontOfGrid(panel, grid));

    QTest::mouseClick(minimize, Qt::LeftButton);
    EXPECT_EQ(panel->geometry(), QRect(6, 208, 434, 272));
    EXPECT_TRUE(inFrontOfGrid(panel, grid));
    EXPECT_EQ(minimize->toolTip(), QStringLiteral("Minimize"));

    // The state the register's thread keeps says the same once it has caught up.
    const exchange::DiagnosticsPanel kept = registerThreadState().diagnostics.goodsPanel;
    EXPECT_TRUE(kept.home);
    EXPECT_TRUE(kept.inFront);
}

TEST_F(DiagnosticsPanels, WithoutErrorsMinimizeOnlySendsAPanelBehindAndTheErrorViewShowsNothing)
{
    openWindowOnly();
    auto* panel = widget<DiagnosticsPanelWidget>("Panel19");
    QWidget* grid = widget("DBGrid2");
    // With no write errors, F4 leaves the departments panel behind its grid.
    QTest::keyClick(m_window.get(), Qt::Key_F4);
    EXPECT_FALSE(inFrontOfGrid(panel, grid));
    // Each click on Button12 keeps the home rectangle and the panel behind, on the first press and
    // on the second alike.
    for (int press = 0; press < 2; ++press) {
        QTest::mouseClick(widget<QPushButton>("Button12"), Qt::LeftButton);
        EXPECT_EQ(panel->geometry(), QRect(454, 365, 323, 135));
        EXPECT_FALSE(inFrontOfGrid(panel, grid));
    }
}

TEST_F(DiagnosticsPanels, APanelFollowsTheMouseInsideTheWindow)
{
    openWindowOnly();
    auto* panel = widget<DiagnosticsPanelWidget>("Panel21");
    const QPoint grab(100, 60);
    QTest::mousePress(panel, Qt::LeftButton, {}, grab);
    // The move carries LeftButton as held and shifts the cursor by (-40,-10), so the panel
    // starting at (451,20) ends at (411,10).
    QMouseEvent move(QEvent::MouseMove, QPointF(grab - QPoint(40, 10)),
                     QPointF(panel->mapToGlobal(grab - QPoint(40, 10))), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(panel, &move);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, grab - QPoint(40, 10));
    EXPECT_EQ(panel->pos(), QPoint(451 - 40, 20 - 10));

    // Dragged far past the window's corner, it stops at the edge.
    QTest::mousePress(panel, Qt::LeftButton, {}, grab);
    QMouseEvent far(QEvent::MouseMove, QPointF(grab + QPoint(900, 900)),
                    QPointF(panel->mapToGlobal(grab + QPoint(900, 900))), Qt::NoButton, Qt::LeftButton, {});
    QApplication::sendEvent(panel, &far);
    QTest::mouseRelease(panel, Qt::LeftButton, {}, grab);
    const QWidget* client = panel->parentWidget();
    // Dragging 900 pixels past the corner clamps the panel so that its bottom-right pixel lands on
    // the client's last pixel.
    EXPECT_EQ(panel->geometry().bottomRight(), QPoint(client->width() - 1, client->height() - 1));
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

TEST_F(DiagnosticsPanels, TheGoodsAndDepartmentsWritesClearTheirFlagAndSendTheirPanelHomeAndBehindFirst)
{
    open();
    connectRegister();
    using exchange::DiagnosticsPanel;
    using exchange::WindowState;
    using exchange::WriteErrors;
    struct Case
    {
        const char* button;
        const char* panel;
        const char* grid;
        QRect home;
        // Pointers to members let one loop test either kind: flag is the one the button's write
        // clears, otherFlag the one it keeps.
        bool WriteErrors::*flag;
        bool WriteErrors::*otherFlag; // the other kind's, which stays
        DiagnosticsPanel exchange::DiagnosticsView::*memo;
        bool shrunk; // else at home in front
    };
    const QRect goodsHome(6, 208, 434, 272);
    const QRect departmentsHome(454, 365, 323, 135);
    // Each button runs twice, once with its panel shrunk to a strip and once with it at home in
    // front, so both starting states end the same way.
    const Case cases[] = {
        {"Button10", "Panel14", "DBGrid1", goodsHome, &WriteErrors::goodsFailed, &WriteErrors::departmentsFailed,
         &exchange::DiagnosticsView::goodsPanel, true},
        {"Button4", "Panel19", "DBGrid2", departmentsHome, &WriteErrors::departmentsFailed,
         &WriteErrors::goodsFailed, &exchange::DiagnosticsView::departmentsPanel, false},
        {"Button10", "Panel14", "DBGrid1", goodsHome, &WriteErrors::goodsFailed, &WriteErrors::departmentsFailed,
         &exchange::DiagnosticsView::goodsPanel, false},
        {"Button4", "Panel19", "DBGrid2", departmentsHome, &WriteErrors::departmentsFailed,
         &WriteErrors::goodsFailed, &exchange::DiagnosticsView::departmentsPanel, true},
    };
    for (const Case& c : cases) {
        // Both kinds failed at their last write; this panel was shrunk to its strip or brought in
        // front since.
        m_window->edit([&c](WindowState& s) {
            // Both flags are set before each click, so a cleared flag can only come from that
            // click.
            s.diagnostics.errors.goodsFailed = s.diagnostics.errors.departmentsFailed = true;
            DiagnosticsPanel& memo = s.diagnostics.*c.memo;
            memo.home = !c.shrunk;
            memo.inFront = !c.shrunk;
        });
        auto* panel = widget<DiagnosticsPanelWidget>(c.panel);
        ASSERT_EQ(panel->geometry() == c.home, !c.shrunk) << c.panel;
        ASSERT_EQ(inFrontOfGrid(panel, widget(c.grid)), !c.shrunk) << c.panel;

        // Nothing to write (no table is open): what the write itself does never comes into it.
        m_boxes.shown.clear();
        // No table is open, so the write stops at "Нет данных для записи". The checks below see
        // only what the click does to the flags and panels.
        click(c.button);
        waitIdle();
        EXPECT_EQ(m_boxes.texts(), QStringList{QStringLiteral("Нет данных для записи")}) << c.button;
        const std::string what = std::string(c.button) + (c.shrunk ? " after the strip" : " after in front");
        // Checks the window's state and the register thread's copy of it, so that both agree after
        // the click.
        for (const WindowState& state : {shown().window, registerThreadState()}) {
            const WriteErrors& errors = state.diagnostics.errors;
            EXPECT_FALSE(errors.*c.flag) << what;
            EXPECT_TRUE(errors.*c.otherFlag) << what << ": the other kind's flag stays";
            EXPECT_TRUE((state.diagnostics.*c.memo).home) << what;
            EXPECT_FALSE((state.diagnostics.*c.memo).inFront) << what;
        }
        EXPECT_EQ(panel->geometry(), c.home) << what;
        EXPECT_FALSE(inFrontOfGrid(panel, widget(c.grid))) << what;
    }
}

} // namespace tw::ui::testing
