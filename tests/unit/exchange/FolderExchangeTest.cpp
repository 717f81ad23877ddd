/*
 * Exercises saving the six working tables to a folder and loading a folder back, through
 * saveToFolder and loadFolder on the fixture session. Tests check refusals and their operator
 * messages. They check that failed saves and loads leave the data set and the working files byte
 * for byte as they were. They also cover how service code, discount and tax rates pass through
 * C_param.dbf, OEM output, file names in another letter case, and settling a staging folder left
 * by an interrupted save.
 */
#include <QDirIterator>
#include <cstdio>

#include "exchange/folders/DataSetCommit.h"
#include "exchange/folders/DataSetFolder.h"
#include "exchange/folders/FolderExchange.h"
#include "FolderFixture.h"
#include "store/CodePages.h"
#include "store/DbfFormat.h"
#include "store/FileOps.h"
#include "store/Schemas.h"

using namespace tw;
using tw::test::dataSetBytes;
using tw::test::FolderFixture;
using tw::test::sortedDataSetNames;
using tw::test::writeDataSet;

namespace {

class FolderExchangeTest : public FolderFixture
{
protected:
    bool save(const QString& folder, bool oem = false)
    {
        return exchange::saveToFolder(*m_session, folder, oem);
    }

    bool load(const QString& folder)
    {
        return exchange::loadFolder(*m_session, folder);
    }

    // The single record of a saved parameter file.
    std::unique_ptr<store::Table> savedParams(const QString& folder)
    {
        // EXPECT is used instead of ASSERT because gtest's ASSERT macros work only in functions
        // returning void.
        auto t = std::make_unique<store::Table>(store::paramSchema());
        EXPECT_TRUE(t->setPath(QDir(folder).filePath(QStringLiteral("C_param.dbf"))).isOk());
        EXPECT_TRUE(t->open().isOk());
        return t;
    }

    QStringList filesIn(const QString& folder)
    {
        // Hidden entries and folders are listed too, so a leftover staging folder or marker would
        // make a comparison fail.
        QStringList names = QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::AllDirs | QDir::NoDotAndDotDot);
        names.sort();
        return names;
    }

    QString lastMessage() const
    {
        // Empty when the operator has had no message.
        return m_operator.messages.isEmpty() ? QString() : m_operator.messages.last().second;
    }
};

} // namespace

TEST_F(FolderExchangeTest, SavingNeedsEveryKindOfData)
{
    struct Case
    {
        // A pointer to member selects which working table each case closes.
        store::Table store::WorkingTables::*closed;
        const char* line;
    };
    const Case cases[] = {
        {&store::WorkingTables::mesgTable, "- нет данных о сообщениях на чеке"},
        {&store::WorkingTables::mfrParamTable, "- нет данных о заводских установках ЭККА"},
    };
    fillAllTables();
    for (const Case& c : cases) {
        // Closing one kind of data refuses the save with a message naming it and writes nothing.
        // The table is reopened before the next case.
        ASSERT_TRUE((tables().*c.closed).close().isOk());
        EXPECT_FALSE(save(m_dataSet));
        EXPECT_EQ(lastMessage(), QString::fromUtf8("Вы не подготовили данные для сохранения:\r\r%1\r").arg(QString::fromUtf8(c.line)));
        EXPECT_TRUE(filesIn(m_dataSet).isEmpty());
        ASSERT_TRUE(tables().openWorking(tables().*c.closed).isOk());
    }
}

TEST_F(FolderExchangeTest, SavingWithAndWithoutATrailingSeparatorWritesTheSameSixFiles)
{
    fillAllTables();
    // The same save, with and without a trailing slash, must produce the same file set.
    const QString withSlash = m_folder.subfolder(QStringLiteral("a")) + u'/';
    const QString without = m_folder.subfolder(QStringLiteral("b"));
    ASSERT_TRUE(save(withSlash)) << lastMessage().toStdString();
    ASSERT_TRUE(save(without)) << lastMessage().toStdString();
    EXPECT_EQ(filesIn(withSlash), sortedDataSetNames());
    EXPECT_EQ(filesIn(without), sortedDataSetNames());
    EXPECT_EQ(m_session->window.link.frame.statusText, QString::fromUtf8("данные успешно записаны в папку"));
    // The working tables are open again on their first records.
    EXPECT_TRUE(tables().goods().isOpen());
    // ART 7 is the first goods record of the filled tables.
    EXPECT_EQ(tables().goods().asInteger("ART"), 7);
}

