#include "exchange/folders/StagedDataSet.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cstdio>

#include "exchange/folders/DataSetCommit.h"
#include "exchange/folders/DataSetFolder.h"
#include "exchange/folders/DataSetSwap.h"
#include "resources/ExchangeTexts.h"

namespace tw::exchange {

namespace tf = texts::folder;

namespace {

// A new staging folder inside the folder; empty when none can be made.
QString makeStagingInside(const QString& folder)
{
    QTemporaryDir staging(pathInFolder(folder, QString::fromLatin1(kStagingPrefix) + QStringLiteral("XXXXXX")));
    staging.setAutoRemove(false); // a marked staging folder must outlive a failed commit
    return staging.isValid() ? staging.path() : QString();
}

} // namespace

StagedDataSet::StagedDataSet(const QString& folder, store::FolderLock& lock)
    : m_folder(folder)
    , m_canonical(QFileInfo(folder).canonicalFilePath())
{
    m_path = makeSwapStaging(m_canonical, lock, &m_whyNotWhole);
    m_beside = !m_path.isEmpty();
    if (!m_beside)
        m_path = makeStagingInside(m_folder);
    m_made = !m_path.isEmpty();
    if (!m_made)
        m_path = pathInFolder(m_folder, QStringLiteral(".unwritable"));
}

StagedDataSet::~StagedDataSet()
{
    if (m_placed || !m_made)
        return;
    // Beside the folder it never took the folder's place; inside, a marked one is finished by
    // the next use of the folder.
    if (m_beside || !QFileInfo::exists(pathInFolder(m_path, QString::fromLatin1(kStagingComplete))))
        QDir(m_path).removeRecursively();
}

Status StagedDataSet::commit()
{
    if (m_beside) {
        const Status flushed = flushStagedDataSet(m_path, m_folder);
        if (!flushed)
            return flushed;
        if (exchangeForStagedDataSet(m_path, m_canonical, &m_whyNotWhole)) {
            m_placed = true;
            return Status::ok();
        }
        // Refused: the staged data set moves into the folder, one rename on the same file
        // system, over an empty staging folder made for it there, and goes in file by file.
        const QString inside = makeStagingInside(m_folder);
        if (inside.isEmpty()
            || std::rename(QFile::encodeName(m_path).constData(), QFile::encodeName(inside).constData()) != 0) {
            if (!inside.isEmpty())
                QDir().rmdir(inside);
            return Status::fail(tf::kCannotPlace.arg(QFileInfo(m_path).fileName(), m_folder));
        }
        m_path = inside;
        m_beside = false;
    }
    const Status committed = commitStagedDataSet(m_path, m_folder);
    m_placed = committed.isOk();
    return committed;
}

QString StagedDataSet::route() const
{
    if (m_beside)
        return QStringLiteral("the data set in %1 is exchanged whole for the new one staged beside it").arg(m_canonical);
    return QStringLiteral("the data set in %1 is replaced file by file once the new one is marked complete, "
                          "not exchanged whole: %2")
        .arg(m_canonical, m_whyNotWhole);
}

} // namespace tw::exchange
