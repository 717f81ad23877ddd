#include "cli/WorkingHome.h"

#include <QDir>

#include "resources/CliTexts.h"
#include "store/Startup.h"

namespace tw::cli {

WorkingHome prepareWorkingHome(const QString& programDir, HomeKind kind)
{
    WorkingHome home;
    store::StartupOptions startup = store::startupOptionsFromEnvironment(programDir);
    if (kind == HomeKind::Private)
        startup.homeOverride.clear();
    // Without TILLWRIGHT_HOME the tables live in a private folder, so the command never
    // touches the working tables of a desktop program that runs at the same time.
    if (startup.homeOverride.isEmpty()) {
        if (kind == HomeKind::FromEnvironment)
            removeAbandonedHomes(QDir::tempPath());
        home.privateHome = std::make_unique<PrivateHome>();
        if (!home.privateHome->isValid()) {
            home.error = texts::kNoTemporaryFolder;
            return home;
        }
        startup.homeOverride = home.privateHome->path();
    }
    const store::StartupResult prepared = store::prepareWorkingFolder(startup);
    if (!prepared.status)
        home.error = prepared.status.message();
    else
        home.workingDir = prepared.workingDir;
    return home;
}

} // namespace tw::cli
