#pragma once

#include "store/Status.h"

namespace tw::store {
class Table;
}

namespace tw::exchange {

class EcrSession;

// Writes the parameter fields of the window into the single record of a saved parameter file
// (the table must be open on it). Fields the register lacks keep the values already there.
// Refused, with nothing written, when a number field holds text that is not a number.
Status writeSavedParameters(EcrSession& session, store::Table& saved, bool oem);

// Fills the parameter fields of the window from the working parameter table's record.
void showSavedParameters(EcrSession& session);

} // namespace tw::exchange
