/*
 * Holds the firmware version codes of each group and tests a version string against them by
 * substring match. versionCodes() hands out references to function-local static lists, built once
 * on the first call, and inVersionGroup() searches the chosen list. Known's codes carry '!' marks
 * on both sides, while the other groups' bare codes also match inside them, so a version
 * containing "!61-03!" belongs to all six groups.
 */
#include "VersionGroups.h"

namespace tw::emu {

const QStringList& versionCodes(VersionGroup group)
{
    static const QStringList known = {
        QStringLiteral("!52-01!"), QStringLiteral("!52-02!"), QStringLiteral("!52-03!"),
        QStringLiteral("!52-05!"), QStringLiteral("!52-07!"), QStringLiteral("!52-09!"),
        QStringLiteral("!52-08!"), QStringLiteral("!52-10!"), QStringLiteral("!53-01!"),
        QStringLiteral("!61-01!"), QStringLiteral("!61-02!"), QStringLiteral("!61-03!"),
        QStringLiteral("!64-01!"), QStringLiteral("!64-02!"), QStringLiteral("!65-01!"),
        QStringLiteral("!65-02!")};
    // From Extended down to LongCounter, each list is a subset of the one before it, so a version
    // in a later group is in every earlier one of these.
    static const QStringList extended = {
        QStringLiteral("52-02"), QStringLiteral("61-01"), QStringLiteral("52-03"), QStringLiteral("61-02"),
        QStringLiteral("52-05"), QStringLiteral("52-07"), QStringLiteral("52-09"), QStringLiteral("52-08"),
        QStringLiteral("52-10"), QStringLiteral("61-03"), QStringLiteral("64-02"), QStringLiteral("65-02")};
    static const QStringList levy = {
        QStringLiteral("52-03"), QStringLiteral("61-02"), QStringLiteral("52-05"), QStringLiteral("52-07"),
        QStringLiteral("52-09"), QStringLiteral("52-08"), QStringLiteral("52-10"), QStringLiteral("61-03"),
        QStringLiteral("64-02"), QStringLiteral("65-02")};
    static const QStringList longCode = {
        QStringLiteral("52-05"), QStringLiteral("52-07"), QStringLiteral("52-09"), QStringLiteral("52-08"),
        QStringLiteral("52-10"), QStringLiteral("61-03"), QStringLiteral("64-02"), QStringLiteral("65-02")};
    static const QStringList longNumber = {QStringLiteral("52-09"), QStringLiteral("52-08"),
                                           QStringLiteral("52-10"), QStringLiteral("61-03"),
                                           QStringLiteral("64-02"), QStringLiteral("65-02")};
    static const QStringList longCounter = {QStringLiteral("61-03"), QStringLiteral("64-02")};
    switch (group) {
    case VersionGroup::Known:
        return known;
    case VersionGroup::Extended:
        return extended;
    case VersionGroup::Levy:
        return levy;
    case VersionGroup::LongCode:
        return longCode;
    case VersionGroup::LongNumber:
        return longNumber;
    case VersionGroup::LongCounter:
        return longCounter;
    }
    // Reached only for a value outside the enumerators, such as one cast from a bad integer; it
    // falls back to Known.
    return known;
}

bool inVersionGroup(const QString& version, VersionGroup group)
{
    for (const QString& code : versionCodes(group)) {
        // A case-sensitive substring test; an empty version matches nothing, as no list holds an
        // empty code.
        if (version.contains(code))
            return true;
    }
    return false;
}

} // namespace tw::emu
