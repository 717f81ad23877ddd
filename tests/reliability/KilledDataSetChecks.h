#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tw::test {

// The six files of a data set, sorted by name.
const QStringList& dataSetFileNames();

// Everything in a folder, hidden entries and subfolders too, sorted by name.
QStringList entriesOf(const QString& dir);

// Checks (as test expectations) that a folder, as a killed save left it, holds the old or the
// new data set whole, byte for byte, and nothing else; says which (neither when it failed).
enum class DataSetLeft
{
    Old,
    New,
    Neither,
};
DataSetLeft expectOldOrNewDataSetAlone(const QString& dir, const QMap<QString, QByteArray>& old,
                                       const QMap<QString, QByteArray>& fresh);

} // namespace tw::test
