#include <QLockFile>
#include <QProcess>

#include <sys/stat.h>

#include "exchange/folders/DataSetCommit.h"
#include "exchange/folders/DataSetFolder.h"
#include "exchange/folders/DataSetSwap.h"
#include "exchange/folders/FolderExchange.h"
#include "FolderFixture.h"
#include "store/FolderSwap.h"

using namespace tw;
using tw::test::dataSetBytes;
using tw::test::sortedDataSetNames;
using tw::test::writeDataSet;

namespace {

constexpr QDir::Filters kEveryEntry = QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot;

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(kEveryEntry, QDir::Name);
}

struct stat statOf(const QString& path)
{
    struct stat st{};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

// Saves and loads that put a data set in place whole where the folder allows it, and what they
// leave (and do not leave) in the folder and beside it.
class DataSetSwapTest : public test::FolderFixture
{
protected:
    void SetUp() override
    {
        FolderFixture::SetUp();
        fillAllTables();
        // The goods name the data sets of these tests differ in.
        ASSERT_TRUE(save(m_dataSet));
        m_old = dataSetBytes(m_dataSet);
        renameArticle12(QStringLiteral("BREAD"));
        const QString newer = m_folder.subfolder(QStringLiteral("newer"));
        ASSERT_TRUE(save(newer));
        m_new = dataSetBytes(newer);
        ASSERT_NE(m_old, m_new);
    }

    bool save(const QString& folder) { return exchange::saveToFolder(*m_session, folder, false); }
    bool load(const QString& folder) { return exchange::loadFolder(*m_session, folder); }

    void renameArticle12(const QString& name)
    {
        ASSERT_TRUE(tables().goods().locate("ART", 12));
        ASSERT_TRUE(tables().goods().edit().isOk());
        ASSERT_TRUE(tables().goods().setText("IM_TOV", name).isOk());
        ASSERT_TRUE(tables().goods().post().isOk());
    }

    // Whether this file system can exchange two folders; when not, the whole-folder cases skip.
    bool exchangesFolders()
    {
        QString why;
        const bool can = store::exchangeFolders(m_folder.subfolder(QStringLiteral("probe-a")),
                                                m_folder.subfolder(QStringLiteral("probe-b")), &why);
        m_cannotExchange = why;
        return can;
    }

    QString lastMessage() const
    {
        return m_operator.messages.isEmpty() ? QString() : m_operator.messages.last().second;
    }

    QMap<QString, QByteArray> m_old;
    QMap<QString, QByteArray> m_new;
    QString m_cannotExchange;
};

} // namespace

// A folder that holds only its data set is exchanged whole for one with the new data set:
// under whatever name the operator gave it, it keeps its name and permissions, a link to it
// stays a link to it, and nothing is left beside it.
TEST_F(DataSetSwapTest, AFolderThatHoldsOnlyItsDataSetIsExchangedWhole)
{
    if (!exchangesFolders())
        GTEST_SKIP() << "the temporary folder's file system cannot exchange folders: " << m_cannotExchange.toStdString();
    enum class Named { AsItIs, WithATrailingSlash, ThroughALink, AsTheCurrentFolder, EmptyBefore };
    const struct
    {
        const char* what;
        Named named;
        mode_t mode;
    } cases[] = {
        {"as it is", Named::AsItIs, 0750},
        {"with a trailing slash", Named::WithATrailingSlash, 0700},
        {"through a symbolic link", Named::ThroughALink, 0755},
        {"as the current folder", Named::AsTheCurrentFolder, 02750},
        {"empty before", Named::EmptyBefore, 0750},
    };
    const QString before = QDir::currentPath();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString parent = m_folder.subfolder(QString::fromLatin1(c.what));
        const QString shop = QDir(parent).filePath(QStringLiteral("shop"));
        ASSERT_TRUE(QDir().mkpath(shop));
        if (c.named != Named::EmptyBefore)
            writeDataSet(shop, m_old);
        ASSERT_EQ(::chmod(QFile::encodeName(shop).constData(), c.mode), 0);
        QString given = shop;
        if (c.named == Named::WithATrailingSlash)
            given += u'/';
        if (c.named == Named::ThroughALink) {
            given = m_folder.filePath(QStringLiteral("to-the-shop"));
            QFile::remove(given);
            ASSERT_TRUE(QFile::link(shop, given));
        }
        if (c.named == Named::AsTheCurrentFolder) {
            ASSERT_TRUE(QDir::setCurrent(shop));
            given = QStringLiteral(".");
        }
        const QStringList besideBefore = entriesOf(parent);
        const ino_t folderBefore = statOf(shop).st_ino;

        EXPECT_TRUE(save(given)) << lastMessage().toStdString();
        EXPECT_EQ(dataSetBytes(shop), m_new);
        EXPECT_EQ(entriesOf(shop), sortedDataSetNames());
        EXPECT_NE(statOf(shop).st_ino, folderBefore) << "exchanged whole";
        EXPECT_EQ(statOf(shop).st_mode & 07777, c.mode);
        EXPECT_EQ(entriesOf(parent), besideBefore) << "nothing is left beside it";
        if (c.named == Named::ThroughALink) {
            EXPECT_EQ(QFileInfo(given).symLinkTarget(), shop);
        }
        if (c.named == Named::AsTheCurrentFolder) {
            EXPECT_EQ(entriesOf(QStringLiteral(".")), sortedDataSetNames()) << "the program works on in the folder";
        }
        ASSERT_TRUE(QDir::setCurrent(before));
    }
}

