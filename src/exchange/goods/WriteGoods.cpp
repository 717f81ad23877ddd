/*
 * Programs goods articles into the register and checks them by reading them back. writeGoods
 * validates the link, the goods table and the chosen range, then sendAndVerifyGoods walks the
 * goods table from its first record. It sends one command per article inside the range, or per
 * changed article when only those are wanted, and waits for the answer to each. While it steps
 * over other records it sends keep-alives. Afterwards verifyGoods reads the written articles back
 * into goods_control block by block, compares them with goods and reports. changedArticles uses
 * the same read-back and comparison before a write to find which articles differ.
 */
#include "exchange/goods/WriteGoods.h"

#include "exchange/goods/ArticleRange.h"
#include "exchange/goods/GoodsBlockQuery.h"
#include "exchange/goods/GoodsRecord.h"
#include "exchange/goods/GoodsVerification.h"
#include "exchange/records/RecordEdit.h"
#include "exchange/records/RefusalLines.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/EcrSession.h"
#include "link/EcrConfigurator.h"
#include "resources/ExchangeTexts.h"

#include <algorithm>
#include <functional>

namespace tw::exchange {

namespace gt = texts::gd;

namespace {

// Stores the stock of the goods table's current record back as it is written (clampStock).
Status storeWrittenStock(store::Table& goods)
{
    const double stock = goods.asNumber("OSTATOK");
    const double clamped = clampStock(stock);
    // The record is edited only when clamping changed the value, so an unchanged stock needs no
    // write; a failure of changeRecord is returned as it came.
    if (clamped == stock)
        return Status::ok();
    return changeRecord(goods, [&](store::Table& t) { return t.setNumber("OSTATOK", clamped); });
}

// The programming command of the goods table's current record, whose stock storeWrittenStock
// has stored back.
QByteArray commandOfCurrentRecord(EcrSession& session, store::Table& goods)
{
    const int article = goods.asInteger("ART");
    const GoodsCommandFields f =
        goodsCommandFields(article, goods.asBytes("IM_TOV"), goods.asNumber("CENA_TOV"), goods.asInteger("KOD_OTD"),
                           goods.asBytes("F_ODIN"), goods.asNumber("OSTATOK"), goods.asBytes("SH_KOD"));
    const link::ConnectionState& st = session.state;
    // The reduced command is chosen only when Due501 or Due503 is set and KOL_PROD plus KOL_VIPLAT
    // is above zero; with both zero the full command is built even under Due501.
    const bool reduced =
        (st.Due501 || st.Due503) && goods.asNumber("KOL_PROD") + goods.asNumber("KOL_VIPLAT") > 0;
    if (reduced)
        return goodsReducedCommand(f, st.ServiceCodeSuffix);
    // The last argument tells goodsFullCommand whether this article is the register's last one,
    // artQnt.
    return goodsFullCommand(f, st.ServiceCodeSuffix, article == st.EcrConfig.artQnt);
}

// Steers the send loop: Accepted moves to the next record, Refused cancels and retries the same
// one, Abandoned ends the run.
enum class Answer
{
    Accepted,
    Refused,
    Abandoned, // the operator stopped waiting, or cancelled
};

// The register's answer to a goods command: a lone CR accepts, anything longer refuses.
Answer readAnswer(EcrSession& session)
{
    int timeouts = 0;
    for (;;) {
        // A finished read decides at once: a count of 1 is Accepted and any other count is
        // Refused.
        const link::ReadResult r = session.com.readReply(link::ReadMode::Strict, 240, link::ComPort::ByteTimeoutMs);
        if (r.done())
            return r.count() == 1 ? Answer::Accepted : Answer::Refused;
        // Cancel is looked at only after an unfinished read, so a reply that has already arrived
        // still counts.
        if (session.CancelRequested)
            return Answer::Abandoned;
        // After GoodsAnswerTimeouts unfinished reads in a row the operator is asked; a yes
        // restarts the count, so waiting can go on as long as the operator agrees.
        if (++timeouts >= GoodsAnswerTimeouts) {
            if (!session.exchange.askToGoOn(QStringLiteral("Write_Tovar")))
                return Answer::Abandoned;
            timeouts = 0;
        }
    }
}

// Reads the articles of the runs back into goods_control, emptied first; the articles the
// table refuses are kept with its reasons. False when the read was abandoned (the operator
// gave up or cancelled) or the table could not be prepared.
bool readGoodsBack(EcrSession& session, const QList<ArticleRange>& runs, RefusedRecords& unstored,
                   const std::function<void()>& advance)
{
    store::Table& control = session.tables.goodsControl();
    // goods_control is opened, emptied and closed, then reopened without exclusive access; any
    // failing step returns false before anything is queried.
    if (!session.tables.openWorking(control) || !control.empty() || !control.close())
        return false;
    control.setExclusive(false);
    if (!control.open())
        return false;
    // Called before goodsLayout, which builds the block layout from session.state.
    link::takeLongBarcodes(session.state, session.window.link);
    const GoodsLayout layout = goodsLayout(session.state);
    for (const auto& [first, last] : runs) {
        // With a step of 100 and a run of 1..250, the blocks asked are 1..101, 102..202 and
        // 203..250, each start one past the previous end.
        const int step = goodsBlockStep(first, last);
        int s = first;
        int e = first + step;
        while (s <= last) {
            const std::optional<QByteArray> reply = queryGoodsBlock(session, QStringLiteral("Read925_control"), s, e,
                                                                    layout, GoodsBlockRead::Control);
            // A failed query or a cancel ends the whole read, and the flag is cleared so it does
            // not also stop the caller's next step.
            if (!reply || session.CancelRequested) {
                session.CancelRequested = false;
                return false;
            }
            for (const GoodsRecord& record : decodeGoodsReply(*reply, layout, s, 3)) {
                // A row the table refuses does not stop the read: its article and message go into
                // unstored, which is handed on to compareGoods.
                const Status stored = appendWhole(control, [&](store::Table& t) { return fillGoodsFields(t, record); });
                if (!stored)
                    unstored.insert(record.article, stored.message());
                // advance ticks once for each decoded record, whether it was stored or refused.
                if (advance)
                    advance();
            }
            s = e + 1;
            e = qMin(s + step, last);
        }
    }
    return true;
}

// Consecutive articles joined into ranges, in article order.
QList<ArticleRange> runsOf(const QSet<int>& articles)
{
    // Sorting first lets one pass join neighbours: {7,3,4,5,9} gives 3..5, 7..7 and 9..9, and an
    // empty set gives no runs.
    QList<int> sorted(articles.cbegin(), articles.cend());
    std::sort(sorted.begin(), sorted.end());
    QList<ArticleRange> runs;
    for (int article : sorted) {
        if (!runs.isEmpty() && runs.last().last + 1 == article)
            runs.last().last = article;
        else
            runs.append({article, article});
    }
    return runs;
}

int articleCount(const QList<ArticleRange>& runs)
{
    int count = 0;
    // Runs are inclusive, so 3..5 adds 3.
    for (const auto& [first, last] : runs)
        count += last - first + 1;
    return count;
}

// Reads the runs back, compares them with the goods table (only the articles of `only` when
// given), marks "^", lists the differences in goodsPanel and sets goodsFailed; or reports
// the success.
void verifyGoods(EcrSession& session, const QList<ArticleRange>& runs, const QSet<int>* only)
{
    WindowState& v = session.window;
    v.grids.goodsDiagnosticsTitle = gt::kGoodsControlRunning;
    v.diagnostics.goodsPanel.inFront = true;
    session.stateChanged();

    // One step per article read back and one per article compared.
    const int low = runs.isEmpty() ? 0 : runs.first().first - 1;
    const int high = low + articleCount(runs) + 1;
    auto setBar3 = [&](int position) { v.grids.verificationProgress.show(position, low, high); };
    setBar3(low);
    const auto advance = [&] { ++v.grids.verificationProgress.position; };
    RefusedRecords unstored; // read back, but refused by goods_control
    // When the read is abandoned, the title, bar and panel are put back, and nothing is compared
    // or reported.
    if (!readGoodsBack(session, runs, unstored, advance)) {
        v.grids.goodsDiagnosticsTitle.clear();
        v.grids.verificationProgress.hide();
        v.diagnostics.goodsPanel.restore();
        return;
    }

    setBar3(low);
    store::Table& goods = session.tables.goods();
    store::Table& control = session.tables.goodsControl();
    GoodsVerification result;
    // Each run is compared on its own and the results summed, so only articles inside the runs are
    // compared, and `only`, when given, narrows them further.
    for (const auto& [first, last] : runs) {
        const GoodsVerification run = compareGoods(goods, control, first, last, unstored, advance, only);
        result.comparedRecNos += run.comparedRecNos;
        result.differences += run.differences;
    }
    applyGoodsVerification(result, goods, v);

    v.grids.goodsDiagnosticsTitle = gt::kGoodsDiagnosticsTitle;
    // The comparison moved the goods cursor, so it is put back at the start.
    rewind(goods);
    v.grids.verificationProgress.hide();
    // On failure the panel stays in front with its list; on success the OK line and status are
    // added and the panel is restored.
    if (v.diagnostics.errors.goodsFailed) {
        v.diagnostics.goodsPanel.lines << gt::kMemoEnd;
        v.diagnostics.goodsPanel.show();
    } else {
        v.diagnostics.goodsPanel.lines << gt::kGoodsWriteOk << gt::kMemoEnd;
        session.setStatus(gt::kGoodsWriteOk);
        v.diagnostics.goodsPanel.restore();
    }
    session.stateChanged();
}

} // namespace

void writeGoods(EcrSession& session, ArticleRangeChooser& chooser)
{
    // The checks run in order: link, open goods table, positive range ends, first article within
    // artQnt, then a record for the first article. Each failure informs the operator and returns
    // before anything is sent.
    if (!session.checkLink(true))
        return;
    store::Table& goods = session.tables.goods();
    if (!goods.isOpen()) {
        session.op().inform(QString(), gt::kNoDataToWrite);
        return;
    }
    const std::optional<ArticleRange> range = chooser.chooseArticleRange(session, ArticleRangePurpose::Write);
    // A cancelled choice falls back to ArticleRange{} and goes through the same check as a chosen
    // range.
    const auto [first, last] = range.value_or(ArticleRange{});
    const int artQnt = session.state.EcrConfig.artQnt;
    if (first <= 0 || last <= 0) {
        session.op().inform(QString(), gt::kGiveArticleRange);
        return;
    }
    // With artQnt 500, a range starting at 501 is refused, and the message names 500.
    if (first > artQnt) {
        session.op().inform(QString(), gt::kGiveArticleRange + QStringLiteral("\r\r") + gt::kAllowedRange
                                           + QString::number(artQnt));
        return;
    }
    if (!goods.locate("ART", first)) {
        session.op().inform(QString(), gt::kNoGoodsInRange);
        rewind(goods);
        return;
    }
    session.setProcessCaption(gt::kWritingGoods);
    // The supervisor stays suspended through the whole write and verification, and the link is
    // shown again only after resume.
    session.supervisor.suspend();
    sendAndVerifyGoods(session, {first, last}, chooser.chosenScope());
    session.supervisor.resume();
    session.setProcessCaption(QString());
    session.hideProgress();
    session.supervisor.showLinkBack();
}

void sendAndVerifyGoods(EcrSession& session, ArticleRange range, WriteScope scope)
{
    WindowState& v = session.window;
    const auto [first, last] = range;
    store::Table& goods = session.tables.goods();
    // The table is reopened because the chooser or earlier steps may have left it otherwise; when
    // it cannot be opened nothing is changed.
    if (!session.tables.openWorking(goods))
        return;
    // Diagnostics are cleared before the early returns below, so a range without goods leaves an
    // empty panel rather than an old list.
    v.diagnostics.errors.goodsFailed = false;
    v.diagnostics.goodsPanel.lines.clear();
    if (!goods.locate("ART", first)) {
        session.op().inform(QString(), gt::kNoGoodsInRange);
        rewind(goods);
        return;
    }
    std::optional<QSet<int>> only;
    // For ChangedOnly, an abandoned read stops quietly; an empty set tells the operator and sends
    // nothing; otherwise the status shows how many articles will go.
    if (scope == WriteScope::ChangedOnly) {
        only = changedArticles(session, range);
        if (!only) {
            rewind(goods);
            return;
        }
        if (only->isEmpty()) {
            session.op().inform(QString(), gt::kNoGoodsChanged);
            return;
        }
        session.setStatus(gt::kGoodsChangedHead + QString::number(only->size()));
    }
    // The cancel button appears only for ranges spanning 102 or more articles, e.g. 1..102.
    if (last - first >= 101) {
        v.link.frame.cancelButton.visible = true;
        v.link.frame.cancelButton.hint = gt::kCancelWriteHint;
    }
    session.CancelRequested = false;

    rewind(goods);
    // The bar runs over the grid's article texts, not over first..last, and moves once per record
    // visited, skipped records included.
    const int barFirst = articleFromText(v.grids.firstArticleText);
    const int barLast = articleFromText(v.grids.lastArticleText);
    int position = barFirst;
    v.link.frame.goodsProgress.show(position, barFirst, barLast);
    session.setProgress(position, barFirst, barLast);

    auto endRun = [&] {
        v.link.frame.cancelButton.visible = false;
        v.link.frame.goodsProgress.hide();
        session.CancelRequested = false;
        rewind(goods);
        session.hideProgress();
    };

    link::EcrExchange& ex = session.exchange;
    link::Clock& clock = session.clock();
    // Idle is polled until it holds; each failed poll asks the operator, and a no ends the run
    // before GoodsRunStart is sent.
    while (!ex.waitForIdlePoll(0)) {
        if (!ex.askToGoOn(QStringLiteral("Write_Tovar"))) {
            endRun();
            return;
        }
    }
    ex.sendCommand(GoodsRunStart);
    std::int64_t lastSend = clock.nowMs();

    int refusals = 0;
    // rewind put the cursor at the table's first record, so every record is visited, and those
    // outside the range or not in `only` are stepped over.
    while (!goods.eof() && goods.recordCount() > 0) {
        v.link.frame.goodsProgress.position = position + 1;
        session.setProgress(++position, barFirst, barLast);
        const int article = goods.asInteger("ART");
        if (article < first || article > last || (only && !only->contains(article))) {
            // While records are being stepped over, GoodsKeepAlive goes out whenever more than 700
            // ms have passed since the last command.
            if (clock.nowMs() - lastSend > 700) {
                ex.sendCommand(GoodsKeepAlive);
                lastSend = clock.nowMs();
            }
            stepForward(goods);
            continue;
        }
        // An article whose stock cannot be stored as it would be written is not sent: the table
        // would not say what the register holds. goodsPanel lists it.
        if (const Status stored = storeWrittenStock(goods); !stored) {
            v.diagnostics.goodsPanel.lines +=
                refusalLines(gt::kArticleIs + QString::number(article), gt::kStockNotStored, stored.message());
            v.diagnostics.errors.goodsFailed = true;
            stepForward(goods);
            continue;
        }
        ex.sendCommand(commandOfCurrentRecord(session, goods));
        lastSend = clock.nowMs();
        clock.sleepMs(5);

        const Answer answer = readAnswer(session);
        clock.sleepMs(5);
        if (answer == Answer::Abandoned)
            break;
        // An accepted article is acknowledged with a CR and the cursor moves on. A refused one is
        // cancelled with GoodsRefusalCancel and, since the cursor stays, is sent again on the next
        // pass. With MaxGoodsRefusals 5, the fifth refusal in a row moves past it.
        if (answer == Answer::Accepted) {
            session.com.writeCarriageReturn(link::ComPort::WriteTimeoutMs);
            refusals = 0;
            stepForward(goods);
        } else {
            ex.sendCommand(GoodsRefusalCancel);
            lastSend = clock.nowMs();
            if (++refusals >= MaxGoodsRefusals) {
                refusals = 0;
                stepForward(goods);
            }
        }
        // The window state is pushed after each article only while the cancel button is visible,
        // that is, for long ranges.
        if (v.link.frame.cancelButton.visible)
            session.stateChanged();
        // Cancel ends the loop only after the current article has been answered.
        if (session.CancelRequested)
            break;
    }

    endRun();
    session.supervisor.suspend();
    // With `only`, just the runs of changed articles are read back and compared; otherwise the
    // whole first..last range is.
    if (only)
        verifyGoods(session, runsOf(*only), &*only);
    else
        readGoodsIntoControl(session, first, last);
    session.supervisor.resume();
}

void readGoodsIntoControl(EcrSession& session, int first, int last)
{
    // A single run with no article filter.
    verifyGoods(session, {{first, last}}, nullptr);
}

std::optional<QSet<int>> changedArticles(EcrSession& session, ArticleRange range)
{
    WindowState& v = session.window;
    v.grids.goodsDiagnosticsTitle = gt::kComparingGoods;
    session.stateChanged();
    RefusedRecords unstored;
    // The whole range is read without progress ticks, and an abandoned read yields nullopt.
    const bool read = readGoodsBack(session, {range}, unstored, {});
    v.grids.goodsDiagnosticsTitle.clear();
    if (!read)
        return std::nullopt;
    QSet<int> changed;
    const GoodsVerification compared =
        compareGoods(session.tables.goods(), session.tables.goodsControl(), range.first, range.last, unstored);
    // An article with several differences enters the set once.
    for (const GoodsDifference& d : compared.differences)
        changed.insert(d.article);
    // compareGoods moved the goods cursor, and sendAndVerifyGoods relies on it being back at the
    // start.
    rewind(session.tables.goods());
    return changed;
}

} // namespace tw::exchange
