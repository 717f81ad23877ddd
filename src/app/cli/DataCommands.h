#pragma once

#include <QStringList>
#include <functional>

#include "cli/RunOutput.h"

namespace tw::exchange {
class EcrSession;
}

namespace tw::cli {

class CliOperator;
struct CliOptions;

// True when the folder holds a data set; otherwise says so.
bool holdsDataSetOrSays(const QString& folder, RunOutput& output = standardStreams());

// Loads the data set of the folder into the working tables, without a register; false (said)
// when the folder holds none or it cannot be loaded.
bool loadDataSet(exchange::EcrSession& session, const QString& folder);

// Where a read saves the data set of the register it has identified; by default the command's
// folder (several registers: a folder of each one's own under it).
using ReadFolderOf = std::function<QString(const exchange::EcrSession& session)>;
// Loads the data set of the folder that a write programs; by default as the window loads one
// (several registers: one register at a time).
using DataSetLoader = std::function<bool(exchange::EcrSession& session, const QString& folder)>;

// Each connects first and returns the exit code.
int runReport(exchange::EcrSession& session, CliOperator& op, const CliOptions& options);
int runRead(exchange::EcrSession& session, CliOperator& op, const CliOptions& options,
            const ReadFolderOf& folderOf = {});
int runWrite(exchange::EcrSession& session, CliOperator& op, const CliOptions& options,
             const DataSetLoader& load = {});

} // namespace tw::cli
