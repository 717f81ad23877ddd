#include "exchange/goods/GoodsBlockQuery.h"

#include "exchange/session/EcrSession.h"
#include "link/CommandText.h"
#include "link/EcrCharset.h"

namespace tw::exchange {

namespace {

constexpr int MaxGoodsReply = 1480;

} // namespace

int goodsBlockStep(int first, int last)
{
    return qMax(0, qMin(15, last - first));
}

std::optional<QByteArray> queryGoodsBlock(EcrSession& session, const QString& routine, int first, int last,
                                          const GoodsLayout& layout, GoodsBlockRead kind)
{
    link::EcrExchange& ex = session.exchange;
    link::ComPort& com = session.com;
    link::Clock& clock = session.clock();
    const QByteArray text = link::textToEcr(link::queryText(925, {first, last}));
    // Records up to the register's last article, or one per article asked for when the register
    // answers the articles beyond its last one as well.
    const int held = goodsBlockRecords(first, last, session.state.EcrConfig.artQnt);
    const int asked = goodsBlockRecords(first, last, 0);
    int unfitReplies = 0;
    for (;;) {
        if (kind == GoodsBlockRead::Read && session.CancelRequested)
            return std::nullopt;
        while (!ex.waitForIdlePoll(0)) {
            if (!ex.askToGoOn(routine))
                return std::nullopt;
        }
        com.writeLine(text, link::ComPort::WriteTimeoutMs);
        if (kind == GoodsBlockRead::Control)
            clock.sleepMs(25);
        link::ReadResult r;
        // A read the operator cancels ends in the middle of a block; what the register still
        // sends of it is taken by the next read of the line.
        std::optional<link::InterruptibleReads> interruptible;
        if (kind == GoodsBlockRead::Read)
            interruptible.emplace(com, session.CancelRequested);
        for (int attempt = 0; attempt < link::EcrExchange::MaxReplyTries; ++attempt) {
            r = com.readReply(link::ReadMode::Plain, MaxGoodsReply, link::ComPort::ByteTimeoutMs);
            if (r.status == link::LinkStatus::Interrupted)
                return std::nullopt;
            if (kind == GoodsBlockRead::Read) {
                if (r.status == link::LinkStatus::TimedOut)
                    break;
                if (r.done()) {
                    clock.sleepMs(link::EcrExchange::CommandPause);
                    com.writeCarriageReturn(link::ComPort::WriteTimeoutMs);
                }
            }
            if (r.done() && r.count() > 1)
                break;
        }
        if (goodsReplyFits(r.bytes, layout, held) || goodsReplyFits(r.bytes, layout, asked)) {
            if (kind == GoodsBlockRead::Control && r.done()) {
                clock.sleepMs(link::EcrExchange::CommandPause);
                com.writeCarriageReturn(link::ComPort::WriteTimeoutMs);
            }
            return r.bytes;
        }
        if (++unfitReplies >= MaxUnfitGoodsReplies) {
            if (!ex.askToGoOn(routine))
                return std::nullopt;
            unfitReplies = 0;
        }
    }
}

} // namespace tw::exchange
