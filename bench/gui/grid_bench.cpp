// The goods grid over a goods table of 10,000 articles: opening the table in the grid, scrolling
// from top to bottom (at once and page by page), jumping to the last row, and the goods search
// over every article. Each step is timed on the GUI thread with the events it posts handled and
// the grid painted, five times; the median is held against the goal.
// Goals: open, scroll to the bottom, one page step and the jump to the last row at most 50 ms
// each; a search over all articles at most 20 ms; attaching the table reads no row.
//
//   QT_QPA_PLATFORM=offscreen build/bench/grid_bench
//
// TILLWRIGHT_PROGRAM_DIR names the folder holding DBF/ (default: the build's bin/).

#include <QApplication>
#include <QElapsedTimer>
#include <QHeaderView>
#include <QKeyEvent>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <algorithm>
#include <climits>
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include "exchange/goods/GoodsSearch.h"
#include "ManyGoods.h"
#include "store/Startup.h"
#include "store/WorkingTables.h"
#include "ui/window/TableModel.h"

using namespace tw;

namespace {

constexpr int kArticles = 10000;
constexpr int kRepeats = 5;
constexpr double kGridGoalMs = 50.0;
constexpr double kSearchGoalMs = 20.0;

// The goods model, counting what the view asks of it: the figures show whether a reset or a
// paint reads more rows than the grid shows.
class CountingGoodsModel : public ui::GoodsTableModel
{
public:
    using GoodsTableModel::GoodsTableModel;

    mutable long dataCalls = 0;
    mutable long rowCountCalls = 0;
    mutable long verticalHeaderCalls = 0;
    mutable int lowestRow = INT_MAX;
    mutable int highestRow = -1;

    void resetCounts()
    {
        dataCalls = rowCountCalls = verticalHeaderCalls = 0;
        lowestRow = INT_MAX;
        highestRow = -1;
    }
    int rowsRead() const { return highestRow < 0 ? 0 : highestRow - lowestRow + 1; }

    int rowCount(const QModelIndex& parent = {}) const override
    {
        ++rowCountCalls;
        return GoodsTableModel::rowCount(parent);
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        ++dataCalls;
        lowestRow = std::min(lowestRow, index.row());
        highestRow = std::max(highestRow, index.row());
        return GoodsTableModel::data(index, role);
    }
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Vertical)
            ++verticalHeaderCalls;
        return GoodsTableModel::headerData(section, orientation, role);
    }
};

struct Figures
{
    std::vector<double> ms;
    double min() const { return *std::min_element(ms.begin(), ms.end()); }
    double max() const { return *std::max_element(ms.begin(), ms.end()); }
    double median() const
    {
        std::vector<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted[sorted.size() / 2];
    }
};

bool g_allMet = true;

void report(const char* what, const Figures& f, double goalMs)
{
    std::printf("%-44s min %8.2f  median %8.2f  max %8.2f ms\n", what, f.min(), f.median(), f.max());
    if (goalMs > 0) {
        const bool met = f.median() <= goalMs;
        g_allMet = g_allMet && met;
        std::printf("  GOAL %s: %s median %.2f ms against at most %.0f ms\n", met ? "MET" : "MISSED", what,
                    f.median(), goalMs);
    }
}

double msSince(const QElapsedTimer& timer)
{
    return double(timer.nsecsElapsed()) / 1e6;
}

// Handles what the step posted and paints the grid now, so the figure includes the painting.
void settleAndPaint(QTableView& view)
{
    QCoreApplication::processEvents();
    view.viewport()->repaint();
}

// Fills the goods table with the articles 1..kArticles; the last alone has "НОЙ 10000" in its
// name. Returns the table's message when it refuses a value.
// The goods grid as the main window builds it: no row header, the columns' widths, 7-point titles.
std::unique_ptr<QTableView> makeGrid(QWidget& host)
{
    auto view = std::make_unique<QTableView>(&host);
    view->setObjectName(QStringLiteral("DBGrid1"));
    view->setGeometry(6, 6, 436, 271);
    view->verticalHeader()->hide();
    view->setFocusPolicy(Qt::StrongFocus);
    QFont titles = view->horizontalHeader()->font();
    titles.setPointSize(7);
    view->horizontalHeader()->setFont(titles);
    return view;
}

void setWidths(QTableView& view, const ui::TableModel& model)
{
    for (int c = 0; c < int(model.columns().size()); ++c)
        if (model.columns()[size_t(c)].width > 0)
            view.setColumnWidth(c, model.columns()[size_t(c)].width);
}

