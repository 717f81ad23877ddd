#pragma once

#include <QString>
#include <QStringList>

#include "Status.h"

namespace tw::store {

struct StartupOptions
{
    QString programDir;         // folder of the executable, holding DBF/
    QString homeOverride;       // TILLWRIGHT_HOME: the working folder becomes <home>/CURRENT
    QString userDataDir;        // fallback when the program folder is not writable
    bool restrictToFirstCpu = false; // the desktop program does; tools and tests do not
};

struct StartupResult
{
    Status status;      // failed: the collected message; the program ends after showing it
    QString workingDir; // the working folder actually used
};

// Where the working folder lies: <TILLWRIGHT_HOME>/CURRENT when set, else the program folder's
// CURRENT when it can be written, else CURRENT in the user's data folder.
QString resolveWorkingDir(const StartupOptions& options);

// Options from the environment and the running executable.
StartupOptions startupOptionsFromEnvironment(const QString& programDir);

// The start-up of the program: restricts it to the first processor when asked, takes the system's
// decimal separator, and prepares the working folder: creates it when missing and copies every
// template over its working file and control twin. Every failed copy is collected into one
// message.
StartupResult prepareWorkingFolder(const StartupOptions& options);

// Restricts the process to the first processor when the machine has more than one.
void restrictToFirstProcessor();

} // namespace tw::store