TEST_F(FolderExchangeTest, MissingFoldersAndPathsAreReported)
{
    // An empty path and a path that does not exist each give their own message, for save and for
    // load.
    EXPECT_FALSE(save(QString()));
    EXPECT_TRUE(lastMessage().startsWith(QString::fromUtf8("Не определена папка для сохранения данных")));
    EXPECT_FALSE(save(m_folder.filePath(QStringLiteral("nowhere"))));
    EXPECT_TRUE(lastMessage().startsWith(QString::fromUtf8("Не создана папка для сохранения данных")));
    EXPECT_FALSE(load(QString()));
    EXPECT_TRUE(lastMessage().startsWith(QString::fromUtf8("Не выбрана папка с исходными данными")));
    EXPECT_FALSE(load(m_folder.filePath(QStringLiteral("nowhere"))));
    EXPECT_TRUE(lastMessage().startsWith(QString::fromUtf8("Папка с исходными данными - не существует")));
}

TEST_F(FolderExchangeTest, ServiceCodeAndRatesAreSavedAndLoadedBack)
{
    struct Case
    {
        const char* serviceCode;
        int kodParol;
        bool flagParol;
        const char* codeShownAfterLoad;
    };
    // A blank or all-space code saves KOD_PAROL as -1 with FLAG_PAROL set and is shown empty after
    // load. A numeric code is saved as its number, and the two codes tried differ in FLAG_PAROL.
    const Case cases[] = {{"", -1, true, ""}, {"   ", -1, true, ""}, {"58064", 58064, false, "58064"}, {"12345", 12345, true, "12345"}};
    fillAllTables();
    for (const Case& c : cases) {
        m_session->window.params.serviceCode = QString::fromLatin1(c.serviceCode);
        m_session->window.params.discountRate = QStringLiteral("5");
        ASSERT_TRUE(save(m_dataSet)) << lastMessage().toStdString();
        {
            auto saved = savedParams(m_dataSet);
            EXPECT_EQ(saved->asInteger("KOD_PAROL"), c.kodParol);
            EXPECT_EQ(saved->asFlag("FLAG_PAROL"), c.flagParol);
            // A rate of 5 is stored as 500 hundredths and shown after load as 5,00.
            EXPECT_EQ(saved->asInteger("SKID_TAX"), 500);
        }
        ASSERT_TRUE(load(m_dataSet)) << lastMessage().toStdString();
        EXPECT_EQ(m_session->window.params.serviceCode, QString::fromLatin1(c.codeShownAfterLoad));
        EXPECT_EQ(m_session->window.params.discountRate, QStringLiteral("5,00"));
    }
}

TEST_F(FolderExchangeTest, StoredDiscountBelowOneHundredIsWholePercent)
{
    struct Case
    {
        int stored;
        const char* shown;
    };
    // Stored values under 100 are read as whole percent and the rest as hundredths: 50 is shown as
    // 50,00 and 150 as 1,50.
    for (const Case& c : {Case{500, "5,00"}, Case{50, "50,00"}, Case{150, "1,50"}}) {
        fillAllTables();
        ASSERT_TRUE(save(m_dataSet));
        {
            auto saved = savedParams(m_dataSet);
            ASSERT_TRUE(saved->edit().isOk());
            ASSERT_TRUE(saved->setInteger("SKID_TAX", c.stored).isOk());
            ASSERT_TRUE(saved->close().isOk());
        }
        ASSERT_TRUE(load(m_dataSet)) << lastMessage().toStdString();
        EXPECT_EQ(m_session->window.params.discountRate, QString::fromLatin1(c.shown)) << c.stored;
    }
}

