#pragma once

#include "ArticleRange.h"

namespace tw::exchange {

class EcrSession;

// Reads the parameters, receipt messages, cashiers and factory settings, then the departments,
// then all goods; the status line sums up what failed. True when everything was read.
bool Read_All(EcrSession& session);

// Writes the parameters (with messages and cashiers), the departments and the goods of the range
// (the window passes the bounds shown in Edit7..Edit8), each verified. True when every
// verification found no difference.
bool WriteAll(EcrSession& session, ArticleRange goodsRange);

} // namespace tw::exchange
