#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <cstdint>

#include "link/EcrConfig.h"
#include "store/Status.h"

namespace tw::store {
class Table;
}

namespace tw::exchange {

// One department record of the register's answer to "K920=47163=".
//
// N = DEP_NAME_LEN; C = N + 1, or N + 5 with OPTION_7; little-endian integers.
//
//  offset   width  present      content
//   0        N     always       name, register characters, up to the first zero byte
//   N        1     always       flags: bits 0..3 tax group index, bit 4 single sale
//   N + 1    4     OPTION_7     price, hundredths, signed
//   C        6     always       amount sold, hundredths, unsigned 48-bit
//   C + 6    4     always       not interpreted
//   C + 10   6     OPTION_5     amount paid out, hundredths, unsigned 48-bit
//   C + 16   4     OPTION_5     not interpreted
struct DeptLayout
{
    int nameLength = 0;       // N
    bool salesByDept = false; // OPTION_7
    bool payouts = false;     // OPTION_5

    int flagsOffset() const { return nameLength; }
    int priceOffset() const { return nameLength + 1; }
    int sumSoldOffset() const { return nameLength + (salesByDept ? 5 : 1); } // C
    int sumPaidOffset() const { return sumSoldOffset() + 10; }
    // R
    int recordLength() const { return sumSoldOffset() + 10 + (payouts ? 10 : 0); }
};

DeptLayout deptLayout(const link::EcrConfigRecord& config);
// R x DEP_QNT
int deptTableLength(const link::EcrConfigRecord& config);

struct DeptRecord
{
    int number = 0;     // K_OTD
    QByteArray name;    // Windows-1251
    int taxIndex = 0;   // 0 for the first group
    QByteArray taxCode; // F_NLG: the letter of that group, empty when the register has none
    bool singleSale = false;
    std::int32_t price = 0;   // hundredths; 0 without OPTION_7
    std::int64_t sumSold = 0; // hundredths
    std::int64_t sumPaid = 0; // hundredths; 0 without OPTION_5
};

// Decodes one record; `record` holds at least layout.recordLength() bytes that arrived.
// taxCods: the decoded TAX_CODS (Windows-1251).
DeptRecord decodeDeptRecord(QByteArrayView record, const DeptLayout& layout, const QByteArray& taxCods, int number);

// The records of a 920 reply: from reply byte 3, R bytes each, numbered from 1, while the start
// of the record is below the count and the whole record arrived.
QList<DeptRecord> decodeDeptReply(const QByteArray& reply, const DeptLayout& layout, const QByteArray& taxCods);

// Fills the current (appended) record of a department table as the department read does;
// fields the layout lacks keep their defaults. Returns the values the table refused (their
// fields keep their defaults too), one per line.
Status fillDeptFields(store::Table& table, const DeptRecord& record, const DeptLayout& layout);

// --- writing -------------------------------------------------------------------------------

// The tax group a department is written with: its 1-based number and the letter stored back.
struct DeptTaxGroup
{
    int number = 1;
    QByteArray letter;
};
// A blank letter, or one not among the codes, gives group 1 and the first code.
DeptTaxGroup deptTaxGroup(const QByteArray& fNlg, const QByteArray& taxCods);

struct DeptCommandFields
{
    int number = 1;        // i
    QByteArray lead;       // i - 1 "="
    QByteArray taxGroup;   // decimal
    QByteArray price;      // CENA_OTD x 100
    QByteArray singleSale; // "1" or "0"
    QByteArray name;       // nameToDigits
};

DeptCommandFields deptCommandFields(int number, int taxGroup, double price, const QByteArray& fOdin,
                                    const QByteArray& name);

// Which of the four commands apply and how they end.
struct DeptCommandContext
{
    QByteArray serviceSuffix;
    bool last = false;        // i = DEP_QNT
    bool salesByDept = false; // OPTION_7
    bool hasSales = false;    // SUM_PROD + SUM_VIPLAT not 0
};

// The command lines of department i in their order: 603, 602, 604, 601 as they apply.
QList<QByteArray> deptCommands(const DeptCommandFields& f, const DeptCommandContext& c);

} // namespace tw::exchange