TEST_F(FolderExchangeTest, RatesOfGroupsTheRegisterLacksKeepTheirCopiedValues)
{
    fillAllTables();
    // With two tax groups only TAX1 and TAX2 come from the window. TAX3, TAX4 and the additional
    // rates keep the values already in the tables, and the non-numeric third rate is not used.
    m_session->state.EcrConfig.taxQnt = 2;
    m_session->window.params.vatRate1 = QStringLiteral("20,00");
    m_session->window.params.vatRate2 = QStringLiteral("7,5");
    m_session->window.params.vatRate3 = QStringLiteral("not read"); // a group the register does not have
    ASSERT_TRUE(save(m_dataSet)) << lastMessage().toStdString();
    auto saved = savedParams(m_dataSet);
    EXPECT_DOUBLE_EQ(saved->asNumber("TAX1"), 20.0);
    EXPECT_DOUBLE_EQ(saved->asNumber("TAX2"), 7.5);
    EXPECT_DOUBLE_EQ(saved->asNumber("TAX3"), 3.0);
    EXPECT_DOUBLE_EQ(saved->asNumber("TAX4"), 4.0);
    EXPECT_DOUBLE_EQ(saved->asNumber("ADDTAX3"), 5.0);
    EXPECT_DOUBLE_EQ(saved->asNumber("ADDTAX4"), 6.0);
    EXPECT_EQ(saved->asInteger("NKONS"), 2); // the first final message that is on
}

TEST_F(FolderExchangeTest, AFailedSaveLeavesTheOldDataSetWhole)
{
    fillAllTables();
    ASSERT_TRUE(save(m_dataSet));
    // The saved files' bytes are kept to prove the refused save changes none of them.
    QMap<QString, QByteArray> before;
    for (const QString& name : filesIn(m_dataSet)) {
        QFile f(QDir(m_dataSet).filePath(name));
        f.open(QIODevice::ReadOnly);
        before[name] = f.readAll();
    }
    ASSERT_TRUE(tables().goods().edit().isOk());
    ASSERT_TRUE(tables().goods().setText("IM_TOV", QStringLiteral("CHANGED")).isOk());
    ASSERT_TRUE(tables().goods().post().isOk());
    m_session->window.params.serviceCode = QStringLiteral("12a"); // not a number: the save is refused

    // The save is refused in OEM mode with at least two messages shown, and the folder must still
    // hold its old files unchanged.
    EXPECT_FALSE(save(m_dataSet, true));
    EXPECT_TRUE(m_operator.messages.size() >= 2);
    EXPECT_EQ(filesIn(m_dataSet), sortedDataSetNames()) << "no staging folder is left behind";
    for (const QString& name : filesIn(m_dataSet)) {
        QFile f(QDir(m_dataSet).filePath(name));
        f.open(QIODevice::ReadOnly);
        EXPECT_EQ(f.readAll(), before[name]) << name.toStdString();
    }
}

TEST_F(FolderExchangeTest, AFolderLackingTwoFilesIsRefusedWithOneMessage)
{
    fillAllTables();
    ASSERT_TRUE(save(m_dataSet));
    // With two files removed, the load must name both in one message and leave the working goods
    // file unchanged and open.
    QFile::remove(QDir(m_dataSet).filePath(QStringLiteral("C_param.dbf")));
    QFile::remove(QDir(m_dataSet).filePath(QStringLiteral("C_MfrPar.dbf")));
    const QByteArray goodsBefore = workingBytes("goods.dbf");
    const int messagesBefore = int(m_operator.messages.size());
    EXPECT_FALSE(load(m_dataSet));
    ASSERT_EQ(m_operator.messages.size(), messagesBefore + 1);
    EXPECT_EQ(lastMessage(), QString::fromUtf8("В папке с исходными данными нет файлов:\r\r"
                                               "C_param.dbf   -  общие параметры ЭККА\r"
                                               "C_MfrPar.dbf    - заводские установки ЭККА\r"));
    EXPECT_TRUE(tables().goods().isOpen());
    EXPECT_EQ(workingBytes("goods.dbf"), goodsBefore);
}

