/*
 * Unit tests for the register link's connect path. choosePorts turns command-line arguments into a
 * list of port names, EcrScanner tries each port at each speed until the register announces
 * itself, Identification reads the register's records into ConnectionState and LinkView, and
 * ConnectOperation runs the whole sequence. Every test drives a FakePort over a FakeClock, so time
 * is virtual, and the opens, writes, speed changes and sleeps are recorded for checking.
 * ScriptedOperator supplies yes/no answers and collects the messages and questions shown. The
 * fixtures first unset the per-port environment variables, because a set variable maps a port name
 * to another device and would change which devices are opened.
 */
#include <gtest/gtest.h>

#include "LinkFixture.h"
#include "link/ConnectOperation.h"
#include "link/EcrScanner.h"
#include "link/Identification.h"
#include "link/PortArgument.h"
#include "link/PortNames.h"
#include "store/WorkingTables.h"

using namespace tw::link;
using namespace tw::test;

namespace {

// The register's announcement: a bracketed version tag, the model text and a trailing CR. The
// scanner accepts it, and the connect test expects the tag "!52-02!" from it in EcrVersion.
const QByteArray VersionLine = "!52-02! VELT-500.02 \r"; // 21 bytes

// --- the command-line port argument ---------------------------------------------------------

TEST(PortArgument, OneArgumentNamesTheOnlyPort)
{
    // Port 3 maps to the plain name, while port 12 maps to the device-namespace form \\.\COM12;
    // the backslashes are doubled only by C++ escaping.
    EXPECT_EQ(choosePorts({QStringLiteral("3")}).ports, QStringList{QStringLiteral("COM3")});
    EXPECT_EQ(choosePorts({QStringLiteral("12")}).ports, QStringList{QStringLiteral("\\\\.\\COM12")});
}

// Only exactly one argument is parsed. No arguments, two arguments, or three non-numeric ones all
// fall back to COM1 through COM8 with an OK status, so garbage among several arguments is not
// refused.
TEST(PortArgument, NoneOrSeveralArgumentsMeanPortsOneToEight)
{
    const QStringList all = {QStringLiteral("COM1"), QStringLiteral("COM2"), QStringLiteral("COM3"), QStringLiteral("COM4"),
                             QStringLiteral("COM5"), QStringLiteral("COM6"), QStringLiteral("COM7"), QStringLiteral("COM8")};
    for (const QStringList& args : {QStringList{}, QStringList{QStringLiteral("3"), QStringLiteral("4")},
                                    QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")}}) {
        const PortChoice choice = choosePorts(args);
        EXPECT_TRUE(choice.status.isOk());
        EXPECT_EQ(choice.ports, all);
    }
}

TEST(PortArgument, AnythingButAPortNumberIsRefusedWithAMessage)
{
    // Each refused form: 0 and 19 lie outside the accepted numbers, and then a sign, trailing
    // letters, a COM prefix, empty text, leading zeros, an exponent and a number too large for
    // int. Each refusal must leave the port list empty and quote the offending text in its
    // message.
    for (const char* bad : {"0", "19", "-3", "+3", "3a", "COM3", "", "003", "1e1", "99999999999"}) {
        const PortChoice choice = choosePorts({QString::fromLatin1(bad)});
        EXPECT_FALSE(choice.status.isOk()) << bad;
        EXPECT_TRUE(choice.ports.isEmpty()) << bad;
        EXPECT_TRUE(choice.status.message().contains(QString::fromLatin1(bad))) << bad;
    }
}

// --- the scan -------------------------------------------------------------------------------

class ScanTest : public testing::Test
{
protected:
    // Unsets the overrides for ports 1 to 18, so a value left by the shell or by another test
    // cannot redirect a port to a different device.
    ScanTest()
    {
        for (int n = 1; n <= 18; ++n)
            qunsetenv(("TILLWRIGHT_COM" + QByteArray::number(n)).constData());
    }

    // A register on one device at one speed announces its version when the port opens.
    void registerAt(const QString& device, int speed)
    {
        // The hook runs on every open. It announces only for the matching device and speed, but it
        // reports success everywhere, so the scanner must tell a silent port from a register by
        // the reply and not by whether the open succeeded.
        port.setOpenHook([device, speed](FakePort& p, const QString& d, int s) {
            if (d == device && s == speed)
                p.send(VersionLine);
            return true;
        });
    }

    // Builds names with the same mapping the argument parser uses, so scan({12}) exercises the
    // device-namespace name.
    QString scan(const QList<int>& ports)
    {
        QStringList names;
        for (const int n : ports)
            names << portNameForNumber(n);
        return scanner.findRegister(names);
    }

    FakeClock clock;
    FakePort port{clock};
    ScriptedOperator op;
    ComPort com{port};
    ConnectionState state;
    LinkView view;
    // Members are initialized in declaration order, and each is built from the ones above it:
    // clock before port, port before com, and all of them before scanner.
    EcrScanner scanner{com, clock, op, state, view};
};

TEST_F(ScanTest, PortsInTurnThenSpeedsInOrder)
{
    registerAt(QStringLiteral("/dev/ttyS2"), 19200);
    EXPECT_EQ(scan({1, 2, 3, 4, 5, 6, 7, 8}), QStringLiteral("COM3 19200"));
    // Expected order: all four speeds (4800, 9600, 19200, 38400) on ttyS0 and ttyS1, then ttyS2 up
    // to 19200, where the register answers. That gives 4 + 4 + 3 = 11 opens; the scan stops at the
    // first hit and never reaches 38400 on COM3 or any of COM4 to COM8.
    QList<QPair<QString, int>> expected;
    for (const char* device : {"/dev/ttyS0", "/dev/ttyS1"})
        for (int speed : {4800, 9600, 19200, 38400})
            expected.append({QString::fromLatin1(device), speed});
    for (int speed : {4800, 9600, 19200})
        expected.append({QStringLiteral("/dev/ttyS2"), speed});
    EXPECT_EQ(port.opens(), expected);
    EXPECT_EQ(state.EcrPort, QStringLiteral("COM3"));
    EXPECT_EQ(state.EcrSpeed, QStringLiteral("19200"));
    // The port that was found stays open, and the scanner answers the version line with one CR,
    // which is the only byte written during the whole scan.
    EXPECT_TRUE(com.isOpen());
    EXPECT_EQ(port.written(), "\r"); // the version line is answered
    EXPECT_FALSE(view.scanPort.visible);
}

TEST_F(ScanTest, PortArgumentTwelveTriesOnlyTheDeviceNamespacePort)
{
    // The override maps COM12 to a pseudo-terminal. Only that device is opened, once at each of
    // the four speeds up to 38400, so there are 4 opens, and EcrDevice records the device behind
    // the port name.
    qputenv("TILLWRIGHT_COM12", "/dev/pts/12");
    registerAt(QStringLiteral("/dev/pts/12"), 38400);
    EXPECT_EQ(scan({12}), QStringLiteral("\\\\.\\COM12 38400"));
    EXPECT_EQ(port.opens().size(), 4);
    EXPECT_EQ(state.EcrDevice, QStringLiteral("/dev/pts/12"));
    // Removes the override so later tests in the process see no mapping.
    qunsetenv("TILLWRIGHT_COM12");
}

// A network server: a raw one only at the speed its address states; one over RFC 2217 keeps its
// connection while the scan changes the speed; one that cannot be reached is tried once, and the
// operator hears which and why.
TEST_F(ScanTest, ARawServerIsTriedOnlyAtItsOwnSpeed)
{
    // The query part speed=19200 fixes the speed of a raw TCP server, so the scan opens it once at
    // that speed instead of stepping through all four.
    const QString server = QStringLiteral("tcp://till-server:4001?speed=19200");
    qputenv("TILLWRIGHT_COM2", server.toLatin1());
    registerAt(server, 19200);
    EXPECT_EQ(scan({2}), QStringLiteral("COM2 19200"));
    EXPECT_EQ(port.opens(), (QList<QPair<QString, int>>{{server, 19200}}));
    EXPECT_EQ(state.EcrDevice, server);
}

TEST_F(ScanTest, ALineThatChangesSpeedIsOpenedOnceForTheWholeScan)
{
    const QString server = QStringLiteral("rfc2217://till-server:4001");
    // The fake line now accepts speed changes while open, as an RFC 2217 server does. Each port is
    // opened at 4800 and then switched to 9600, 19200 and 38400.
    port.setChangesSpeed(true);
    registerAt(server, 38400);
    EXPECT_EQ(scanner.findRegister({QStringLiteral("COM1"), server}), server + QStringLiteral(" 38400"));
    // Each port is opened once and then set to each further speed; the next port is opened anew,
    // never reached by changing the speed of the one before.
    EXPECT_EQ(port.opens().size(), 2);
    EXPECT_EQ(port.opens().front(), (QPair<QString, int>{QStringLiteral("/dev/ttyS0"), 4800}));
    EXPECT_EQ(port.opens().back(), (QPair<QString, int>{server, 4800}));
    // Six changes in total: three on /dev/ttyS0, which never answers, then three on the server,
    // which answers at the last one, 38400.
    EXPECT_EQ(port.speedChanges(), (QList<int>{9600, 19200, 38400, 9600, 19200, 38400}));
    EXPECT_EQ(state.EcrPort, server);
    // The view shows the server without its scheme as the text, and the full address as the hint.
    EXPECT_EQ(view.scanPort.text, QStringLiteral("till-server:4001"));
    EXPECT_EQ(view.scanPort.hint, server);
}

TEST_F(ScanTest, AnUnreachableServerIsTriedOnceAndNamed)
{
    const QString server = QStringLiteral("rfc2217://till-server:4001");
    // The open failure carries this reason. The scanner passes it to the operator unchanged as the
    // only message, and it does not retry the server at the other speeds.
    const QString reason = QString::fromUtf8("Сервер последовательного порта rfc2217://till-server:4001: не удалось подключиться (Connection refused).");
    port.setOpenHook([&](FakePort& p, const QString&, int) {
        p.setOpenFailure({0, {}, {}, false, reason, true});
        return false;
    });
    EXPECT_TRUE(scanner.findRegister({server}).isEmpty());
    EXPECT_EQ(port.opens().size(), 1);
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_EQ(op.messages.front().second, reason);
}

TEST_F(ScanTest, UnknownTagIsNotAccepted)
{
    port.setOpenHook([](FakePort& p, const QString&, int) {
        // A tag with other numbers is not a known version. Nothing is returned, the state stays
        // not established, and the port is closed again.
        p.send("!64-03! VELT-600.xx \r");
        return true;
    });
    EXPECT_TRUE(scan({1}).isEmpty());
    EXPECT_FALSE(state.established());
    EXPECT_FALSE(com.isOpen());
}

TEST_F(ScanTest, RegisterQuietForASecondIsStillFound)
{
    // Answered a moment ago, the register announces itself again only after a second.
    port.setOpenHook([this](FakePort& p, const QString& d, int s) {
        // The announcement is scheduled one virtual second after the open. The scanner must wait
        // at least that long at the first port and speed before moving on, or the scan returns
        // nothing.
        if (d == QStringLiteral("/dev/ttyS0") && s == 4800)
            p.sendAt(clock.nowMs() + 1000, VersionLine);
        return true;
    });
    EXPECT_EQ(scan({1}), QStringLiteral("COM1 4800"));
}

TEST_F(ScanTest, NothingFoundLeavesTheLinkUnset)
{
    // Every open fails: two ports times four speeds gives the eight opens checked below, and
    // EcrPort and EcrSpeed stay empty.
    port.setOpenHook([](FakePort&, const QString&, int) { return false; });
    EXPECT_TRUE(scan({1, 2}).isEmpty());
    EXPECT_TRUE(state.EcrPort.isEmpty());
    EXPECT_TRUE(state.EcrSpeed.isEmpty());
    EXPECT_EQ(port.opens().size(), 8);
}

// --- identification -------------------------------------------------------------------------

class IdentificationTest : public testing::Test, protected LinkFixture
{
protected:
    // The CR already queued, together with the write hook, imitates idle polling: after each
    // answered CR with no input pending, the register polls again, so every query finds it ready.
    IdentificationTest()
    {
        port.send("\r");
        // The register polls again once its reply was answered.
        port.setWriteHook([](FakePort& p, const QByteArray& w) {
            if (w == "\r" && p.pendingInput() == 0)
                p.send("\r");
        });
        // The version, five tax codes and four cashiers set the record lengths that identification
        // expects. decodeEcrConfig parses the framed 928 reply into EcrConfig.
        state.EcrVersion = QStringLiteral("!52-05!");
        ConfigBytes config;
        config.taxCods = "\x60\x61\x62\x63\x64";
        config.cashiersQnt = 4;
        state.EcrConfig = decodeEcrConfig(config.reply());
    }

    Identification identification{exchange, state, view};
};

TEST_F(IdentificationTest, NoOwnServiceCodeMeansDefaultCodeWithout918)
{
    // Status bit 0x40 is clear, so there is no own service code. The suffix falls back to the
    // default, and command 918 is never sent.
    port.reply("K923", frame(parameterPayload(43, 0x00)), -1);
    identification.readAccessSettings();
    EXPECT_EQ(state.ServiceCodeSuffix, "58064=");
    EXPECT_FALSE(port.written().contains("K918"));
}

TEST_F(IdentificationTest, ServiceCodeIsUnsigned24BitLittleEndian)
{
    port.reply("K923", frame(parameterPayload(43, 0x40)), -1);
    // The first three payload bytes read little-endian give 0x01E240 = 65536 + 57920 = 123456. The
    // suffix is that decimal value followed by '='.
    port.reply("K918", frame(QByteArray("\x40\xE2\x01", 3) + QByteArray(13, '\0')), -1); // 123456
    identification.readAccessSettings();
    EXPECT_EQ(state.ServiceCodeSuffix, "123456=");
}

TEST_F(IdentificationTest, ServiceCodeZeroGivesAnEmptySuffix)
{
    state.ServiceCodeSuffix = "58064=";
    port.reply("K923", frame(parameterPayload(43, 0x40)), -1);
    // A code of zero clears the suffix instead of keeping the earlier default.
    port.reply("K918", frame(QByteArray(16, '\0')), -1);
    identification.readAccessSettings();
    EXPECT_TRUE(state.ServiceCodeSuffix.isEmpty());
}

TEST_F(IdentificationTest, PrinterOffBitIsKept)
{
    // Bit 0x02 of the mode byte (payload offset 2) sets PrinterOff, replacing the false set just
    // before.
    port.reply("K923", frame(parameterPayload(43, 0x00, 0x02)), -1);
    state.PrinterOff = false;
    identification.readAccessSettings();
    EXPECT_TRUE(state.PrinterOff);
}

TEST_F(IdentificationTest, OwedReportsFromTheStatusByte)
{
    // Status bits are active-low: a clear bit means the report is owed. Reading the cases, bit 0
    // is 501, bit 2 is 503 and bit 5 is 510; for example, 0xFA has bits 0 and 2 clear, which gives
    // 501 and 503. The label lists only 501 to 503, and it also controls whether the notice is
    // visible and the reports menu enabled.
    const struct
    {
        quint8 status;
        bool d501, d502, d503, d510;
        QString label;
    } cases[] = {
        {0xFF, false, false, false, false, QString()},
        {0x00, true, true, true, true, QStringLiteral("не выданы отчеты\r\r501\r502\r503")},
        {0xFE, true, false, false, false, QStringLiteral("не выданы отчеты\r\r501")},
        {0xDF, false, false, false, true, QString()}, // 510 is kept but not listed
        {0xFA, true, false, true, false, QStringLiteral("не выданы отчеты\r\r501\r503")},
    };
    for (const auto& c : cases) {
        // Each reply is queued once, so each iteration consumes its own record.
        port.reply("K923", frame(parameterPayload(43, c.status)), 1);
        identification.readReportState();
        EXPECT_EQ(state.Due501, c.d501) << int(c.status);
        EXPECT_EQ(state.Due502, c.d502) << int(c.status);
        EXPECT_EQ(state.Due503, c.d503) << int(c.status);
        EXPECT_EQ(state.Due510, c.d510) << int(c.status);
        EXPECT_EQ(view.reportsOwed.text, c.label);
        EXPECT_EQ(view.reportsOwed.visible, !c.label.isEmpty());
        EXPECT_EQ(view.reportsMenu.enabled, !c.label.isEmpty());
    }
}

TEST_F(IdentificationTest, RepStateRefusesThirtyBytesOfAFullRecord)
{
    // A 30-byte payload is shorter than the full record this configuration expects, so the reply
    // is refused and the query repeated. The second, 43-byte record is accepted with status 0xFF,
    // which owes nothing.
    port.reply("K923", frame(parameterPayload(26, 0x00)), 1); // 30 bytes
    port.reply("K923", frame(parameterPayload(43, 0xFF)), 1);
    identification.readReportState();
    EXPECT_EQ(port.written().count("K923"), 2);
    EXPECT_FALSE(state.Due501);
}

TEST_F(IdentificationTest, RepStateAcceptsAShortWholeRecord)
{
    // One tax group and no cashiers: the whole record is 23 bytes, 27 with its framing.
    state.EcrVersion = QStringLiteral("!52-01!");
    state.EcrConfig.taxQnt = 1;
    state.EcrConfig.cashiersQnt = 0;
    // A 23-byte payload plus '|', two length bytes and a CR makes 27. It is accepted on the first
    // try without asking the operator.
    port.reply("K923", frame(parameterPayload(23, 0x00)), -1);
    identification.readReportState();
    EXPECT_EQ(port.written().count("K923"), 1);
    EXPECT_TRUE(state.Due501);
    EXPECT_TRUE(op.questions.isEmpty());
}

TEST_F(IdentificationTest, RepStateDeclinedChangesNothing)
{
    // With no hook and no queued input, the register is silent. The readiness check fails, the
    // operator is asked and answers no, and the routine returns without touching Due503.
    port.setWriteHook({});
    port.clearInput();
    state.Due503 = true;
    op.answerYesNo({false});
    identification.readReportState();
    EXPECT_TRUE(state.Due503);
    EXPECT_EQ(op.questions.front().first, QStringLiteral("Rep_state - обмен данными с ЭККА"));
}

TEST_F(IdentificationTest, FactoryNumberAndFiscalState)
{
    // E = 10 + 30 (long-number version) = 40; accepted at 41 bytes and more.
    state.EcrVersion = QStringLiteral("!52-09!");
    port.reply("K924", frame(QByteArray("\x60\x61" "12345678") + QByteArray(26, '0')), 1); // 40 bytes: short
    port.reply("K924", frame(QByteArray("\x60\x61" "12345678") + QByteArray(30, '0')), 1);
    // Status bit 0x80 of the 923 record marks the register as fiscalized. readFactoryNumber sends
    // 924 twice, because the first reply is too short, and then reads 923.
    port.reply("K923", frame(parameterPayload(43, 0x80)), -1);
    identification.readFactoryNumber();
    EXPECT_EQ(port.written().count("K924"), 2);
    EXPECT_EQ(state.EcrNumber, QStringLiteral("АБ12345678"));
    EXPECT_EQ(view.factoryNumber, state.EcrNumber);
    EXPECT_TRUE(state.Fiscalized);
    EXPECT_EQ(view.fiscalState.text, QStringLiteral("фискализирован"));
}

TEST(ModelLetter, EveryLetterNamesItsModel)
{
    const QList<QPair<char, const char*>> cases = {
        {'2', "500.02"}, {'F', "500.02"}, {'G', "500.02"}, {'K', "500.02"}, {'3', "500.03"},
        {'7', "600.05"}, {'H', "600.05"}, {'8', "600.04"}, {'E', "600.01"}, {'1', "???.??"},
        {'f', "???.??"},
    };
    for (const auto& [letter, model] : cases)
        EXPECT_EQ(Identification::modelFromLetter(letter), QString::fromLatin1(model)) << letter;
}

TEST_F(IdentificationTest, ModelFromByteThreeOfTheReply)
{
    // The model letter opens the payload. After the '|' and the two length bytes, it is byte three
    // (counting from zero) of the reply.
    port.reply("K916=47163=9=29=", frame("H" + QByteArray(17, ' ')), -1);
    EXPECT_EQ(identification.readModel(), QStringLiteral("600.05"));
}

TEST_F(IdentificationTest, FirmwareDateOnlyAfterIdentification)
{
    // The reply is unframed: 'D' followed by the date text and a CR.
    port.reply("K916=47163=26=34=", "D2009-05\r", -1); // exactly 9 bytes
    // While versionText is hidden, readDateAndVersion returns empty without writing anything.
    EXPECT_TRUE(identification.readDateAndVersion().isEmpty());
    EXPECT_TRUE(port.written().isEmpty());
    view.versionText.visible = true;
    // Once the version is visible, the text after 'D' is returned with its CR and is also shown to
    // the operator as one message.
    EXPECT_EQ(identification.readDateAndVersion(), QStringLiteral("2009-05\r"));
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_EQ(op.messages[0].second, QStringLiteral("2009-05\r"));
}

// --- the connect button ---------------------------------------------------------------------

class ConnectTest : public testing::Test
{
protected:
    ConnectTest()
    {
        for (int n = 1; n <= 18; ++n)
            qunsetenv(("TILLWRIGHT_COM" + QByteArray::number(n)).constData());
    }

    // A VELT-500.02 on COM1 at 9600, fiscalized, owing report 502; it announces itself with
    // `announce` when the port opens and sends `version` after its configuration.
    void attachRegister(const QByteArray& announce, const QByteArray& version)
    {
        // The register answers only on /dev/ttyS0, which is COM1, at 9600. The scan therefore
        // finds it on the second speed of the first port.
        port.setOpenHook([announce](FakePort& p, const QString& d, int s) {
            if (d == QStringLiteral("/dev/ttyS0") && s == 9600)
                p.send(announce);
            return true;
        });
        port.setWriteHook([](FakePort& p, const QByteArray& w) {
            if (w == "\r" && p.pendingInput() == 0)
                p.send("\r");
        });
        // After the configuration the register sends a CR and then a version line, which lets a
        // test vary the version seen after the scan.
        port.reply("K928", ConfigBytes().reply() + "\r" + version, -1);
        // Status 0xBD has bit 7 set, so the register is fiscalized, and bit 1 clear, so 502 is
        // owed; the options byte 0x80 at offset 6 becomes OptionBits.
        port.reply("K923", frame(parameterPayload(43, 0xBD, 0, 0x80)), -1);
        port.reply("K924", frame("0123456789" + QByteArray(24, ' ')), -1);
        port.reply("K916=47163=9=29=", frame("2" + QByteArray(17, ' ')), -1);
    }

    // With no arguments, the operation scans COM1 through COM8.
    ConnectOperation connect(const QStringList& args = {})
    {
        return ConnectOperation(exchange, state, tables, view, args);
    }

    FakeClock clock;
    FakePort port{clock};
    ScriptedOperator op;
    ComPort com{port};
    EcrExchange exchange{com, clock, op};
    ConnectionState state;
    LinkView view;
    tw::store::WorkingTables tables;
};

TEST_F(ConnectTest, FindsAndIdentifiesTheRegister)
{
    attachRegister(VersionLine, VersionLine);
    EXPECT_TRUE(connect().run());
    EXPECT_EQ(state.EcrPort, QStringLiteral("COM1"));
    EXPECT_EQ(state.EcrSpeed, QStringLiteral("9600"));
    EXPECT_EQ(state.EcrVersion, QStringLiteral("!52-02!"));
    EXPECT_EQ(state.EcrModel, QStringLiteral("500.02"));
    EXPECT_EQ(state.EcrNumber, QStringLiteral("0123456789"));
    EXPECT_EQ(state.ServiceCodeSuffix, "58064=");
    EXPECT_TRUE(state.Fiscalized);
    EXPECT_TRUE(state.Due502);
    EXPECT_FALSE(state.Due501);
    EXPECT_FALSE(state.LongBarcodes); // 52-02 has no long bar codes
    EXPECT_EQ(state.OptionBits, 0x80);
    EXPECT_EQ(view.linkText.text, QStringLiteral("Установлена связь с VELT -500.02"));
    EXPECT_EQ(view.versionText.text, QStringLiteral("версия = !52-02!"));
    EXPECT_EQ(view.usedPort.text, QStringLiteral("COM1"));
    EXPECT_EQ(view.usedPort.hint, QStringLiteral("/dev/ttyS0"));
    EXPECT_EQ(view.usedSpeed.text, QStringLiteral("9600"));
    EXPECT_TRUE(view.linkText.visible);
    EXPECT_FALSE(view.connectButton.visible);
    EXPECT_FALSE(view.connectHint.visible);
    EXPECT_TRUE(view.extendedControlsVisible);
    EXPECT_FALSE(view.levyTaxKindOffered);
    // The department record length is the configured name length of 17 plus 11. The goods barcode
    // field is 13 wide because LongBarcodes is false.
    EXPECT_EQ(state.DeptRecordLength, 17 + 11);
    EXPECT_EQ(tables.goods().fieldLength("SH_KOD"), 13);
    EXPECT_TRUE(op.questions.isEmpty());
}

TEST_F(ConnectTest, UnknownVersionDisablesTheDataControls)
{
    // The version line after the configuration is not recognised. The link still counts as
    // established, but the link text reports an unknown version and the data controls are
    // disabled.
    attachRegister(VersionLine, "?99-99? VELT-500.02 \r");
    EXPECT_TRUE(connect().run());
    EXPECT_EQ(view.linkText.text, QStringLiteral("Неизвестная версия ЭККА"));
    EXPECT_FALSE(view.dataControlsEnabled);
    EXPECT_TRUE(state.established());
}

TEST_F(ConnectTest, BadPortArgumentStopsBeforeAnyPortIsOpened)
{
    // The refused argument stops the operation before any open. The one message names the
    // argument, and the connect button stays visible.
    EXPECT_FALSE(connect({QStringLiteral("COM3")}).run());
    EXPECT_TRUE(port.opens().isEmpty());
    ASSERT_EQ(op.messages.size(), 1);
    EXPECT_TRUE(op.messages[0].second.contains(QStringLiteral("COM3")));
    EXPECT_TRUE(view.connectButton.visible);
}

TEST_F(ConnectTest, NoRegisterShowsNoLinkAndTheButtonAgain)
{
    // Every open fails. The operation returns false, shows the no-link notice, the hint and the
    // button again, and hides the link text.
    port.setOpenHook([](FakePort&, const QString&, int) { return false; });
    EXPECT_FALSE(connect().run());
    EXPECT_TRUE(view.connectButton.visible);
    EXPECT_TRUE(view.noLinkNotice.visible);
    EXPECT_TRUE(view.connectHint.visible);
    EXPECT_FALSE(view.linkText.visible);
    EXPECT_FALSE(state.established());
}

} // namespace
