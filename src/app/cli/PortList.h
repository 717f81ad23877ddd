#pragma once

#include <QString>
#include <QStringList>

namespace tw::cli {

// The ports of one run, each entry exactly what a single --port takes: a port number 1..18 (or
// a network address). Two or more entries mean as many registers.
struct PortList
{
    QStringList entries;
    QString error; // what is wrong with the list; empty when it is usable
};

// --port's value: without a comma the one entry as it is (checked by the connection, as
// always), else its comma-separated entries, trimmed.
PortList portsFromOption(const QString& value);

// --ports FILE: one entry a line; blank lines are skipped and "#" starts a comment.
PortList portsFromFile(const QString& file);

// What is wrong with a list of several entries (an empty one, one that is no port, one given
// twice); empty when nothing is. A single entry is left to the connection.
QString checkSeveralPorts(const QStringList& entries);

} // namespace tw::cli
