// Appending, posting and re-reading a goods table of 10,000 articles, against writing and reading
// the same bytes with plain sequential file I/O. Run bench/store/run to see the ratio.

#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "Schemas.h"
#include "Table.h"

using namespace tw::store;

namespace {

constexpr int kArticles = 10000;

void fillGoods(Table& t)
{
    for (int art = 1; art <= kArticles; ++art) {
        t.append();
        t.setInteger("ART", art);
        t.setBytes("IM_TOV", "\xd5\xeb\xb3\xe1 \xe6\xe8\xf2\xed\xb3\xe9 0123");
        t.setNumber("CENA_TOV", art * 1.25);
        t.setNumber("OSTATOK", art % 100);
        t.setBytes("SH_KOD", "4820000000017");
        t.setInteger("KOD_OTD", art % 16 + 1);
        t.post();
    }
}

double readBack(Table& t)
{
    double sum = 0;
    t.first();
    while (!t.eof()) {
        sum += t.asNumber("CENA_TOV") + t.asInteger("ART") + t.asBytes("IM_TOV").size() + t.asBytes("SH_KOD").size();
        t.next();
    }
    return sum;
}

void BM_TableAppendPostReread(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("goods.dbf"));
    const QByteArray empty = emptyTableFile(goodsSchema());
    for (auto _ : state) {
        QFile f(file);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        f.write(empty);
        f.close();
        Table t(goodsSchema());
        t.setPath(file);
        t.open();
        fillGoods(t);
        t.close();
        t.open();
        benchmark::DoNotOptimize(readBack(t));
        t.close();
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
        t.setPath(file);
        t.open();
        fillGoods(t);
        t.close();
    }
    QFile f(file);
    f.open(QIODevice::ReadOnly);
    const QByteArray bytes = f.readAll();
    f.close();
    const QString copy = dir.filePath(QStringLiteral("plain.dbf"));
    for (auto _ : state) {
        QFile out(copy);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        out.write(bytes);
        out.close();
        QFile in(copy);
        in.open(QIODevice::ReadOnly);
        benchmark::DoNotOptimize(in.readAll());
    }
    state.counters["bytes"] = double(bytes.size());
}

} // namespace

BENCHMARK(BM_TableAppendPostReread)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainSequentialIo)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
