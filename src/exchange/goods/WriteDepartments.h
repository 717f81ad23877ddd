#pragma once

#include "exchange/goods/WriteScope.h"

namespace tw::exchange {

class EcrSession;

// The department write of the operations panel: link and table checks, the write sequence.
void writeDepartments(EcrSession& session);

// Sends departments 1..DEP_QNT (up to four commands each), then reads them back and compares
// (readDepartmentsIntoControl). A record the table refuses to change (storing back its tax letter) ends
// the write there, told to the operator and listed in departmentsPanel.
// ChangedOnly reads the departments first and sends only those that differ (all are verified:
// the register returns them in one reply); when none does, nothing is sent and the operator is
// told so.
void sendAndVerifyDepartments(EcrSession& session, WriteScope scope = WriteScope::All);

// Reads the department table back into dept_control, compares with Dept, marks "^", lists the
// differences in departmentsPanel and sets departmentsFailed; or reports the success.
void readDepartmentsIntoControl(EcrSession& session);

} // namespace tw::exchange
