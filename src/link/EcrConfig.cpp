/*
 * Reads the register's configuration record out of a framed 928 reply, one field at a time, at
 * fixed payload offsets. All reads go through payloadByte, which skips the three-byte header and
 * returns '+' for any byte past the end of the reply.
 */
#include "link/EcrConfig.h"

#include "link/EcrCharset.h"

namespace tw::link {

namespace {
constexpr int HeaderLength = 3;
constexpr std::uint8_t Missing = '+';
} // namespace

std::uint8_t payloadByte(const QByteArray& reply, int offset)
{
    const qsizetype at = HeaderLength + offset;
    if (offset < 0 || at >= reply.size())
        return Missing;
    return static_cast<std::uint8_t>(reply[at]);
}

EcrConfigRecord decodeEcrConfig(const QByteArray& reply)
{
    auto at = [&reply](int offset) { return int(payloadByte(reply, offset)); };
    EcrConfigRecord c;
    c.present = true;
    c.options = payloadByte(reply, 0);
    c.typeCod = char(at(1));
    c.typeKbd = char(at(2));
    c.prtLen = at(3);
    c.ecrNumLen = at(4);
    c.initialStrQnt = at(5);
    c.initialLen = at(6);
    c.regStrQnt = at(7);
    c.regStrLen = at(8);
    c.finalQnt = at(9);
    c.finalStrQnt = at(10);
    c.finalLen = at(11);
    c.decQntPrice = at(12);
    c.decQtyQnt = at(13);
    c.taxFormQnt = at(14);
    c.taxQnt = at(15);
    c.paymentQnt = at(16);
    c.depQnt = at(17);
    c.depNameLen = at(18);
    // The two bytes are read low byte first, as a signed 16-bit value: 0xFF 0xFF gives -1. With
    // both bytes missing, the value is 0x2B2B, which is 11051.
    c.artQnt = static_cast<qint16>(static_cast<quint16>(at(19) | (at(20) << 8)));
    c.artNameLen = at(21);
    c.pcArtNameLen = at(22);
    c.cashiersQnt = at(23);
    c.cashierNameLen = at(24);
    QByteArray codes;
    // When the reply ends before TAX_QNT, taxQnt is 43 and every code reads as '+', which
    // ecrToText leaves unchanged.
    for (int i = 0; i < c.taxQnt; ++i)
        codes.append(char(at(25 + i)));
    c.taxCods = ecrToText(codes);
    return c;
}

} // namespace tw::link