// A folder that holds more than its data set keeps it: the data set goes in file by file.
TEST_F(DataSetSwapTest, AFolderThatHoldsTheUsersFilesKeepsThem)
{
    writeDataSet(m_dataSet, m_old);
    QFile notes(QDir(m_dataSet).filePath(QStringLiteral("notes.txt")));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("the shop's own notes\n");
    notes.close();
    ASSERT_TRUE(QDir(m_dataSet).mkdir(QStringLiteral("photos")));
    const ino_t folderBefore = statOf(m_dataSet).st_ino;

    EXPECT_TRUE(save(m_dataSet)) << lastMessage().toStdString();
    EXPECT_EQ(dataSetBytes(m_dataSet), m_new);
    EXPECT_EQ(statOf(m_dataSet).st_ino, folderBefore);
    const QStringList kept{QStringLiteral("notes.txt"), QStringLiteral("photos")};
    EXPECT_EQ(entriesOf(m_dataSet), sortedDataSetNames() + kept);
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("the shop's own notes\n"));
}

// A save killed around the exchange leaves a staging folder beside the data set folder: before
// it, with the new data set (whole or not) and its mark; after it, with the old data set and
// whatever was put into the folder while it was being exchanged. The next save or load there
// removes it, and puts nothing of it into the folder but such a file.
TEST_F(DataSetSwapTest, WhatAKilledExchangeLeftBesideTheFolderIsRemovedByItsNextUse)
{
    enum class Next { Load, Save };
    const struct
    {
        const char* what;
        bool exchanged;
        int staged; // data set files in the staging folder
        Next next;
    } cases[] = {
        {"killed while the new data set was written, then loaded", false, 3, Next::Load},
        {"killed before the exchange, then loaded", false, 6, Next::Load},
        {"killed after the exchange, then loaded", true, 6, Next::Load},
        {"killed while the old data set was removed, then loaded", true, 2, Next::Load},
        {"killed before the exchange, then saved over", false, 6, Next::Save},
        {"killed after the exchange, then saved over", true, 6, Next::Save},
    };
    const QString canonical = QFileInfo(m_dataSet).canonicalFilePath();
    const QString staging = exchange::swapStagingFor(canonical);
    ASSERT_EQ(QFileInfo(staging).dir().canonicalPath(), QFileInfo(canonical).dir().canonicalPath());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QMap<QString, QByteArray>& inFolder = c.exchanged ? m_new : m_old;
        writeDataSet(m_dataSet, inFolder);
        ASSERT_TRUE(QDir().mkpath(staging));
        writeDataSet(staging, c.exchanged ? m_old : m_new, c.staged);
        QStringList expected = sortedDataSetNames();
        if (c.exchanged) {
            QFile put(QDir(staging).filePath(QStringLiteral("put-in-meanwhile.txt")));
            ASSERT_TRUE(put.open(QIODevice::WriteOnly));
            expected << put.fileName().section(u'/', -1);
        } else {
            QFile mark(QDir(staging).filePath(QString::fromLatin1(exchange::kSwapStagingMark)));
            ASSERT_TRUE(mark.open(QIODevice::WriteOnly));
            QFile cutShort(QDir(staging).filePath(QStringLiteral("C_goods.dbf.aB12cD")));
            ASSERT_TRUE(cutShort.open(QIODevice::WriteOnly));
        }
        const QStringList besideBefore = entriesOf(m_folder.path());

        if (c.next == Next::Load) {
            EXPECT_TRUE(load(m_dataSet)) << lastMessage().toStdString();
            EXPECT_EQ(dataSetBytes(m_dataSet), inFolder);
            ASSERT_TRUE(tables().goods().locate("ART", 12));
            EXPECT_EQ(tables().goods().asText("IM_TOV"), c.exchanged ? QStringLiteral("BREAD") : QStringLiteral("MILK"));
        } else {
            EXPECT_TRUE(save(m_dataSet)) << lastMessage().toStdString();
        }
        EXPECT_FALSE(QFileInfo::exists(staging));
        EXPECT_EQ(entriesOf(m_dataSet), expected);
        QStringList besideAfter = besideBefore;
        besideAfter.removeOne(QFileInfo(staging).fileName());
        EXPECT_EQ(entriesOf(m_folder.path()), besideAfter);
        QFile::remove(QDir(m_dataSet).filePath(QStringLiteral("put-in-meanwhile.txt")));
    }
}

