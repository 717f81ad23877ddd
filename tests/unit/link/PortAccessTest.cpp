/*
 * Tests how failed opens of serial ports become a message for the operator. isPermissionError
 * decides which errno values count as a lack of rights. portAccessMessage turns a list of
 * PortOpenFailure records and a user name into text that names each refused device and its group,
 * followed by a usermod command. checkDeviceAccess reads those facts from a real device file. The
 * scan tests drive EcrScanner.findRegister through a FakePort whose open hook sets each failure,
 * and they check that the ScriptedOperator is told once, after every port and speed was tried, and
 * only when no register was found.
 */
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <gtest/gtest.h>
#include <unistd.h>

#include "FakeClock.h"
#include "FakePort.h"
#include "QtPrinters.h"
#include "ScriptedOperator.h"
#include "link/EcrScanner.h"
#include "link/PortAccess.h"
#include "link/PortNames.h"

using namespace tw::link;
using namespace tw::test;

namespace {

// Builds the scan's list of port names from their numbers through portNameForNumber, in the order
// given, so the tests list ports the way the program names them; the open hooks below expect
// number 2 to open /dev/ttyS1.
QStringList comPorts(std::initializer_list<int> numbers)
{
    QStringList names;
    for (const int n : numbers)
        names << portNameForNumber(n);
    return names;
}

// A refusal with EACCES on a device owned by root. The group defaults to one that may read and
// write the device; passing false gives the case where joining the group would not help. The two
// trailing fields stay empty and false in every use here.
OpenFailure refused(const QString& group, bool groupMayOpen = true)
{
    return {EACCES, QStringLiteral("root"), group, groupMayOpen, {}, false};
}

// --- which failures are a lack of rights ------------------------------------------------------

TEST(PortAccess, OnlyARefusalForLackOfRightsIsReported)
{
    // Each errno is paired with whether it must be reported as a lack of rights. Only EACCES and
    // EPERM are, and zero stands for an open that failed for some other reason than the open call
    // itself.
    const struct
    {
        int error;
        bool reported;
    } cases[] = {
        {EACCES, true}, // the user may not read or write the device
        {EPERM, true},
        {0, false},      // the device may be opened: it was busy, or its settings failed
        {ENOENT, false}, // a port the scan tries that does not exist
        {ENODEV, false},
        {ENXIO, false}, // a serial device without hardware behind it
        {EIO, false},
        {EBUSY, false}, // held by another program
        {EROFS, false},
    };
    // Each errno is checked twice: directly, and through a message for one port. That message must
    // be empty exactly when the error is not a refusal, which ties the message to the same
    // predicate.
    for (const auto& c : cases) {
        EXPECT_EQ(isPermissionError(c.error), c.reported) << c.error;
        const QList<PortOpenFailure> one = {
            {QStringLiteral("COM1"),
             QStringLiteral("/dev/ttyS0"),
             {c.error, QStringLiteral("root"), QStringLiteral("dialout"), true, {}, false}}};
        EXPECT_EQ(portAccessMessage(one, QStringLiteral("ivan")).isEmpty(), !c.reported) << c.error;
    }
}

// --- the message --------------------------------------------------------------------------------

TEST(PortAccess, OneRefusedPortNamesTheDeviceTheGroupAndTheUser)
{
    // The exact text for a single refused port: a singular header, then the port as name and
    // device path with its group, a blank line, and then the advice with the command. Lines are
    // separated by a lone carriage return, so the comparison must use the same separator.
    const QString message = portAccessMessage(
        {{QStringLiteral("COM1"), QStringLiteral("/dev/ttyS0"), refused(QStringLiteral("dialout"))}},
        QStringLiteral("ivan"));
    EXPECT_EQ(message, QString::fromUtf8("Нет прав на открытие порта:\r"
                                         "COM1 (/dev/ttyS0), группа \"dialout\"\r\r"
                                         "Пользователь ivan должен входить в группу \"dialout\", которой "
                                         "принадлежит устройство.\r"
                                         "Добавьте его в группу от имени root:\r"
                                         "    usermod -a -G dialout ivan\r"
                                         "и войдите в систему заново."));
}

TEST(PortAccess, MessageCases)
{
    // Every case lists substrings the message must hold and substrings it must not, so the
    // grouping rules are checked without fixing the whole text each time.
    const QString user = QStringLiteral("olena");
    const PortOpenFailure com1{QStringLiteral("COM1"), QStringLiteral("/dev/ttyS0"),
                               refused(QStringLiteral("dialout"))};
    const PortOpenFailure com2{QStringLiteral("COM2"), QStringLiteral("/dev/ttyS1"),
                               refused(QStringLiteral("dialout"))};
    const PortOpenFailure usb{QStringLiteral("COM3"), QStringLiteral("/dev/ttyUSB0"),
                              refused(QStringLiteral("uucp"))};
    // A port that does not exist, with no owner or group. Beside a refusal it must not appear, and
    // on its own it yields no message at all.
    const PortOpenFailure missing{
        QStringLiteral("COM4"), QStringLiteral("/dev/ttyS3"), {ENOENT, {}, {}, false, {}, false}};
    // Refused, but its own group has no read and write rights, so the message must send the
    // operator to an administrator instead of printing usermod.
    const PortOpenFailure ownerOnly{QStringLiteral("COM5"), QStringLiteral("/dev/pts/7"),
                                    refused(QStringLiteral("tty"), false)};
    // A group known only by its number. The message quotes that number and hands it to usermod
    // unchanged.
    const PortOpenFailure unnamed{QStringLiteral("COM6"), QStringLiteral("/dev/ttyACM0"),
                                  refused(QStringLiteral("4242"))};

    // With two ports of one group the group is named once, so no doubled list appears and the
    // plural header is used. With two groups both go into a single comma-separated -G list.
    const struct
    {
        const char* name;
        QList<PortOpenFailure> failures;
        QStringList present;
        QStringList absent;
    } cases[] = {
        {"two ports of one group: the group once, the plural header",
         {com1, com2},
         {QString::fromUtf8("Нет прав на открытие портов:\rCOM1 (/dev/ttyS0), группа \"dialout\"\r"
                            "COM2 (/dev/ttyS1), группа \"dialout\"\r\r"),
          QStringLiteral("usermod -a -G dialout olena\r")},
         {QStringLiteral("dialout,dialout"), QString::fromUtf8("группы")}},
        {"two groups: both named, one command for both",
         {com1, usb},
         {QString::fromUtf8("COM3 (/dev/ttyUSB0), группа \"uucp\""),
          QString::fromUtf8("должен входить в группы \"dialout\", \"uucp\", которым принадлежат устройства"),
          QStringLiteral("usermod -a -G dialout,uucp olena\r")},
         {}},
        {"a missing port beside a refused one is left out",
         {missing, com1},
         {QString::fromUtf8("Нет прав на открытие порта:\rCOM1 (/dev/ttyS0)")},
         {QStringLiteral("COM4"), QStringLiteral("/dev/ttyS3")}},
        {"a device its own group may not open: joining the group would not help",
         {ownerOnly},
         {QString::fromUtf8("COM5 (/dev/pts/7), группа \"tty\""),
          QString::fromUtf8("Группе \"tty\" чтение и запись /dev/pts/7 не разрешены:\r"
                            "доступ к устройству должен открыть администратор.")},
         {QStringLiteral("usermod")}},
        {"a group without a name is named by its number, which usermod takes too",
         {unnamed},
         {QString::fromUtf8("группа \"4242\""), QStringLiteral("usermod -a -G 4242 olena")},
         {}},
    };
    // A case fails on the first substring it lacks or holds wrongly, and the output prints the
    // whole message to show why.
    for (const auto& c : cases) {
        const QString message = portAccessMessage(c.failures, user);
        for (const QString& p : c.present)
            EXPECT_TRUE(message.contains(p))
                << c.name << "\nmissing: " << p.toStdString() << "\nin: " << message.toStdString();
        for (const QString& a : c.absent)
            EXPECT_FALSE(message.contains(a)) << c.name << "\nunexpected: " << a.toStdString();
    }
    // A list holding only a missing port gives an empty message, and so does an empty list.
    EXPECT_TRUE(portAccessMessage({missing}, user).isEmpty());
    EXPECT_TRUE(portAccessMessage({}, user).isEmpty());
}

// --- the device's rights, from the file --------------------------------------------------------

TEST(PortAccess, TheCheckReadsTheDeviceFile)
{
    // checkDeviceAccess is run on real files in a temporary folder. A missing path gives ENOENT,
    // which is not a lack of rights, and a freshly created file owned by the test gives 0.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString missing = dir.filePath(QStringLiteral("ttyNone"));
    EXPECT_EQ(checkDeviceAccess(missing).error, ENOENT);
    EXPECT_FALSE(isPermissionError(checkDeviceAccess(missing).error));

    const QString device = dir.filePath(QStringLiteral("ttyTest"));
    {
        // The file is created empty and is closed at the end of the block, before its rights are
        // checked.
        QFile f(device);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(checkDeviceAccess(device).error, 0);

    // Root may open anything, so only another user finds the device closed (the integration
    // test runs the program as one).
    if (::geteuid() == 0)
        return;
    // With only group read and write left, the owner (the user running the test) is refused. The
    // check must then report EACCES, name the owner and group as QFileInfo sees them, and say that
    // the group could open the file.
    ASSERT_TRUE(QFile::setPermissions(device, QFileDevice::ReadGroup | QFileDevice::WriteGroup));
    const OpenFailure closed = checkDeviceAccess(device);
    EXPECT_EQ(closed.error, EACCES);
    EXPECT_TRUE(isPermissionError(closed.error));
    EXPECT_EQ(closed.owner, QFileInfo(device).owner());
    EXPECT_EQ(closed.group, QFileInfo(device).group());
    EXPECT_TRUE(closed.groupMayOpen);
    ASSERT_TRUE(QFile::setPermissions(device, QFileDevice::ReadOwner | QFileDevice::WriteOwner));
}

// --- the scan -------------------------------------------------------------------------------------

class RefusedScanTest : public testing::Test
{
protected:
    // Clears the environment variables for port numbers 1 to 18 before the scanner is built, so
    // values set where the tests run cannot reach the scan.
    RefusedScanTest()
    {
        for (int n = 1; n <= 18; ++n)
            qunsetenv(("TILLWRIGHT_COM" + QByteArray::number(n)).constData());
    }

    // Members are built in declaration order: the port needs the clock, ComPort wraps the port,
    // and the scanner takes all of them, so this order must stay.
    FakeClock clock;
    FakePort port{clock};
    ScriptedOperator op;
    ComPort com{port};
    ConnectionState state;
    LinkView view;
    EcrScanner scanner{com, clock, op, state, view};
};

TEST_F(RefusedScanTest, NothingFoundBehindARefusedPortSaysSoOnce)
{
    // Only /dev/ttyS1 refuses for lack of rights, and every other open fails as missing. Every
    // open returns false, so no register ever answers.
    port.setOpenHook([](FakePort& p, const QString& device, int) {
        if (device == QStringLiteral("/dev/ttyS1"))
            p.setOpenFailure(refused(QStringLiteral("dialout")));
        else
            p.setOpenFailure({ENOENT, {}, {}, false, {}, false});
        return false;
    });
    EXPECT_TRUE(scanner.findRegister(comPorts({1, 2, 3})).isEmpty());
    // Three ports at four speeds each give twelve opens, so a refusal does not cut the scan short.
    EXPECT_EQ(port.opens().size(), 12); // every speed of every port is still tried
    // There is one message for the whole scan, not one per speed. The refused device appears once,
    // and the missing ports COM1 and COM3 do not appear at all.
    ASSERT_EQ(op.messages.size(), 1);
    const QString text = op.messages.front().second;
    EXPECT_TRUE(text.startsWith(
        QString::fromUtf8("Нет прав на открытие порта:\rCOM2 (/dev/ttyS1), группа \"dialout\"\r\r")))
        << text.toStdString();
    EXPECT_EQ(text.count(QStringLiteral("/dev/ttyS1")), 1);
    EXPECT_FALSE(text.contains(QStringLiteral("COM1")));
    // The command names the account the tests run under, as currentUserName gives it.
    EXPECT_TRUE(text.contains(QStringLiteral("usermod -a -G dialout ") + currentUserName()));
    EXPECT_FALSE(state.established());
}

TEST_F(RefusedScanTest, ARegisterFoundElsewhereMakesTheRefusalNoMatter)
{
    // The first port's device refuses. Every other open succeeds, and only at 9600 does the fake
    // register send its identification line, so the scan settles on COM2 at 9600.
    port.setOpenHook([](FakePort& p, const QString& device, int speed) {
        if (device == QStringLiteral("/dev/ttyS0")) {
            p.setOpenFailure(refused(QStringLiteral("dialout")));
            return false;
        }
        if (speed == 9600)
            p.send("!52-02! VELT-500.02 \r");
        return true;
    });
    EXPECT_EQ(scanner.findRegister(comPorts({1, 2})), QStringLiteral("COM2 9600"));
    // A register that was found makes the refusal irrelevant, so no message is shown.
    EXPECT_TRUE(op.messages.isEmpty());
}

TEST_F(RefusedScanTest, PortsThatDoNotExistOrAreBusyAreNotWorthAWord)
{
    int call = 0;
    // The hook cycles through ENOENT, ENXIO, EIO and 0 on successive opens. Owner and group are
    // filled in as for a refusal, so the errno alone decides whether a message is due.
    port.setOpenHook([&call](FakePort& p, const QString&, int) {
        const int errors[] = {ENOENT, ENXIO, EIO, 0};
        p.setOpenFailure({errors[call++ % 4], QStringLiteral("root"), QStringLiteral("dialout"), true, {}, false});
        return false;
    });
    EXPECT_TRUE(scanner.findRegister(comPorts({1, 2, 3, 4, 5, 6, 7, 8})).isEmpty());
    // Eight ports at four speeds each make 32 opens, none of them a lack of rights, and so no
    // message is shown.
    EXPECT_EQ(call, 32);
    EXPECT_TRUE(op.messages.isEmpty());
}

} // namespace
