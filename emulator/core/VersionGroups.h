#pragma once

#include <QString>
#include <QStringList>

namespace tw::emu {

// Firmware version groups; a version belongs to a group when it contains one of its codes.
enum class VersionGroup
{
    Known,
    Extended,
    Levy,
    LongCode,
    LongNumber,
    LongCounter,
};

const QStringList& versionCodes(VersionGroup group);
bool inVersionGroup(const QString& version, VersionGroup group);

} // namespace tw::emu