// A load holds the folder without a lock file: the folder is not written at all (its entries,
// their bytes and its own change times stay), also when it may not be written.
TEST_F(DataSetSwapTest, ALoadWritesNothingIntoTheFolder)
{
    for (const mode_t mode : {mode_t(0755), mode_t(0555)}) {
        SCOPED_TRACE(mode);
        writeDataSet(m_dataSet, m_old);
        ASSERT_EQ(::chmod(QFile::encodeName(m_dataSet).constData(), mode), 0);
        const struct stat before = statOf(m_dataSet);
        EXPECT_TRUE(load(m_dataSet)) << lastMessage().toStdString();
        const struct stat after = statOf(m_dataSet);
        EXPECT_EQ(entriesOf(m_dataSet), sortedDataSetNames());
        EXPECT_EQ(dataSetBytes(m_dataSet), m_old);
        EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
        EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
        EXPECT_EQ(after.st_ctim.tv_nsec, before.st_ctim.tv_nsec);
        ASSERT_EQ(::chmod(QFile::encodeName(m_dataSet).constData(), 0755), 0);
    }
}

// The lock file an earlier version kept in the folder, left by a run that was killed, goes with
// the next use of the folder.
TEST_F(DataSetSwapTest, ALockFileAKilledRunOfAnEarlierVersionLeftIsRemoved)
{
    writeDataSet(m_dataSet, m_old);
    const QString lockPath = QDir(m_dataSet).filePath(QString::fromLatin1(exchange::kFolderLockName));
    QByteArray lockContent;
    {
        // A lock as QLockFile writes it, then given the number of a process that has ended.
        QLockFile lock(lockPath);
        ASSERT_TRUE(lock.tryLock(0));
        QFile held(lockPath);
        ASSERT_TRUE(held.open(QIODevice::ReadOnly));
        lockContent = held.readAll();
    }
    QProcess ended;
    ended.start(QStringLiteral("/bin/true"), {});
    ASSERT_TRUE(ended.waitForStarted());
    const qint64 gone = ended.processId();
    ASSERT_TRUE(ended.waitForFinished());
    QFile left(lockPath);
    ASSERT_TRUE(left.open(QIODevice::WriteOnly));
    left.write(QByteArray::number(gone) + lockContent.mid(lockContent.indexOf('\n')));
    left.close();

    EXPECT_TRUE(load(m_dataSet)) << lastMessage().toStdString();
    EXPECT_EQ(entriesOf(m_dataSet), sortedDataSetNames());
}
