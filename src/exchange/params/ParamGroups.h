#pragma once

#include <QString>
#include <algorithm>

#include "exchange/session/EcrSession.h"
#include "link/ParameterRecord.h"
#include "link/VersionGroups.h"

namespace tw::exchange {

// Tax groups with a rate field that the register has: T - 1, at most the four rows.
inline int rateGroups(const EcrSession& s)
{
    return std::clamp(s.state.EcrConfig.taxQnt - 1, 0, 4);
}

// Levy rates travel and are compared on levy firmware with "НДСвлж+Сб" chosen.
inline bool leviesApply(const EcrSession& s)
{
    return link::isLevyVersion(s.state.EcrVersion) && s.window.params.taxKind == link::VatAndLevies;
}

// Letter of tax group g (0..3) in the diagnostics.
inline QString groupLetter(int g)
{
    static const QString letters[] = {QStringLiteral("А"), QStringLiteral("Б"), QStringLiteral("В"),
                                      QStringLiteral("Г")};
    return letters[std::clamp(g, 0, 3)];
}

} // namespace tw::exchange
