#pragma once

#include <QString>

#include "store/Status.h"

namespace tw::store {
class FolderLock;
}

namespace tw::exchange {

// Where a save prepares its new data set, and how it puts it in place: beside the folder, to
// exchange the two whole, where the folder holds nothing but the data set and its file system
// allows it (DataSetSwap.h); else inside it, to be marked complete and renamed in file by file
// (DataSetCommit.h). When the exchange is refused at the last step, the staged data set moves
// into the folder and takes the second way.
class StagedDataSet
{
public:
    // For a folder held by `lock`, whose interrupted saves are settled.
    StagedDataSet(const QString& folder, store::FolderLock& lock);
    // Removes what was staged, unless it is marked complete inside the folder: the next use of
    // the folder finishes that.
    ~StagedDataSet();
    StagedDataSet(const StagedDataSet&) = delete;
    StagedDataSet& operator=(const StagedDataSet&) = delete;

    // The folder to write the six files into; when no staging folder could be made, one that
    // does not exist, so that every write into it fails and says so.
    const QString& path() const { return m_path; }

    // Puts the staged data set in place.
    Status commit();

    // How the data set is put in place and, when not whole, why not: a line for the trace.
    QString route() const;

private:
    QString m_folder; // as the operator named it
    QString m_canonical;
    QString m_path;
    bool m_made = false;   // a staging folder was made
    bool m_beside = false; // staged beside the folder, to be exchanged whole
    bool m_placed = false;
    QString m_whyNotWhole;
};

} // namespace tw::exchange
