#pragma once

#include <gtest/gtest.h>
#include <memory>

#include "EmulatorProcess.h"
#include "exchange/session/EcrSession.h"
#include "store/DecimalSeparator.h"
#include "store/Startup.h"

namespace tw::test {

// A session whose working folder is freshly prepared from the build's templates under `home`.
// Decimal texts use a comma, as on the systems the register's operators use.
inline std::unique_ptr<exchange::EcrSession> sessionWithFreshTables(link::Port& port, link::Clock& clock,
                                                                     link::Operator& op, const QString& home)
{
    store::StartupOptions options;
    options.programDir = programDir();
    options.homeOverride = home;
    const store::StartupResult prepared = store::prepareWorkingFolder(options);
    EXPECT_TRUE(prepared.status.isOk()) << prepared.status.message().toStdString();
    store::setDecimalSeparator(u',');
    return std::make_unique<exchange::EcrSession>(port, clock, op, prepared.workingDir);
}

} // namespace tw::test
