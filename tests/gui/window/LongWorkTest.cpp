// Long work on the register's thread: the report menu, cancelling a goods read, closing the
// window while the register is busy, and the lost-link notice.

#include <QAction>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QStatusBar>

#include "exchange/session/EcrSession.h"
#include "MainWindowOnEmulator.h"
#include "store/Schemas.h"
#include "store/Table.h"

namespace tw::ui::testing {

using LongWork = MainWindowOnEmulator;

// The register on a pseudo-terminal with the real clock: real time passes beside the window.
class LongWorkOverPty : public LongWork
{
protected:
    LongWorkOverPty() { onPty(); }
};

namespace {

// Under ThreadSanitizer every memory access is watched and the pace of the window is not the
// program's own: the bound on the cancel's latency is checked in the plain build only.
#if defined(__SANITIZE_THREAD__)
constexpr bool kTimingMeasurable = false;
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
constexpr bool kTimingMeasurable = false;
#else
constexpr bool kTimingMeasurable = true;
#endif
#else
constexpr bool kTimingMeasurable = true;
#endif

// The articles of the goods table, in record order.
QList<int> articlesOf(store::Table& goods)
{
    QList<int> articles;
    if (!goods.first())
        return articles;
    while (!goods.eof()) {
        articles << goods.asInteger("ART");
        if (!goods.next())
            break;
    }
    return articles;
}

bool runFrom1To(const QList<int>& articles)
{
    for (int i = 0; i < articles.size(); ++i)
        if (articles[i] != i + 1)
            return false;
    return true;
}

} // namespace

TEST_F(LongWorkOverPty, Report501FromTheMenuPrintsReport510FirstAndWaitsForIt)
{
    open({QStringLiteral("--verbose"), QStringLiteral("--report-ms"), QStringLiteral("400"), QStringLiteral("--profile"),
          profile({QStringLiteral("due_501 = 1"), QStringLiteral("due_510 = 1")})});
    connectRegister();
    auto* reports = m_window->findChild<QAction*>(QStringLiteral("N2"));
    ASSERT_TRUE(reports->isEnabled()); // report 501 is owed
    QStringList captions;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        const QString caption = widget<QLabel>("Label69")->text();
        if (widget("Label69")->isVisible() && (captions.isEmpty() || captions.last() != caption))
            captions << caption;
    });
    watch.start(5);
    m_window->findChild<QAction*>(QStringLiteral("N5011"))->trigger();
    waitIdle();
    watch.stop();
    EXPECT_EQ(captions, (QStringList{QStringLiteral("Выдается отчет 510"), QStringLiteral("Выдается отчет 501")}));
    // The emulator logs what it receives in hex.
    const QString log = m_register.output();
    const auto received = [&](const char* command) {
        return log.indexOf(QStringLiteral("<- ") + QString::fromLatin1(QByteArray(command).toHex(' ')));
    };
    const qsizetype report510 = received("KK510=");
    const qsizetype report501 = received("KK501=");
    ASSERT_GE(report510, 0) << log.right(2000).toStdString();
    ASSERT_GE(report501, 0) << log.right(2000).toStdString();
    EXPECT_LT(report510, report501);
    EXPECT_FALSE(widget("Label69")->isVisible());
}

