/*
 * Translates department records between the register's binary reply and a department table, and
 * builds the command lines that write a department back. For reading, deptLayout turns the
 * configuration into offsets, decodeDeptReply cuts the reply into records, decodeDeptRecord
 * unpacks each one, and fillDeptFields stores one into the table's current record. For writing,
 * deptTaxGroup resolves a letter to a group, deptCommandFields formats the values, and
 * deptCommands picks the lines.
 */
#include "exchange/goods/DeptRecord.h"

#include <QtEndian>

#include "exchange/goods/GoodsRecord.h"
#include "exchange/records/RecordEdit.h"
#include "link/EcrCharset.h"
#include "store/Table.h"

namespace tw::exchange {

namespace {

// Shifts in the byte at offset+5 first, so the lowest byte ends lowest. Bytes 01 00 00 00 00 00
// give 1. Six bytes fit int64 and never come out negative.
std::int64_t uint48At(QByteArrayView r, int offset)
{
    std::int64_t v = 0;
    for (int i = 5; i >= 0; --i)
        v = (v << 8) | quint8(r[offset + i]);
    return v;
}

} // namespace

DeptLayout deptLayout(const link::EcrConfigRecord& config)
{
    DeptLayout l;
    l.nameLength = config.depNameLen;
    l.salesByDept = config.option(7);
    l.payouts = config.option(5);
    return l;
}

int deptTableLength(const link::EcrConfigRecord& config)
{
    // A depNameLen of 16 with neither option gives 27 bytes per record; with both options it gives
    // 41.
    return deptLayout(config).recordLength() * config.depQnt;
}

DeptRecord decodeDeptRecord(QByteArrayView r, const DeptLayout& layout, const QByteArray& taxCods, int number)
{
    Q_ASSERT(r.size() >= layout.recordLength());
    DeptRecord d;
    d.number = number;
    d.name = link::ecrFieldToText(r.first(layout.nameLength));
    const auto flags = quint8(r[layout.flagsOffset()]);
    // When the index is not below taxCods.size(), taxCode stays empty. For example, index 3 with
    // three codes.
    d.taxIndex = flags & 0x0F;
    if (d.taxIndex < taxCods.size())
        d.taxCode = taxCods.mid(d.taxIndex, 1);
    d.singleSale = (flags & 0x10) != 0;
    if (layout.salesByDept)
        d.price = qFromLittleEndian<qint32>(r.data() + layout.priceOffset());
    d.sumSold = uint48At(r, layout.sumSoldOffset());
    if (layout.payouts)
        d.sumPaid = uint48At(r, layout.sumPaidOffset());
    return d;
}

QList<DeptRecord> decodeDeptReply(const QByteArray& reply, const DeptLayout& layout, const QByteArray& taxCods)
{
    QList<DeptRecord> records;
    const int r = layout.recordLength();
    const int count = int(reply.size());
    const int end = arrivedPayloadEnd(reply);
    // Records start at byte 3 and are numbered from 1. With R 27 and an end of 60, records start
    // at 3 and 30; the next one, at 57, would end at 84 and is not read.
    for (int p = 3, k = 1; p < count && p + r <= end; p += r, ++k)
        records.append(decodeDeptRecord(QByteArrayView(reply).sliced(p, r), layout, taxCods, k));
    return records;
}

Status fillDeptFields(store::Table& t, const DeptRecord& d, const DeptLayout& layout)
{
    // Every field is attempted; each refusal is collected rather than stopping the fill.
    RefusedValues refused;
    refused.check(t.setInteger("K_OTD", d.number));
    refused.check(setTextCut(t, "IM_OTD", d.name));
    refused.check(t.setBytes("F_NLG", d.taxCode));
    refused.check(t.setBytes("F_ODIN", d.singleSale ? QByteArrayView("+") : QByteArrayView(" ")));
    if (layout.salesByDept)
        refused.check(t.setNumber("CENA_OTD", d.price / 100.0));
    refused.check(t.setNumber("SUM_PROD", double(d.sumSold) / 100.0));
    if (layout.payouts)
        refused.check(t.setNumber("SUM_VIPLAT", double(d.sumPaid) / 100.0));
    return refused.status();
}

DeptTaxGroup deptTaxGroup(const QByteArray& fNlg, const QByteArray& taxCods)
{
    DeptTaxGroup g;
    const QByteArray first = taxCods.left(1);
    const QByteArray letter = fNlg.trimmed();
    // Only the first byte of the trimmed F_NLG is searched. With taxCods "ABC" and F_NLG "B ", the
    // result is group 2 with letter "B".
    const qsizetype at = letter.isEmpty() ? -1 : taxCods.indexOf(letter.left(1));
    if (at < 0) {
        g.number = 1;
        g.letter = first;
    } else {
        g.number = int(at) + 1;
        g.letter = taxCods.mid(at, 1);
    }
    return g;
}

DeptCommandFields deptCommandFields(int number, int taxGroup, double price, const QByteArray& fOdin,
                                    const QByteArray& name)
{
    DeptCommandFields f;
    f.number = number;
    // Number 3 gives "=="; number 1 or below gives an empty lead.
    f.lead = QByteArray(qMax(0, number - 1), '=');
    f.taxGroup = QByteArray::number(taxGroup);
    f.price = generalDecimal(price * 100);
    // Anything but exactly "+" gives "0".
    f.singleSale = fOdin == "+" ? "1" : "0";
    f.name = link::nameToDigits(name);
    return f;
}

QList<QByteArray> deptCommands(const DeptCommandFields& f, const DeptCommandContext& c)
{
    QList<QByteArray> lines;
    const QByteArray& s = c.serviceSuffix;
    // A department with sales gets no 603 or 601. Without OPTION_7 it then gets no lines at all.
    if (!c.hasSales)
        lines.append("KKK603=" + s + f.lead + f.taxGroup + ((c.last && !c.salesByDept) ? "=" : "=X"));
    if (c.salesByDept) {
        lines.append("KKK602=" + s + f.lead + f.price + "=X");
        lines.append("KKK604=" + s + f.lead + f.singleSale + (c.last ? "=" : "=X"));
    }
    if (!c.hasSales)
        lines.append("KKK601=" + s + f.lead + f.name + "=X");
    return lines;
}

} // namespace tw::exchange
