#pragma once

#include <QStringList>

namespace tw::exchange {

class EcrSession;
struct ParamFields;

// writeParameters and sendParameters: the button and the write it runs.
//
// writeParameters is the operations panel's "write parameters" button. It checks the link first,
// sets the process caption and the progress bar, pauses the supervision, runs sendParameters, and
// on extended firmware re-reads the configuration and the factory settings afterwards.
//
// sendParameters is the write sequence itself, with no link check and no supervision of its own;
// writeParameters, the write-all operation and the command line call it inside their own pause.

// The button: link check, sendParameters with the supervision paused, the re-reads. True when the
// register took everything; false also when there is no link.
bool writeParameters(EcrSession& session);

// The write sequence: sends the parameters, tax rates, receipt messages and cashiers in 13
// stages (one progress step each) and verifies them. True when no write error was found. A
// field that does not hold a valid value stops it before anything is sent.
bool sendParameters(EcrSession& session);

// Sends the number of cashiers, every cashier's password and the names; nothing when the
// cashiers table is closed. A sent password the table does not keep as the register's (OLDPSW)
// is listed in the cashier memo and counted as a cashier write error.
void sendCashiers(EcrSession& session);

// The fields that do not hold a value the register can take, each named as the verification
// names it ("Ставка НДС по А-группе", ...). Only the tax groups the register has are checked.
QStringList invalidParamFields(const ParamFields& fields, int taxGroups, bool levies, int maxCashiers);

} // namespace tw::exchange
