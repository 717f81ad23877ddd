/*
 * Decodes the register's goods records from framed replies, checks that a reply answers the block
 * asked for, stores decoded records into a goods table, and builds goods programming commands.
 * goodsLayout fixes the field offsets and record length from the configuration. goodsReplyFits and
 * arrivedPayloadEnd judge a reply by its three-byte header: a marker byte followed by a 16-bit
 * little-endian length. decodeGoodsReply slices the payload into records for decodeGoodsRecord,
 * and fillGoodsFields writes one record into the current table record. The writing half turns
 * table values into command fields and joins them into KK611, or KK612/615/614, commands.
 */
#include "exchange/goods/GoodsRecord.h"

#include "link/EcrConfigurator.h"

#include <QtEndian>
#include <optional>

#include "exchange/records/RecordEdit.h"
#include "link/EcrCharset.h"
#include "link/VersionGroups.h"
#include "store/DecimalSeparator.h"
#include "store/Table.h"

namespace tw::exchange {

namespace {

// Reads an unaligned little-endian 32-bit value; the caller must ensure 4 bytes exist at offset.
std::int32_t int32At(QByteArrayView r, int offset)
{
    return qFromLittleEndian<qint32>(r.data() + offset);
}

// Width 8 is read as signed 64-bit. Other widths are assembled unsigned from the last byte back,
// so the bytes 01 00 00 00 00 00 give 1.
QByteArray barcodeText(QByteArrayView r, int offset, int width)
{
    if (width == 8)
        return QByteArray::number(qFromLittleEndian<qint64>(r.data() + offset));
    quint64 v = 0;
    for (int i = width - 1; i >= 0; --i)
        v = (v << 8) | quint8(r[offset + i]);
    return QByteArray::number(v);
}

// The payload length a framed reply's header declares; nothing for any other reply.
std::optional<int> declaredPayload(const QByteArray& reply)
{
    // Needs the marker and both length bytes. The length is read as signed 16-bit, so a header
    // above 32767 yields a negative length.
    if (reply.size() < 3 || (reply[0] != '|' && reply[0] != char(0x1E)))
        return std::nullopt;
    return qFromLittleEndian<qint16>(reply.constData() + 1);
}

} // namespace

bool goodsLongBarcodes(const link::ConnectionState& state)
{
    return link::longBarcodesFor(state.EcrVersion, state.OptionBits);
}

GoodsLayout goodsLayout(const link::EcrConfigRecord& config, bool longBarcodes, std::uint8_t optionBits,
                        const QString& version)
{
    GoodsLayout l;
    l.nameLength = config.artNameLen;
    l.barcodeWidth = longBarcodes ? 8 : 6;
    l.payouts = config.option(5);
    // The extra block only lengthens recordLength; decodeGoodsRecord never reads it.
    if (link::isExtendedVersion(version) && (optionBits & 0x40) != 0)
        l.extraBlock = l.payouts ? 16 : 8;
    return l;
}

GoodsLayout goodsLayout(const link::ConnectionState& state)
{
    return goodsLayout(state.EcrConfig, goodsLongBarcodes(state), state.OptionBits, state.EcrVersion);
}

// Negative counts are ignored. Paid-out quantity alone is used when nothing was sold, otherwise
// sold plus paid out: qtySold 1500 and qtyPaid 500 give 2.0.
double GoodsRecord::quantity() const
{
    double v = 0;
    if (qtyPaid > 0)
        v = qtyPaid / 1000.0;
    if (qtySold > 0)
        v = qtySold / 1000.0 + (qtyPaid > 0 ? qtyPaid / 1000.0 : 0.0);
    return v;
}

// Gated by the quantities, not the sums, so a positive sumSold with qtySold 0 contributes nothing.
double GoodsRecord::amount() const
{
    double v = 0;
    if (qtyPaid > 0)
        v = sumPaid / 100.0;
    if (qtySold > 0)
        v = sumSold / 100.0 + (qtyPaid > 0 ? sumPaid / 100.0 : 0.0);
    return v;
}

QString GoodsRecord::turnoverKind() const
{
    QString t;
    if (qtySold > 0)
        t = QStringLiteral("П");
    if (qtyPaid > 0)
        t = t.isEmpty() ? QStringLiteral("В") : t + QStringLiteral("+В");
    return t;
}

GoodsRecord decodeGoodsRecord(QByteArrayView r, const GoodsLayout& layout, int article)
{
    // The assertion checks only in debug builds.
    Q_ASSERT(r.size() >= layout.recordLength());
    GoodsRecord g;
    g.article = article;
    g.name = link::ecrFieldToText(r.first(layout.nameLength));
    g.barcode = barcodeText(r, layout.nameLength, layout.barcodeWidth);
    const auto flags = quint8(r[layout.flagsOffset()]);
    // The low four bits hold department minus one, giving departments 1 to 16.
    g.department = (flags & 0x0F) + 1;
    g.singleSale = (flags & 0x10) != 0;
    g.fOstat = (flags & 0x20) ? 1 : 0;
    g.price = int32At(r, layout.priceOffset());
    g.stock = int32At(r, layout.stockOffset());
    g.sumSold = int32At(r, layout.sumSoldOffset());
    g.qtySold = int32At(r, layout.qtySoldOffset());
    if (layout.payouts) {
        g.sumPaid = int32At(r, layout.sumPaidOffset());
        g.qtyPaid = int32At(r, layout.qtyPaidOffset());
    }
    return g;
}

int arrivedPayloadEnd(const QByteArray& reply)
{
    const int count = int(reply.size());
    const std::optional<int> declared = declaredPayload(reply);
    // A positive declared length caps the end at header plus payload. Declared 120 gives 100 when
    // 100 bytes arrived, and 123 when 200 arrived.
    if (declared && *declared > 0)
        return qMin(count, 3 + *declared);
    return count;
}

int goodsBlockRecords(int first, int last, int artQnt)
{
    // Block 10..25 gives 11 records with artQnt 20 and 16 with artQnt 0. A first beyond the end
    // gives 0.
    const int end = artQnt > 0 ? qMin(last, artQnt) : last;
    return qMax(0, end - first + 1);
}

bool goodsReplyFits(const QByteArray& reply, const GoodsLayout& layout, int records)
{
    const int y = layout.recordLength();
    const std::optional<int> declared = declaredPayload(reply);
    // With no header, declared is empty and never equals the product. The size check makes sure
    // the whole payload arrived: 3 records of 40 bytes need declared 120 and at least 123 bytes.
    return y > 0 && records > 0 && declared == records * y && reply.size() >= 3 + *declared;
}

QList<GoodsRecord> decodeGoodsReply(const QByteArray& reply, const GoodsLayout& layout, int firstArticle,
                                    int startMargin)
{
    QList<GoodsRecord> records;
    const int y = layout.recordLength();
    if (y <= 0)
        return records;
    const int count = int(reply.size());
    const int end = arrivedPayloadEnd(reply);
    // p starts after the header. A record is taken only when it fits wholly before the payload end
    // and starts below count - startMargin.
    for (int p = 3, k = 0; p < count - startMargin && p + y <= end; p += y, ++k)
        records.append(decodeGoodsRecord(QByteArrayView(reply).sliced(p, y), layout, firstArticle + k));
    return records;
}

Status fillGoodsFields(store::Table& t, const GoodsRecord& g)
{
    RefusedValues refused;
    refused.check(t.setNumber("ART", g.article));
    refused.check(setTextCut(t, "IM_TOV", g.name));
    // If the full bar code is refused, it is stored cut to the field width (18 when the table
    // reports no properties). Only that second attempt counts as refused.
    if (!t.setBytes("SH_KOD", g.barcode)) {
        const store::FieldProperties* barcodeField = t.fieldProperties("SH_KOD");
        refused.check(t.storeBytes("SH_KOD", g.barcode.left(barcodeField ? barcodeField->width : 18)));
    }
    refused.check(t.setInteger("KOD_OTD", g.department));
    refused.check(t.setBytes("F_ODIN", g.singleSale ? QByteArrayView("+") : QByteArrayView(" ")));
    refused.check(t.setInteger("F_OSTAT", g.fOstat));
    // Register hundredths and thousandths become currency and quantity units.
    refused.check(t.setNumber("CENA_TOV", g.price / 100.0));
    refused.check(t.setNumber("OSTATOK", g.stock / 1000.0));
    refused.check(t.setNumber("SUM_PROD", g.sumSold / 100.0));
    refused.check(t.setNumber("KOL_PROD", g.qtySold / 1000.0));
    refused.check(t.setNumber("SUM_VIPLAT", g.sumPaid / 100.0));
    refused.check(t.setNumber("KOL_VIPLAT", g.qtyPaid / 1000.0));
    refused.check(t.setInteger("F_SVOBOD", 1));
    // Without totals, KOL_VO and SUMMA keep their previous values.
    if (g.hasTotals()) {
        refused.check(t.setNumber("KOL_VO", g.quantity()));
        refused.check(t.setNumber("SUMMA", g.amount()));
    }
    refused.check(t.setText("TIP_PROD", g.turnoverKind()));
    return refused.status();
}

// --- writing -----------------------------------------------------------------------------------

double clampStock(double stock)
{
    // Values above 9999.999 become 9999, not 9999.999, so 10000.5 is written as 9999.
    if (stock < 0)
        return 0;
    if (stock > 9999.999)
        return 9999;
    return stock;
}

QByteArray generalDecimal(double value)
{
    QByteArray text = QByteArray::number(value, 'g', 15);
    const QChar sep = store::decimalSeparator();
    if (sep != QLatin1Char('.'))
        text.replace('.', QString(sep).toLatin1());
    return text;
}

int writtenDepartment(int kodOtd)
{
    // Zero or negative departments are written as 1.
    return kodOtd <= 0 ? 1 : kodOtd;
}

GoodsCommandFields goodsCommandFields(int article, const QByteArray& name, double price, int kodOtd,
                                      const QByteArray& fOdin, double clampedStock, const QByteArray& barcode)
{
    GoodsCommandFields f;
    f.article = QByteArray::number(article);
    f.name = link::nameToDigits(name);
    // The price goes out in hundredths: 12.5 becomes 1250.
    f.price = generalDecimal(price * 100);
    f.department = QByteArray::number(writtenDepartment(kodOtd));
    f.singleSale = fOdin == "+" ? "1" : "0";
    f.stock = generalDecimal(clampedStock * 1000);
    // A blank or empty bar code is written as "0".
    f.barcode = barcode.trimmed().isEmpty() ? QByteArray("0") : barcode.trimmed();
    return f;
}

QByteArray goodsFullCommand(const GoodsCommandFields& f, const QByteArray& s, bool lastArticle)
{
    // Between fields the separator is "=I" and the end is "=IX", or plain "=" for the last
    // article. For example, "KK611=" S "7=N=I1250=I...=IX".
    const QByteArray sep = lastArticle ? "=" : "=I";
    const QByteArray end = lastArticle ? "=" : "=IX";
    return "KK611=" + s + f.article + "=" + f.name + sep + f.price + sep + f.department + sep + f.singleSale + sep
           + f.stock + sep + f.barcode + end;
}

QByteArray goodsReducedCommand(const GoodsCommandFields& f, const QByteArray& s)
{
    // Three chained commands, for price, stock and single sale, each closed by "=X". Name,
    // department and bar code are not sent.
    return "KK612=" + s + f.article + "=" + f.price + "=X" + "KK615=" + s + f.article + "=" + f.stock + "=X"
           + "KK614=" + s + f.article + "=" + f.singleSale + "=X";
}

} // namespace tw::exchange
