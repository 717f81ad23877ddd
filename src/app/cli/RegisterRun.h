#pragma once

#include <QString>
#include <functional>

#include "cli/CliOperator.h"
#include "cli/DataCommands.h"
#include "cli/RunOutput.h"

namespace tw::link {
class RegisterLine;
}
namespace tw::exchange {
struct WindowState;
}

namespace tw::cli {

struct CliOptions;

// What the run of a command on one register needs besides the options: the same for one
// register alone and for each of several, apart from what is said here.
struct RegisterRunSetup
{
    QString workingDir; // prepared
    QString traceFile;  // empty: no trace
    RunOutput* output = &standardStreams();
    CliOperator::Questions questions = CliOperator::Questions::OnTerminal;
    // Called on the register's thread whenever its window state changed.
    std::function<void(const exchange::WindowState&)> onStateChanged;
    ReadFolderOf readFolderOf;
    DataSetLoader loadDataSet;
};

// How the run on one register ended.
struct RegisterOutcome
{
    int exitCode = 2;
    QString words;         // for the summary of several registers: "done", "no register" ...
    QString factoryNumber; // as the register reported it; empty when none was identified
};

// Runs the command of `options` on the register at the end of `line`, in the prepared working
// folder, and closes the session.
RegisterOutcome runOnRegister(const CliOptions& options, link::RegisterLine& line, const RegisterRunSetup& setup);

} // namespace tw::cli
