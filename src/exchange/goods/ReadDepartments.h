#pragma once

namespace tw::exchange {

class EcrSession;

// The department read of the operations panel: link check, overwrite question, the read and
// its status line.
void readDepartments(EcrSession& session);

// Reads all departments with one "K920=47163=" into Dept. True when read; false when the
// operator gave up (the table is then empty), or when the table refused values of some
// departments: their fields keep the defaults and departmentsPanel lists them.
bool readDepartmentTable(EcrSession& session);

} // namespace tw::exchange
