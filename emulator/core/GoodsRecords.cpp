#include "QueryRecords.h"
#include "RecordWriter.h"
#include "VersionGroups.h"

#include <algorithm>

namespace tw::emu {

namespace {

// The extended firmware adds a block the program does not read when the options byte has
// bit 6 set.
int extraGoodsBytes(const EcrMemory& m)
{
    if (!inVersionGroup(m.version(), VersionGroup::Extended) || !(m.optionsByte & 0x40))
        return 0;
    return m.config.option(5) ? 16 : 8;
}

void writeArticle(RecordWriter& w, const EcrMemory& m, const EcrArticle& a)
{
    w.bytes(ecrField(a.name, m.config.artNameLen));
    if (longBarcodes(m))
        w.i64(a.barcode);
    else
        w.u48(a.barcode);
    w.u8(static_cast<unsigned>((a.department - 1) & 0x0F) | (a.singleSale ? 0x10u : 0u) | (a.flag5 ? 0x20u : 0u));
    w.i32(a.price);
    w.i32(a.stock);
    w.i32(a.soldAmount);
    w.i32(a.soldQuantity);
    if (m.config.option(5)) {
        w.i32(a.paidAmount);
        w.i32(a.paidQuantity);
    }
    w.zeros(extraGoodsBytes(m));
}

void writeDepartment(RecordWriter& w, const EcrMemory& m, const EcrDepartment& d)
{
    w.bytes(ecrField(d.name, m.config.depNameLen));
    w.u8(static_cast<unsigned>(d.taxGroup & 0x0F) | (d.singleSale ? 0x10u : 0u));
    if (m.config.option(7))
        w.i32(d.price);
    w.u48(d.soldAmount);
    w.zeros(4);
    if (m.config.option(5)) {
        w.u48(d.paidAmount);
        w.zeros(4);
    }
}

} // namespace

bool longBarcodes(const EcrMemory& m)
{
    return inVersionGroup(m.version(), VersionGroup::LongCode) && (m.optionsByte & 0x80);
}

int goodsRecordLength(const EcrMemory& m)
{
    return m.config.artNameLen + (longBarcodes(m) ? 8 : 6) + 17 + (m.config.option(5) ? 8 : 0) + extraGoodsBytes(m);
}

// 925: name, bar code, flags (department - 1, single sale, bit 5), price, stock, sold amount
// and quantity, [OPTION_5: paid-out amount and quantity], [extended block].
std::optional<QByteArray> goodsPayload(const EcrMemory& m, int from, int to)
{
    if (from < 1 || to < from || from > m.config.artQnt || to - from >= kMaxGoodsBlock)
        return std::nullopt;
    RecordWriter w;
    const int last = std::min<int>(to, m.config.artQnt);
    for (int number = from; number <= last; ++number)
        writeArticle(w, m, m.article(number));
    return w.payload();
}

int departmentRecordLength(const EcrMemory& m)
{
    return m.config.depNameLen + 11 + (m.config.option(7) ? 4 : 0) + (m.config.option(5) ? 10 : 0);
}

// 920: name, flags (tax group index, single sale), [OPTION_7: price], sold amount, 4 bytes,
// [OPTION_5: paid-out amount, 4 bytes].
QByteArray departmentsPayload(const EcrMemory& m)
{
    RecordWriter w;
    for (int number = 1; number <= m.config.depQnt; ++number)
        writeDepartment(w, m, m.department(number));
    return w.payload();
}

} // namespace tw::emu
