/*
 * Builds the list of port entries for one run, either from --port or from a file, and checks a
 * list of two or more entries. Checking rejects empty entries, entries choosePorts refuses, and
 * pairs that reach the same line. Two entries count as the same line when lineOf gives the same
 * key, which is the device or the lowercased host:port of a network address.
 */
#include "cli/PortList.h"

#include <QFile>
#include <QSet>

#include "link/PortArgument.h"
#include "link/PortNames.h"
#include "link/network/NetworkAddress.h"
#include "resources/CliTexts.h"

namespace tw::cli {

namespace {

// The line a port name leads to: two entries name the same register when they open the same
// device (two port numbers may, through TILLWRIGHT_COMn) or reach the same port of a network
// server, whatever the protocol.
QString lineOf(const QString& portName)
{
    const QString device = link::deviceForPortName(portName);
    if (link::looksLikeNetworkAddress(device)) {
        const link::ParsedNetworkAddress parsed = link::parseNetworkAddress(device);
        // An address that does not parse keeps the device string as its key; lowercasing the host
        // makes "Host:5000" and "host:5000" the same line.
        if (parsed.address)
            return parsed.address->host.toLower() + u':' + QString::number(parsed.address->port);
    }
    return device;
}

} // namespace

PortList portsFromOption(const QString& value)
{
    PortList list;
    // Without a comma the value is kept untrimmed and unchecked; an empty value gives no entries
    // and no error.
    if (!value.contains(u',')) {
        if (!value.isEmpty())
            list.entries << value;
        return list;
    }
    for (const QString& entry : value.split(u',')) {
        // Any empty entry, as in "1,,2" or a trailing comma, rejects the whole list.
        if (entry.trimmed().isEmpty()) {
            list.error = texts::kEmptyPortEntry.arg(value);
            return list;
        }
        list.entries << entry.trimmed();
    }
    return list;
}

PortList portsFromFile(const QString& file)
{
    PortList list;
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) {
        list.error = texts::kCannotReadPorts.arg(file, f.errorString());
        return list;
    }
    const QStringList lines = QString::fromUtf8(f.readAll()).split(u'\n');
    for (const QString& line : lines) {
        // The text before the first "#" is kept and trimmed, so "3 # till" gives "3" and a
        // comment-only line gives nothing.
        const QString entry = line.section(u'#', 0, 0).trimmed();
        if (!entry.isEmpty())
            list.entries << entry;
    }
    // A readable file with no entries is an error.
    if (list.entries.isEmpty())
        list.error = texts::kNoPortsInFile.arg(file);
    return list;
}

QString checkSeveralPorts(const QStringList& entries)
{
    // Zero or one entry is not checked here.
    if (entries.size() < 2)
        return {};
    QSet<QString> seen;
    for (const QString& entry : entries) {
        if (entry.trimmed().isEmpty())
            return texts::kEmptyPortEntry.arg(entries.join(u','));
        const link::PortChoice choice = link::choosePorts(QStringList{entry});
        if (!choice.status)
            return texts::kBadPortEntry.arg(entry, choice.status.message());
        // Each entry is checked on its own; its first chosen port gives the key compared for
        // duplicates.
        const QString key = lineOf(choice.ports.front());
        if (seen.contains(key))
            return texts::kDuplicatePort.arg(entry);
        seen.insert(key);
    }
    return {};
}

} // namespace tw::cli
