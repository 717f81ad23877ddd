/*
 * Runs the panel's eight data buttons and its two choices of where data comes from and goes to. A
 * click looks up a function in the operation tables by row and by the current choice, works out
 * which shown tables the job fills, changes or reads, and passes both to the host's runJob, which
 * runs the job on the register's thread with the worker. Under the third transfer choice a click
 * prints instead: each listing's table must be open, and printListings asks the window's thread to
 * output one listing at a time. The path fields, the OEM box and the radio groups go through
 * eventFilter, which keeps the status line and hints current through m_host.edit and opens the
 * folder chooser on Enter or a double click.
 */
#include "ui/window/OperationsPanel.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "exchange/AllData.h"
#include "exchange/folders/FolderExchange.h"
#include "exchange/goods/ReadDepartments.h"
#include "exchange/goods/ReadGoods.h"
#include "exchange/goods/WriteDepartments.h"
#include "exchange/goods/WriteGoods.h"
#include "exchange/newdata/NewData.h"
#include "exchange/params/ParamReader.h"
#include "exchange/params/ParamWriter.h"
#include "exchange/records/TableCursor.h"
#include "exchange/session/EcrSession.h"
#include "listings/ListingFill.h"
#include "listings/Listings.h"
#include "resources/WindowTexts.h"
#include "ui/dialogs/FolderDialogs.h"
#include "ui/dialogs/ListingOutput.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/FormHost.h"
#include "ui/window/RadioGroup.h"
#include "ui/window/SectionNavigator.h"
#include "ui/worker/WorkerOperator.h"

