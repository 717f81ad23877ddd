#pragma once

#include "exchange/goods/ArticleRange.h"

namespace tw::exchange {

class EcrSession;

// Reads the parameters, receipt messages, cashiers and factory settings, then the departments,
// then all goods; the status line sums up what failed. True when everything was read.
bool readAll(EcrSession& session);

// Which kinds of data a read takes from the register; "params" are the parameters with the
// receipt messages, cashiers and factory settings.
struct DataParts
{
    bool params = true;
    bool departments = true;
    bool goods = true;
};

// Reads only the given parts, in the order and with the status line of readAll, over what
// the tables hold, without asking: the caller asked for exactly these parts.
bool readParts(EcrSession& session, DataParts parts);

// Writes the parameters (with messages and cashiers), the departments and the goods of the range
// (the window passes the bounds shown in firstArticleText..lastArticleText), each verified. True when every
// verification found no difference.
bool writeAll(EcrSession& session, ArticleRange goodsRange);

} // namespace tw::exchange
