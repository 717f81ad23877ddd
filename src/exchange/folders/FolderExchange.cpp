#include "exchange/folders/FolderExchange.h"

#include <QFile>
#include <QFileInfo>

#include "exchange/folders/DataSetCommit.h"
#include "exchange/folders/DataSetFolder.h"
#include "exchange/folders/SavedConfig.h"
#include "exchange/folders/StagedDataSet.h"
#include "exchange/goods/ReadGoods.h"
#include "exchange/params/SavedParams.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/EcrSession.h"
#include "link/EcrConfigurator.h"
#include "resources/ExchangeTexts.h"
#include "resources/LinkTexts.h"
#include "store/CodePages.h"
#include "store/DataSetIntake.h"
#include "store/FileOps.h"
#include "store/FolderLock.h"
#include "store/OemConversion.h"
#include "store/Schemas.h"

namespace tw::exchange {

namespace tf = texts::folder;

namespace {

// A working table of the save, in the order the save copies them.
struct SaveStep
{
    store::Table store::WorkingTables::*table;
    int file; // index into kDataSetFiles
    const QString& progress;
    const QString& failure;
};

const SaveStep kSaveSteps[] = {
    {&store::WorkingTables::deptTable, 1, tf::kSavingDepts, tf::kCannotSaveDepts},
    {&store::WorkingTables::goodsTable, 0, tf::kSavingGoods, tf::kCannotSaveGoods},
    {&store::WorkingTables::mesgTable, 3, tf::kSavingMessages, tf::kCannotSaveMessages},
    {&store::WorkingTables::cashiersTable, 4, tf::kSavingCashiers, tf::kCannotSaveCashiers},
    {&store::WorkingTables::mfrParamTable, 5, tf::kSavingFactory, tf::kCannotSaveFactory},
    {&store::WorkingTables::paramTable, 2, tf::kSavingParams, tf::kCannotSaveParams},
};

// The working table objects in the order of kDataSetFiles.
store::Table* tableForFile(store::WorkingTables& tables, int file)
{
    store::Table* byFile[] = {&tables.goodsTable, &tables.deptTable, &tables.paramTable,
                              &tables.mesgTable, &tables.cashiersTable, &tables.mfrParamTable};
    return byFile[file];
}

// Leaves a text on screen for the operator for a while, answering the register meanwhile.
void holdForOperator(EcrSession& session, int seconds)
{
    if (!session.operatorPauses)
        return;
    if (session.state.established())
        session.exchange.keepAnswering(seconds);
    else
        session.clock().sleepMs(seconds * 1000);
}

// The message listing the kinds of data that are not there to be saved; empty when all are.
QString missingDataMessage(store::WorkingTables& tables)
{
    const std::pair<store::Table*, const Text*> kinds[] = {
        {&tables.goodsTable, &tf::kNoGoods},    {&tables.deptTable, &tf::kNoDepts},
        {&tables.paramTable, &tf::kNoParams},   {&tables.mesgTable, &tf::kNoMessages},
        {&tables.cashiersTable, &tf::kNoCashiers}, {&tables.mfrParamTable, &tf::kNoFactory},
    };
    QString message;
    for (const auto& [table, line] : kinds) {
        if (table->isOpen())
            continue;
        if (message.isEmpty())
            message = tf::kNothingPrepared + QStringLiteral("\r\r");
        message += *line + u'\r';
    }
    return message;
}

// Holds the folder and settles what an interrupted save left there; false (after telling the
// operator) when the folder cannot be used now.
bool prepareFolder(EcrSession& session, const store::FolderLock& lock, const QString& folder)
{
    if (!lock.held()) {
        session.op().inform(QString(), tf::kFolderBusy + folder);
        return false;
    }
    const Status settled = settleInterruptedSaves(folder);
    if (!settled) {
        session.op().inform(QString(), settled.message());
        return false;
    }
    return true;
}

// The lowest and highest article of the goods table; an empty table gives 0 and 0.
void showArticleBounds(EcrSession& session)
{
    store::Table& goods = session.tables.goods();
    WindowState& v = session.window;
    v.grids.lowestArticle = v.grids.highestArticle = 0;
    bool first = true;
    rewind(goods);
    while (!goods.eof()) {
        const int art = goods.asInteger("ART");
        v.grids.lowestArticle = first ? art : std::min(v.grids.lowestArticle, art);
        v.grids.highestArticle = first ? art : std::max(v.grids.highestArticle, art);
        first = false;
        if (!goods.next())
            break;
    }
    showGoodsBounds(session);
}

bool tableReadable(const QString& path, const store::TableSchema& schema)
{
    // Only opened to see that it reads: nothing is changed, so closing it has nothing to write.
    store::Table t(schema);
    return t.setPath(path).isOk() && t.open().isOk();
}

const store::TableSchema& schemaForFile(int file)
{
    const store::TableSchema* byFile[] = {&store::goodsSchema(), &store::deptSchema(),     &store::paramSchema(),
                                          &store::mesgSchema(),  &store::cashiersSchema(), &store::mfrParamSchema()};
    return *byFile[file];
}

// Takes the configuration from the loaded factory settings and applies it as a connection would;
// says which table could not follow it.
Status applySavedConfiguration(EcrSession& session)
{
    store::WorkingTables& tables = session.tables;
    link::ConnectionState& state = session.state;
    state.ConfigSource = tf::kConfigSourceExport;
    const bool oem = tables.param().isOpen() && tables.param().first() && tables.param().asFlag("OEM");
    state.EcrConfig = configFromFactorySettings(tables.mfrParam(), state.EcrConfig, oem);
    const link::EcrConfigRecord& config = state.EcrConfig;

    session.window.params.cashiersMaxCaption = tf::kMaxCashiers + QString::number(config.cashiersQnt);
    session.window.link.deptTaxPickList.clear();
    for (const char code : config.taxCods)
        session.window.link.deptTaxPickList.append(store::fromCp1251(QByteArray(1, code)));

    Status applied;
    for (store::Table* t : {&tables.goodsTable, &tables.deptTable, &tables.mesgTable, &tables.cashiersTable})
        applied.also(t->close());
    applied.also(link::applyTableLimits(tables, config, state.LongBarcodes));
    applied.also(tables.goods().setConstraint("ART", store::articleConstraint(config.artQnt),
                                              store::articleConstraintMessage(config.artQnt, true)));
    for (store::Table* t : {&tables.goodsTable, &tables.deptTable, &tables.mesgTable, &tables.cashiersTable})
        applied.also(tables.openWorking(*t));

    link::applyTaxGroupRows(session.window.link, config);
    return applied;
}

} // namespace

bool saveToFolder(EcrSession& session, const QString& folder, bool oem)
{
    const QString destination = folder.trimmed();
    if (destination.isEmpty()) {
        session.op().inform(QString(), tf::kNoDestination);
        return false;
    }
    if (!QFileInfo(destination).isDir()) {
        session.op().inform(QString(), tf::kDestinationMissing);
        return false;
    }
    const QString missing = missingDataMessage(session.tables);
    if (!missing.isEmpty()) {
        session.op().inform(QString(), missing);
        return false;
    }

    store::FolderLock lock(destination, kFolderLockWaitMs);
    if (!prepareFolder(session, lock, destination))
        return false;

    // The new data set is prepared in a folder of its own, beside the old one or inside it.
    StagedDataSet staging(destination, lock);
    const QString& stagingPath = staging.path();
    bool allCopied = true;
    for (const SaveStep& step : kSaveSteps) {
        session.setProcessCaption(step.progress);
        store::Table& table = session.tables.*step.table;
        const DataSetFile& file = kDataSetFiles[size_t(step.file)];
        // The table as it stands, with what is not yet in its working file, is written to the
        // staging folder: the table itself is only read, so the grids keep showing it.
        const QString staged = pathInFolder(stagingPath, QString::fromLatin1(file.savedName));
        Status copied = store::writeFileOver(staged, table.fileContent());
        if (copied && step.table == &store::WorkingTables::paramTable) {
            store::Table saved(store::paramSchema());
            copied = saved.setPath(staged);
            if (copied)
                copied = saved.open();
            if (copied)
                copied = writeSavedParameters(session, saved, oem);
            copied.also(saved.close());
            if (!copied && !copied.message().isEmpty())
                session.op().inform(QString(), copied.message());
        }
        session.stateChanged();
        if (!copied) {
            session.op().inform(QString(), step.failure + u'\r' + tf::kToFolder + destination);
            allCopied = false;
        }
    }

    bool saved = false;
    if (allCopied) {
        Status placed;
        if (oem)
            placed = store::convertToOem(stagingPath, QStringLiteral("/"));
        if (placed) {
            placed = staging.commit();
            session.com.traceNote(staging.route());
        }
        if (!placed)
            session.op().inform(QString(), placed.message() + u'\r' + tf::kNothingSaved);
        saved = placed.isOk();
    }
    if (saved) {
        const QString done = oem ? tf::kSavedOem : tf::kSaved;
        session.setProcessCaption(done);
        session.setStatus(done);
        holdForOperator(session, 4);
    }
    session.setProcessCaption(QString());
    return saved;
}

bool loadFolder(EcrSession& session, const QString& folder)
{
    WindowState& v = session.window;
    store::WorkingTables& tables = session.tables;
    const QString source = folder.trimmed();
    if (source.isEmpty()) {
        session.op().inform(QString(), tf::kNoSource);
        return false;
    }
    if (!QFileInfo(source).isDir()) {
        session.op().inform(QString(), tf::kSourceMissing);
        return false;
    }
    // Held, but nothing is written into the folder unless a killed save is to be finished there.
    const store::FolderLock lock(source, kFolderLockWaitMs);
    if (!prepareFolder(session, lock, source))
        return false;
    const QStringList files = findDataSetFiles(source);
    QString missing;
    for (int i = 0; i < files.size(); ++i) {
        if (!files[i].isEmpty())
            continue;
        if (missing.isEmpty())
            missing = tf::kFilesMissing + QStringLiteral("\r\r");
        missing += tf::kMissingLabels[i] + u'\r';
    }
    if (!missing.isEmpty()) {
        session.op().inform(QString(), missing);
        return false;
    }

    v.diagnostics.errors.clear();
    v.diagnostics.goodsPanel.restore();
    v.diagnostics.departmentsPanel.restore();
    session.setProcessCaption(tf::kReadingFolder);

    // What was shown before, so a failed load can show it again.
    const store::DataOrigins originsBefore = v.operations.origins;
    const bool paramsLoadedBefore = session.window.params.loaded;
    bool openBefore[6];
    Status closed;
    for (int i = 0; i < 6; ++i) {
        openBefore[i] = tableForFile(tables, i)->isOpen();
        closed.also(tableForFile(tables, i)->close());
    }
    // Shows again what was shown before; says what could not be.
    auto showBefore = [&](QString message) {
        v.operations.setGoodsOrigin(originsBefore.GoodsOrigin);
        v.operations.setDeptOrigin(originsBefore.DeptOrigin);
        session.window.params.loaded = paramsLoadedBefore;
        Status reopened;
        for (int i = 0; i < 6; ++i) {
            if (openBefore[i])
                reopened.also(tables.openWorking(*tableForFile(tables, i)));
        }
        if (!reopened)
            message += u'\r' + reopened.message();
        session.setProcessCaption(QString());
        session.op().inform(QString(), message);
    };
    // A table that could not write what it held stops the load before anything is replaced.
    if (!closed) {
        showBefore(closed.message());
        return false;
    }

    // Every working file is kept aside until the whole data set has arrived.
    auto working = [&](int i) { return tables.workingPath(QString::fromLatin1(kDataSetFiles[size_t(i)].workingName)); };
    auto backup = [&](int i) { return tables.workingPath(QString::fromLatin1(kDataSetFiles[size_t(i)].backupName)); };
    QString failures;
    // Each failure adds its file's label; a file refused for a field or value also says where.
    auto fail = [&](int i, const QString& where = QString()) {
        if (failures.isEmpty())
            failures = tf::kCannotRead + (i == 2 ? QStringLiteral(" ") : QString()) + QStringLiteral("\r\r");
        failures += tf::kUnreadableLabels[i] + u'\r';
        if (!where.isEmpty())
            failures += where + u'\r';
    };
    bool backedUp[6] = {};
    for (int i = 0; i < 6; ++i) {
        QFile::remove(backup(i));
        backedUp[i] = QFile::rename(working(i), backup(i));
        if (!backedUp[i] && QFileInfo::exists(working(i)))
            fail(i);
    }
    const bool allBackedUp = failures.isEmpty();
    // Files that other programs wrote in their own layout take the code page the data set's
    // parameter file says, unless they name theirs.
    const bool oemDataSet = store::savedInOem(files[2]);
    for (int i = 0; i < 6 && allBackedUp; ++i) {
        session.setProcessCaption(tf::kLoadingSteps[i]);
        if (i == 2)
            session.window.params.loaded = true;
        // A file that other tools broke is refused here, before it replaces anything for good.
        const store::TakenFile taken = store::takeDataSetFile(files[i], working(i), schemaForFile(i), oemDataSet);
        const bool copied = taken.status.isOk() && tableReadable(working(i), schemaForFile(i));
        if (!copied)
            fail(i, taken.refused ? taken.status.message() : QString());
        else if (i == 0)
            v.operations.setGoodsOrigin(store::DataOrigin::Folder);
        else if (i == 1)
            v.operations.setDeptOrigin(store::DataOrigin::Folder);
    }

    if (!failures.isEmpty()) {
        for (int i = 0; i < 6; ++i) {
            if (!backedUp[i])
                continue;
            QFile::remove(working(i));
            QFile::rename(backup(i), working(i));
        }
        // The data shown before the load are shown again, as they were.
        showBefore(failures);
        return false;
    }

    v.operations.setParamOrigin(store::DataOrigin::Folder);
    Status opened = tables.openWorking(tables.goods());
    showArticleBounds(session);
    for (store::Table* t : {&tables.deptTable, &tables.mesgTable, &tables.cashiersTable, &tables.mfrParamTable})
        opened.also(tables.openWorking(*t));
    opened.also(tables.openWorking(tables.param()));
    if (session.state.ConfigSource != link::texts::ConfigSourceEcr)
        opened.also(applySavedConfiguration(session));
    rewind(tables.mfrParam());
    rewind(tables.param());
    if (tables.param().asFlag("OEM"))
        opened.also(store::convertFromOem(tables));
    showSavedParameters(session);
    session.stateChanged();

    for (int i = 0; i < 6; ++i)
        QFile::remove(backup(i));
    // The files are in place, but what a table could not show must not pass for a clean load.
    if (!opened) {
        session.setProcessCaption(QString());
        session.op().inform(QString(), opened.message());
        return false;
    }
    session.setProcessCaption(tf::kLoaded);
    session.setStatus(tf::kLoaded);
    holdForOperator(session, 3);
    session.setProcessCaption(QString());
    return true;
}

} // namespace tw::exchange
