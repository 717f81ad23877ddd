#pragma once

namespace tw::exchange {

class EcrSession;

// New, empty data shaped by the connected register (its departments and first tax group).
// Each returns true when its table was prepared, false when there is no register or the
// operator kept the data shown.
bool newDepartments(EcrSession& session);
bool newGoods(EcrSession& session);
// Both, and marks the parameters read from the register as new.
bool newDataSet(EcrSession& session);
// New parameters on their own: the register's parameters, messages, cashiers and factory
// settings read afresh and marked as new, also when the read failed or found no link. True when
// everything was read.
bool newParameters(EcrSession& session);

} // namespace tw::exchange