TEST_F(FolderExchangeTest, ALoadThatFailsHalfwayRestoresAllSixWorkingFiles)
{
    fillAllTables();
    ASSERT_TRUE(save(m_dataSet));
    // All tables are closed so the working files can be read as bytes. Only goods and departments
    // are then reopened, to check that exactly that view comes back.
    ASSERT_TRUE(tables().closeAll().isOk());
    QMap<QString, QByteArray> before;
    for (const exchange::DataSetFile& f : exchange::kDataSetFiles)
        before[QString::fromLatin1(f.workingName)] = workingBytes(f.workingName);
    for (store::Table* t : {&tables().goodsTable, &tables().deptTable})
        ASSERT_TRUE(tables().openWorking(*t).isOk());
    // The cashiers file of the data set is damaged: goods, departments, parameters and messages
    // would already have been copied when it is reached.
    ASSERT_TRUE(store::writeFileOver(QDir(m_dataSet).filePath(QStringLiteral("C_cashiers.dbf")), QByteArray("not a table")).isOk());

    EXPECT_FALSE(load(m_dataSet));
    EXPECT_EQ(lastMessage(), QString::fromUtf8("Не удалось прочитать исходные данные:\r\rC_cashiers.dbf    - кассиры ЭККА\r"));
    // Every working file is restored, and no backup file named in kDataSetFiles remains.
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        EXPECT_EQ(workingBytes(it.key().toLatin1().constData()), it.value()) << it.key().toStdString();
    for (const exchange::DataSetFile& f : exchange::kDataSetFiles)
        EXPECT_FALSE(QFile::exists(tables().workingPath(QString::fromLatin1(f.backupName))));
    // What was shown before is shown again.
    EXPECT_TRUE(tables().goods().isOpen());
    EXPECT_TRUE(tables().dept().isOpen());
    EXPECT_FALSE(tables().mesg().isOpen());
    EXPECT_EQ(m_session->window.operations.origins.GoodsOrigin, store::DataOrigin::None);
}

TEST_F(FolderExchangeTest, LoadingTakesTheConfigurationOnlyWhenNoRegisterGaveIt)
{
    fillAllTables();
    ASSERT_TRUE(save(m_dataSet));

    // While the configuration came from a register, loading keeps both it and its source.
    m_session->state.ConfigSource = QStringLiteral("ECR");
    m_session->state.EcrConfig.artQnt = 2000;
    ASSERT_TRUE(load(m_dataSet)) << lastMessage().toStdString();
    EXPECT_EQ(m_session->state.EcrConfig.artQnt, 2000);
    EXPECT_EQ(m_session->state.ConfigSource, QStringLiteral("ECR"));

    m_session->state.ConfigSource.clear();
    // With no source set, the load takes the saved configuration and marks it EXPORT. It rebuilds
    // the ART constraint, the tax pick list and the group labels from it, and hides the third
    // label because only two groups exist.
    ASSERT_TRUE(load(m_dataSet)) << lastMessage().toStdString();
    const link::EcrConfigRecord& c = m_session->state.EcrConfig;
    EXPECT_EQ(m_session->state.ConfigSource, QStringLiteral("EXPORT"));
    EXPECT_EQ(c.artQnt, 3000);
    EXPECT_EQ(c.taxQnt, 2);
    EXPECT_EQ(c.options, 1 << 5);
    EXPECT_EQ(store::fromCp1251(c.taxCods), QString::fromUtf8("АБ"));
    EXPECT_EQ(tables().goods().constraint("ART"), QStringLiteral("(Art > -1) and (Art < 3001)"));
    EXPECT_EQ(tables().goods().constraintMessage("ART"), QString::fromUtf8("Допустимое значение: 1 - 3000"));
    EXPECT_EQ(m_session->window.link.deptTaxPickList, (QStringList{QString::fromUtf8("А"), QString::fromUtf8("Б")}));
    EXPECT_EQ(m_session->window.link.taxGroupLabels[0].text, QString::fromUtf8("А-грп"));
    EXPECT_FALSE(m_session->window.link.taxGroupLabels[2].visible);
    // Every kind of data is there, from the folder.
    EXPECT_EQ(m_session->window.operations.goodsOriginCaption, QString::fromUtf8("(данные из папки)"));
    EXPECT_EQ(m_session->window.operations.paramsOriginCaption, QString::fromUtf8("(данные из папки)"));
    // The article range shown spans the saved goods, 7 to 12.
    EXPECT_EQ(m_session->window.grids.firstArticleText, QStringLiteral("7"));
    EXPECT_EQ(m_session->window.grids.lastArticleText, QStringLiteral("12"));
    EXPECT_TRUE(m_session->window.params.loaded);
}

