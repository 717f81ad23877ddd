#include "WriteGoods.h"

#include "ArticleRange.h"
#include "EcrSession.h"
#include "ExchangeTexts.h"
#include "GoodsBlockQuery.h"
#include "GoodsRecord.h"
#include "link/EcrConfigurator.h"
#include "GoodsVerification.h"

namespace tw::exchange {

namespace gt = texts::gd;

namespace {

// The programming command of the goods table's current record; clamps its stock and stores the
// clamped value back.
QByteArray commandOfCurrentRecord(EcrSession& session, store::Table& goods)
{
    const double stock = goods.asNumber("OSTATOK");
    const double clamped = clampStock(stock);
    if (clamped != stock && goods.edit()) {
        (void)goods.setNumber("OSTATOK", clamped);
        (void)goods.post();
    }
    const int article = goods.asInteger("ART");
    const GoodsCommandFields f =
        goodsCommandFields(article, goods.asBytes("IM_TOV"), goods.asNumber("CENA_TOV"), goods.asInteger("KOD_OTD"),
                           goods.asBytes("F_ODIN"), clamped, goods.asBytes("SH_KOD"));
    const link::ConnectionState& st = session.state;
    const bool reduced =
        (st.Due501 || st.Due503) && goods.asNumber("KOL_PROD") + goods.asNumber("KOL_VIPLAT") > 0;
    if (reduced)
        return goodsReducedCommand(f, st.ServiceCodeSuffix);
    return goodsFullCommand(f, st.ServiceCodeSuffix, article == st.EcrConfig.artQnt);
}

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
        const link::ReadResult r = session.com.ComRead(link::ReadMode::Strict, 240, link::ComPort::ByteTimeoutMs);
        if (r.done())
            return r.count() == 1 ? Answer::Accepted : Answer::Refused;
        if (session.exchangeView.CancelRequested)
            return Answer::Abandoned;
        if (++timeouts >= GoodsAnswerTimeouts) {
            if (!session.exchange.EcrGo(QStringLiteral("Write_Tovar")))
                return Answer::Abandoned;
            timeouts = 0;
        }
    }
}

} // namespace

void WriteTovar(EcrSession& session, ArticleRangeChooser& chooser)
{
    if (!session.checkLink(true))
        return;
    store::Table& goods = session.tables.goods();
    if (!goods.isOpen()) {
        session.op().inform(QString(), gt::kNoDataToWrite);
        return;
    }
    chooser.chooseArticleRange(session, ArticleRangePurpose::Write);
    ExchangeView& v = session.exchangeView;
    const int first = articleFromText(v.RangeFirst);
    const int last = articleFromText(v.RangeLast);
    const int artQnt = session.state.EcrConfig.artQnt;
    if (first <= 0 || last <= 0) {
        session.op().inform(QString(), gt::kGiveArticleRange);
        return;
    }
    if (first > artQnt) {
        session.op().inform(QString(), gt::kGiveArticleRange + QStringLiteral("\r\r") + gt::kAllowedRange
                                           + QString::number(artQnt));
        return;
    }
    if (!goods.locate("ART", first)) {
        session.op().inform(QString(), gt::kNoGoodsInRange);
        (void)goods.first();
        return;
    }
    session.setProcessCaption(gt::kWritingGoods);
    session.supervisor.suspend();
    Write_Tovar(session);
    session.supervisor.resume();
    session.setProcessCaption(QString());
    session.setProgress(0, 0, 0);
    session.showLinkBack();
}

