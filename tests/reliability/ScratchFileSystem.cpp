/*
 * Gives a test a folder on a tmpfs or ext4 file system. The constructor first tries mountOwn,
 * which works only as root: it mounts a 64 MiB tmpfs, or formats a 64 MiB image file as ext4 and
 * loop-mounts it, under `scratch`/mounted. When that fails, useSystems checks /dev/shm, or
 * `scratch` itself for ext4, by its statfs type and makes a folder there. mountOwn's reason for
 * failing stays in m_whyNot, so useSystems can put it into its description or its own error.
 * isValid() holds only once m_path is set, and the destructor undoes whatever mount or folder this
 * object made.
 */
#include "ScratchFileSystem.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <sys/vfs.h>
#include <unistd.h>

namespace tw::test {

namespace {

constexpr long kTmpfsMagic = 0x01021994;
constexpr long kExt4Magic = 0xEF53; // shared by ext2, ext3 and ext4

// Gives the statfs type of the file system holding `path`, or 0 when statfs fails, so a missing
// path never matches either kind's magic number.
long fileSystemOf(const QString& path)
{
    struct statfs info{};
    return ::statfs(QFile::encodeName(path).constData(), &info) == 0 ? long(info.f_type) : 0;
}

// Any kind other than Tmpfs counts as ext4 here, as in nameOf.
long magicOf(FileSystemKind kind)
{
    return kind == FileSystemKind::Tmpfs ? kTmpfsMagic : kExt4Magic;
}

const char* nameOf(FileSystemKind kind)
{
    return kind == FileSystemKind::Tmpfs ? "tmpfs" : "ext4";
}

// Runs a system tool; empty when it did its work, else what went wrong.
QString run(const QString& tool, const QStringList& args)
{
    // Searches PATH first, then /usr/sbin and /sbin, where mount and mkfs.ext4 usually live but
    // which a PATH may lack.
    const QString program =
        QStandardPaths::findExecutable(tool).isEmpty()
            ? QStandardPaths::findExecutable(tool, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
            : QStandardPaths::findExecutable(tool);
    if (program.isEmpty())
        return tool + QStringLiteral(" is not installed");
    QProcess p;
    // Merged channels let a failure carry whatever the tool printed on either stream.
    p.setProcessChannelMode(QProcess::MergedChannels);
    p.start(program, args);
    // A run that is still going after 60 s, crashes or exits with nonzero counts as failed, and
    // its output becomes the reason.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0)
        return tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAll()).trimmed();
    return QString();
}

} // namespace

ScratchFileSystem::ScratchFileSystem(FileSystemKind kind, const QString& scratch)
{
    // mountOwn must come first: useSystems reads the reason it left in m_whyNot.
    if (!mountOwn(kind, scratch))
        useSystems(kind, scratch);
    // The "test" subfolder is made only here, on whichever file system was chosen.
    if (isValid())
        QDir().mkpath(m_path);
}

ScratchFileSystem::~ScratchFileSystem()
{
    // Both fields can be set when a mount was made but failed its type check and the fallback then
    // made a folder, so each is handled on its own.
    if (!m_ownedFolder.isEmpty())
        QDir(m_ownedFolder).removeRecursively();
    // A plain umount comes first; if it reports failure, a lazy unmount (-l) detaches the mount so
    // the destructor does not block.
    if (!m_mountPoint.isEmpty() && !run(QStringLiteral("umount"), {m_mountPoint}).isEmpty())
        run(QStringLiteral("umount"), {QStringLiteral("-l"), m_mountPoint}); // still busy: detached
}

bool ScratchFileSystem::mountOwn(FileSystemKind kind, const QString& scratch)
{
    if (::geteuid() != 0) {
        m_whyNot = QStringLiteral("not run as root, so no file system can be mounted");
        return false;
    }
    const QString mountPoint = QDir(scratch).filePath(QStringLiteral("mounted"));
    QDir().mkpath(mountPoint);
    QString failed;
    if (kind == FileSystemKind::Tmpfs) {
        failed = run(QStringLiteral("mount"), {QStringLiteral("-t"), QStringLiteral("tmpfs"), QStringLiteral("-o"),
                                               QStringLiteral("size=64m"), QStringLiteral("tillwright-test"), mountPoint});
    } else {
        const QString image = QDir(scratch).filePath(QStringLiteral("ext4.img"));
        QFile file(image);
        if (!file.open(QIODevice::WriteOnly) || !file.resize(64 * 1024 * 1024))
            failed = QStringLiteral("no image file can be made in ") + scratch;
        // The image is closed before mkfs.ext4 opens it, so that its resize is complete.
        file.close();
        if (failed.isEmpty())
            failed = run(QStringLiteral("mkfs.ext4"), {QStringLiteral("-q"), QStringLiteral("-F"), image});
        if (failed.isEmpty())
            failed = run(QStringLiteral("mount"), {QStringLiteral("-o"), QStringLiteral("loop"), image, mountPoint});
    }
    if (!failed.isEmpty()) {
        m_whyNot = failed;
        return false;
    }
    // The mount point is recorded before the type check, so the destructor unmounts it even when
    // the check fails.
    m_mountPoint = mountPoint;
    if (fileSystemOf(mountPoint) != magicOf(kind)) {
        m_whyNot = QStringLiteral("the file system mounted at %1 is not %2").arg(mountPoint, QLatin1StringView(nameOf(kind)));
        return false;
    }
    m_path = QDir(mountPoint).filePath(QStringLiteral("test"));
    m_description = QStringLiteral("%1 mounted by the test at %2").arg(QLatin1StringView(nameOf(kind)), mountPoint);
    return true;
}

void ScratchFileSystem::useSystems(FileSystemKind kind, const QString& scratch)
{
    const QString candidate = kind == FileSystemKind::Tmpfs ? QStringLiteral("/dev/shm") : scratch;
    if (fileSystemOf(candidate) != magicOf(kind)) {
        m_whyNot = QStringLiteral("no %1 could be mounted (%2), and %3 is not on one")
                       .arg(QLatin1StringView(nameOf(kind)), m_whyNot, candidate);
        return;
    }
    // QTemporaryDir replaces XXXXXX with random characters, so parallel tests get distinct
    // folders.
    QTemporaryDir folder(QDir(candidate).filePath(QStringLiteral("tillwright-test-XXXXXX")));
    if (!folder.isValid()) {
        m_whyNot = QStringLiteral("no folder can be made in ") + candidate;
        return;
    }
    // The folder must outlive this local object; the destructor removes it through m_ownedFolder
    // instead.
    folder.setAutoRemove(false);
    m_ownedFolder = folder.path();
    m_path = QDir(m_ownedFolder).filePath(QStringLiteral("test"));
    m_description = QStringLiteral("the system's own %1 at %2 (%3)")
                        .arg(QLatin1StringView(nameOf(kind)), candidate, m_whyNot);
    // A usable folder exists, so whyNot() is empty; the mount failure now lives only in the
    // description.
    m_whyNot.clear();
}

} // namespace tw::test