TEST_F(FolderExchangeTest, AnOemDataSetIsWhollyOemAndComesBackWithLatinI)
{
    fillAllTables();
    ASSERT_TRUE(save(m_dataSet, true)) << lastMessage().toStdString();
    EXPECT_EQ(m_session->window.link.frame.statusText, QString::fromUtf8("OEM-данные успешно записаны в папку"));
    for (const exchange::DataSetFile& f : exchange::kDataSetFiles) {
        QFile file(QDir(m_dataSet).filePath(QString::fromLatin1(f.savedName)));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        store::DbfTable t;
        ASSERT_TRUE(store::readDbf(file.readAll(), t).isOk());
        // Every saved file must carry the OEM 866 language driver, not just the goods file.
        EXPECT_EQ(t.header.languageDriver, store::dbf::kCodePageOem866) << f.savedName;
    }
    EXPECT_TRUE(savedParams(m_dataSet)->asFlag("OEM"));
    // The working tables are untouched.
    EXPECT_EQ(tables().goods().asText("IM_TOV"), QString::fromUtf8("Хліб"));

    // After loading, the goods name comes back with a Latin i, as the test name says. The barcode,
    // the department name and the cashier name survive.
    ASSERT_TRUE(load(m_dataSet)) << lastMessage().toStdString();
    EXPECT_EQ(tables().goods().asText("IM_TOV"), QString::fromUtf8("Хлiб"));
    EXPECT_EQ(tables().goods().asText("SH_KOD"), QStringLiteral("4820000000017"));
    EXPECT_EQ(tables().dept().asText("IM_OTD"), QString::fromUtf8("Iрпiнь"));
    EXPECT_EQ(tables().cashiers().asText("NAME"), QString::fromUtf8("Оля"));
}

TEST_F(FolderExchangeTest, FileNamesInOtherLetterCaseAreFound)
{
    fillAllTables();
    ASSERT_TRUE(save(m_dataSet));
    QStringList upper;
    for (const exchange::DataSetFile& f : exchange::kDataSetFiles) {
        const QString name = QString::fromLatin1(f.savedName);
        // Every saved file is renamed to upper case before the lookup.
        QFile::rename(QDir(m_dataSet).filePath(name), QDir(m_dataSet).filePath(name.toUpper()));
        upper << name.toUpper();
    }
    upper.sort();
    EXPECT_TRUE(exchange::holdsDataSet(m_dataSet));
    ASSERT_TRUE(load(m_dataSet)) << lastMessage().toStdString();
    // Saving again replaces the files under their own names instead of adding a second set.
    ASSERT_TRUE(save(m_dataSet));
    // Six files, not twelve: the upper-case names are reused.
    EXPECT_EQ(filesIn(m_dataSet).size(), 6);
    EXPECT_EQ(filesIn(m_dataSet), upper);
}

