#pragma once

// A working folder whose goods table holds many articles, for the benchmarks: prepared from
// the templates, the article constraint widened when the template's refuses the higher ones.

#include <QString>
#include <QTemporaryDir>
#include <cstdio>

#include "store/Startup.h"
#include "store/Status.h"
#include "store/WorkingTables.h"

namespace tw::bench {

inline Status fillGoods(store::Table& goods, int articles)
{
    static const QString kName = QStringLiteral("Хлеб пшеничный %1");
    static const QString kLastName = QStringLiteral("Хлеб ржаной %1");
    Status done;
    for (int art = 1; art <= articles && done; ++art) {
        done.also(goods.append());
        done.also(goods.setInteger("ART", art));
        done.also(goods.setText("IM_TOV", (art == articles ? kLastName : kName).arg(art, 5, 10, QLatin1Char('0'))));
        done.also(goods.setNumber("CENA_TOV", art * 1.25));
        done.also(goods.setNumber("OSTATOK", (art % 100) + 0.5));
        done.also(goods.setInteger("KOD_OTD", art % 16 + 1));
        done.also(goods.setText("SH_KOD", QStringLiteral("48200%1").arg(art, 8, 10, QLatin1Char('0'))));
        done.also(goods.post());
        if (!done)
            done = Status::fail(QStringLiteral("article %1: %2").arg(art).arg(done.message()));
    }
    return done;
}

// Prepares the working folder in `home` and opens its goods table filled with `articles`
// articles, on the first one. False, with the reason on standard error, when that fails.
// TILLWRIGHT_PROGRAM_DIR names the folder holding DBF/ (default: `builtProgramDir`).
inline bool openManyGoods(store::WorkingTables& tables, const QTemporaryDir& home, int articles,
                          const char* builtProgramDir)
{
    store::StartupOptions options;
    const QByteArray programDir = qgetenv("TILLWRIGHT_PROGRAM_DIR");
    options.programDir = programDir.isEmpty() ? QString::fromLocal8Bit(builtProgramDir) : QString::fromLocal8Bit(programDir);
    options.homeOverride = home.path();
    const store::StartupResult started = store::prepareWorkingFolder(options);
    if (!started.status) {
        std::fprintf(stderr, "working folder: %s\n", qPrintable(started.status.message()));
        return false;
    }
    tables.setWorkingDir(started.workingDir);
    store::Table& goods = tables.goods();
    if (const Status opened = tables.openWorking(goods); !opened) {
        std::fprintf(stderr, "goods: %s\n", qPrintable(opened.message()));
        return false;
    }
    if (!goods.constraint("ART").isEmpty()) {
        std::printf("template ART constraint: %s (widened)\n", qPrintable(goods.constraint("ART")));
        Status widened = goods.close();
        widened.also(goods.setConstraint("ART", QStringLiteral("(Art > -1) and (Art < %1)").arg(articles + 1),
                                         QStringLiteral("ART")));
        widened.also(tables.openWorking(goods));
        if (!widened) {
            std::fprintf(stderr, "widening the ART constraint: %s\n", qPrintable(widened.message()));
            return false;
        }
    }
    if (const Status filled = fillGoods(goods, articles); !filled) {
        std::fprintf(stderr, "filling goods: %s\n", qPrintable(filled.message()));
        return false;
    }
    if (const Status first = goods.first(); !first) {
        std::fprintf(stderr, "goods: %s\n", qPrintable(first.message()));
        return false;
    }
    return true;
}

} // namespace tw::bench
