#pragma once

#include <QStringList>
#include <cstdio>

#include "EmulatorProcess.h"
#include "MessageBoxes.h"
#include "TempFolder.h"
#include "store/Startup.h"

namespace tw::bench {

// Message boxes for a window nobody sits at: every question answered Yes, the lost-link notice
// No, every text kept.
class AnsweringBoxes : public ui::MessageBoxes
{
public:
    QStringList texts;
    bool askYesNo(QWidget*, const QString&, const QString& text) override
    {
        texts << text;
        return true;
    }
    void inform(QWidget*, const QString&, const QString& text) override { texts << text; }
    bool confirmLinkLost(QWidget*, const QString&, const QString& text) override
    {
        texts << text;
        return false;
    }
};

// A prepared working folder in a subfolder of the given one; empty (and said why) when it fails.
inline QString workingFolder(const test::TempFolder& folder, const QString& name)
{
    store::StartupOptions options;
    options.programDir = test::programDir();
    options.homeOverride = folder.subfolder(name);
    const store::StartupResult prepared = store::prepareWorkingFolder(options);
    if (!prepared.status) {
        std::fprintf(stderr, "%s\n", qPrintable(prepared.status.message()));
        return QString();
    }
    return prepared.workingDir;
}

} // namespace tw::bench
