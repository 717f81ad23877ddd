#pragma once

#include <QMap>
#include <QtEndian>
#include <gtest/gtest.h>
#include <memory>

#include "EmulatorProcess.h"
#include "exchange/session/EcrSession.h"
#include "FakeClock.h"
#include "FakePort.h"
#include "ScriptedOperator.h"
#include "SessionSetup.h"
#include "store/DecimalSeparator.h"
#include "store/Startup.h"
#include "TempFolder.h"

namespace tw::test {

inline QByteArray goodsFrame(const QByteArray& payload)
{
    const auto n = quint16(payload.size());
    return QByteArray("|") + char(n & 0xFF) + char(n >> 8) + payload + '\r';
}

inline QByteArray le32(qint32 v)
{
    QByteArray b(4, '\0');
    qToLittleEndian<qint32>(v, b.data());
    return b;
}

inline QByteArray le48(qint64 v)
{
    QByteArray b(8, '\0');
    qToLittleEndian<qint64>(v, b.data());
    return b.left(6);
}

// One goods record's bytes, field by field.
struct GoodsBytes
{
    QByteArray name; // register characters
    QByteArray barcode = QByteArray(6, '\0');
    quint8 flags = 0;
    qint32 price = 0, stock = 0, sumSold = 0, qtySold = 0, sumPaid = 0, qtyPaid = 0;

    QByteArray bytes(int nameLength, bool payouts, int extra) const
    {
        QByteArray b = name.leftJustified(nameLength, '\0', true);
        b += barcode + char(flags) + le32(price) + le32(stock) + le32(sumSold) + le32(qtySold);
        if (payouts)
            b += le32(sumPaid) + le32(qtyPaid);
        b += QByteArray(extra, '\x5A');
        return b;
    }
};

// A session over a scripted register: every line the program writes is answered with the
// register's idle poll, goods queries with the records of `goods`, the department query with
// `deptTable`, goods commands with `answerFor`.
class GoodsDeptFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        port.open(QStringLiteral("/dev/fake"), 9600);
        session = sessionWithFreshTables(port, clock, op, m_folder.path());
        link::ConnectionState& st = session->state;
        st.EcrPort = QStringLiteral("COM1");
        st.EcrSpeed = QStringLiteral("9600");
        st.EcrVersion = QStringLiteral("!52-01!");
        st.EcrConfig.present = true;
        st.EcrConfig.artNameLen = 4;
        st.EcrConfig.artQnt = 2000;
        st.EcrConfig.depQnt = 3;
        st.EcrConfig.depNameLen = 4;
        st.EcrConfig.taxCods = QByteArray("\xC0\xC1\xC2\xC3"); // А Б В Г
        port.send("\r");
        port.setWriteHook([this](FakePort& p, const QByteArray& w) { react(p, w); });
    }

    void TearDown() override { EXPECT_TRUE(session->close().isOk()); }

    int nameLength() const { return session->state.EcrConfig.artNameLen; }
    bool payouts() const { return session->state.EcrConfig.option(5); }

    void react(FakePort& p, const QByteArray& w)
    {
        if (w.startsWith("K925=47163=")) {
            ++goodsQueries;
            const QList<QByteArray> parts = w.split('=');
            const int s = parts.value(2).toInt();
            const int e = parts.value(3).toInt();
            queries.append({s, e});
            if (shortReplies > 0) {
                --shortReplies;
                p.send(goodsFrame("xx"));
                return;
            }
            if (!answersFirst.isEmpty()) {
                p.send(answersFirst.takeFirst());
                return;
            }
            p.send(goodsFrame(goodsPayload(s, e)));
            return;
        }
        if (w.startsWith("K920=47163=")) {
            p.send(goodsFrame(deptTable));
            return;
        }
        if (w.startsWith("KK61")) {
            const int article = w.mid(6).split('=').value(0).toInt();
            const int refuse = refusals.value(article);
            if (silentOnCommands) {
                return;
            }
            if (refuse > 0) {
                refusals[article] = refuse - 1;
                p.send("ERR\r\r");
            } else {
                p.send("\r");
            }
            return;
        }
        p.send("\r"); // idle poll after anything else
    }

    // The register's records of articles first..last: one per article up to its last one, an
    // empty record for an article the test did not give.
    QByteArray goodsPayload(int first, int last) const
    {
        QByteArray payload;
        for (int a = first; a <= qMin(last, session->state.EcrConfig.artQnt); ++a)
            payload += goods.value(a, GoodsBytes{}.bytes(nameLength(), payouts(), 0));
        return payload;
    }

    QList<QByteArray> commandLines() const
    {
        QList<QByteArray> lines;
        for (const QByteArray& w : port.writes()) {
            if (w.startsWith("KK") || w == "@\r")
                lines.append(w.chopped(1));
        }
        return lines;
    }

    FakeClock clock;
    FakePort port{clock};
    ScriptedOperator op;
    std::unique_ptr<exchange::EcrSession> session;
    QMap<int, QByteArray> goods; // article -> record bytes
    QByteArray deptTable;
    QMap<int, int> refusals; // article -> times refused
    int shortReplies = 0;
    QList<QByteArray> answersFirst; // sent instead of the block's records, one per goods query
    bool silentOnCommands = false;
    int goodsQueries = 0;
    QList<QPair<int, int>> queries;

private:
    TempFolder m_folder;
};

} // namespace tw::test
