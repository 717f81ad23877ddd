#pragma once

#include <QStringList>

namespace tw::exchange {

class EcrSession;
struct ParamFields;

// The parameter write of the operations panel: checks the link, runs ParamWrite with the
// supervision paused, and re-reads the configuration and factory settings on extended
// firmware. True when the register took everything.
bool WriteParam(EcrSession& session);

// Sends the parameters, tax rates, receipt messages and cashiers in 13 stages (one progress
// step each) and verifies them. True when no write error was found. A field that does not hold
// a valid value stops it before anything is sent.
bool ParamWrite(EcrSession& session);

// Sends the number of cashiers, every cashier's password and the names; nothing when the
// cashiers table is closed.
void Write_cashier(EcrSession& session);

// The fields that do not hold a value the register can take, each named as the verification
// names it ("Ставка НДС по А-группе", ...). Only the tax groups the register has are checked.
QStringList invalidParamFields(const ParamFields& fields, int taxGroups, bool levies, int maxCashiers);

} // namespace tw::exchange
