/*
 * Sorts firmware version strings into groups by substring match against fixed code lists. The
 * known tags carry "!" delimiters, while the group codes do not. The groups nest: each long-field
 * group is a subset of the one before it, from extended through levy, long code and long number
 * down to long counter.
 */
#include "link/VersionGroups.h"

#include <QList>

namespace tw::link {

namespace {

// A code counts anywhere in the text, so "52-05" matches inside "!52-05!" or any longer string.
// The first hit returns.
bool containsAny(const QString& version, std::initializer_list<const char*> codes)
{
    for (const char* code : codes) {
        if (version.contains(QLatin1String(code)))
            return true;
    }
    return false;
}

} // namespace

const QList<QByteArray>& knownVersionTags()
{
    // A function-local static, built once on first use. Its order is the order in which
    // findKnownVersionTag searches.
    static const QList<QByteArray> tags = {
        "!52-01!", "!52-02!", "!52-03!", "!52-05!", "!52-07!", "!52-09!", "!52-08!", "!52-10!",
        "!53-01!", "!61-01!", "!61-02!", "!61-03!", "!64-01!", "!64-02!", "!65-01!", "!65-02!",
    };
    return tags;
}

QByteArray findKnownVersionTag(const QByteArray& bytes)
{
    for (const QByteArray& tag : knownVersionTags()) {
        // When the bytes hold several tags, the one earliest in the list wins, not the one
        // earliest in the bytes.
        if (bytes.contains(tag))
            return tag;
    }
    return {};
}

bool isKnownVersion(const QString& version)
{
    // Known tags need their "!" delimiters, so a bare "52-02" is not a known version even though
    // isExtendedVersion accepts it.
    return !findKnownVersionTag(version.toLatin1()).isEmpty();
}

bool isExtendedVersion(const QString& version)
{
    return containsAny(version, {"52-02", "61-01", "52-03", "61-02", "52-05", "52-07", "52-09", "52-08",
                                 "52-10", "61-03", "64-02", "65-02"});
}

bool isLevyVersion(const QString& version)
{
    return containsAny(version,
                       {"52-03", "61-02", "52-05", "52-07", "52-09", "52-08", "52-10", "61-03", "64-02", "65-02"});
}

bool isLongCodeVersion(const QString& version)
{
    return containsAny(version, {"52-05", "52-07", "52-09", "52-08", "52-10", "61-03", "64-02", "65-02"});
}

bool isLongNumberVersion(const QString& version)
{
    return containsAny(version, {"52-09", "52-08", "52-10", "61-03", "64-02", "65-02"});
}

bool isLongCounterVersion(const QString& version)
{
    return containsAny(version, {"61-03", "64-02"});
}

} // namespace tw::link
