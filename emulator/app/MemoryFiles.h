#pragma once

#include "EcrMemory.h"
#include "EmulatorOptions.h"

#include <QStringList>

namespace tw::emu {

// The register's memory at start: the built-in one, then the profile, then the state file left
// by an earlier run. Problems (file, line and what is wrong) are returned; empty when it loaded.
QStringList loadMemory(const EmulatorOptions& options, EcrMemory& memory);

// Writes the memory to the state file, when there is one. Error text or nothing.
QString saveState(const EmulatorOptions& options, const EcrMemory& memory);

} // namespace tw::emu
