#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QTemporaryDir>
#include <sys/file.h>

#include "cli/PrivateHome.h"

namespace {

// What a run killed at each moment of making its private folder leaves in the temporary folder,
// and what the next run's clean-up must make of it.
class AbandonedHomes : public testing::Test
{
protected:
    QString path(const char* name) const { return m_temp.filePath(QLatin1StringView(name)); }
    bool exists(const char* name) const { return QFileInfo::exists(path(name)); }
    void makeFolder(const char* name) const { ASSERT_TRUE(QDir().mkdir(path(name))); }
    void makeEmptyFile(const char* name) const
    {
        QFile file(path(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }

    QTemporaryDir m_temp;
};

TEST_F(AbandonedHomes, WhatNoRunHoldsIsRemovedAndWhatARunHoldsStays)
{
    // Killed after making its lock file and before writing who holds it.
    makeEmptyFile("tillwright-cli-unwritten.lock");
    // Killed while removing its folder, after the folder's lock was gone.
    makeFolder("tillwright-cli-unlocked");
    // A run that is alive: its lock held, its folder there.
    QLockFile held(path("tillwright-cli-alive.lock"));
    held.setStaleLockTime(0);
    ASSERT_TRUE(held.tryLock(0));
    makeFolder("tillwright-cli-alive");
    // A run that is alive and has not made its folder yet.
    QLockFile early(path("tillwright-cli-early.lock"));
    early.setStaleLockTime(0);
    ASSERT_TRUE(early.tryLock(0));

    EXPECT_EQ(tw::cli::removeAbandonedHomes(m_temp.path()), 1);
    EXPECT_FALSE(exists("tillwright-cli-unwritten.lock"));
    EXPECT_FALSE(exists("tillwright-cli-unlocked"));
    EXPECT_TRUE(exists("tillwright-cli-alive.lock"));
    EXPECT_TRUE(exists("tillwright-cli-alive"));
    EXPECT_TRUE(exists("tillwright-cli-early.lock"));
}

TEST_F(AbandonedHomes, AnUnwrittenLockFileThatIsHeldStays)
{
    // The instant between a run's creating its lock file and writing it: the file is empty but
    // already locked by its run.
    makeEmptyFile("tillwright-cli-making.lock");
    QFile making(path("tillwright-cli-making.lock"));
    ASSERT_TRUE(making.open(QIODevice::ReadWrite));
    ASSERT_EQ(::flock(making.handle(), LOCK_EX | LOCK_NB), 0);

    tw::cli::removeAbandonedHomes(m_temp.path());
    EXPECT_TRUE(exists("tillwright-cli-making.lock"));
}

} // namespace
