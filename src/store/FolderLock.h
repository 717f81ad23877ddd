#pragma once

#include <QLockFile>
#include <QString>
#include <memory>
#include <vector>

namespace tw::store {

// Holds a folder for one program at a time and puts no file into it: the open folder itself
// carries the lock, which the system drops when its holder ends, however it ends. Where a
// folder cannot be locked so (network file systems, systems without such locks), a lock file
// in the temporary folder, named after the folder's canonical path, does the same. Either way
// the folder is known by its canonical path: named through a symbolic link, with a trailing
// separator or as ".", it is the same folder.
class FolderLock
{
public:
    // Waits at most waitMs for another holder to let go.
    FolderLock(const QString& folder, int waitMs);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    // False when another program holds the folder. A folder that can be locked in no way (no
    // temporary folder for the lock file) counts as held: nothing better can be done.
    bool held() const { return m_held; }

    // Holds another folder as well: one about to exchange names with this one, so that the
    // name stays held whatever it comes to mean until this lock ends. False when it cannot be.
    bool alsoHold(const QString& folder);

private:
    bool m_held = false;
    std::vector<int> m_openFolders; // the locked folders' descriptors
    std::unique_ptr<QLockFile> m_lockFile;
};

} // namespace tw::store
