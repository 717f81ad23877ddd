#pragma once

namespace tw::exchange {

class EcrSession;

// Reads the counters (926), the parameters with the tax rates (923) and the service code (918)
// into the parameter table, the message flags into the messages table and the parameter
// fields. False when the operator gave up; the table then holds what was read so far.
bool Read923(EcrSession& session);

// The parameter read of the operations panel: configuration (extended firmware), messages,
// parameters, cashiers and factory settings, with the outcome in the status line. True when
// every part was read.
bool Read_param(EcrSession& session);

} // namespace tw::exchange
