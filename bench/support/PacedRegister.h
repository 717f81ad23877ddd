#pragma once

// The register the line benchmarks read from: the emulator on a pseudo-terminal as COM1, pacing
// the wire at its speed, with 2,000 articles programmed, and a working folder prepared beside it.

#include <QString>
#include <QStringList>
#include <cstdio>

#include "EmulatorProcess.h"
#include "store/Startup.h"
#include "TempFolder.h"

namespace tw::bench {

class PacedRegister
{
public:
    // False (and why on standard error) when the emulator or the working folder is not there.
    bool start(int speed)
    {
        const QString profile =
            test::writeProfile(m_folder.filePath(QStringLiteral("profile.txt")), {QStringLiteral("goods_seed = 2000")});
        if (!m_emulator.start(link(), {QStringLiteral("--speed"), QString::number(speed), QStringLiteral("--pace"),
                                       QStringLiteral("--profile"), profile})) {
            std::fprintf(stderr, "the emulator did not start\n");
            return false;
        }
        qputenv("TILLWRIGHT_COM1", link().toLocal8Bit());
        store::StartupOptions options;
        options.programDir = test::programDir();
        options.homeOverride = m_folder.path();
        m_prepared = store::prepareWorkingFolder(options);
        if (!m_prepared.status.isOk()) {
            std::fprintf(stderr, "%s\n", qPrintable(m_prepared.status.message()));
            return false;
        }
        return true;
    }

    QString link() const { return m_folder.filePath(QStringLiteral("ttyECR")); }
    QString workingDir() const { return m_prepared.workingDir; }
    const test::TempFolder& folder() const { return m_folder; }

private:
    test::TempFolder m_folder;
    test::EmulatorProcess m_emulator;
    store::StartupResult m_prepared;
};

} // namespace tw::bench
