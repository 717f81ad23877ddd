// F3 and the active-section indicator.

#include <QLabel>

#include "MainWindowOnEmulator.h"
#include "ui/window/SectionNavigator.h"

namespace tw::ui::testing {

using SectionKey = MainWindowOnEmulator;

namespace {

struct Stop
{
    const char* focus;   // where the focus is after F3
    int section;         // ActiveSection
    QString caption;     // sectionPulse
};

} // namespace

TEST_F(SectionKey, F3VisitsTheSectionsInTheirOrderWithEveryTableOpen)
{
    open({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 20"), QStringLiteral("goods_seed = 5")})});
    connectRegister();
    click("Button7");
    waitIdle();
    ASSERT_TRUE(shown().tables.all());
    widget("Button5")->setFocus();
    ASSERT_EQ(m_window->sections().ActiveSection, 1);

    // Connected, so the connect button is hidden: the service code comes first.
    const Stop stops[] = {
        {"Edit2", 3, QStringLiteral("Параметры ЭККА")},
        {"MaskEdit2", 4, QStringLiteral("НАЛОГИ")},
        {"CheckBox4", 5, QStringLiteral("Наценки / Скидки")},
        {"DBGrid1", 6, QStringLiteral("ТОВАРЫ и УСЛУГИ")},
        {"DBGrid3", 8, QStringLiteral("Сообщения на чеке")}, // the list choice hands on to the shown list
        {"DBGrid2", 9, QStringLiteral("ОТДЕЛЫ")},
        {"Button5", 1, QStringLiteral("Операции с данными")}, // the receive choice hands on to its first button
    };
    for (const Stop& stop : stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        // The messages grid opens its text cell as it takes the focus.
        QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(focus == widget(stop.focus) || widget(stop.focus)->isAncestorOf(focus)) << stop.focus;
        EXPECT_EQ(m_window->sections().ActiveSection, stop.section) << stop.focus;
        EXPECT_EQ(widget<QLabel>("Label72")->text(), stop.caption) << stop.focus;
    }
}

TEST_F(SectionKey, GridsAndListsWithClosedTablesPassTheFocusOnAtOnce)
{
    openWindowOnly();
    widget("Button5")->setFocus();
    const Stop stops[] = {
        {"Button9", 2, QStringLiteral("Связь с ЭККА")}, // the connect button while it is shown
        {"Edit2", 3, QStringLiteral("Параметры ЭККА")},
        {"MaskEdit2", 4, QStringLiteral("НАЛОГИ")},
        {"CheckBox4", 5, QStringLiteral("Наценки / Скидки")},
        // No goods: on to the lists, no messages: on to the departments, none either: back to
        // the operations panel.
        {"Button5", 1, QStringLiteral("Операции с данными")},
    };
    for (const Stop& stop : stops) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_F3);
        EXPECT_EQ(QApplication::focusWidget(), widget(stop.focus)) << stop.focus;
        EXPECT_EQ(m_window->sections().ActiveSection, stop.section) << stop.focus;
        EXPECT_EQ(widget<QLabel>("Label72")->text(), stop.caption) << stop.focus;
    }
}

TEST_F(SectionKey, OnlyPlainCtrlDAsksForTheFirmwareDate)
{
    open();
    connectRegister();
    widget("Button5")->setFocus();
    // The query goes to the register's thread as the key goes down: the jobs posted to it tell
    // at once whether it went.
    const quint64 posted = m_window->worker().postedJobs();
    const auto datesAsked = [&] {
        return m_window->worker().postedJobs() != posted || m_window->busy() || !m_boxes.shown.isEmpty();
    };
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_FALSE(datesAsked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::AltModifier);
    EXPECT_FALSE(datesAsked());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(m_window->worker().postedJobs(), posted + 1);
    waitIdle();
    ASSERT_EQ(m_boxes.shown.size(), 1);
    EXPECT_FALSE(m_boxes.shown[0].text.isEmpty()); // the eight bytes of the firmware date
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

TEST_F(SectionKey, TabbingIntoTheOperationsPanelNeverStopsOnARadioGroup)
{
    openWindowOnly();
    widget("Button5")->setFocus();
    // Back from the first small button: the transfer choice hands the focus forward again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), widget("Button5"));
    // With the receive choice on "из папки" the path field is the first stop of its column.
    whenDialog([](QDialog& source) { source.reject(); });
    choose("RadioGroup2", 1);
    m_window->activateWindow(); // back from the dialog
    ASSERT_TRUE(QTest::qWaitForWindowActive(m_window.get()));
    widget("RadioGroup2")->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), widget("Edit4"));
}

TEST_F(SectionKey, TheSectionCaptionPulsesWhileTheRegisterIsConnected)
{
    open();
    const auto red = [&] { return widget("Label72")->palette().color(QPalette::WindowText).red(); };
    EXPECT_EQ(red(), 245);
    // The level is the register's thread's: before a connection it has not moved by one step.
    const auto level = [&] {
        double now = 0;
        EXPECT_TRUE(m_window->runJob([&now](exchange::EcrSession& s) { now = s.supervisor.PulseLevel; }, TableClaims::none()));
        waitIdle();
        return now;
    };
    EXPECT_EQ(level(), link::LinkSupervisor::PulseTop) << "no pulse before a connection";
    EXPECT_EQ(red(), 245);
    connectRegister();
    // One step of 0.023 per poll of the register (every 100 ms): a whole level in about 2.2 s.
    EXPECT_TRUE(QTest::qWaitFor([&] { return red() < 245; }, 8000));
}

} // namespace tw::ui::testing
