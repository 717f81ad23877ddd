#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <functional>
#include <gtest/gtest.h>

#include "EmulatorProcess.h"
#include "exchange/session/EcrSession.h"
#include "FakeClock.h"
#include "FakePort.h"
#include "ScriptedOperator.h"
#include "SessionSetup.h"
#include "store/Startup.h"
#include "TempFolder.h"

namespace tw::test::param {

// A framed record as the register sends it: "|", payload length (16-bit little-endian),
// payload, CR.
inline QByteArray framed(const QByteArray& payload)
{
    const auto n = quint16(payload.size());
    return QByteArray("|") + char(n & 0xFF) + char(n >> 8) + payload + '\r';
}

inline void putInt16(QByteArray& p, int offset, int value)
{
    p[offset] = char(value & 0xFF);
    p[offset + 1] = char((value >> 8) & 0xFF);
}

inline void putInt32(QByteArray& p, int offset, qint64 value)
{
    for (int i = 0; i < 4; ++i)
        p[offset + i] = char((value >> (8 * i)) & 0xFF);
}

// A register on the scripted port: it polls before every command, acknowledges every line it
// is sent, and answers each query whose text contains a key with that key's reply.
class FakeRegister
{
public:
    void answer(const QByteArray& key, const QByteArray& reply)
    {
        for (auto& entry : m_replies) {
            if (entry.first == key) {
                entry.second = reply;
                return;
            }
        }
        m_replies.append({key, reply});
    }
    // What sending a command changes in the register (a report printed, a value stored).
    void whenSent(const QByteArray& key, std::function<void()> effect) { m_effects.append({key, std::move(effect)}); }
    void attach(FakePort& port)
    {
        port.send("\r");
        port.setWriteHook([this](FakePort& p, const QByteArray& written) {
            if (written != "\r") {
                commands.append(written);
                for (const auto& [key, effect] : m_effects) {
                    if (written.contains(key))
                        effect();
                }
                for (const auto& [key, reply] : m_replies) {
                    if (written.contains(key)) {
                        p.send(reply);
                        return;
                    }
                }
            }
            p.send("\r");
        });
    }
    // Written lines that contain the text (pieces of long lines count separately).
    QList<QByteArray> sent(const QByteArray& text) const
    {
        QList<QByteArray> out;
        for (const QByteArray& c : commands) {
            if (c.contains(text))
                out.append(c.endsWith('\r') ? c.chopped(1) : c);
        }
        return out;
    }

    QList<QByteArray> commands;

private:
    QList<QPair<QByteArray, QByteArray>> m_replies;
    QList<QPair<QByteArray, std::function<void()>>> m_effects;
};

// A session over the fake register with a fresh working folder and a connected register.
struct ParamFixture
{
    ParamFixture()
    {
        session = sessionWithFreshTables(port, clock, op, folder.path());
        workingDir = session->tables.workingDir();
        port.open(QStringLiteral("/dev/fake"), 9600);
        session->com.openPort(QStringLiteral("COM1"), 9600);
        session->state.EcrPort = QStringLiteral("COM1");
        session->state.EcrSpeed = QStringLiteral("9600");
        ecr.attach(port);
    }

    link::EcrConfigRecord& config() { return session->state.EcrConfig; }

    TempFolder folder;
    QString workingDir;
    FakeClock clock;
    FakePort port{clock};
    ScriptedOperator op;
    FakeRegister ecr;
    std::unique_ptr<exchange::EcrSession> session;
};

} // namespace tw::test::param
