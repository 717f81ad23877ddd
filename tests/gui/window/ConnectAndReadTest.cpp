// The window against the emulator: connecting, reading everything, and the link group.

#include <QLabel>
#include <QLineEdit>
#include <QStatusBar>
#include <future>

#include "MainWindowOnEmulator.h"

namespace tw::ui::testing {

using ConnectAndRead = MainWindowOnEmulator;

// The register on a pseudo-terminal with the real clock: real time passes beside the window.
class ConnectAndReadOverPty : public ConnectAndRead
{
protected:
    ConnectAndReadOverPty() { onPty(); }
};

TEST_F(ConnectAndReadOverPty, TheConnectButtonShowsTheIdentificationInTheLinkGroupAndTheFactoryNumber)
{
    open();
    EXPECT_TRUE(widget("Label3")->isVisible()); // the instructions until a register is found
    connectRegister();
    EXPECT_FALSE(widget("Button9")->isVisible());
    EXPECT_FALSE(widget("Label3")->isVisible());
    EXPECT_EQ(widget<QLineEdit>("Edit1")->text().trimmed(), QStringLiteral("ВЛ20110042"));
    EXPECT_EQ(widget<QLineEdit>("Edit6")->text(), QStringLiteral("COM3"));
    EXPECT_EQ(widget<QLineEdit>("Edit9")->text(), QStringLiteral("4800"));
    EXPECT_TRUE(widget("Edit6")->isVisible());
    EXPECT_EQ(widget<QLabel>("Label4")->text(), QStringLiteral("Установлена связь с VELT -500.02"));
    EXPECT_EQ(widget<QLabel>("Label7")->text(), QStringLiteral("версия = !52-09!"));
    EXPECT_FALSE(widget("Label69")->isVisible()); // the process caption is gone again
    EXPECT_FALSE(widget("ProgressBar2")->isVisible());
}

TEST_F(ConnectAndRead, ReadingAllFillsEveryTableAndSaysSoInTheStatusLine)
{
    open({QStringLiteral("--profile"), profile({QStringLiteral("ART_QNT = 30"), QStringLiteral("goods_seed = 10")})});
    connectRegister();
    click("Button7");
    waitIdle();
    EXPECT_TRUE(shown().tables.all()) << m_boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(widget<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("Все данные успешно считаны из ЭККА"));
    EXPECT_EQ(widget<QLabel>("Label47")->text(), QStringLiteral("(данные из ЭККА)"));
    EXPECT_EQ(widget<QLineEdit>("Edit7")->text(), QStringLiteral("1"));
    EXPECT_EQ(widget<QLineEdit>("Edit8")->text(), QStringLiteral("30"));
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

TEST_F(ConnectAndReadOverPty, WithNoRegisterOnThePortTheConnectButtonComesBackAndSaysNoLink)
{
    test::SilentLine line;
    ASSERT_TRUE(line.isValid());
    qputenv("TILLWRIGHT_COM3", line.path().toLocal8Bit());
    openWindowOnly();
    click("Button9");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !widget("Button9")->isVisible(); }, 2000))
        << "hidden while the ports are scanned";
    waitIdle();
    EXPECT_TRUE(widget("Button9")->isVisible());
    EXPECT_TRUE(widget("Label20")->isVisible());
    EXPECT_TRUE(widget("Label3")->isVisible());
    EXPECT_FALSE(widget("Edit6")->isVisible());
    EXPECT_FALSE(shown().connection.established());
}

TEST_F(ConnectAndRead, APortArgumentThatIsNoPortIsRefusedBeforeAnyPortOpens)
{
    store::StartupOptions options;
    options.programDir = test::programDir();
    options.homeOverride = m_folder.path();
    const store::StartupResult prepared = store::prepareWorkingFolder(options);
    ASSERT_TRUE(prepared.status.isOk());
    struct Case
    {
        const char* argument;
        const char* says;
    };
    for (const Case& c : {Case{"COM3", "Неверный номер порта в командной строке: \"COM3\""},
                          Case{"rfc2217://till-server", "Не указан номер TCP-порта"},
                          Case{"tcp://till-server:4001?speed=300", "Неверная скорость: \"300\""}}) {
        m_boxes.shown.clear();
        m_window = std::make_unique<MainWindow>(prepared.workingDir, QStringList{QString::fromUtf8(c.argument)}, m_boxes);
        m_window->show();
        click("Button9");
        waitIdle(5000);
        ASSERT_EQ(m_boxes.shown.size(), 1) << c.argument;
        EXPECT_TRUE(m_boxes.shown[0].text.contains(QString::fromUtf8(c.says))) << m_boxes.shown[0].text.toStdString();
        EXPECT_TRUE(widget("Button9")->isVisible());
        EXPECT_FALSE(shown().connection.established());
        m_window->close();
    }
}

// A register behind a network serial server: the link group shows the server in its narrow port
// field, the whole address in the field's hint.
TEST_F(ConnectAndRead, AWindowStartedWithANetworkAddressShowsTheServerInTheLinkGroup)
{
    m_portArgument = QStringLiteral("RFC2217://till-server:4001");
    m_registerLink = QStringLiteral("rfc2217://till-server:4001");
    open();
    connectRegister();
    EXPECT_EQ(widget<QLineEdit>("Edit6")->text(), QStringLiteral("till-server:4001"));
    EXPECT_EQ(widget<QLineEdit>("Edit6")->toolTip(), QStringLiteral("rfc2217://till-server:4001"));
    EXPECT_EQ(widget<QLineEdit>("Edit9")->text(), QStringLiteral("4800"));
}

} // namespace tw::ui::testing

namespace tw::ui::testing {

// The connect instructions stand where an operation shows its caption and progress: hidden while
// any operation runs (a data set loaded or saved before a register is connected), back after it.
TEST_F(ConnectAndRead, TheInstructionsGiveWayWhileAnOperationRuns)
{
    openWindowOnly();
    ASSERT_TRUE(widget("Label3")->isVisible());
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    ASSERT_TRUE(m_window->runJob([released](exchange::EcrSession&) { released.wait(); }, TableClaims::none()));
    EXPECT_FALSE(widget("Label3")->isVisible());
    release.set_value();
    waitIdle();
    EXPECT_TRUE(widget("Label3")->isVisible());
}

} // namespace tw::ui::testing
