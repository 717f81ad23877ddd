/*
 * Runs the CSV export and import commands, which move goods and departments between a data set
 * folder and CSV files without contacting a register. Both commands first load the folder into the
 * session's tables with loadDataSet. Export writes the chosen table for each given file and stops
 * at the first failure. Import replaces tables from the files, checked against limits from the
 * session's register configuration, and then saves the whole data set back to the folder. Exit
 * code 2 means the folder did not load; 1 means a file or the save failed.
 */
#include "cli/CsvCommands.h"

#include <QFileInfo>
#include <cstdio>

#include "cli/CliOperator.h"
#include "cli/CliOptions.h"
#include "cli/DataCommands.h"
#include "exchange/csv/CsvTables.h"
#include "exchange/folders/FolderExchange.h"
#include "exchange/session/EcrSession.h"
#include "resources/CliTexts.h"
#include "resources/CsvTexts.h"

namespace tw::cli {

namespace {

// The CSV files of the command line with the table each goes with.
QList<std::pair<exchange::CsvTable, QString>> csvFiles(const CliOptions& options)
{
    // Goods come before departments; with neither option set the list is empty, so export does
    // nothing after loading and import goes straight to saving the folder unchanged.
    QList<std::pair<exchange::CsvTable, QString>> files;
    if (!options.goodsCsv.isEmpty())
        files.append({exchange::CsvTable::Goods, options.goodsCsv});
    if (!options.departmentsCsv.isEmpty())
        files.append({exchange::CsvTable::Departments, options.departmentsCsv});
    return files;
}

} // namespace

int runExport(exchange::EcrSession& session, const CliOptions& options)
{
    // loadDataSet has already said why it failed; the distinct code 2 separates a folder problem
    // from a file problem.
    if (!loadDataSet(session, options.arguments.value(0)))
        return 2;
    for (const auto& [which, file] : csvFiles(options)) {
        int written = 0;
        // written receives the number of rows put in the file for the message; files written
        // before a failing one stay on disk.
        if (const Status exported = exchange::exportCsv(exchange::csvTable(session.tables, which), file, &written);
            !exported) {
            printError(exported.message());
            return 1;
        }
        // The success line also goes to standard error, keeping standard output free.
        printError(exchange::csv_texts::kExported.arg(file).arg(written));
    }
    return 0;
}

int runImport(exchange::EcrSession& session, const CliOptions& options)
{
    if (!loadDataSet(session, options.arguments.value(0)))
        return 2;
    const link::EcrConfigRecord& config = session.state.EcrConfig;
    // The article count, department count and tax codes come from the configuration the session
    // holds after the load.
    const exchange::CsvLimits limits{config.artQnt, config.depQnt, config.taxCods};
    for (const auto& [which, file] : csvFiles(options)) {
        const exchange::CsvImportResult imported = exchange::importCsv(session.tables, which, file, limits);
        for (const QString& note : imported.notes)
            printError(note);
        // The first refused file ends the command before saveToFolder, so tables changed by
        // earlier files exist only in memory and the folder keeps its old data set.
        if (!imported.ok) {
            for (const QString& error : imported.errors)
                printError(error);
            printError(texts::kNothingSaved.arg(options.arguments.value(0)));
            return 1;
        }
    }
    // Saved in the code page the data set was in.
    store::Table& params = session.tables.param();
    // The code page flag is read from the first param row; an unopened or empty param table means
    // not OEM.
    const bool oem = params.isOpen() && params.first() && params.asFlag("OEM");
    const QString folder = QFileInfo(options.arguments.value(0)).absoluteFilePath();
    return exchange::saveToFolder(session, folder, oem) ? 0 : 1;
}

} // namespace tw::cli
