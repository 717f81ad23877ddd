#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

#include "exchange/goods/GoodsRecord.h"

namespace tw::exchange {

class EcrSession;

// How a block of goods is read.
enum class GoodsBlockRead
{
    // readGoodsRange: a time-out ends the tries; every try that got a reply is acknowledged.
    Read,
    // readGoodsIntoControl: 25 ms after the query; time-outs do not end the tries; an accepted reply
    // is acknowledged once.
    Control,
};

// How many replies that do not fit the block are taken before the operator is asked (askToGoOn)
// whether to go on; the register may keep answering but never with the block's records.
inline constexpr int MaxUnfitGoodsReplies = 10;

// One "K925=47163=<first>=<last>=" exchange: readiness check (askToGoOn with the routine's name on
// failure), the query, the reply. Repeated while the reply does not fit the block (goodsReplyFits
// with one record per article up to the register's last, or per article asked for): what does
// not fit (a reply cut short, noise, a reply to another query) is dropped, never decoded under
// this block's articles.
// Nothing when the operator gave up, or (for a Read) pressed cancel: the reply being read is then
// dropped at once rather than read to its end.
std::optional<QByteArray> queryGoodsBlock(EcrSession& session, const QString& routine, int first, int last,
                                          const GoodsLayout& layout, GoodsBlockRead kind);

// Blocks of a range F..T: the first is F..F + step with step = 15, or T - F when smaller.
int goodsBlockStep(int first, int last);

} // namespace tw::exchange
