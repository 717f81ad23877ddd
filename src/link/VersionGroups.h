#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace tw::link {

// The 16 firmware tags the program knows, each with its "!" delimiters, e.g. "!52-02!".
const QList<QByteArray>& knownVersionTags();

// The first known tag found anywhere in the bytes, or empty.
QByteArray findKnownVersionTag(const QByteArray& bytes);

// Version groups: a version belongs to a group when it contains one of the group's codes.
bool isKnownVersion(const QString& version);
bool isExtendedVersion(const QString& version);
bool isLevyVersion(const QString& version);
bool isLongCodeVersion(const QString& version);
bool isLongNumberVersion(const QString& version);
bool isLongCounterVersion(const QString& version);

} // namespace tw::link
