#pragma once

#include <QString>

namespace tw::store {
class FolderLock;
}

namespace tw::exchange {

// A data set folder that holds nothing but the data set's files (what our saves make) is saved
// by exchanging it whole for a folder that holds the new data set:
//
//   1. the staging folder ".NAME.tillwright-saving" is made beside the folder NAME, on the same
//      file system, with NAME's owner, permissions and access lists, and held with NAME; the
//      mark "NEW-DATA-SET" in it says that it holds a data set not yet put in place;
//   2. the six files are written into it; they and the folder are flushed to disk, and the mark
//      is removed;
//   3. the two folders exchange names in one step, and the parent folder is flushed: NAME holds
//      the new data set, the staging name the old one;
//   4. the old data set is removed.
//
// Killed at any point, NAME holds the old or the new data set whole. The staging folder a
// killed save leaves holds either the new data set not yet put in place (all of it goes, with
// whatever a write cut short left there) or the old one already put out of it (its data set
// files go; anything else was put into NAME while it was being exchanged, and goes back). The
// next save or load of NAME removes it either way. The folder is named by its canonical path
// throughout: a symbolic link to it stays a link to it.

inline constexpr char kSwapStagingSuffix[] = ".tillwright-saving";
inline constexpr char kSwapStagingMark[] = "NEW-DATA-SET";

// The staging folder beside a data set folder.
QString swapStagingFor(const QString& canonicalFolder);

// Makes the staging folder when the folder can be exchanged whole, and holds it with the
// folder; else returns an empty path and says in *whyNot why not (for the trace).
QString makeSwapStaging(const QString& canonicalFolder, store::FolderLock& lock, QString* whyNot);

// Steps 3 and 4 for a staging folder that holds the six files, flushed. False, and *why says
// why, when the folders cannot exchange names: the staged data set is then still in place.
bool exchangeForStagedDataSet(const QString& staging, const QString& canonicalFolder, QString* why);

// Removes the staging folder a save left beside the folder, as step 1 marked it. False when
// something stays.
bool removeSwapStaging(const QString& canonicalFolder);

} // namespace tw::exchange
