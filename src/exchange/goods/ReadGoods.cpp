#include "ReadGoods.h"

#include "ArticleRange.h"
#include "EcrSession.h"
#include "ExchangeTexts.h"
#include "GoodsBlockQuery.h"
#include "GoodsRecord.h"
#include "link/EcrConfigurator.h"

namespace tw::exchange {

namespace gt = texts::gd;

namespace {

void finishRead(EcrSession& session)
{
    ExchangeView& v = session.exchangeView;
    v.BitBtn1Visible = false;
    v.CancelRequested = false;
    session.setProgress(0, 0, 0);
}

} // namespace

void Read_tovar(EcrSession& session, ArticleRangeChooser& chooser)
{
    if (!session.checkLink(false))
        return;
    session.setProcessCaption(gt::kReadingGoods);
    if (session.tables.goods().isOpen() && !session.op().askYesNo(gt::kReadCaption, gt::kGoodsOverwrite)) {
        session.setProcessCaption(QString());
        return;
    }
    chooser.chooseArticleRange(session, ArticleRangePurpose::Read);
    ExchangeView& v = session.exchangeView;
    const int first = articleFromText(v.RangeFirst);
    const int last = articleFromText(v.RangeLast);
    const int artQnt = session.state.EcrConfig.artQnt;
    if (first <= 0 || last <= 0) {
        session.setProcessCaption(QString());
        session.op().inform(QString(), gt::kGiveArticleRange);
        return;
    }
    if (first > artQnt) {
        session.setProcessCaption(QString());
        session.op().inform(QString(), gt::kGiveArticleRange + QStringLiteral("\r") + gt::kAllowedRange
                                           + QString::number(artQnt));
        return;
    }
    v.Edit7 = QString::number(first);
    v.Edit8 = QString::number(last);
    v.Memo1.restore();
    session.clock().sleepMs(5);
    session.setProcessCaption(gt::kReadingGoods);

    session.supervisor.suspend();
    const bool ok = Read925(session, first, last);
    session.setStatus(ok ? gt::kGoodsReadOk : gt::kGoodsReadErrors);

    v.DataSource1Enabled = true;
    session.supervisor.resume();
    session.setProcessCaption(QString());
    session.showLinkBack();
    session.clock().sleepMs(5);
}

bool Read925(EcrSession& session, int first, int last)
{
    ExchangeView& v = session.exchangeView;
    v.ArticleLow = 9999;
    v.ArticleHigh = 0;
    store::Table& goods = session.tables.goods();
    if (!session.tables.openWorking(goods) || !goods.empty())
        return false;
    session.op().refresh();
    v.GoodsWriteErrors = false;

    if (last - first >= 101) {
        v.BitBtn1Visible = true;
        v.BitBtn1Hint = gt::kCancelReadHint;
        session.clock().sleepMs(15);
    }
    v.CancelRequested = false;

    const int step = goodsBlockStep(first, last);
    session.setProgress(first, first, last);
    int s = first;
    int e = first + step;
    while (s <= last) {
        session.setProgress(s, first, last);
        session.op().refresh();

        link::takeLongBarcodes(session.state, session.view);
        const GoodsLayout layout = goodsLayout(session.state);

        const std::optional<QByteArray> reply =
            queryGoodsBlock(session, QStringLiteral("Read925"), s, e, layout.recordLength(), GoodsBlockRead::Read);
        if (!reply) {
            finishRead(session);
            return false;
        }
        for (const GoodsRecord& record : decodeGoodsReply(*reply, layout, s, 5)) {
            if (!goods.append())
                break;
            fillGoodsFields(goods, record);
            (void)goods.post();
            v.ArticleLow = qMin(v.ArticleLow, record.article);
            v.ArticleHigh = qMax(v.ArticleHigh, record.article);
        }

        s = e + 1;
        e = qMin(s + step, last);
        if (v.BitBtn1Visible)
            session.op().refresh();
        if (v.CancelRequested)
            break;
    }

    finishRead(session);
    Max_Min(session);
    (void)goods.first();
    v.setGoodsOrigin(store::DataOrigin::Ecr);
    return true;
}

void Max_Min(EcrSession& session)
{
    ExchangeView& v = session.exchangeView;
    (void)session.tables.goods().first();
    v.Edit7 = QString::number(v.ArticleLow);
    v.Edit8 = QString::number(v.ArticleHigh);
    session.op().refresh();
}

} // namespace tw::exchange
