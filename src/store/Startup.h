#pragma once

#include <QString>
#include <QStringList>

#include "store/Status.h"

namespace tw::store {

struct StartupOptions
{
    QString programDir;         // folder of the executable, holding DBF/
    QString templateDir;        // the template tables; empty: <programDir>/DBF
    QString homeOverride;       // TILLWRIGHT_HOME: the working folder becomes <home>/CURRENT
    QString userDataDir;        // fallback when the program folder is not writable
    // An installed program's folder (PREFIX/bin) holds programs only, even when it can be written.
    bool workBesideProgram = true;
    bool restrictToFirstCpu = false; // the desktop program does; tools and tests do not
};

// Where a program finds its templates.
struct ProgramLayout
{
    QString templateDir;
    bool installed = false; // the templates come from the installed data folder, not the program folder
};

// The templates of the program in programDir: its own DBF/ (the build tree, a program folder
// copied as a whole), else DBF/ in the installed data folder, found relative to the program
// (PREFIX/bin -> PREFIX/share/tillwright) so that a package unpacked anywhere finds it; else its
// own DBF/ again, whose absence the start-up reports. dataDirFromProgram: the data folder relative
// to programDir, by default the one the install rules use.
ProgramLayout programLayout(const QString& programDir, const QString& dataDirFromProgram = {});

struct StartupResult
{
    Status status;      // failed: the collected message; the program ends after showing it
    QString workingDir; // the working folder actually used
};

// Where the working folder lies: <TILLWRIGHT_HOME>/CURRENT when set, else the program folder's
// CURRENT when it can be written (and the program is not installed), else CURRENT in the user's
// data folder.
QString resolveWorkingDir(const StartupOptions& options);

// Options from the environment and the running executable: its templates and whether it is
// installed (see programLayout).
StartupOptions startupOptionsFromEnvironment(const QString& programDir);

// The start-up of the program: restricts it to the first processor when asked, takes the system's
// decimal separator, and prepares the working folder: creates it when missing and copies every
// template over its working file and control twin. Every failed copy is collected into one
// message.
StartupResult prepareWorkingFolder(const StartupOptions& options);

// Restricts the process to the first processor when the machine has more than one.
void restrictToFirstProcessor();

} // namespace tw::store
