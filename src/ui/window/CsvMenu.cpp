/*
 * Adds the CSV menu to the front of the menu bar, with one action for each direction and table.
 * The file is chosen on the window's thread with Qt's own file dialog. The export or import itself
 * is handed to FormHost::runJob, together with a claim on the table it touches: a read claim for
 * export and a fill claim for import. Inside the job, the result is reported through the session's
 * operator boxes.
 */
#include "ui/window/CsvMenu.h"

#include <QDir>
#include <QFileDialog>
#include <QMenu>
#include <QMenuBar>

#include "exchange/csv/CsvTables.h"
#include "exchange/session/EcrSession.h"
#include "resources/CsvTexts.h"
#include "resources/WindowTexts.h"
#include "ui/window/FormHost.h"

namespace tw::ui {

namespace {

exchange::CsvTable tableKind(bool goods)
{
    return goods ? exchange::CsvTable::Goods : exchange::CsvTable::Departments;
}

} // namespace

CsvMenu::CsvMenu(FormHost& host, QMenuBar* bar) : QObject(bar), m_host(host)
{
    m_menu = new QMenu(texts::kFileMenu, bar);
    m_menu->menuAction()->setObjectName(QStringLiteral("FileMenu"));
    // Beside the register program's own menus, first as on every desktop.
    bar->insertMenu(bar->actions().value(0), m_menu);
    // Each entry holds the object name, the menu text, which table it acts on, and the direction.
    // A reference is used for the text so the shared text objects are not copied.
    const struct
    {
        const char* name;
        const QString& text;
        bool goods;
        bool exporting;
    } items[] = {
        {"ExportGoodsCsv", texts::kExportGoodsCsv, true, true},
        {"ExportDeptsCsv", texts::kExportDeptsCsv, false, true},
        {"ImportGoodsCsv", texts::kImportGoodsCsv, true, false},
        {"ImportDeptsCsv", texts::kImportDeptsCsv, false, false},
    };
    for (const auto& item : items) {
        QAction* action = m_menu->addAction(item.text);
        action->setObjectName(QLatin1StringView(item.name));
        // The flag is copied out so that each lambda captures its own boolean rather than the
        // loop's element.
        const bool goods = item.goods;
        if (item.exporting)
            connect(action, &QAction::triggered, this, [this, goods] { exportTable(goods); });
        else
            connect(action, &QAction::triggered, this, [this, goods] { importTable(goods); });
        // Only the goods import entry matches this test, so a single separator divides the exports
        // from the imports.
        if (item.goods && !item.exporting)
            m_menu->insertSeparator(action);
    }
}

void CsvMenu::setBusy(bool busy)
{
    m_menu->menuAction()->setEnabled(!busy);
}

QString CsvMenu::chooseFile(bool forSaving, const QString& suggested)
{
    // Every dialog starts in the home folder. A save dialog also has a suggested file name
    // preselected.
    QFileDialog dialog(m_host.form(), forSaving ? texts::kCsvSaveTitle : texts::kCsvOpenTitle, QDir::homePath(),
                       texts::kCsvFilter);
    dialog.setObjectName(QStringLiteral("CsvFileDialog"));
    // Qt's own dialog: the same on every desktop, and driven by the window tests.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(forSaving ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Opening allows only a file that exists; saving allows any name, and the "csv" suffix is
    // appended when none is typed.
    dialog.setFileMode(forSaving ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("csv"));
    if (forSaving)
        dialog.selectFile(suggested);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().first();
}

void CsvMenu::exportTable(bool goods)
{
    const QString path = chooseFile(true, goods ? QStringLiteral("goods.csv") : QStringLiteral("departments.csv"));
    if (path.isEmpty())
        return;
    // The path and flag are copied into the job, because the job runs on the register's thread
    // after this function has returned. The read claim covers only the table being exported.
    m_host.runJob([goods, path](exchange::EcrSession& s) {
        int written = 0;
        const Status exported = exchange::exportCsv(exchange::csvTable(s.tables, tableKind(goods)), path, &written);
        // On success, the message carries the path and the number of records written; otherwise it
        // carries the status message.
        s.op().inform(QString(), exported ? exchange::csv_texts::kExported.arg(path).arg(written) : exported.message());
    }, TableClaims::of(TableUse::Read, {goods ? ShownTable::Goods : ShownTable::Departments}));
}

void CsvMenu::importTable(bool goods)
{
    const QString path = chooseFile(false, {});
    if (path.isEmpty())
        return;
    m_host.runJob([goods, path](exchange::EcrSession& s) {
        const link::EcrConfigRecord& config = s.state.EcrConfig;
        const exchange::CsvImportResult result =
            exchange::importCsv(s.tables, tableKind(goods), path, {config.artQnt, config.depQnt, config.taxCods});
        // Notes come before errors. When the import failed, a closing line states that nothing was
        // changed.
        QStringList lines = result.notes + result.errors;
        if (!result.ok)
            lines << exchange::csv_texts::kNothingChanged;
        // Lines are joined with carriage returns, which the message boxes turn into line breaks.
        s.op().inform(QString(), lines.join(u'\r'));
        // stateChanged is called after every import, even one that changed nothing.
        s.stateChanged();
    }, TableClaims::of(TableUse::Fill, {goods ? ShownTable::Goods : ShownTable::Departments}));
}

} // namespace tw::ui
