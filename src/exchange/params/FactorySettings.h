#pragma once

#include <QList>
#include <QString>

#include "link/EcrConfig.h"

namespace tw::exchange {

class EcrSession;

// One row of the factory-settings table: key, caption, value text or on/off mark.
struct FactorySetting
{
    QString parameter;
    QString caption;
    QString value; // value settings
    bool on = false; // on/off settings (rows 1..8)
    bool isSwitch = false;
};

// The 32 rows of the factory-settings table for a configuration, in order. The keys and value
// texts are also the storage format of saved data sets.
QList<FactorySetting> factorySettings(const link::EcrConfigRecord& config);

// Rebuilds the factory-settings table from the configuration; true unless the table could not
// be opened or refused a value (listed in the diagnostics).
bool readFactorySettings(EcrSession& session);

} // namespace tw::exchange
