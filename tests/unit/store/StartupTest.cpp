/*
 * Exercises start-up preparation: filling a CURRENT working folder with empty tables made from the
 * program's DBF templates, emptying it again on each run, and reporting missing or locked files in
 * one message. Further cases check where that folder goes (an override, beside the program, or the
 * user's data folder) and where templates are found in a build tree versus an installed PREFIX/bin
 * and PREFIX/share tree.
 */
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "store/Startup.h"
#include "store/WorkingTables.h"
#include "StoreFixture.h"

using namespace tw::store;
using tw::store::testing::StoreFixture;

namespace {

// The twelve files a prepared working folder must hold: six tables, each with its _control
// companion, under lower-case names.
const QStringList kWorkingFiles = {
    QStringLiteral("goods.dbf"),         QStringLiteral("goods_control.dbf"),    QStringLiteral("dept.dbf"),
    QStringLiteral("dept_control.dbf"),  QStringLiteral("mesg.dbf"),             QStringLiteral("mesg_control.dbf"),
    QStringLiteral("param923.dbf"),      QStringLiteral("param923_control.dbf"), QStringLiteral("cashiers.dbf"),
    QStringLiteral("cashiers_control.dbf"), QStringLiteral("MFR_param.dbf"),     QStringLiteral("MFR_param_control.dbf"),
};

// A program folder with its DBF/ templates and a home for the working folder.
class StartupTest : public StoreFixture
{
protected:
    // Every template schema becomes an empty file in program/DBF, and the home override points at
    // a separate temporary folder, so working() is home/CURRENT.
    void SetUp() override
    {
        m_programDir = path(QStringLiteral("program"));
        ASSERT_TRUE(QDir().mkpath(m_programDir + QStringLiteral("/DBF")));
        for (const TableSchema* schema : templateSchemas())
            writeBytes(m_programDir + QStringLiteral("/DBF/") + schema->fileName, emptyTableFile(*schema));
        m_options.programDir = m_programDir;
        m_options.homeOverride = path(QStringLiteral("home"));
    }

    QString working() const { return path(QStringLiteral("home/CURRENT")); }

    QString m_programDir;
    StartupOptions m_options;
};

} // namespace

// A first run creates home/CURRENT without write access for others, and each table listed below
// opens from it with no records.
TEST_F(StartupTest, CreatesTheWorkingFolderWithTwelveEmptyTables)
{
    ASSERT_FALSE(QFileInfo::exists(working()));
    const StartupResult r = prepareWorkingFolder(m_options);
    ASSERT_OK(r.status);
    EXPECT_EQ(r.workingDir, working());
    EXPECT_FALSE(QFileInfo(working()).permissions() & QFileDevice::WriteOther);

    WorkingTables tables;
    tables.setWorkingDir(r.workingDir);
    for (Table* t : {&tables.goodsTable, &tables.deptTable, &tables.paramTable, &tables.mesgTable, &tables.cashiersTable, &tables.mfrParamTable,
                     &tables.goodsControlTable, &tables.deptControlTable, &tables.mesgControlTable, &tables.cashiersControlTable, &tables.paramControlTable}) {
        ASSERT_OK(tables.openWorking(*t));
        EXPECT_EQ(t->recordCount(), 0) << t->declaredName().toStdString();
    }
    for (const QString& f : kWorkingFiles)
        EXPECT_TRUE(QFileInfo::exists(QDir(working()).filePath(f))) << f.toStdString();
}

TEST_F(StartupTest, ARestartEmptiesTheWorkingTablesAgain)
{
    ASSERT_OK(prepareWorkingFolder(m_options).status);
    {
        WorkingTables tables;
        tables.setWorkingDir(working());
        ASSERT_OK(tables.openWorking(tables.goods()));
        ASSERT_OK(tables.goods().append());
        ASSERT_OK(tables.goods().setInteger("ART", 1));
        ASSERT_OK(tables.goods().post());
        // Closing and reopening shows the appended record reached the file, so the later zero
        // count comes from the restart, not from an unsaved append.
        ASSERT_OK(tables.closeAll());
        ASSERT_OK(tables.openWorking(tables.goods()));
        ASSERT_EQ(tables.goods().recordCount(), 1);
    }
    ASSERT_OK(prepareWorkingFolder(m_options).status);
    WorkingTables tables;
    tables.setWorkingDir(working());
    ASSERT_OK(tables.openWorking(tables.goods()));
    EXPECT_EQ(tables.goods().recordCount(), 0);
}

