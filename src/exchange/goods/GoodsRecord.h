#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <cstdint>

#include "link/ConnectionState.h"
#include "store/Status.h"

namespace tw::store {
class Table;
}

namespace tw::exchange {

// One goods record of the register's answer to "K925=47163=<first>=<last>=".
//
// L = ART_NAME_LEN, B = 8 with LongBarcodes else 6, V = L + B; little-endian integers.
//
//  offset   width  content
//   0        L     name, register characters, up to the first zero byte
//   L        B     bar code: unsigned 48-bit (B = 6) or signed 64-bit (B = 8)
//   V        1     flags: bits 0..3 department - 1, bit 4 single sale, bit 5 F_OSTAT
//   V + 1    4     price, hundredths
//   V + 5    4     stock, thousandths
//   V + 9    4     amount sold, hundredths
//   V + 13   4     quantity sold, thousandths
//   V + 17   4     amount paid out, hundredths        (OPTION_5 only)
//   V + 21   4     quantity paid out, thousandths     (OPTION_5 only)
//   next     8/16  extended versions with OptionBits bit 6: not interpreted (16 with OPTION_5)
struct GoodsLayout
{
    int nameLength = 0;   // L
    int barcodeWidth = 6; // B
    bool payouts = false; // OPTION_5
    int extraBlock = 0;   // 0, 8 or 16

    int flagsOffset() const { return nameLength + barcodeWidth; } // V
    int priceOffset() const { return flagsOffset() + 1; }
    int stockOffset() const { return flagsOffset() + 5; }
    int sumSoldOffset() const { return flagsOffset() + 9; }
    int qtySoldOffset() const { return flagsOffset() + 13; }
    int sumPaidOffset() const { return flagsOffset() + 17; }
    int qtyPaidOffset() const { return flagsOffset() + 21; }
    // Y
    int recordLength() const { return flagsOffset() + 17 + (payouts ? 8 : 0) + extraBlock; }
};

// LongBarcodes as the goods read takes it: bit 7 of OptionBits for the long-code versions,
// false for every other version.
bool goodsLongBarcodes(const link::ConnectionState& state);

// The layout for a configuration, bar-code width, option bits and firmware version.
GoodsLayout goodsLayout(const link::EcrConfigRecord& config, bool longBarcodes, std::uint8_t optionBits,
                        const QString& version);
// The same from the connection state (with goodsLongBarcodes()).
GoodsLayout goodsLayout(const link::ConnectionState& state);

// One decoded goods record, in the register's units.
struct GoodsRecord
{
    int article = 0;
    QByteArray name;    // Windows-1251
    QByteArray barcode; // decimal text
    int department = 1;
    bool singleSale = false;
    int fOstat = 0;
    std::int32_t price = 0;   // hundredths
    std::int32_t stock = 0;   // thousandths
    std::int32_t sumSold = 0; // hundredths
    std::int32_t qtySold = 0; // thousandths
    std::int32_t sumPaid = 0; // hundredths, 0 without OPTION_5
    std::int32_t qtyPaid = 0; // thousandths, 0 without OPTION_5

    // Derived turnover fields; hasTotals is false when both quantities are 0 (the table keeps
    // its defaults then).
    bool hasTotals() const { return qtySold > 0 || qtyPaid > 0; }
    double quantity() const;
    double amount() const;
    QString turnoverKind() const; // "", "П", "В" or "П+В"
};

// Decodes one record. `record` must hold at least layout.recordLength() bytes that arrived.
GoodsRecord decodeGoodsRecord(QByteArrayView record, const GoodsLayout& layout, int article);

// Where the payload of a framed reply ends among the bytes that arrived: the declared payload
// length when the header gives one, never beyond the count.
int arrivedPayloadEnd(const QByteArray& reply);

// How many records the register answers a block first..last with: one per article, none
// beyond its last article `artQnt` (no limit while that is unknown, 0 or less).
int goodsBlockRecords(int first, int last, int artQnt);

// Whether a 925 reply is the answer to a block of `records` articles: a framed record whose
// declared payload is exactly that many records of the layout, all of which arrived. The records
// carry no article numbers, so this is all a reply can be checked against.
bool goodsReplyFits(const QByteArray& reply, const GoodsLayout& layout, int records);

// The records of a 925 reply: from reply byte 3, Y bytes each, while the start of the record
// is below `count - startMargin` and the whole record arrived.
QList<GoodsRecord> decodeGoodsReply(const QByteArray& reply, const GoodsLayout& layout, int firstArticle,
                                    int startMargin);

// Fills the current (appended) record of a goods table as the goods read does: ART, IM_TOV,
// SH_KOD, KOD_OTD, F_ODIN, F_OSTAT, the amounts and quantities, F_SVOBOD = 1, KOL_VO, SUMMA,
// TIP_PROD. Returns the values the table refused (their fields keep what they held), one per line.
Status fillGoodsFields(store::Table& table, const GoodsRecord& record);

// --- writing -------------------------------------------------------------------------------

// Field texts of one goods record for the programming commands (611, 612, 614, 615).
struct GoodsCommandFields
{
    QByteArray article;
    QByteArray name;       // nameToDigits
    QByteArray price;      // CENA_TOV x 100
    QByteArray department; // KOD_OTD, 1 when 0 or less
    QByteArray singleSale; // "1" or "0"
    QByteArray stock;      // clamped OSTATOK x 1000
    QByteArray barcode;    // SH_KOD, "0" when empty
};

// A stock as it is written: negative becomes 0, above 9999.999 becomes 9999.
double clampStock(double stock);

// Value in the shortest general decimal notation (up to 15 significant digits) with the
// program's decimal separator: 1250 for 12.50 x 100, 1500 for 1.5 x 1000.
QByteArray generalDecimal(double value);

// The department number a goods record is written with.
int writtenDepartment(int kodOtd);

GoodsCommandFields goodsCommandFields(int article, const QByteArray& name, double price, int kodOtd,
                                      const QByteArray& fOdin, double clampedStock, const QByteArray& barcode);

// "KK611=" S article "=" name "=I" ... "=IX", or with "=" separators for the last article.
QByteArray goodsFullCommand(const GoodsCommandFields& f, const QByteArray& serviceSuffix, bool lastArticle);
// "KK612=" S article "=" price "=X" "KK615=" S article "=" stock "=X" "KK614=" S article "=" single "=X".
QByteArray goodsReducedCommand(const GoodsCommandFields& f, const QByteArray& serviceSuffix);

inline const QByteArray GoodsRunStart("KK");
inline const QByteArray GoodsRefusalCancel("KKX");
inline const QByteArray GoodsKeepAlive("@");

} // namespace tw::exchange
