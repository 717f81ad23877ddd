#pragma once

#include "link/EcrConfig.h"

namespace tw::store {
class Table;
}

namespace tw::exchange {

// Rebuilds the register's configuration from a data set's factory settings table (its
// PARAMETER / VALUE / ON_OFF rows), starting from the configuration known so far. Keys are
// matched exactly; the option byte is rebuilt from nothing; values that are not what the key
// expects leave that entry as it was. taxCodesAreOem: the data set's text is in the OEM page.
link::EcrConfigRecord configFromFactorySettings(store::Table& factorySettings, const link::EcrConfigRecord& start,
                                                bool taxCodesAreOem);

} // namespace tw::exchange
