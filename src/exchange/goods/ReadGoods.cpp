/*
 * Reads a range of articles from the register into the goods table. readGoods checks the range the
 * chooser returns and runs readGoodsRange with the supervisor suspended. readGoodsRange queries
 * the register block by block, appends each decoded article whole, and tracks the lowest and
 * highest article it keeps. A cancel request ends the loop after the current block, while a failed
 * query without one returns false. showGoodsBounds then puts the bounds into the article fields.
 */
#include "exchange/goods/ReadGoods.h"

#include "exchange/goods/ArticleRange.h"
#include "exchange/goods/GoodsBlockQuery.h"
#include "exchange/goods/GoodsRecord.h"
#include "exchange/goods/GoodsVerification.h"
#include "exchange/records/RecordEdit.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/EcrSession.h"
#include "link/EcrConfigurator.h"
#include "resources/ExchangeTexts.h"

namespace tw::exchange {

namespace gt = texts::gd;

namespace {

void finishRead(EcrSession& session)
{
    WindowState& v = session.window;
    v.link.frame.cancelButton.visible = false;
    v.link.frame.goodsProgress.hide();
    // Clearing the request here keeps the next read from starting cancelled.
    session.CancelRequested = false;
    session.hideProgress();
}

} // namespace

void readGoods(EcrSession& session, ArticleRangeChooser& chooser)
{
    if (!session.checkLink(false))
        return;
    session.setProcessCaption(gt::kReadingGoods);
    if (session.tables.goods().isOpen() && !session.op().askYesNo(gt::kReadCaption, gt::kGoodsOverwrite)) {
        session.setProcessCaption(QString());
        return;
    }
    const std::optional<ArticleRange> range = chooser.chooseArticleRange(session, ArticleRangePurpose::Read);
    WindowState& v = session.window;
    // Without a range from the chooser, ArticleRange{} goes through the same bound checks.
    const auto [first, last] = range.value_or(ArticleRange{});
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
    v.grids.firstArticleText = QString::number(first);
    v.grids.lastArticleText = QString::number(last);
    v.diagnostics.goodsPanel.restore();
    session.setProcessCaption(gt::kReadingGoods);

    session.supervisor.suspend();
    const bool ok = readGoodsRange(session, first, last);
    session.setStatus(ok ? gt::kGoodsReadOk : gt::kGoodsReadErrors);

    session.supervisor.resume();
    session.setProcessCaption(QString());
    session.supervisor.showLinkBack();
}

bool readGoodsRange(EcrSession& session, int first, int last)
{
    WindowState& v = session.window;
    // Start values that any kept article replaces; if no article is kept, the bounds show 9999 and
    // 0.
    v.grids.lowestArticle = 9999;
    v.grids.highestArticle = 0;
    store::Table& goods = session.tables.goods();
    if (!session.tables.openWorking(goods) || !goods.empty())
        return false;
    session.stateChanged();
    v.diagnostics.errors.goodsFailed = false;

    // The cancel button appears for ranges such as 1..102 (difference 101) but not 1..101.
    if (last - first >= 101) {
        v.link.frame.cancelButton.visible = true;
        v.link.frame.cancelButton.hint = gt::kCancelReadHint;
    }
    session.CancelRequested = false;

    RefusedRecords refused;
    // The first block ends at first + step, and each later one at its start + step, capped at
    // last. With a step of 15, 1..40 is read as 1..16, 17..32 and 33..40.
    const int step = goodsBlockStep(first, last);
    int s = first;
    int e = first + step;
    while (s <= last) {
        v.link.frame.goodsProgress.show(s, first, last);
        session.setProgress(s, first, last);

        // The layout is taken again for each block, after takeLongBarcodes, so each query and its
        // decoding use the state as it stands then.
        link::takeLongBarcodes(session.state, session.window.link);
        const GoodsLayout layout = goodsLayout(session.state);

        const std::optional<QByteArray> reply =
            queryGoodsBlock(session, QStringLiteral("Read925"), s, e, layout, GoodsBlockRead::Read);
        if (!reply && session.CancelRequested)
            break; // cancelled in the middle of a block: the articles before it stay
        // A failed query without a cancel request returns without showing bounds or setting the
        // origin.
        if (!reply) {
            finishRead(session);
            return false;
        }
        for (const GoodsRecord& record : decodeGoodsReply(*reply, layout, s, 5)) {
            // An article is kept whole or not at all: one with a value left out would be written
            // back with the field's default in its place.
            const Status stored = appendWhole(goods, [&](store::Table& t) { return fillGoodsFields(t, record); });
            if (!stored) {
                refused.insert(record.article, stored.message());
                // A refused article is left out of the table and out of the bounds.
                continue;
            }
            v.grids.lowestArticle = qMin(v.grids.lowestArticle, record.article);
            v.grids.highestArticle = qMax(v.grids.highestArticle, record.article);
        }

        s = e + 1;
        e = qMin(s + step, last);
        if (v.link.frame.cancelButton.visible)
            session.stateChanged();
        // Cancel is checked only after the block's articles are stored, so they are kept.
        if (session.CancelRequested)
            break;
    }

    finishRead(session);
    showGoodsBounds(session);
    // The origin is set even when articles were refused or the read was cancelled.
    v.operations.setGoodsOrigin(store::DataOrigin::Ecr);
    if (refused.isEmpty())
        return true;
    v.grids.goodsDiagnosticsTitle = gt::kGoodsReadDiagnosticsTitle;
    v.diagnostics.goodsPanel.lines = goodsRefusalLines(refused) << gt::kMemoEnd;
    v.diagnostics.goodsPanel.show();
    session.stateChanged();
    return false;
}

void showGoodsBounds(EcrSession& session)
{
    WindowState& v = session.window;
    rewind(session.tables.goods());
    // The bounds come from readGoodsRange's tracking, not from the table's records.
    v.grids.firstArticleText = QString::number(v.grids.lowestArticle);
    v.grids.lastArticleText = QString::number(v.grids.highestArticle);
    session.stateChanged();
}

} // namespace tw::exchange
