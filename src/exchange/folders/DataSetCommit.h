#pragma once

#include <QString>

#include "store/Status.h"

namespace tw::exchange {

// A data set is saved into a staging folder and put in place as one step. Where the data set
// folder holds nothing but the data set, the staging folder is beside it and the two folders
// exchange names whole (DataSetSwap.h). Elsewhere (other files in the folder, file systems and
// systems that cannot exchange folders) the staging folder is inside it:
//
//   1. the six files are written into DIR/.tillwright-saving-XXXXXX and flushed to disk;
//   2. the marker file "COMPLETE" is written there (and flushed): from now on the new data set
//      is the one that counts;
//   3. the six files are renamed over the old ones, then the staging folder is removed.
//
// A save killed before step 2 leaves a staging folder without the marker: it is thrown away and
// the old data set stays. A save killed during step 3 leaves a marked staging folder: the next
// save or load of that folder moves the rest of its files in before it touches anything, so the
// folder never stays a mix of old and new files. Either way the folder is held for one program
// at a time by a lock that puts no file into it (store/FolderLock.h), so a load that finds
// nothing to finish changes nothing there.

inline constexpr char kStagingPrefix[] = ".tillwright-saving-";
inline constexpr char kStagingComplete[] = "COMPLETE";
// The lock file earlier versions kept in the folder; one left by a killed run is removed.
inline constexpr char kFolderLockName[] = ".tillwright-saving.lock";
// How long a save or load waits for another one in the same folder to end.
inline constexpr int kFolderLockWaitMs = 3000;

// Finishes a save that was killed after it had marked its data set complete, and removes what
// a save killed earlier left, in the folder and beside it. Fails when a complete data set
// cannot be moved in, or when an earlier version of the program is saving there.
Status settleInterruptedSaves(const QString& folder);

// Flushes the six staged files and the staging folder to disk.
Status flushStagedDataSet(const QString& staging, const QString& folder);

// Steps 1 (the flush) to 3 for a staging folder inside the folder that holds the six files.
Status commitStagedDataSet(const QString& staging, const QString& folder);

} // namespace tw::exchange
