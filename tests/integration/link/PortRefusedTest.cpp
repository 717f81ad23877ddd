/*
 * Runs the command-line program's identify on a device file the running user may not open. The
 * refusal must name the device, its group and the usermod command, while a missing device gets no
 * such advice. SetUp makes a temporary folder holding a home folder and an empty file that stands
 * as the device, then takes away the user's rights. As a normal user, only the group keeps them
 * (mode 0060). As root, the device goes to root and dialout with mode 0660, and the program runs
 * as nobody through setpriv. identifyOn hands the device to the program as COM1 through the
 * environment and runs it, directly or wrapped in asUser's setpriv arguments.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <grp.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include "EmulatorProcess.h"
#include "QtPrinters.h"

namespace {

struct CliRun
{
    int exitCode = -1;
    QString err;
};

// tillwright-cli looking for the register on a device the running user may not open. Root may
// open anything, so under root the program runs as "nobody" (through setpriv) against a device
// of root's and the dialout group's; under any other user it runs as that user against a device
// whose owner has no rights.
class PortRefusedTest : public testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        // Another user must reach the device and the working folder inside.
        ASSERT_TRUE(QFile::setPermissions(m_dir.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                            QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                            QFileDevice::ExeOther | QFileDevice::ReadGroup |
                                                            QFileDevice::ExeGroup));
        m_home = m_dir.filePath(QStringLiteral("home"));
        ASSERT_TRUE(QDir().mkpath(m_home));
        m_device = m_dir.filePath(QStringLiteral("ttyLocked"));
        {
            QFile f(m_device);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        if (::geteuid() != 0) {
            m_user = QString::fromLocal8Bit(::getpwuid(::geteuid())->pw_name);
            m_group = QString::fromLocal8Bit(::getgrgid(::getegid())->gr_name);
            // The group's rights, not the owner's.
            ASSERT_EQ(::chmod(QFile::encodeName(m_device).constData(), 0060), 0);
            // m_setpriv stays empty on this path, so identifyOn starts the program directly as the
            // current user.
            return;
        }
        m_setpriv = QStandardPaths::findExecutable(QStringLiteral("setpriv"));
        // getpwnam returns null when there is no such user, which also skips the test.
        const passwd* nobody = ::getpwnam("nobody");
        if (m_setpriv.isEmpty() || !nobody)
            GTEST_SKIP() << "running the program as another user needs setpriv and the user nobody";
        m_uid = nobody->pw_uid;
        m_gid = nobody->pw_gid;
        m_user = QStringLiteral("nobody");
        const group* dialout = ::getgrnam("dialout");
        // The group the message must name follows the device's group: dialout when it exists,
        // otherwise gid 0, root.
        m_group = dialout ? QStringLiteral("dialout") : QStringLiteral("root");
        ASSERT_EQ(::chown(QFile::encodeName(m_device).constData(), 0, dialout ? dialout->gr_gid : 0), 0);
        ASSERT_EQ(::chmod(QFile::encodeName(m_device).constData(), 0660), 0);
        // The home folder is given to nobody, so the program can make its working folder there.
        ASSERT_EQ(::chown(QFile::encodeName(m_home).constData(), m_uid, m_gid), 0);
        // setpriv may be refused where the capability to change users is missing.
        QProcess probe;
        // A dry run of `true` with the same arguments, so a setpriv that cannot switch users skips
        // the test instead of failing it.
        probe.start(m_setpriv, asUser({QStringLiteral("true")}));
        if (!probe.waitForFinished(30000) || probe.exitStatus() != QProcess::NormalExit ||
            probe.exitCode() != 0)
            GTEST_SKIP() << "setpriv cannot switch to the user nobody here";
    }

    QStringList asUser(const QStringList& command) const
    {
        // --clear-groups drops root's supplementary groups, so the device's group rights cannot
        // reach nobody through them.
        return QStringList{QStringLiteral("--reuid=%1").arg(m_uid), QStringLiteral("--regid=%1").arg(m_gid),
                           QStringLiteral("--clear-groups"), QStringLiteral("--")} +
               command;
    }

    CliRun identifyOn(const QString& device)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // COM1 points at the device, matching "--port 1" below.
        env.insert(QStringLiteral("TILLWRIGHT_COM1"), device);
        env.insert(QStringLiteral("TILLWRIGHT_HOME"), m_home);
        env.insert(QStringLiteral("HOME"), m_home);
        env.remove(QStringLiteral("XDG_RUNTIME_DIR"));
        const QStringList command = {QDir(tw::test::programDir()).filePath(QStringLiteral("tillwright-cli")),
                                     QStringLiteral("--port"), QStringLiteral("1"),
                                     QStringLiteral("identify")};
        QProcess p;
        p.setProcessEnvironment(env);
        if (m_setpriv.isEmpty())
            p.start(command.front(), command.mid(1));
        else
            p.start(m_setpriv, asUser(command));
        // After two minutes the failure is recorded, but whatever exit code and stderr exist are
        // still returned.
        EXPECT_TRUE(p.waitForFinished(120000));
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
    }

    QTemporaryDir m_dir;
    QString m_home;
    QString m_device;
    QString m_setpriv;
    uid_t m_uid = 0;
    gid_t m_gid = 0;
    QString m_user;
    QString m_group;
};

} // namespace

TEST_F(PortRefusedTest, ARefusedDeviceIsNamedWithTheGroupToJoin)
{
    const CliRun r = identifyOn(m_device);
    // The same exit code 2 is expected for a refused device and for a missing one.
    EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("COM1 (") + m_device + QString::fromUtf8("), группа \"") +
                               m_group + u'"'))
        << r.err.toStdString();
    EXPECT_TRUE(r.err.contains(QStringLiteral("usermod -a -G ") + m_group + u' ' + m_user))
        << r.err.toStdString();
    EXPECT_EQ(r.err.count(m_device), 1) << r.err.toStdString(); // once, though every speed was tried
}

TEST_F(PortRefusedTest, AMissingDeviceIsNotCalledRefused)
{
    // Never created, so opening fails for absence rather than for rights.
    const CliRun r = identifyOn(m_dir.filePath(QStringLiteral("ttyMissing")));
    EXPECT_EQ(r.exitCode, 2) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QString::fromUtf8("Нет прав"))) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains(QStringLiteral("usermod"))) << r.err.toStdString();
}
