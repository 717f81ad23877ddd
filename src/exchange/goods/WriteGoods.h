#pragma once

#include <QSet>
#include <optional>

#include "exchange/goods/ArticleRange.h"
#include "exchange/goods/WriteScope.h"

namespace tw::exchange {

class EcrSession;

// How long the answer to one goods command is waited for before the operator is asked
// (askToGoOn "Write_Tovar") whether to keep waiting: this many read time-outs of 1200 ms.
inline constexpr int GoodsAnswerTimeouts = 5;
// A refused article is cancelled with "KKX" and sent again at most this many times in a row;
// then it is given up and the run goes on with the next record (the read-back reports it).
inline constexpr int MaxGoodsRefusals = 5;

// The goods write of the operations panel: link and table checks, the article range (asked
// from `chooser`), the write sequence.
void writeGoods(EcrSession& session, ArticleRangeChooser& chooser);

// Sends the articles of the range, then reads them back and compares (readGoodsIntoControl). An
// article whose clamped stock the table refuses is not sent; goodsPanel lists it. ChangedOnly reads
// the range first and sends and verifies only the articles that differ; when none does,
// nothing is sent and the operator is told so.
void sendAndVerifyGoods(EcrSession& session, ArticleRange range, WriteScope scope = WriteScope::All);

// The articles of the range whose record in the register differs from the goods table (read
// into goods_control, compared by the rules of the write verification; missing ones too);
// nothing when the read was abandoned.
std::optional<QSet<int>> changedArticles(EcrSession& session, ArticleRange range);

// Reads first..last back into goods_control, compares with goods, marks "^", lists the
// differences in goodsPanel and sets goodsFailed; or reports the success.
void readGoodsIntoControl(EcrSession& session, int first, int last);

} // namespace tw::exchange
