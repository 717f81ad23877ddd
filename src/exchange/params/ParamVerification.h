#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include "exchange/params/ParamDiagnostics.h"
#include "exchange/session/ParamFields.h"
#include "exchange/session/Parameters.h"

namespace tw::exchange {

class EcrSession;

// Reads the parameter record back into session.paramReadback; false when the operator gave up.
bool readParametersBack(EcrSession& session);
// Reads the messages back into the messages control table; true when the parameter read-back
// it includes (for the active final message) succeeded. What the control table refused, or its
// not opening, is added to `refusals` as memo lines.
bool readMessagesBack(EcrSession& session, QStringList& refusals);
// Reads the cashiers back into the cashiers control table; refusals as for readMessagesBack.
void readCashiersBack(EcrSession& session, QStringList& refusals);

// Outcome of comparing the register's values with those about to be written.
struct ChangeCheck
{
    enum Result
    {
        Unchanged = 0,
        Changed = 1,
        Abandoned = 3,
    };
    int result = Unchanged;
    QString list; // "1-я,3-я" or "А-НДС,Б-сбор"
};

// Compares the register's receipt header with the header rows of the messages table.
ChangeCheck compareReceiptHeader(EcrSession& session);
// Compares the register's tax rates with the rate fields of the groups the register has.
ChangeCheck compareTaxRates(EcrSession& session);

// The parameter comparisons: fields as the operator left them against the read-back. Only the
// `groups` tax groups the register has (at most 4) are compared; levy rates only when `levies`.
QList<ParamDifference> compareParameters(const ParamFields& fields, const Parameters& ecr, int groups, bool levies);

// Reads messages, cashiers and parameters back, marks and lists every difference and every
// refusal of a table, and sums up. It only raises the error flags: what the write met before it
// (a report declined, a password not stored) stays counted. False when the parameter read-back
// was given up (no parameter comparison, no summary).
bool verifyParameters(EcrSession& session);

} // namespace tw::exchange
