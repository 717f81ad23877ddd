// Appending, posting and re-reading a goods table of 10,000 articles, against writing and reading
// the same bytes with plain sequential file I/O. Run bench/store/run to see the ratio.

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "store/Schemas.h"
#include "store/Table.h"

using namespace tw::store;

namespace {

// Records written and read on each pass; it is also reported as the "articles" counter.
constexpr int kArticles = 10000;

// A benchmark whose table refused something measures nothing: it stops with the reason.
bool succeeded(benchmark::State& state, const tw::Status& status)
{
    if (!status)
        state.SkipWithError(status.message().toStdString().c_str());
    return status.isOk();
}

// `done` is tested only in the loop condition, so filling stops after the first article in which
// any step failed, and that status is returned.
tw::Status fillGoods(Table& t)
{
    tw::Status done;
    for (int art = 1; art <= kArticles && done; ++art) {
        done.also(t.append());
        done.also(t.setInteger("ART", art));
        done.also(t.setBytes("IM_TOV", "\xd5\xeb\xb3\xe1 \xe6\xe8\xf2\xed\xb3\xe9 0123"));
        done.also(t.setNumber("CENA_TOV", art * 1.25));
        done.also(t.setNumber("OSTATOK", art % 100));
        done.also(t.setBytes("SH_KOD", "4820000000017"));
        done.also(t.setInteger("KOD_OTD", art % 16 + 1));
        done.also(t.post());
    }
    return done;
}

double readBack(Table& t)
{
    double sum = 0;
    // Walks from the first record until eof or until next() fails. The field values and sizes are
    // summed so that the reads have a result DoNotOptimize can hold on to.
    for (bool more = t.first().isOk(); more && !t.eof(); more = t.next().isOk())
        sum += t.asNumber("CENA_TOV") + t.asInteger("ART") + t.asBytes("IM_TOV").size() + t.asBytes("SH_KOD").size();
    return sum;
}

void BM_TableAppendPostReread(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("goods.dbf"));
    // The empty table image is built once, outside the loop. Each pass truncates the file back to
    // it, so every iteration starts with no records.
    const QByteArray empty = emptyTableFile(goodsSchema());
    for (auto _ : state) {
        QFile f(file);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(empty);
        f.close();
        Table t(goodsSchema());
        // The table is closed and opened again so that readBack goes through a freshly opened
        // table; any failing step skips the benchmark with its reason.
        if (!succeeded(state, t.setPath(file)) || !succeeded(state, t.open()) || !succeeded(state, fillGoods(t))
            || !succeeded(state, t.close()) || !succeeded(state, t.open()))
            break;
        benchmark::DoNotOptimize(readBack(t));
        if (!succeeded(state, t.close()))
            break;
    }
    state.counters["articles"] = kArticles;
}

// The same bytes the table ends up with, written and read back in one sequential pass each.
void BM_PlainSequentialIo(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("goods.dbf"));
    {
        QFile f(file);
        f.open(QIODevice::WriteOnly);
        f.write(emptyTableFile(goodsSchema()));
        f.close();
        Table t(goodsSchema());
        if (!succeeded(state, t.setPath(file)) || !succeeded(state, t.open()) || !succeeded(state, fillGoods(t))
            || !succeeded(state, t.close()))
            return;
    }
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();
    const QString copy = dir.filePath(QStringLiteral("plain.dbf"));
    // Each pass truncates and rewrites the copy, then reads it back whole, with no record handling
    // in between.
    for (auto _ : state) {
        QFile out(copy);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
        out.close();
        QFile in(copy);
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(in.readAll());
    }
    // The file size, for comparing with the table benchmark's output.
    state.counters["bytes"] = double(bytes.size());
}

} // namespace

// Both benchmarks report in milliseconds so their times can be set side by side.
BENCHMARK(BM_TableAppendPostReread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSequentialIo)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
