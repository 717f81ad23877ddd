/*
 * Writes the outcome of a read-back comparison into the ERR field of each listed record, one
 * changeRecordAt per record. It reports through the caller's lines and flag, which
 * VerificationReport holds by reference.
 */
#include "exchange/records/VerificationMarks.h"

#include "exchange/records/RecordEdit.h"
#include "exchange/records/RefusalLines.h"
#include "resources/ExchangeTexts.h"
#include "store/Table.h"

namespace tw::exchange {

void applyVerificationMarks(store::Table& table, const VerificationMarks& marks,
                            const std::function<QString(int recNo)>& recordName, VerificationReport report)
{
    const auto mark = [&](int recNo, const RecordFill& setErr) {
        // A refused mark is cancelled, so that record's ERR keeps its old content, and its refusal
        // block is listed.
        const Status marked = changeRecordAt(table, recNo, setErr);
        if (!marked) {
            report.lines += refusalLines(recordName(recNo), texts::gd::kMarkNotStored, marked.message());
            report.failed = true;
        }
    };
    for (int recNo : marks.confirmed)
        mark(recNo, [](store::Table& t) { return t.clear("ERR"); });
    // A differing record raises the flag and adds its lines even when its mark was refused. Its
    // refusal block then comes before its difference lines.
    for (const auto& [recNo, lines] : marks.differing) {
        mark(recNo, [](store::Table& t) { return t.setBytes("ERR", "^"); });
        report.lines += lines;
        report.failed = true;
    }
}

} // namespace tw::exchange
