#pragma once

#include <QString>
#include <memory>

#include "cli/PrivateHome.h"

namespace tw::cli {

// The working folder of the run on one register, prepared with the templates' empty tables.
struct WorkingHome
{
    std::unique_ptr<PrivateHome> privateHome; // held for as long as the run works there
    QString workingDir;
    QString error; // why there is none; empty when prepared
};

// Where the tables of one register's run live.
enum class HomeKind
{
    // TILLWRIGHT_HOME's when it is set, else a private folder, made after the folders of runs
    // that are gone have been removed: the one register of a run.
    FromEnvironment,
    // Always a private folder: one of several registers, which cannot share one. The run has
    // removed the folders of runs that are gone once, before its registers start.
    Private,
};

// Prepares the working folder; private ones are made in the temporary folder.
WorkingHome prepareWorkingHome(const QString& programDir, HomeKind kind);

} // namespace tw::cli