namespace tw::ui {

namespace {

// The values are the radio groups' indexes, and they index the second dimension of
// kReceiveOperations and kTransferOperations.
enum Choice
{
    FromOrToEcr = 0,
    Folder = 1,
    NewOrPrinter = 2,
};

// The operations of the eight buttons, run on the register's thread.
void readGoodsJob(exchange::EcrSession& s, RegisterWorker& worker)
{
    // The goods jobs are the only jobs that use the worker, to build the range chooser; the other
    // jobs ignore it.
    DialogRangeChooser chooser(worker);
    exchange::readGoods(s, chooser);
}
void newGoodsJob(exchange::EcrSession& s, RegisterWorker&) { exchange::newGoods(s); }
void readDepartmentsJob(exchange::EcrSession& s, RegisterWorker&) { exchange::readDepartments(s); }
void newDepartmentsJob(exchange::EcrSession& s, RegisterWorker&) { exchange::newDepartments(s); }
void readParamsJob(exchange::EcrSession& s, RegisterWorker&) { exchange::readParameters(s); }
void newParamsJob(exchange::EcrSession& s, RegisterWorker&) { exchange::newParameters(s); }
void readAllJob(exchange::EcrSession& s, RegisterWorker&) { exchange::readAll(s); }
// The folder is the path recorded in the session's window state under the receive choice Folder.
void loadFolderJob(exchange::EcrSession& s, RegisterWorker&) { exchange::loadFolder(s, s.window.operations.sourceFolder); }
void newAllJob(exchange::EcrSession& s, RegisterWorker&) { exchange::newDataSet(s); }
void writeGoodsJob(exchange::EcrSession& s, RegisterWorker& worker)
{
    DialogRangeChooser chooser(worker);
    exchange::writeGoods(s, chooser);
}
void writeDepartmentsJob(exchange::EcrSession& s, RegisterWorker&) { exchange::writeDepartments(s); }
void writeParamsJob(exchange::EcrSession& s, RegisterWorker&) { exchange::writeParameters(s); }
void writeAllJob(exchange::EcrSession& s, RegisterWorker&)
{
    // The goods of the bounds shown in "с арт" and "по арт".
    const exchange::GridsView& g = s.window.grids;
    // Both bounds are converted from the grid texts on each run, so they are the texts shown when
    // the job starts.
    exchange::writeAll(s, {exchange::articleFromText(g.firstArticleText), exchange::articleFromText(g.lastArticleText)});
}
void saveFolderJob(exchange::EcrSession& s, RegisterWorker&)
{
    // The OEM flag is the one the OEM check box records in the constructor's toggled handler.
    exchange::saveToFolder(s, s.window.operations.destinationFolder, s.window.operations.oemCodePage);
}

// By row (goods, departments, parameters, all data) and choice; none where the button is hidden.
const OperationsPanel::Operation kReceiveOperations[4][3] = {{readGoodsJob, nullptr, newGoodsJob},
                                                             {readDepartmentsJob, nullptr, newDepartmentsJob},
                                                             {readParamsJob, nullptr, newParamsJob},
                                                             {readAllJob, loadFolderJob, newAllJob}};
// Only two columns are needed because the choice NewOrPrinter never reaches this table:
// transferClicked sends it to print.
const OperationsPanel::Operation kTransferOperations[4][2] = {{writeGoodsJob, nullptr},
                                                              {writeDepartmentsJob, nullptr},
                                                              {writeParamsJob, nullptr},
                                                              {writeAllJob, saveFolderJob}};

// The shown tables an operation fills or changes, by row (goods, departments, parameters, all
// data); a folder save only reads them all. New goods or departments read the parameters
// first when no factory settings are there.
TableClaims receiveClaims(int row, const OpenTables& open)
{
    // This array is indexed only for rows 0 and 1, because rows 2 and 3 return before it is used.
    const ShownTable kRowTable[] = {ShownTable::Goods, ShownTable::Departments};
    if (row == 2)
        return TableClaims::of(TableUse::Fill, kParamTables);
    if (row == 3)
        return TableClaims::all(TableUse::Fill);
    TableClaims claims = TableClaims::of(TableUse::Fill, {kRowTable[row]});
    // For example, row 0 with no factory settings open claims Goods plus every parameter table to
    // fill.
    return open.mfrParam ? claims : claims.with(TableUse::Fill, kParamTables);
}

// Row 3 under Folder only reads every table, while the register choice changes them all; rows 0
// and 1 change only their own table.
TableClaims transferClaims(int row, int choice)
{
    if (row == 3)
        return TableClaims::all(choice == Folder ? TableUse::Read : TableUse::Change);
    if (row == 2) // the verification marks the messages and cashiers; the factory settings are read again
        return TableClaims::of(TableUse::Change, {ShownTable::Messages, ShownTable::Cashiers})
            .with(TableUse::Fill, {ShownTable::Factory});
    // Only rows 0 and 1 get here, so any row other than 0 means departments.
    return TableClaims::of(TableUse::Change, {row == 0 ? ShownTable::Goods : ShownTable::Departments});
}

// The shown table a listing prints.
ShownTable printedTable(listings::ListingKind kind)
{
    // Goods breaks out to the final return, so Goods and any value not listed both map to
    // ShownTable::Goods.
    switch (kind) {
    case listings::ListingKind::Factory:
        return ShownTable::Factory;
    case listings::ListingKind::Params:
        return ShownTable::Params;
    case listings::ListingKind::Messages:
        return ShownTable::Messages;
    case listings::ListingKind::Cashiers:
        return ShownTable::Cashiers;
    case listings::ListingKind::Departments:
        return ShownTable::Departments;
    case listings::ListingKind::Goods:
        break;
    }
    return ShownTable::Goods;
}

// What the transfer buttons print under "на принтер", by row.
constexpr listings::PrintSet kPrintSets[4] = {listings::PrintSet::Goods, listings::PrintSet::Departments,
                                              listings::PrintSet::Params, listings::PrintSet::All};

// The pause between two listings of a run.
constexpr int kListingPauseMs = 500;

// A printed table is left on its first record.
void rewindPrinted(listings::ListingKind kind, store::WorkingTables& tables)
{
    // tableOf may give no table, and a table that is not open is left alone.
    if (store::Table* printed = listings::tableOf(kind, tables); printed && printed->isOpen())
        exchange::rewind(*printed);
}

// The print run on the register's thread. No link traffic while the listings are shown or
// printed: the register's polls wait until the run is over. The job only reads the tables: the
// listings are drawn on the window's thread while this thread waits for its answer, and the
// grids keep showing them.
void printListings(exchange::EcrSession& s, RegisterWorker& worker, listings::PrintSet set, bool preview)
{
    // The pause lives until the function returns, so it covers every listing, including a run
    // stopped early.
    link::SupervisionPause pause(s.supervisor);
    // The fill is built once with today's date, so every listing of the run shares it.
    const listings::ListingFill fill = listings::makeListingFill(s.window, s.state, QDate::currentDate());
    const std::vector<listings::ListingKind> kinds = listings::listingsOf(set);
    store::WorkingTables& tables = s.tables;
    for (size_t i = 0; i < kinds.size(); ++i) {
        if (i > 0)
            s.clock().sleepMs(kListingPauseMs);
        const listings::ListingKind kind = kinds[i];
        // The lambda captures tables and fill by reference; that holds because this thread waits
        // for the answer before the loop moves on.
        const bool goOn = worker.ask<bool>(
            [kind, &tables, &fill, preview](GuiContext& c) {
                return outputListing(c.window, *c.boxes, kind, tables, fill, preview);
            },
            false);
        // The rewind runs before the check of goOn, so the table of a listing the operator stopped
        // on is also left on its first record.
        rewindPrinted(kind, tables);
        if (!goOn)
            break;
    }
}

} // namespace

// A blank or whitespace-only path shows the empty-path hint instead; either way the tail follows
// after an empty line.
QString pathHint(const QString& path)
{
    return (path.trimmed().isEmpty() ? texts::kEmptyPathHint : path) + QStringLiteral("\n\n") + texts::kPathHintTail;
}

// The source field and the destination field each have their own head and tail text around the
// path.
QString pathStatus(const QString& path, bool source)
{
    return source ? texts::kSourcePathStatus + path + texts::kSourcePathStatusTail
                  : texts::kDestinationPathStatus + path + texts::kDestinationPathStatusTail;
}

// Every watched widget has the panel as its event filter, so focus, key and double-click handling
// for all of them is in eventFilter.
OperationsPanel::OperationsPanel(FormHost& host, QWidget* client, const OperationsWidgets& widgets)
    : QObject(client)
    , m_host(host)
    , m_widgets(widgets)
    , m_receive(widgets.receiveChoice)
    , m_transfer(widgets.transferChoice)
    , m_source(widgets.sourceFolderField)
    , m_destination(widgets.destinationFolderField)
{
    // clicked rather than toggled, so a choice handler runs only on a click and not when code
    // checks a button; each handler reads the group's current index.
    for (QAbstractButton* radio : m_receive->buttons()->buttons())
        connect(radio, &QAbstractButton::clicked, this, [this] { receiveChoiceChanged(m_receive->index()); });
    for (QAbstractButton* radio : m_transfer->buttons()->buttons())
        connect(radio, &QAbstractButton::clicked, this, [this] { transferChoiceChanged(m_transfer->index()); });
    for (int row = 0; row < 4; ++row) {
        QPushButton* receive = m_widgets.receiveButtons[size_t(row)];
        QPushButton* transfer = m_widgets.transferButtons[size_t(row)];
        // The row is captured by value, so each of the four button pairs calls its handler with
        // its own row, 0 to 3.
        connect(receive, &QPushButton::clicked, this, [this, row] { receiveClicked(row); });
        connect(transfer, &QPushButton::clicked, this, [this, row] { transferClicked(row); });
        receive->installEventFilter(this);
        transfer->installEventFilter(this);
    }
    for (QLineEdit* field : {m_source, m_destination}) {
        field->installEventFilter(this);
        connect(field, &QLineEdit::textChanged, this, [this, field] { pathChanged(field); });
        // The hint starts as the empty-path hint until the field's text changes.
        field->setToolTip(pathHint(QString()));
    }
    QCheckBox* oem = m_widgets.oemCheck;
    // toggled records the flag even when code sets the box, unlike the radio choices.
    connect(oem, &QAbstractButton::toggled, this, [this](bool on) {
        m_host.edit([on](exchange::WindowState& s) { s.operations.oemCodePage = on; });
    });
    oem->installEventFilter(this);
    m_receive->installEventFilter(this);
    m_transfer->installEventFilter(this);
}

// The buttons are enabled only when the link allows data controls and nothing is busy;
// setBusy(false) leaves them disabled if the link does not allow them.
void OperationsPanel::setBusy(bool busy)
{
    const bool enabled = m_host.shown().window.link.dataControlsEnabled && !busy;
    for (int row = 0; row < 4; ++row) {
        m_widgets.receiveButtons[size_t(row)]->setEnabled(enabled);
        m_widgets.transferButtons[size_t(row)]->setEnabled(enabled);
    }
}

void OperationsPanel::clearStatusText()
{
    m_host.edit([](exchange::WindowState& s) { s.frame().statusText.clear(); });
}

// With the path field shown, rows 0 to 2 are hidden and row 3 stays visible, since only row 3 has
// a folder operation in the tables.
void OperationsPanel::showPathField(bool receive, bool shown)
{
    const auto& buttons = receive ? m_widgets.receiveButtons : m_widgets.transferButtons;
    const auto& labels = receive ? m_widgets.receiveLabels : m_widgets.transferLabels;
    for (size_t row = 0; row < 3; ++row) {
        buttons[row]->setVisible(!shown);
        labels[row]->setVisible(!shown);
    }
    buttons[3]->setVisible(true);
    labels[3]->setVisible(true);
    (receive ? m_widgets.sourceFolderCaption : m_widgets.destinationFolderCaption)->setVisible(shown);
    (receive ? m_source : m_destination)->setVisible(shown);
}

// Choosing Folder opens the chooser at once; any other choice clears the stored source folder.
void OperationsPanel::receiveChoiceChanged(int choice)
{
    if (choice == Folder) {
        showPathField(true, true);
        chooseSource();
        return;
    }
    m_host.edit([](exchange::WindowState& s) { s.operations.sourceFolder.clear(); });
    showPathField(true, false);
}

// The preview box shows only under NewOrPrinter, and the OEM box only under Folder.
void OperationsPanel::transferChoiceChanged(int choice)
{
    m_widgets.previewCheck->setVisible(choice == NewOrPrinter);
    if (choice == Folder) {
        m_widgets.oemCheck->setVisible(true);
        showPathField(false, true);
        chooseDestination();
        return;
    }
    m_widgets.oemCheck->setVisible(false);
    m_host.edit([](exchange::WindowState& s) { s.operations.destinationFolder.clear(); });
    showPathField(false, false);
}

// The window is activated again whether the dialog was confirmed or cancelled; a cancel keeps the
// previous folder.
void OperationsPanel::chooseSource()
{
    const std::optional<QString> chosen = chooseSourceFolder(m_host.form(), m_host.shown().window.operations.sourceFolder, m_host.boxes());
    m_host.form()->activateWindow();
    if (!chosen)
        return;
    const QString path = *chosen;
    m_host.edit([path](exchange::WindowState& s) { s.operations.sourceFolder = path; });
}

void OperationsPanel::chooseDestination()
{
    const std::optional<QString> chosen =
        chooseDestinationFolder(m_host.form(), m_host.shown().window.operations.destinationFolder, m_host.boxes());
    m_host.form()->activateWindow();
    if (!chosen)
        return;
    const QString path = *chosen;
    m_host.edit([path](exchange::WindowState& s) { s.operations.destinationFolder = path; });
}

// textChanged also fires when code sets the text, so the hint and status follow every change of
// the path.
void OperationsPanel::pathChanged(QLineEdit* field)
{
    const QString path = field->text();
    field->setToolTip(pathHint(path));
    const QString status = pathStatus(path, field == m_source);
    m_host.edit([status](exchange::WindowState& s) { s.frame().statusText = status; });
}

void OperationsPanel::pathEntered(QLineEdit* field)
{
    const QString status = pathStatus(field->text(), field == m_source);
    m_host.edit([status](exchange::WindowState& s) { s.frame().setStatus(status); });
}

void OperationsPanel::pathLeft()
{
    m_host.edit([](exchange::WindowState& s) { s.frame().statusOn = false; });
}

// Returns true only for the events it consumes: a double click, or Enter, Up or Down, in a path
// field; every other event goes on to the widget.
bool OperationsPanel::eventFilter(QObject* watched, QEvent* event)
{
    auto* field = qobject_cast<QLineEdit*>(watched);
    switch (event->type()) {
    case QEvent::FocusIn:
        if (field)
            pathEntered(field);
        else if (watched == m_widgets.oemCheck)
            m_host.edit([](exchange::WindowState& s) { s.frame().setStatus(texts::kOemStatus); });
        else if (watched == m_receive || watched == m_transfer)
            focusNeighbour(static_cast<QWidget*>(watched), true); // the choices are made with the mouse
        break;
    case QEvent::FocusOut:
        if (field || watched == m_widgets.oemCheck)
            pathLeft();
        else
            clearStatusText(); // the radio groups and the small buttons
        break;
    case QEvent::MouseButtonDblClick:
        if (field) {
            // A double click opens the folder chooser of the field that was clicked.
            field == m_source ? chooseSource() : chooseDestination();
            return true;
        }
        break;
    case QEvent::KeyPress:
        if (field) {
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key == Qt::Key_Return || key == Qt::Key_Enter) {
                field == m_source ? chooseSource() : chooseDestination();
                return true;
            }
            if (key == Qt::Key_Up || key == Qt::Key_Down) {
                focusNeighbour(field, key == Qt::Key_Down);
                return true;
            }
        }
        break;
    default:
        break;
    }
    return false;
}