TEST_F(StartupTest, AMissingTemplateGivesOneMessageNamingBothFiles)
{
    // Removing the param923 template alone is enough for the message to name both Param923.dbf and
    // Param923_control.dbf.
    ASSERT_TRUE(QFile::remove(m_programDir + QStringLiteral("/DBF/param923.dbf")));
    const StartupResult r = prepareWorkingFolder(m_options);
    ASSERT_FALSE(r.status.isOk());
    const QString cur = working() + u'/';
    // One string joined with carriage returns: the two-line reinstall advice ending in the program
    // folder with a trailing slash, a blank line, the heading, a blank line, then each failed
    // working path with its description on its own line.
    const QString expected = QString::fromUtf8("Повторите инсталляцию данной программы\r"
                                               "и установите доступ на запись для папки инсталляции (")
                             + m_programDir + QString::fromUtf8("/)\r\rОтсутствует доступ на запись для DBF-файла:\r\r")
                             + cur + QString::fromUtf8("Param923.dbf   - параметры ЭККА\r") + cur
                             + QString::fromUtf8("Param923_control.dbf   - параметры ЭККА\r");
    EXPECT_EQ(r.status.message(), expected);
    // The other copies were still made.
    EXPECT_TRUE(QFileInfo::exists(QDir(working()).filePath(QStringLiteral("MFR_param_control.dbf"))));
}

TEST_F(StartupTest, AWorkingFileHeldByAnotherTableIsNotOverwritten)
{
    ASSERT_OK(prepareWorkingFolder(m_options).status);
    WorkingTables other;
    other.setWorkingDir(working());
    ASSERT_OK(other.openWorking(other.dept()));
    ASSERT_OK(other.dept().append());
    ASSERT_OK(other.dept().setInteger("K_OTD", 3));
    ASSERT_OK(other.dept().post());
    ASSERT_OK(other.dept().flush());

    // dept.dbf is still held open by the other tables with a flushed record, so preparation fails,
    // names only that file, and the held table keeps its record.
    const StartupResult r = prepareWorkingFolder(m_options);
    ASSERT_FALSE(r.status.isOk());
    EXPECT_TRUE(r.status.message().contains(QString::fromUtf8("Dept.dbf   - данные об отделах")));
    EXPECT_FALSE(r.status.message().contains(QStringLiteral("Goods.dbf")));
    EXPECT_EQ(other.dept().recordCount(), 1);
}