void pressPageDown(QTableView& view)
{
    QKeyEvent press(QEvent::KeyPress, Qt::Key_PageDown, Qt::NoModifier);
    QCoreApplication::sendEvent(&view, &press);
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);

    // --- set-up, not measured --------------------------------------------------------------
    QTemporaryDir home;
    store::WorkingTables tables;
    if (!bench::openManyGoods(tables, home, kArticles, TW_PROGRAM_DIR))
        return 2;
    store::Table& goods = tables.goods();
    std::printf("goods: %d articles; grid 436x271, platform %s\n\n", goods.recordCount(),
                qPrintable(QGuiApplication::platformName()));

    QWidget host;
    host.resize(460, 300);
    host.show();
    QCoreApplication::processEvents();

    // --- 1. opening the table in the grid ------------------------------------------------------
    // A new grid each time: setModel, attach, paint (the first showing of the table).
    Figures firstOpen;
    long firstOpenRowsAtReset = 0;
    for (int i = 0; i < kRepeats; ++i) {
        CountingGoodsModel model(nullptr);
        std::unique_ptr<QTableView> view = makeGrid(host);
        view->show();
        QCoreApplication::processEvents();
        QElapsedTimer t;
        t.start();
        view->setModel(&model);
        model.attach(&goods);
        firstOpenRowsAtReset = std::max<long>(firstOpenRowsAtReset, model.rowsRead());
        QCoreApplication::processEvents();
        view->viewport()->repaint();
        firstOpen.ms.push_back(msSince(t));
        view.reset();
    }

    // The grid of the rest: set up once like the window's, the table attached again after a job.
    CountingGoodsModel model(nullptr);
    std::unique_ptr<QTableView> view = makeGrid(host);
    view->setModel(&model);
    setWidths(*view, model);
    view->show();
    settleAndPaint(*view);

    Figures reattach;
    Figures attachAlone; // the reset itself: attach() with no event handled and no paint
    int rowsReadByReset = 0;
    long dataCallsByReset = 0;
    int rowsReadAfterReset = 0;
    long dataCallsAfterReset = 0;
    long verticalHeaderCalls = 0;
    for (int i = 0; i < kRepeats; ++i) {
        model.attach(nullptr);
        settleAndPaint(*view);
        model.resetCounts();
        QElapsedTimer t;
        t.start();
        model.attach(&goods);
        attachAlone.ms.push_back(msSince(t));
        rowsReadByReset = std::max(rowsReadByReset, model.rowsRead());
        dataCallsByReset = std::max(dataCallsByReset, model.dataCalls);
        verticalHeaderCalls = std::max(verticalHeaderCalls, model.verticalHeaderCalls);
        model.resetCounts();
        settleAndPaint(*view);
        reattach.ms.push_back(msSince(t));
        rowsReadAfterReset = std::max(rowsReadAfterReset, model.rowsRead());
        dataCallsAfterReset = std::max(dataCallsAfterReset, model.dataCalls);
        verticalHeaderCalls = std::max(verticalHeaderCalls, model.verticalHeaderCalls);
    }
    // The rows the grid shows: what a paint may read.
    const int shownRows = view->rowAt(view->viewport()->height() - 1) + 1 - view->rowAt(0);

    // --- 2. scrolling from top to bottom --------------------------------------------------------
    Figures toBottom;
    int rowsReadToBottom = 0;
    for (int i = 0; i < kRepeats; ++i) {
        view->scrollToTop();
        settleAndPaint(*view);
        model.resetCounts();
        QElapsedTimer t;
        t.start();
        view->scrollToBottom();
        settleAndPaint(*view);
        toBottom.ms.push_back(msSince(t));
        rowsReadToBottom = std::max(rowsReadToBottom, model.rowsRead());
    }
    const bool reachedBottom = view->verticalScrollBar()->value() == view->verticalScrollBar()->maximum();

    Figures pageStepWorst;
    Figures pageTotal;
    int pageSteps = 0;
    int lastRowReached = -1;
    for (int i = 0; i < kRepeats; ++i) {
        view->setCurrentIndex(model.index(0, 0));
        view->scrollToTop();
        settleAndPaint(*view);
        double worst = 0;
        double total = 0;
        int steps = 0;
        int row = 0;
        for (;;) {
            QElapsedTimer t;
            t.start();
            pressPageDown(*view);
            settleAndPaint(*view);
            const double ms = msSince(t);
            const int now = view->currentIndex().row();
            if (now == row)
                break; // at the last row: the step moved nothing
            worst = std::max(worst, ms);
            total += ms;
            ++steps;
            row = now;
        }
        pageStepWorst.ms.push_back(worst);
        pageTotal.ms.push_back(total);
        pageSteps = steps;
        lastRowReached = row;
    }

    // --- 3. jumping to the last row ----------------------------------------------------------
    Figures jump;
    for (int i = 0; i < kRepeats; ++i) {
        view->setCurrentIndex(model.index(0, 0));
        view->scrollToTop();
        settleAndPaint(*view);
        QElapsedTimer t;
        t.start();
        const QModelIndex last = model.index(kArticles - 1, 0);
        view->setCurrentIndex(last);
        view->scrollTo(last);
        settleAndPaint(*view);
        jump.ms.push_back(msSince(t));
    }
    const bool lastShown = view->rowAt(view->viewport()->height() - 1) == kArticles - 1
                           || view->visualRect(model.index(kArticles - 1, 0)).intersects(view->viewport()->rect());

    // --- 4. the goods search over all articles (engine only) ---------------------------------
    const auto timeSearch = [&](const char* field, const exchange::GoodsSearchInput& input, int& foundRow,
                                exchange::GoodsSearchOutcome::Result& result) {
        Figures f;
        for (int i = 0; i < kRepeats; ++i) {
            exchange::GoodsSearch search(goods, *exchange::goodsSearchModeFor(QString::fromLatin1(field)), 0, QChar(u','));
            QElapsedTimer t;
            t.start();
            const exchange::GoodsSearchOutcome outcome = search.search(input);
            f.ms.push_back(msSince(t));
            foundRow = outcome.row;
            result = outcome.result;
        }
        return f;
    };
    using Result = exchange::GoodsSearchOutcome::Result;
    int nameRow = -1;
    Result nameResult = Result::InputError;
    const Figures nameSearch = timeSearch("IM_TOV", {QStringLiteral("НОЙ 10000"), {}, {}}, nameRow, nameResult);
    int priceRow = -1;
    Result priceResult = Result::InputError;
    const Figures priceSearch =
        timeSearch("CENA_TOV", {{}, QStringLiteral("99999,00"), QStringLiteral("99999,99")}, priceRow, priceResult);

    // --- figures ---------------------------------------------------------------------------------
    std::printf("five runs each; GUI-thread wall time, events handled and the grid painted\n\n");
    report("open: new grid, setModel + attach + paint", firstOpen, kGridGoalMs);
    report("open: attach again on the grid + paint", reattach, kGridGoalMs);
    report("scroll: scrollToBottom + paint", toBottom, kGridGoalMs);
    report("scroll: worst PageDown step + paint", pageStepWorst, kGridGoalMs);
    report("scroll: all PageDown steps, top to bottom", pageTotal, 0);
    report("jump: setCurrentIndex(row 9999) + scrollTo", jump, kGridGoalMs);
    report("search: name fragment, found in last row", nameSearch, kSearchGoalMs);
    report("search: price range, nothing found", priceSearch, kSearchGoalMs);

    std::printf("\nwhat the grid asked of the model\n");
    report("reset alone: attach(), no events, no paint", attachAlone, 0);
    std::printf("  attach(): %ld data() calls, %d rows read (new grid: %ld rows read)\n", dataCallsByReset,
                rowsReadByReset, firstOpenRowsAtReset);
    std::printf("  events + paint after attach: %ld data() calls over %d rows (%d rows shown); "
                "%ld vertical headerData() calls\n",
                dataCallsAfterReset, rowsReadAfterReset, shownRows, verticalHeaderCalls);
    std::printf("  scrollToBottom + paint: %d rows read\n", rowsReadToBottom);
    const bool noPerRowWork = rowsReadByReset == 0 && firstOpenRowsAtReset == 0 && verticalHeaderCalls == 0
                              && rowsReadAfterReset <= shownRows + 1 && rowsReadToBottom <= shownRows + 1;
    g_allMet = g_allMet && noPerRowWork;
    std::printf("  GOAL %s: a reset reads no row; a paint reads only the rows shown\n", noPerRowWork ? "MET" : "MISSED");

    std::printf("\nchecks\n");
    std::printf("  page steps: %d, last row reached %d; scrollToBottom at the end: %s; row 9999 shown after jump: %s\n",
                pageSteps, lastRowReached, reachedBottom ? "yes" : "NO", lastShown ? "yes" : "NO");
    std::printf("  name search: %s row %d; price search: %s\n", nameResult == Result::Found ? "found" : "NOT found",
                nameRow, priceResult == Result::NotFound ? "nothing found" : "UNEXPECTED");
    const bool checksHold = reachedBottom && lastShown && lastRowReached == kArticles - 1 && nameResult == Result::Found
                            && nameRow == kArticles - 1 && priceResult == Result::NotFound;
    if (!checksHold)
        std::printf("  a check failed: the figures above do not measure what they claim\n");
    std::printf("\n%s\n", g_allMet && checksHold ? "ALL GOALS MET" : "SOME GOALS MISSED");
    return 0;
}