// What a save killed at some point leaves in the folder is settled by the next save or load
// there: a data set marked complete is moved in whole, an unmarked one is thrown away.
TEST_F(FolderExchangeTest, AnInterruptedSaveIsFinishedOrThrownAwayBeforeTheFolderIsUsed)
{
    fillAllTables();
    ASSERT_TRUE(save(m_dataSet));
    // The old set is kept. Goods ART 12 is then renamed BREAD and saved to a second folder to give
    // a distinct new set.
    const QMap<QString, QByteArray> oldSet = dataSetBytes(m_dataSet);
    ASSERT_TRUE(tables().goods().locate("ART", 12));
    ASSERT_TRUE(tables().goods().edit().isOk());
    ASSERT_TRUE(tables().goods().setText("IM_TOV", QStringLiteral("BREAD")).isOk());
    ASSERT_TRUE(tables().goods().post().isOk());
    const QString newer = m_folder.subfolder(QStringLiteral("newer"));
    ASSERT_TRUE(save(newer));
    const QMap<QString, QByteArray> newSet = dataSetBytes(newer);
    // The sets must differ so the result shows which one the folder ends with.
    ASSERT_NE(oldSet, newSet);

    enum class Next { Load, Save };
    const struct
    {
        bool marked;  // killed after the data set was marked complete
        int staged;   // files written into the staging folder
        int movedIn;  // of them, renamed into the folder before the kill
        Next next;
        bool becomesNew;
        bool upperCase = false; // staged under the letter case of the folder's files, as a save whose
                                // exchange was refused leaves them
    } cases[] = {
        {true, 6, 3, Next::Load, true},  {true, 6, 0, Next::Load, true},  {true, 6, 5, Next::Load, true},
        {false, 4, 0, Next::Load, false}, {false, 6, 0, Next::Load, false}, {true, 6, 2, Next::Save, true},
        {false, 2, 0, Next::Save, false}, {true, 6, 2, Next::Load, true, true},
    };
    // Each case rebuilds the old set in the folder, stages c.staged files of the new set and
    // writes the completion marker if marked. It then moves the first movedIn files in, as a
    // killed save would have.
    for (const auto& c : cases) {
        const QString staging = QDir(m_dataSet).filePath(QStringLiteral(".tillwright-saving-killed"));
        writeDataSet(m_dataSet, oldSet);
        ASSERT_TRUE(QDir().mkpath(staging));
        writeDataSet(staging, newSet, c.staged);
        if (c.marked) {
            QFile marker(QDir(staging).filePath(QString::fromLatin1(exchange::kStagingComplete)));
            ASSERT_TRUE(marker.open(QIODevice::WriteOnly));
        }
        for (int i = 0; i < c.movedIn; ++i) {
            const QString name = QString::fromLatin1(exchange::kDataSetFiles[size_t(i)].savedName);
            // std::rename is used because QFile::rename refuses to replace an existing file, and
            // these moves must overwrite the old set's files.
            ASSERT_EQ(std::rename(QFile::encodeName(QDir(staging).filePath(name)).constData(),
                                  QFile::encodeName(QDir(m_dataSet).filePath(name)).constData()),
                      0);
        }
        // In the upperCase case the files still staged are renamed to upper case.
        for (int i = c.movedIn; c.upperCase && i < c.staged; ++i) {
            const QString name = QString::fromLatin1(exchange::kDataSetFiles[size_t(i)].savedName);
            ASSERT_TRUE(QFile::rename(QDir(staging).filePath(name), QDir(staging).filePath(name.toUpper())));
        }

        if (c.next == Next::Load) {
            EXPECT_TRUE(load(m_dataSet)) << lastMessage().toStdString();
            // A marked staging folder leaves the whole new set, even when some files were already
            // moved in. An unmarked one is dropped and the old set stays.
            EXPECT_EQ(dataSetBytes(m_dataSet), c.becomesNew ? newSet : oldSet)
                << "marked " << c.marked << " moved in " << c.movedIn;
            // What was loaded is that data set, not a mix.
            ASSERT_TRUE(tables().goods().locate("ART", 12));
            EXPECT_EQ(tables().goods().asText("IM_TOV"), c.becomesNew ? QStringLiteral("BREAD") : QStringLiteral("MILK"));
        } else {
            EXPECT_TRUE(save(m_dataSet)) << lastMessage().toStdString();
        }
        // Either way the staging folder is gone and the folder holds exactly the six data set
        // names.
        EXPECT_FALSE(QFileInfo::exists(staging)) << "marked " << c.marked << " moved in " << c.movedIn;
        EXPECT_EQ(filesIn(m_dataSet), sortedDataSetNames());
    }
}