void Write_Tovar(EcrSession& session)
{
    ExchangeView& v = session.exchangeView;
    const int first = articleFromText(v.RangeFirst);
    const int last = articleFromText(v.RangeLast);
    store::Table& goods = session.tables.goods();
    if (!session.tables.openWorking(goods))
        return;
    v.GoodsWriteErrors = false;
    v.Memo1.lines.clear();
    if (!goods.locate("ART", first)) {
        session.op().inform(QString(), gt::kNoGoodsInRange);
        (void)goods.first();
        return;
    }
    if (last - first >= 101) {
        v.BitBtn1Visible = true;
        v.BitBtn1Hint = gt::kCancelWriteHint;
        session.clock().sleepMs(15);
    }
    v.CancelRequested = false;

    (void)goods.first();
    v.DataSource1Enabled = false;
    const int barFirst = v.Edit7.toInt();
    const int barLast = v.Edit8.toInt();
    int position = barFirst;
    session.setProgress(position, barFirst, barLast);

    auto endRun = [&] {
        v.BitBtn1Visible = false;
        v.CancelRequested = false;
        (void)goods.first();
        session.setProgress(0, 0, 0);
    };

    link::EcrExchange& ex = session.exchange;
    link::Clock& clock = session.clock();
    while (!ex.EcrReady(0)) {
        if (!ex.EcrGo(QStringLiteral("Write_Tovar"))) {
            endRun();
            v.DataSource1Enabled = true;
            return;
        }
    }
    ex.WriteCom(GoodsRunStart);
    std::int64_t lastSend = clock.nowMs();

    int refusals = 0;
    while (!goods.eof() && goods.recordCount() > 0) {
        session.setProgress(++position, barFirst, barLast);
        const int article = goods.asInteger("ART");
        if (article < first || article > last) {
            if (clock.nowMs() - lastSend > 700) {
                ex.WriteCom(GoodsKeepAlive);
                lastSend = clock.nowMs();
            }
            (void)goods.next();
            continue;
        }
        ex.WriteCom(commandOfCurrentRecord(session, goods));
        lastSend = clock.nowMs();
        clock.sleepMs(5);

        const Answer answer = readAnswer(session);
        clock.sleepMs(5);
        if (answer == Answer::Abandoned)
            break;
        if (answer == Answer::Accepted) {
            session.com.ComWriteCR(link::ComPort::WriteTimeoutMs);
            refusals = 0;
            (void)goods.next();
        } else {
            ex.WriteCom(GoodsRefusalCancel);
            lastSend = clock.nowMs();
            if (++refusals >= MaxGoodsRefusals) {
                refusals = 0;
                (void)goods.next();
            }
        }
        if (v.BitBtn1Visible)
            session.op().refresh();
        if (v.CancelRequested)
            break;
    }

    endRun();
    session.supervisor.suspend();
    Read925_control(session, first, last);
    session.supervisor.resume();
    v.DataSource1Enabled = true;
}

void Read925_control(EcrSession& session, int first, int last)
{
    ExchangeView& v = session.exchangeView;
    v.Label76 = gt::kGoodsControlRunning;
    v.Memo1.inFront = true;
    session.op().refresh();
    session.clock().sleepMs(5);

    store::Table& goods = session.tables.goods();
    store::Table& control = session.tables.goodsControl();
    if (!session.tables.openWorking(control) || !control.empty() || !control.close())
        return;
    control.setExclusive(false);
    if (!control.open())
        return;

    auto setBar3 = [&](int position) {
        v.progress3Minimum = first - 1;
        v.progress3Maximum = last + 1;
        v.progress3Position = position;
    };
    setBar3(first - 1);
    link::takeLongBarcodes(session.state, session.view);
    const GoodsLayout layout = goodsLayout(session.state);

    auto abandon = [&] {
        v.Label76.clear();
        v.progress3Maximum = 0;
        v.Memo1.restore();
    };

    const int step = goodsBlockStep(first, last);
    int s = first;
    int e = first + step;
    while (s <= last) {
        const std::optional<QByteArray> reply = queryGoodsBlock(session, QStringLiteral("Read925_control"), s, e,
                                                                layout.recordLength(), GoodsBlockRead::Control);
        if (!reply || v.CancelRequested) {
            v.CancelRequested = false;
            abandon();
            return;
        }
        for (const GoodsRecord& record : decodeGoodsReply(*reply, layout, s, 3)) {
            if (!control.append())
                break;
            fillGoodsFields(control, record);
            (void)control.post();
            ++v.progress3Position;
        }
        s = e + 1;
        e = qMin(s + step, last);
    }

    setBar3(first - 1);
    const GoodsVerification result = compareGoods(goods, control, first, last, [&] { ++v.progress3Position; });
    applyGoodsVerification(result, goods, v);

    v.Label76 = gt::kGoodsDiagnosticsTitle;
    (void)goods.first();
    v.progress3Maximum = 0;
    if (v.GoodsWriteErrors) {
        v.Memo1.lines << gt::kMemoEnd;
        v.Memo1.show();
    } else {
        v.Memo1.lines << gt::kGoodsWriteOk << gt::kMemoEnd;
        session.setStatus(gt::kGoodsWriteOk);
        v.Memo1.restore();
    }
    session.op().refresh();
    session.clock().sleepMs(5);
}

} // namespace tw::exchange
