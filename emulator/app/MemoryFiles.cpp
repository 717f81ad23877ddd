/*
 * Builds the register's memory by layering the profile and then an existing state file over the
 * built-in default, and writes the state file back when a path is set.
 */
#include "MemoryFiles.h"

#include "ProfileFile.h"

#include <QFileInfo>

namespace tw::emu {

QStringList loadMemory(const EmulatorOptions& options, EcrMemory& memory)
{
    memory = defaultMemory();
    if (!options.profilePath.isEmpty()) {
        if (const QStringList problems = readProfileFile(options.profilePath, memory, false); !problems.isEmpty())
            return problems;
    }
    // A state path whose file does not exist yet is not an error and simply leaves the profile's
    // memory.
    if (!options.statePath.isEmpty() && QFileInfo::exists(options.statePath))
        return readProfileFile(options.statePath, memory, true);
    return {};
}

QString saveState(const EmulatorOptions& options, const EcrMemory& memory)
{
    if (options.statePath.isEmpty())
        return {};
    return writeProfileFile(options.statePath, memory, true);
}

} // namespace tw::emu