TEST_F(StartupTest, WorkingFolderRules)
{
    StartupOptions o;
    o.programDir = m_programDir;
    o.userDataDir = path(QStringLiteral("data/tillwright"));
    o.homeOverride = path(QStringLiteral("elsewhere"));
    // A home override wins: its CURRENT subfolder is used.
    EXPECT_EQ(resolveWorkingDir(o), path(QStringLiteral("elsewhere/CURRENT")));
    o.homeOverride.clear();
    // Without an override the working folder sits beside the program while the program folder can
    // be written.
    EXPECT_EQ(resolveWorkingDir(o), m_programDir + QStringLiteral("/CURRENT"));
    if (::geteuid() != 0) { // root writes anywhere, so a read-only folder proves nothing
        QFile::setPermissions(m_programDir, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        // A read-only program folder sends the working folder to the user data folder instead.
        EXPECT_EQ(resolveWorkingDir(o), path(QStringLiteral("data/tillwright/CURRENT")));
        // Owner write is given back so the temporary folder can be removed with everything in it.
        QFile::setPermissions(m_programDir, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// --- where the templates are found ------------------------------------------------------------

// An installed tree: PREFIX/bin holds the programs, PREFIX/share/tillwright/DBF the templates.
class InstalledStartupTest : public StartupTest
{
protected:
    // Adds an installed tree: an empty bin folder and share/tillwright/DBF holding the same empty
    // templates.
    void SetUp() override
    {
        StartupTest::SetUp();
        m_bin = path(QStringLiteral("root/usr/bin"));
        m_installedTemplates = path(QStringLiteral("root/usr/share/tillwright/DBF"));
        ASSERT_TRUE(QDir().mkpath(m_bin));
        ASSERT_TRUE(QDir().mkpath(m_installedTemplates));
        for (const TableSchema* schema : templateSchemas())
            writeBytes(m_installedTemplates + u'/' + schema->fileName, emptyTableFile(*schema));
    }

    QString m_bin;
    QString m_installedTemplates;
};

TEST_F(InstalledStartupTest, TheProgramFolderKeepsItsOwnTemplates)
{
    // A folder with its own DBF subfolder counts as a build tree, not an install.
    const ProgramLayout layout = programLayout(m_programDir);
    EXPECT_EQ(layout.templateDir, m_programDir + QStringLiteral("/DBF"));
    EXPECT_FALSE(layout.installed);
}

TEST_F(InstalledStartupTest, AnInstalledProgramFindsTheTemplatesRelativeToItself)
{
    // From bin the templates are found at ../share/tillwright/DBF and the layout counts as
    // installed.
    const ProgramLayout layout = programLayout(m_bin);
    EXPECT_EQ(layout.templateDir, m_installedTemplates);
    EXPECT_TRUE(layout.installed);
    // Another data folder, as a differently configured install would have it.
    const QString other = path(QStringLiteral("root/usr/lib/tillwright-data/DBF"));
    ASSERT_TRUE(QDir().mkpath(other));
    // A second argument names the data folder relative to bin, giving
    // root/usr/lib/tillwright-data/DBF here.
    EXPECT_EQ(programLayout(m_bin, QStringLiteral("../lib/tillwright-data")).templateDir, other);
}

TEST_F(InstalledStartupTest, TemplatesBesideTheProgramComeFirst)
{
    // A DBF folder inside bin itself comes before the share folder, and the layout is then not
    // installed.
    ASSERT_TRUE(QDir().mkpath(m_bin + QStringLiteral("/DBF")));
    const ProgramLayout layout = programLayout(m_bin);
    EXPECT_EQ(layout.templateDir, m_bin + QStringLiteral("/DBF"));
    EXPECT_FALSE(layout.installed);
}

TEST_F(InstalledStartupTest, WithoutTemplatesAnywhereTheProgramFolderIsNamedInTheMessage)
{
    const QString bare = path(QStringLiteral("bare/bin"));
    ASSERT_TRUE(QDir().mkpath(bare));
    // With no templates anywhere the template folder falls back to the program's own DBF path,
    // which does not exist.
    EXPECT_EQ(programLayout(bare).templateDir, bare + QStringLiteral("/DBF"));
    EXPECT_FALSE(programLayout(bare).installed);

    StartupOptions o = m_options;
    o.programDir = bare;
    o.templateDir = programLayout(bare).templateDir;
    // Preparing from that missing folder fails with the reinstall advice naming the program folder
    // with a trailing slash.
    const StartupResult r = prepareWorkingFolder(o);
    ASSERT_FALSE(r.status.isOk());
    EXPECT_TRUE(r.status.message().startsWith(QString::fromUtf8("Повторите инсталляцию данной программы\r")));
    EXPECT_TRUE(r.status.message().contains(QStringLiteral("(") + bare + QStringLiteral("/)")));
}

// The whole start-up of an installed program, from the environment: the templates come from the
// data folder and the working folder goes to the user's data folder, even where the program's
// folder can be written (as by root), never beside the programs.
TEST_F(InstalledStartupTest, AnInstalledProgramWorksInTheUsersDataFolder)
{
    // A null saved value means the variable was unset before the test.
    const QByteArray savedHome = qgetenv("TILLWRIGHT_HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    qunsetenv("TILLWRIGHT_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(path(QStringLiteral("xdg"))));
    const StartupOptions o = startupOptionsFromEnvironment(m_bin);
    const StartupResult r = prepareWorkingFolder(o);
    // The environment is restored before any assertion, because a failed ASSERT returns at once
    // and would leave it changed for later tests; a variable that was unset is unset again, not
    // left empty.
    qputenv("TILLWRIGHT_HOME", savedHome);
    qputenv("XDG_DATA_HOME", savedData);
    if (savedHome.isNull())
        qunsetenv("TILLWRIGHT_HOME");
    if (savedData.isNull())
        qunsetenv("XDG_DATA_HOME");

    ASSERT_OK(r.status);
    EXPECT_EQ(o.templateDir, m_installedTemplates);
    EXPECT_EQ(r.workingDir, path(QStringLiteral("xdg/tillwright/CURRENT")));
    for (const QString& f : kWorkingFiles)
        EXPECT_TRUE(QFileInfo::exists(QDir(r.workingDir).filePath(f))) << f.toStdString();
    EXPECT_FALSE(QFileInfo::exists(m_bin + QStringLiteral("/CURRENT")));
}

TEST_F(InstalledStartupTest, TheBuildTreeStillWorksBesideItsPrograms)
{
    StartupOptions o;
    o.programDir = m_programDir;
    o.userDataDir = path(QStringLiteral("data/tillwright"));
    const ProgramLayout layout = programLayout(m_programDir);
    o.templateDir = layout.templateDir;
    // The working folder follows the layout: a build tree keeps it beside its programs even when a
    // user data folder is given.
    o.workBesideProgram = !layout.installed;
    const StartupResult r = prepareWorkingFolder(o);
    ASSERT_OK(r.status);
    EXPECT_EQ(r.workingDir, m_programDir + QStringLiteral("/CURRENT"));
}