TEST_F(LongWorkOverPty, CancelStopsAGoodsReadQuicklyAndLeavesTheArticlesReadSoFar)
{
    open({QStringLiteral("--pace"), QStringLiteral("--profile"), profile({QStringLiteral("goods_seed = 2000")})},
         QStringLiteral("38400"));
    connectRegister();
    whenRangeAsked(1, 2000);
    click("Button5");
    auto* cancel = widget<QPushButton>("BitBtn1");
    auto* progress = widget<QProgressBar>("ProgressBar1");
    ASSERT_TRUE(QTest::qWaitFor([&] { return cancel->isVisible() && progress->value() > 100; }, 30000));
    EXPECT_FALSE(widget("Button7")->isEnabled()); // nothing else starts meanwhile
    QElapsedTimer stopping;
    stopping.start();
    QTest::mouseClick(cancel, Qt::LeftButton);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->busy(); }, 5000));
    const qint64 stoppedAfterMs = stopping.elapsed();
    if (kTimingMeasurable) {
        EXPECT_LE(stoppedAfterMs, 200);
    }
    EXPECT_FALSE(cancel->isVisible());
    EXPECT_TRUE(widget("Button7")->isEnabled());

    QList<int> articles;
    ASSERT_TRUE(m_window->runJob([&articles](exchange::EcrSession& s) { articles = articlesOf(s.tables.goods()); },
                                   TableClaims::of(TableUse::Read, {ShownTable::Goods})));
    waitIdle();
    EXPECT_GT(articles.size(), 100);
    EXPECT_LT(articles.size(), 2000);
    EXPECT_TRUE(runFrom1To(articles)) << "the articles read are whole and in order";
    EXPECT_EQ(shown().window.grids.firstArticleText, QStringLiteral("1"));
    EXPECT_EQ(shown().window.grids.lastArticleText, QString::number(articles.size()));

    // What the register still sent of the dropped block does not disturb the next exchange.
    click("Button1");
    waitIdle();
    EXPECT_EQ(widget<QStatusBar>("StatusBar1")->currentMessage(), QStringLiteral("Данные об отделах успешно считаны из ЭККА"))
        << m_boxes.texts().join(u'|').toStdString();
}

TEST_F(LongWorkOverPty, ClosingTheWindowDuringAGoodsReadStopsItAndClosesTheTables)
{
    open({QStringLiteral("--pace"), QStringLiteral("--profile"), profile({QStringLiteral("goods_seed = 2000")})},
         QStringLiteral("38400"));
    connectRegister();
    whenDialog([](QDialog& range) {
        QTest::mouseClick(range.findChild<QPushButton*>(QStringLiteral("Button1")), Qt::LeftButton);
    });
    click("Button5");
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget<QProgressBar>("ProgressBar1")->value() > 50; }, 30000));
    m_window->close();
    EXPECT_TRUE(m_window->isVisible()); // it waits for the register's thread
    ASSERT_TRUE(QTest::qWaitFor([&] { return !m_window->isVisible(); }, 5000));
    m_window.reset();

    // The tables were closed: the goods file holds whole articles from 1 on, and nobody holds it.
    store::Table goods(store::goodsSchema());
    ASSERT_TRUE(goods.setPath(m_folder.filePath(QStringLiteral("CURRENT/goods.dbf"))).isOk());
    ASSERT_TRUE(goods.open().isOk());
    const QList<int> articles = articlesOf(goods);
    EXPECT_GT(articles.size(), 50);
    EXPECT_LT(articles.size(), 2000);
    EXPECT_TRUE(runFrom1To(articles));
    EXPECT_TRUE(goods.close().isOk());
}

TEST_F(LongWork, APulledCableShowsTheLostLinkNoticeAndStoppingTheWaitDropsTheLink)
{
    open();
    connectRegister();
    m_boxes.answers = {true, false}; // wait once more, then stop waiting
    m_register.pullCable();
    ASSERT_TRUE(QTest::qWaitFor([&] { return m_boxes.shown.size() >= 2; }, 15000));
    EXPECT_EQ(m_boxes.shown[0].caption, QStringLiteral("Обмен данными с ЭККА"));
    EXPECT_EQ(m_boxes.shown[0].text, QStringLiteral("Внимание!\rПотеряна связь с ЭККА"));
    ASSERT_TRUE(QTest::qWaitFor([&] { return widget("Button9")->isVisible(); }, 5000));
    EXPECT_TRUE(widget("Label20")->isVisible()); // "нет связи"
    EXPECT_FALSE(shown().connection.established());
}

} // namespace tw::ui::testing
