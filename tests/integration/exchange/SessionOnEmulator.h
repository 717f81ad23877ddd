#pragma once

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <memory>

#include "EmulatedRegister.h"
#include "exchange/session/EcrSession.h"
#include "QtPrinters.h"
#include "RecordingPort.h"
#include "ScriptedOperator.h"
#include "store/DecimalSeparator.h"
#include "store/Startup.h"
#include "TempFolder.h"

namespace tw::test {

// The emulator as COM3 and a session connected to it, the lines the program writes recorded. The
// register runs in process in virtual time unless the test asks for the pseudo-terminal.
class SessionOnEmulator : public ::testing::Test
{
protected:
    explicit SessionOnEmulator(test::RegisterLineKind kind = test::RegisterLineKind::Virtual) : m_register(kind) {}

    void TearDown() override
    {
        if (m_session) {
            EXPECT_TRUE(m_session->close().isOk());
        }
        qunsetenv("TILLWRIGHT_COM3");
    }

    // Starts the register with extra emulator options (4800 baud: found at the first speed) and
    // connects to it.
    void connectTo(const QStringList& emulatorArgs = {})
    {
        const QString link = m_folder.filePath(QStringLiteral("ttyECR"));
        ASSERT_TRUE(m_register.start(link, QStringList{QStringLiteral("--speed"), QStringLiteral("4800"),
                                                       QStringLiteral("--state"), statePath()} + emulatorArgs))
            << m_register.output().toStdString();
        qputenv("TILLWRIGHT_COM3", link.toLocal8Bit());
        store::StartupOptions options;
        options.programDir = programDir();
        options.homeOverride = m_folder.path();
        const store::StartupResult prepared = store::prepareWorkingFolder(options);
        ASSERT_TRUE(prepared.status.isOk()) << prepared.status.message().toStdString();
        store::setDecimalSeparator(u','); // the texts of these tests are written with a comma
        m_port = m_register.line()->newPort();
        m_recording = std::make_unique<RecordingPort>(*m_port);
        m_session = std::make_unique<exchange::EcrSession>(*m_recording, m_register.clock(), m_operator,
                                                           prepared.workingDir);
        m_session->operatorPauses = false;
        ASSERT_TRUE(m_session->connect({QStringLiteral("3")}));
        m_recording->clear();
    }

    // A profile file: the built-in one with these lines added.
    QString profile(const QStringList& lines)
    {
        return writeProfile(m_folder.filePath(QStringLiteral("profile.txt")), lines);
    }

    QString statePath() const { return m_folder.filePath(QStringLiteral("memory.txt")); }

    // The emulator's memory file after it stopped.
    QString savedMemory()
    {
        m_register.stop();
        QFile f(statePath());
        return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
    }

    // Lines the program wrote that start with the prefix.
    QByteArrayList sent(const QByteArray& prefix) const
    {
        QByteArrayList out;
        for (const QByteArray& line : m_recording->lines())
            if (line.startsWith(prefix))
                out << line;
        return out;
    }

    store::WorkingTables& tables() { return m_session->tables; }

    TempFolder m_folder;
    EmulatedRegister m_register;
    std::unique_ptr<link::Port> m_port;
    std::unique_ptr<RecordingPort> m_recording;
    ScriptedOperator m_operator;
    std::unique_ptr<exchange::EcrSession> m_session;
};

} // namespace tw::test
