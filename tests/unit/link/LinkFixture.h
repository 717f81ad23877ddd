#pragma once

#include <QByteArray>

#include "FakeClock.h"
#include "FakePort.h"
#include "ScriptedOperator.h"
#include "link/ComPort.h"
#include "link/ConnectionState.h"
#include "link/EcrExchange.h"
#include "link/LinkView.h"

namespace tw::test {

// A framed record as the register sends it: "|", payload length (16-bit little-endian),
// payload, CR.
inline QByteArray frame(const QByteArray& payload)
{
    const auto n = quint16(payload.size());
    return QByteArray("|") + char(n & 0xFF) + char(n >> 8) + payload + '\r';
}

inline const QByteArray LoneCR("\r");

// The register link over a scripted port, virtual time and a scripted operator.
struct LinkFixture
{
    LinkFixture() { port.open(QStringLiteral("/dev/fake"), 9600); }

    FakeClock clock;
    FakePort port{clock};
    ScriptedOperator op;
    link::ComPort com{port};
    link::EcrExchange exchange{com, clock, op};
    link::ConnectionState state;
    link::LinkView view;
};

} // namespace tw::test

namespace tw::test {

// The payload of a 928 reply, field by field.
struct ConfigBytes
{
    quint8 options = 0;
    char typeCod = '1';
    char typeKbd = '2';
    quint8 prtLen = 24;
    quint8 ecrNumLen = 10;
    quint8 initialStrQnt = 5;
    quint8 initialLen = 24;
    quint8 regStrQnt = 2;
    quint8 regStrLen = 24;
    quint8 finalQnt = 3;
    quint8 finalStrQnt = 2;
    quint8 finalLen = 24;
    quint8 decPrice = 2;
    quint8 decQty = 3;
    quint8 taxFormQnt = 2;
    quint8 depQnt = 16;
    quint8 depNameLen = 17;
    qint16 artQnt = 2000;
    quint8 artNameLen = 20;
    quint8 pcArtNameLen = 20;
    quint8 cashiersQnt = 8;
    quint8 cashierNameLen = 15;
    quint8 paymentQnt = 4;
    QByteArray taxCods = "\x60\x61\x62\x63\x64"; // register letters А Б В Г Д

    QByteArray payload() const
    {
        QByteArray p;
        p += char(options);
        p += typeCod;
        p += typeKbd;
        for (quint8 b : {prtLen, ecrNumLen, initialStrQnt, initialLen, regStrQnt, regStrLen, finalQnt, finalStrQnt,
                         finalLen, decPrice, decQty, taxFormQnt, quint8(taxCods.size()), paymentQnt, depQnt,
                         depNameLen})
            p += char(b);
        p += char(quint16(artQnt) & 0xFF);
        p += char(quint16(artQnt) >> 8);
        for (quint8 b : {artNameLen, pcArtNameLen, cashiersQnt, cashierNameLen})
            p += char(b);
        p += taxCods;
        return p;
    }
    QByteArray reply() const { return frame(payload()); }
};

// A parameter record (923 payload) of the given length with its status, mode and options bytes.
inline QByteArray parameterPayload(int length, quint8 status, quint8 mode = 0, quint8 options = 0,
                                   int optionsOffset = 6)
{
    QByteArray p(length, '\0');
    p[0] = char(status);
    p[2] = char(mode);
    p[optionsOffset] = char(options);
    return p;
}

} // namespace tw::test
