#include <QDir>
#include <QFile>
#include <gtest/gtest.h>
#include <optional>

#include "store/FolderLock.h"
#include "store/FolderSwap.h"
#include "TempFolder.h"

using namespace tw;

namespace {

QStringList entriesOf(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

class FolderLockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_shop = m_folder.subfolder(QStringLiteral("shop"));
        ASSERT_TRUE(QFile::link(m_shop, m_folder.filePath(QStringLiteral("link"))));
    }

    test::TempFolder m_folder;
    QString m_shop;
};

} // namespace

// However the folder is named, a second holder is refused while the first holds it, and
// nothing of the lock is to be seen in the folder.
TEST_F(FolderLockTest, OneFolderUnderAnyOfItsNamesIsHeldByOneHolderAtATime)
{
    const QString names[] = {
        m_shop,
        m_shop + u'/',
        m_folder.filePath(QStringLiteral("link")),
        m_folder.filePath(QStringLiteral("link/")),
        m_shop + QStringLiteral("/../shop"),
    };
    const QString before = QDir::currentPath();
    for (const QString& first : names) {
        SCOPED_TRACE(first.toStdString());
        store::FolderLock held(first, 0);
        ASSERT_TRUE(held.held());
        for (const QString& second : names)
            EXPECT_FALSE(store::FolderLock(second, 0).held()) << second.toStdString();
        ASSERT_TRUE(QDir::setCurrent(m_shop));
        EXPECT_FALSE(store::FolderLock(QStringLiteral("."), 0).held());
        ASSERT_TRUE(QDir::setCurrent(before));
        EXPECT_TRUE(store::FolderLock(m_folder.path(), 0).held()) << "another folder is free";
        EXPECT_EQ(entriesOf(m_shop), QStringList());
    }
    EXPECT_TRUE(store::FolderLock(m_shop, 0).held()) << "free again once the holder ends";
}

// A holder that exchanges the folder for another holds both: whoever waited on the old folder
// finds, once it gets it, that the name now means the other one, and waits on that.
TEST_F(FolderLockTest, AFolderExchangedUnderItsNameStaysHeld)
{
    const QString staging = m_folder.subfolder(QStringLiteral(".shop.staging"));
    std::optional<store::FolderLock> saving(std::in_place, m_shop, 0);
    ASSERT_TRUE(saving->held());
    ASSERT_TRUE(saving->alsoHold(staging));
    QString why;
    if (!store::exchangeFolders(staging, m_shop, &why))
        GTEST_SKIP() << "the temporary folder's file system cannot exchange folders: " << why.toStdString();

    EXPECT_FALSE(store::FolderLock(m_shop, 0).held()) << "the new folder under the name is held";
    EXPECT_FALSE(store::FolderLock(staging, 0).held()) << "and so is the old one, until the holder ends";
    saving.reset();
    EXPECT_TRUE(store::FolderLock(m_shop, 0).held());
}
