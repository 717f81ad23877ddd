#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>
#include <utility>

namespace tw::store {
class Table;
}

namespace tw::exchange {

// What a write's read-back comparison found, for marking the table: the records confirmed, and
// each differing record with the diagnostics lines of its difference.
struct VerificationMarks
{
    QList<int> confirmed;                       // record numbers
    QList<std::pair<int, QStringList>> differing; // record number, lines
};

// Where the marks' outcome goes: the diagnostics panel's lines and the kind's write-error flag.
struct VerificationReport
{
    QStringList& lines;
    bool& failed;
};

// Clears ERR of the confirmed records, marks "^" on the differing ones, appends their lines and
// raises the flag when anything differs. A mark the table refuses is listed too (the record
// named by `recordName`), and raises the flag.
void applyVerificationMarks(store::Table& table, const VerificationMarks& marks,
                            const std::function<QString(int recNo)>& recordName, VerificationReport report);

} // namespace tw::exchange
