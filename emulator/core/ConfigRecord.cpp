/*
 * Builds the 928 configuration record by writing the memory's config fields in a fixed order. Text
 * fields are padded or cut to fixed widths by ecrField.
 */
#include "EcrText.h"
#include "QueryRecords.h"
#include "RecordWriter.h"

namespace tw::emu {

QByteArray ecrField(const QString& text, int width)
{
    // Text that encodeEcrText rejects becomes one '?' per character. The result is then padded
    // with spaces or cut, so 2 encoded bytes at width 4 gain two spaces, and width 1 keeps only
    // the first byte.
    QByteArray field = encodeEcrText(text).value_or(QByteArray(text.size(), '?'));
    if (field.size() < width)
        field.append(width - field.size(), ' ');
    return field.left(width);
}

// 928: 25 fixed bytes, then one tax code per tax group.
QByteArray configPayload(const EcrMemory& m)
{
    const EcrConfig& c = m.config;
    RecordWriter w;
    w.u8(c.options);
    w.bytes(ecrField(c.typeCod, 1));
    w.bytes(ecrField(c.typeKbd, 1));
    for (quint8 v : {c.prtLen, c.ecrNumLen, c.initialStrQnt, c.initialLen, c.regStrQnt, c.regStrLen,
                     c.finalQnt, c.finalStrQnt, c.finalLen, c.decQntPrice, c.decQtyQnt, c.taxFormQnt,
                     c.taxQnt, c.paymentQnt, c.depQnt, c.depNameLen})
        w.u8(v);
    w.i16(c.artQnt);
    w.u8(c.artNameLen);
    w.u8(c.pcArtNameLen);
    w.u8(c.cashiersQnt);
    w.u8(c.cashierNameLen);
    // taxCods is padded or cut to taxQnt bytes, one byte per tax group.
    w.bytes(ecrField(c.taxCods, c.taxQnt));
    return w.payload();
}

} // namespace tw::emu
