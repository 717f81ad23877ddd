// The goods listing of 10,000 articles rendered into a PDF file, five times; the median is held
// against the goal of 3 s. Also shows the pages, the file size and the time per page.
//
//   build/bench/listings_bench
//
// TILLWRIGHT_PROGRAM_DIR names the folder holding DBF/ (default: the build's bin/).

#include <QDate>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "listings/ListingFill.h"
#include "listings/ListingPainter.h"
#include "ManyGoods.h"

using namespace tw;

namespace {

// Number of articles openManyGoods fills the goods table with before any timing starts; the
// printed count is read back from the table.
constexpr int kArticles = 10000;
constexpr int kRepeats = 5;
constexpr double kGoalSeconds = 3.0;

// Runs the pdfinfo tool on the file and reads the number after "Pages:". It returns -1 when the
// tool does not finish within 60 s or prints no such line, and 0 when the number does not convert.
int pagesOf(const QString& pdf)
{
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    if (!info.waitForFinished(60000))
        return -1;
    for (const QString& line : QString::fromUtf8(info.readAllStandardOutput()).split(u'\n'))
        if (line.startsWith(u"Pages:"))
            return line.section(u':', 1).trimmed().toInt();
    return -1;
}

} // namespace

int main(int argc, char** argv)
{
    // Offscreen lets QGuiApplication start without a display. A platform already named in the
    // environment is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Holds both the prepared working folder and the PDF; both are removed when the directory
    // object goes out of scope.
    QTemporaryDir home;
    store::WorkingTables tables;
    if (!bench::openManyGoods(tables, home, kArticles, TW_PROGRAM_DIR))
        return 2;
    listings::ListingFill fill;
    fill.ecrNumber = QStringLiteral("ВЛ20110042");
    fill.date = QDate::currentDate();
    const QString pdf = home.filePath(QStringLiteral("goods.pdf"));

    // Each repeat overwrites the same PDF. The time is recorded before the status is checked, and
    // the first failed write ends the run with status 2.
    std::vector<double> seconds;
    for (int i = 0; i < kRepeats; ++i) {
        QElapsedTimer timer;
        timer.start();
        const Status written = listings::writePdf(pdf, {listings::ListingKind::Goods}, tables, fill);
        seconds.push_back(timer.nsecsElapsed() / 1e9);
        if (!written) {
            std::fprintf(stderr, "%s\n", qPrintable(written.message()));
            return 2;
        }
    }
    std::sort(seconds.begin(), seconds.end());
    // The times are sorted first, so with five repeats index 2 is the middle one, and front and
    // back are the fastest and slowest.
    const double median = seconds[kRepeats / 2];
    const int pages = pagesOf(pdf);
    std::printf("goods listing, %d articles: %d pages, %.1f MB\n", tables.goods().recordCount(), pages,
                QFileInfo(pdf).size() / 1e6);
    // The per-page figure is printed as 0 when pagesOf could not count pages.
    std::printf("render to PDF: median %.3f s (min %.3f, max %.3f) of %d; %.2f ms a page; goal %.1f s: %s\n", median,
                seconds.front(), seconds.back(), kRepeats, pages > 0 ? median * 1000 / pages : 0.0, kGoalSeconds,
                median <= kGoalSeconds ? "met" : "MISSED");
    // Exit status 0 when the median meets the goal, 1 when it misses, 2 when setup or a write
    // failed.
    return median <= kGoalSeconds ? 0 : 1;
}
