#pragma once

#include <QLockFile>
#include <QString>
#include <memory>

#include "store/Status.h"

namespace tw::exchange {

// A data set is saved into a staging folder inside its folder, then put in place as one step:
//
//   1. the six files are written into DIR/.tillwright-saving-XXXXXX and flushed to disk;
//   2. the marker file "COMPLETE" is written there (and flushed): from now on the new data set
//      is the one that counts;
//   3. the six files are renamed over the old ones, then the staging folder is removed.
//
// A save killed before step 2 leaves a staging folder without the marker: it is thrown away and
// the old data set stays. A save killed during step 3 leaves a marked staging folder: the next
// save or load of that folder moves the rest of its files in before it touches anything, so the
// folder never stays a mix of old and new files. A lock file beside them keeps two programs from
// saving into one folder at once; a lock left by a killed process is taken over.

inline constexpr char kStagingPrefix[] = ".tillwright-saving-";
inline constexpr char kStagingComplete[] = "COMPLETE";
inline constexpr char kFolderLockName[] = ".tillwright-saving.lock";

// Holds the folder for one save or load. Without write access to the folder (a load from a
// read-only medium) nothing can be pending there that this program could finish, and the
// folder is used without a lock.
class DataSetFolderLock
{
public:
    explicit DataSetFolderLock(const QString& folder);
    // Empty when the folder is held; else why not (another program is saving there).
    const QString& error() const { return m_error; }

private:
    std::unique_ptr<QLockFile> m_lock;
    QString m_error;
};

// Finishes a save that was killed after it had marked its data set complete, and removes what
// a save killed earlier left. Fails when a complete data set cannot be moved in.
Status settleInterruptedSaves(const QString& folder);

// Steps 1 (the flush) to 3 for a staging folder that holds the six files.
Status commitStagedDataSet(const QString& staging, const QString& folder);

} // namespace tw::exchange
