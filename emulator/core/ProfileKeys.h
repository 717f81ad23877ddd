#pragma once

#include "EcrMemory.h"

#include <QString>

#include <functional>
#include <vector>

namespace tw::emu {

// One key of the profile and state files ("key = value").
struct ProfileKey
{
    enum class Scope
    {
        Firmware, // profile only: what the register is
        Memory,   // profile gives the start value; the state file keeps the current one
    };
    QString name;
    Scope scope = Scope::Memory;
    QString description;
    std::function<QString(const EcrMemory&)> format;
    // Stores the value; returns an error text when the value is not acceptable.
    std::function<QString(EcrMemory&, const QString&)> parse;
};

const std::vector<ProfileKey>& profileKeys();
const ProfileKey* findProfileKey(const QString& name);

// Cross-field checks after loading: lengths against the configuration and the reply sizes the
// program reads. Returns one text per problem.
QStringList checkMemory(const EcrMemory& m);

// A word for the operator when the version line makes the register unknown or unfindable.
QString versionWarning(const EcrMemory& m);

} // namespace tw::emu