void OperationsPanel::receiveClicked(int row)
{
    clearStatusText();
    // The all-data row first restores all four diagnostics panels before its job starts.
    if (row == 3) {
        m_host.edit([](exchange::WindowState& s) {
            for (exchange::DiagnosticsPanel* p :
                 {&s.diagnostics.goodsPanel, &s.diagnostics.departmentsPanel, &s.diagnostics.parametersPanel, &s.diagnostics.listsPanel})
                p->restore();
        });
    }
    // The claims are computed from the open tables shown at the moment of the click.
    start(kReceiveOperations[row][m_receive->index()], receiveClaims(row, m_host.shown().tables));
}

void OperationsPanel::transferClicked(int row)
{
    clearStatusText();
    // Goods and departments clear their failure flag and restore their panel before running; rows
    // 2 and 3 leave the diagnostics as they are.
    if (row == 0)
        m_host.edit([](exchange::WindowState& s) {
            s.diagnostics.errors.goodsFailed = false;
            s.diagnostics.goodsPanel.restore();
        });
    else if (row == 1)
        m_host.edit([](exchange::WindowState& s) {
            s.diagnostics.errors.departmentsFailed = false;
            s.diagnostics.departmentsPanel.restore();
        });
    const int choice = m_transfer->index();
    if (choice == NewOrPrinter)
        print(kPrintSets[row]);
    else
        start(kTransferOperations[row][choice], transferClaims(row, choice));
}

void OperationsPanel::start(Operation operation, TableClaims claims)
{
    // A null operation starts no job and does not touch the busy state.
    if (!operation)
        return; // the button is hidden under this choice
    RegisterWorker& worker = m_host.worker();
    m_host.runJob([operation, &worker](exchange::EcrSession& s) { operation(s, worker); }, claims);
}

void OperationsPanel::print(listings::PrintSet set)
{
    const OpenTables& open = m_host.shown().tables;
    const std::vector<listings::ListingKind> kinds = listings::listingsOf(set);
    TableClaims claims;
    for (listings::ListingKind kind : kinds) {
        // One closed table among the set's listings stops the whole print with a message, and no
        // job runs.
        if (!open.of(printedTable(kind))) {
            m_host.boxes().inform(m_host.form(), QString(), texts::kNothingToPrint);
            return;
        }
        claims.with(TableUse::Read, {printedTable(kind)});
    }
    // The preview flag is read at the click and captured by value for the whole run.
    const bool preview = m_widgets.previewCheck->isChecked();
    RegisterWorker& worker = m_host.worker();
    m_host.runJob([set, preview, &worker](exchange::EcrSession& s) { printListings(s, worker, set, preview); },
                  claims);
}

} // namespace tw::ui
