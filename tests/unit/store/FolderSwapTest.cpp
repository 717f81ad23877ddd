/*
 * Tests three folder helpers on a real temporary folder. exchangeFolders swaps two folders' names
 * and contents, giveFolderAccessOf copies one folder's mode, owner, group and user extended
 * attributes onto another, and onOneFileSystem compares two paths. Thin wrappers over stat,
 * getxattr and setxattr inspect the results. A case the machine cannot support is skipped or
 * passed over with a printed note instead of failing: a file system that cannot exchange folders,
 * a run without root, or no user attributes.
 */
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <iostream>

#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include "store/FolderSwap.h"
#include "TempFolder.h"

using namespace tw;

namespace {

// A failed stat is recorded as a failure, but a zeroed struct is still returned so the comparisons
// after it can run.
struct stat statOf(const QString& path)
{
    struct stat st{};
    EXPECT_EQ(::stat(QFile::encodeName(path).constData(), &st), 0) << path.toStdString();
    return st;
}

QByteArray attribute(const QString& path, const char* name)
{
    // The 64-byte buffer fits the short test values. A missing attribute or any error gives a
    // negative size and so an empty array, which the stray-attribute check relies on.
    char value[64] = {};
    const ssize_t size = ::getxattr(QFile::encodeName(path).constData(), name, value, sizeof value);
    return size < 0 ? QByteArray() : QByteArray(value, int(size));
}

bool setAttribute(const QString& path, const char* name, const QByteArray& value)
{
    return ::setxattr(QFile::encodeName(path).constData(), name, value.constData(), size_t(value.size()), 0) == 0;
}

} // namespace

TEST(FolderSwapTest, TwoFoldersExchangeTheirNamesAndContent)
{
    test::TempFolder folder;
    const QString shop = folder.subfolder(QStringLiteral("shop"));
    const QString staging = folder.subfolder(QStringLiteral(".shop.staging"));
    // The temporary QFile creates an empty file and closes it when it is destroyed at the end of
    // the statement.
    QFile(QDir(shop).filePath(QStringLiteral("old"))).open(QIODevice::WriteOnly);
    QFile(QDir(staging).filePath(QStringLiteral("new"))).open(QIODevice::WriteOnly);
    QString why;
    if (!store::exchangeFolders(staging, shop, &why))
        GTEST_SKIP() << "the temporary folder's file system cannot exchange folders: " << why.toStdString();
    EXPECT_EQ(QDir(shop).entryList(QDir::Files), QStringList{QStringLiteral("new")});
    EXPECT_EQ(QDir(staging).entryList(QDir::Files), QStringList{QStringLiteral("old")});

    // Exchanging with a folder that does not exist must fail and must fill in the reason.
    EXPECT_FALSE(store::exchangeFolders(staging, folder.filePath(QStringLiteral("missing")), &why));
    EXPECT_FALSE(why.isEmpty());
}

// The new folder that takes a folder's place gets what the operator gave the old one.
TEST(FolderSwapTest, AFolderIsGivenTheOwnerPermissionsAndAttributesOfAnother)
{
    struct Case
    {
        const char* what;
        mode_t mode;
        bool otherOwner; // owned by another user and group (only root may give that)
        bool userAttribute;
    };
    const Case cases[] = {
        {"private", 0700, false, false},
        {"group may read", 0750, false, false},
        {"shared with the group, new files in its group", 02770, false, false},
        {"read-only", 0555, false, false},
        {"another user's", 0755, true, false},
        {"with an attribute of the user's", 0755, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempFolder folder;
        const QString original = folder.subfolder(QStringLiteral("shop"));
        const QString copy = folder.subfolder(QStringLiteral("copy"));
        // Giving a folder to another user needs root, so without it this case is reported and
        // passed over, not failed.
        if (c.otherOwner && ::geteuid() != 0) {
            std::cout << "not run as root: no folder of another user's to copy from" << std::endl;
            continue;
        }
        if (c.otherOwner) {
            ASSERT_EQ(::chown(QFile::encodeName(original).constData(), 4321, 4321), 0);
        }
        // If setting an attribute fails, the file system keeps no user attributes and the case is
        // passed over.
        if (c.userAttribute && !setAttribute(original, "user.tillwright.note", "kept")) {
            std::cout << "the temporary folder's file system keeps no attributes of the user's" << std::endl;
            continue;
        }
        ASSERT_EQ(::chmod(QFile::encodeName(original).constData(), c.mode), 0);
        // One the original lacks is taken off.
        const bool copyHadOne = setAttribute(copy, "user.tillwright.stray", "gone");

        QString why;
        ASSERT_TRUE(store::giveFolderAccessOf(original, copy, &why)) << why.toStdString();
        const struct stat wanted = statOf(original);
        const struct stat given = statOf(copy);
        // The 07777 mask keeps the permission, setuid, setgid and sticky bits and drops the
        // file-type bits, so 02770's setgid bit is compared too.
        EXPECT_EQ(given.st_mode & 07777, c.mode);
        EXPECT_EQ(given.st_uid, wanted.st_uid);
        EXPECT_EQ(given.st_gid, wanted.st_gid);
        if (c.userAttribute) {
            EXPECT_EQ(attribute(copy, "user.tillwright.note"), QByteArray("kept"));
        }
        // Checked only when the stray attribute could be set in the first place.
        if (copyHadOne) {
            EXPECT_EQ(attribute(copy, "user.tillwright.stray"), QByteArray());
        }
        ::chmod(QFile::encodeName(original).constData(), 0700); // for the removal
    }
}

TEST(FolderSwapTest, OneFileSystemIsToldFromTwo)
{
    test::TempFolder folder;
    EXPECT_TRUE(store::onOneFileSystem(folder.subfolder(QStringLiteral("a")), folder.subfolder(QStringLiteral("b"))));
    // /proc is a separate file system on Linux. A missing path is also answered false rather than
    // failing some other way.
    EXPECT_FALSE(store::onOneFileSystem(folder.path(), QStringLiteral("/proc")));
    EXPECT_FALSE(store::onOneFileSystem(folder.path(), folder.filePath(QStringLiteral("missing"))));
}
