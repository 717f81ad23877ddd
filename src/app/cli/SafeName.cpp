/*
 * Makes file and folder names out of arbitrary text, and the port suffix that keeps apart the
 * files of registers run together.
 */
#include "cli/SafeName.h"

#include <QDir>
#include <QFileInfo>

namespace tw::cli {

namespace {
constexpr qsizetype kLongestName = 64;
}

QString safeName(const QString& text, const QString& fallback)
{
    QString name;
    // Example: " A/B  c " is trimmed, then each run of other characters becomes one "_", giving
    // "A_B_c".
    for (const QChar c : text.trimmed()) {
        if (c.isLetterOrNumber() || c == u'-' || c == u'.')
            name += c;
        else if (!name.endsWith(u'_'))
            name += u'_';
    }
    // Dots at either end make hidden files, "." and "..", or names Windows cuts short.
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    // The name is cut before the trailing dots are removed, so a cut cannot leave one.
    name.truncate(kLongestName);
    while (name.endsWith(u'.'))
        name.chop(1);
    if (name.isEmpty() || name == u"_")
        return fallback;
    return name;
}

QString portSuffix(const QString& portEntry)
{
    return QStringLiteral("-port-") + safeName(portEntry, QStringLiteral("port"));
}

QString fileOfPort(const QString& file, const QString& portEntry)
{
    const QFileInfo info(file);
    const QString port = portSuffix(portEntry);
    const QString suffix = info.completeSuffix();
    // "out.csv" on COM3 gives "out-port-COM3.csv", and "a.tar.gz" keeps ".tar.gz". With no suffix,
    // or a name starting with a dot, the suffix goes at the end.
    const QString name = suffix.isEmpty() || info.baseName().isEmpty()
                             ? info.fileName() + port
                             : info.baseName() + port + u'.' + suffix;
    return info.dir().filePath(name);
}

} // namespace tw::cli
