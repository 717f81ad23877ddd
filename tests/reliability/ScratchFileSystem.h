#pragma once

#include <QString>

namespace tw::test {

enum class FileSystemKind
{
    Tmpfs,
    Ext4,
};

// A folder on a file system of the given kind for one test. Where the test may mount one (as
// root), it is a file system of its own: a tmpfs, or ext4 on a loop device made from a file
// beside it, unmounted again at the end. Elsewhere it is a folder on the system's own file
// system of that kind (/dev/shm for tmpfs, the temporary folder when that is ext4), and when
// there is none, there is no folder and whyNot() says why.
class ScratchFileSystem
{
public:
    // `scratch`: a folder of the test's own, for the mount point and the image file.
    ScratchFileSystem(FileSystemKind kind, const QString& scratch);
    ~ScratchFileSystem();
    ScratchFileSystem(const ScratchFileSystem&) = delete;
    ScratchFileSystem& operator=(const ScratchFileSystem&) = delete;

    bool isValid() const { return !m_path.isEmpty(); }
    // An empty folder on the file system.
    const QString& path() const { return m_path; }
    // What the folder is on, for the test's output.
    const QString& description() const { return m_description; }
    const QString& whyNot() const { return m_whyNot; }

private:
    bool mountOwn(FileSystemKind kind, const QString& scratch);
    void useSystems(FileSystemKind kind, const QString& scratch);

    QString m_path;
    QString m_mountPoint; // when mounted by this object
    QString m_ownedFolder; // when made by this object on the system's file system
    QString m_description;
    QString m_whyNot;
};

} // namespace tw::test
