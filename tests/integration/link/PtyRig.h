/*
 * A test fixture that maps the program's COM ports onto files through TILLWRIGHT_COMn variables
 * and can start the register emulator on COM3. SetUp fills m_env and exports it, and TearDown
 * unsets the same keys, so nothing carries into the next test. Tests start the register after
 * SetUp, and every start gets a memory file of its own, numbered by m_starts. profileWith has the
 * emulator write its built-in profile, then rewrites the chosen keys in place.
 */
#pragma once

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

#include "EmulatorProcess.h"
#include "QtPrinters.h"
#include "TempFolder.h"

namespace tw::test {

// COM1 and COM2 are ptys on which nothing answers, COM3 is the emulator, COM4..COM8 lead
// nowhere (they cannot be opened).
class PtyRig : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_folder.isValid());
        ASSERT_TRUE(m_com1.isValid() && m_com2.isValid());
        m_env[QStringLiteral("TILLWRIGHT_COM1")] = m_com1.path();
        m_env[QStringLiteral("TILLWRIGHT_COM2")] = m_com2.path();
        m_env[QStringLiteral("TILLWRIGHT_COM3")] = m_folder.filePath(QStringLiteral("ttyECR"));
        // COM4 to COM18 name files that are never created in the folder.
        for (int n = 4; n <= 18; ++n)
            m_env[QStringLiteral("TILLWRIGHT_COM%1").arg(n)] = m_folder.filePath(QStringLiteral("absent%1").arg(n));
        for (auto it = m_env.cbegin(); it != m_env.cend(); ++it)
            qputenv(it.key().toLatin1().constData(), it.value().toLocal8Bit());
    }

    void TearDown() override
    {
        for (auto it = m_env.cbegin(); it != m_env.cend(); ++it)
            qunsetenv(it.key().toLatin1().constData());
    }

    // Starts the register on COM3 at 19200 with extra emulator options.
    void startRegister(const QStringList& args = {}) { startRegisterAt(19200, args); }

    void startRegisterAt(int speed, const QStringList& args = {})
    {
        // m_starts is incremented before use, so the first start keeps its state in memory1.txt
        // and the second in memory2.txt.
        ASSERT_TRUE(m_register.start(m_env[QStringLiteral("TILLWRIGHT_COM3")],
                                     QStringList{QStringLiteral("--speed"), QString::number(speed),
                                                 QStringLiteral("--state"),
                                                 m_folder.filePath(QStringLiteral("memory%1.txt").arg(++m_starts))}
                                         + args))
            << m_register.output().toStdString();
    }

    // A profile file: the built-in one with some keys replaced.
    QString profileWith(const QMap<QString, QString>& values)
    {
        const QString file = m_folder.filePath(QStringLiteral("profile.txt"));
        QProcess write;
        write.start(QDir(programDir()).filePath(QStringLiteral("tillwright-ecr-emu")),
                    {QStringLiteral("--write-profile"), file});
        EXPECT_TRUE(write.waitForFinished(10000));
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
        f.close();
        for (QString& line : lines) {
            const QString key = line.section(u'=', 0, 0).trimmed();
            // The key is the trimmed text before the first '='; comment lines and keys not given
            // stay as written. For example, "ART_QNT=2000" with ART_QNT mapped to 400 becomes
            // "ART_QNT = 400".
            if (!line.startsWith(u'#') && values.contains(key))
                line = key + QStringLiteral(" = ") + values[key];
        }
        // The file is reopened with truncation, so the rewritten lines replace the old contents
        // entirely.
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(lines.join(u'\n').toUtf8());
        return file;
    }

    TempFolder m_folder;
    SilentLine m_com1;
    SilentLine m_com2;
    QMap<QString, QString> m_env;
    EmulatorProcess m_register;
    int m_starts = 0; // each start gets a fresh memory file
};

} // namespace tw::test
