#include "ui/window/MainWindow.h"
#include "ui/window/ObjectNames.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QHeaderView>
#include <QScreen>
#include <QTableView>

#include "exchange/reports/ReportIssue.h"
#include "exchange/session/EcrSession.h"
#include "link/Identification.h"
#include "resources/WindowTexts.h"
#include "store/DecimalSeparator.h"
#include "store/WorkingTables.h"
#include "ui/dialogs/AboutDialog.h"
#include "ui/dialogs/GoodsSearchDialog.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/window/CellEditing.h"
#include "ui/window/CsvMenu.h"
#include "ui/window/DeptGrid.h"
#include "ui/window/DiagnosticsPanelWidget.h"
#include "ui/window/FormLayout.h"
#include "ui/window/GoodsGrid.h"
#include "ui/window/GridBusyNote.h"
#include "ui/window/InputLock.h"
#include "ui/window/ListModels.h"
#include "ui/window/ListsPanel.h"
#include "ui/window/OperationsPanel.h"
#include "ui/window/ParamPanel.h"
#include "ui/window/RadioGroup.h"
#include "ui/window/SectionNavigator.h"
#include "ui/window/TableModel.h"
#include "ui/worker/ChangeNotice.h"

namespace tw::ui {

namespace {

// Input-less time after which the caret stops blinking.
constexpr int kCaretRestMs = 10000;

// Arial is not on Linux; Liberation Sans has its metrics.
QFont formFont()
{
    QFont font(QFontDatabase::families().contains(QStringLiteral("Liberation Sans"))
                   ? QStringLiteral("Liberation Sans")
                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont).family());
    font.setPointSize(8);
    return font;
}

exchange::DiagnosticsPanel& panelOf(exchange::WindowState& s, int panel)
{
    exchange::DiagnosticsView& d = s.diagnostics;
    return panel == 0 ? d.goodsPanel : panel == 1 ? d.departmentsPanel : panel == 2 ? d.parametersPanel : d.listsPanel;
}

bool panelFlag(const exchange::WindowState& s, int panel)
{
    const exchange::WriteErrors& e = s.diagnostics.errors;
    return panel == 0 ? e.goodsFailed : panel == 1 ? e.departmentsFailed : panel == 2 ? e.parametersFailed
                                                                                           : e.messagesFailed;
}

QAction* addItem(QMenu* menu, const char* name, const QString& text)
{
    QAction* a = menu->addAction(text);
    a->setObjectName(QLatin1StringView(name));
    return a;
}

} // namespace

MainWindow::MainWindow(const QString& workingDir, const QStringList& portArguments, MessageBoxes& boxes,
               std::shared_ptr<link::RegisterLine> line)
    : m_boxes(boxes), m_worker(std::make_unique<RegisterWorker>(workingDir, portArguments, std::move(line)))
{
    setObjectName(names::of(names::mainWindow));
    setWindowTitle(texts::kWindowCaption);
    setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint
                   | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
    // The dialogs and message boxes of the program take the same font.
    QApplication::setFont(formFont());
    setFont(formFont());
    auto* client = new QWidget(this);
    client->setObjectName(QStringLiteral("ClientArea"));
    m_form = buildForm(client);
    setCentralWidget(client);
    buildMenu();
    setFixedSize(kClientWidth, kClientHeight + menuBar()->sizeHint().height());
    centreOnScreen();

    m_binder = std::make_unique<StateBinder>(this);
    m_sections = new SectionNavigator(*this, client, m_form);
    buildGrids();
    m_lists = new ListsPanel(*this, client, m_form.lists, *m_sections);
    for (const auto& [table, model, view] :
         {std::tuple<ShownTable, TableModel*, QTableView*>{ShownTable::Goods, m_goodsModel, m_form.grids.goodsGrid},
          {ShownTable::Departments, m_deptModel, m_form.grids.departmentsGrid},
          {ShownTable::Messages, m_lists->messagesModel(), m_form.lists.messagesGrid},
          {ShownTable::Cashiers, m_lists->cashiersModel(), m_form.lists.cashiersGrid},
          {ShownTable::Factory, m_lists->factoryModel(), m_form.lists.factoryGrid}})
        m_grids.push_back({table, model, view, new GridBusyNote(view)});
    m_operations = new OperationsPanel(*this, client, m_form.operations);
    m_params = new ParamPanel(*this, client, m_form.params, m_form.markups, m_form.discounts);
    m_inputLock = std::make_unique<InputLock>(m_form);

    connect(m_form.link.connectButton, &QPushButton::clicked, this, &MainWindow::connectRegister);
    connect(m_form.frame.cancelButton, &QPushButton::clicked, this, [this] { m_worker->requestCancel(); });
    // By the window state's panels: goods, departments, parameters, lists.
    const DiagnosticsWidgets& diagnostics = m_form.diagnostics;
    int index = 0;
    for (DiagnosticsPanelWidget* panel : {diagnostics.goods, diagnostics.departments, diagnostics.params, diagnostics.lists}) {
        connect(panel->minimizeButton(), &QPushButton::clicked, this, [this, index] { minimizeClicked(index); });
        ++index;
    }
    qApp->installEventFilter(this);

    // The window wakes when the register's thread has something new, never on a timer.
    auto* notice = new ChangeNotice([this] { pump(); }, this);
    m_worker->setChangeListener([notice] { notice->tell(); });
    connect(
        m_worker.get(), &QThread::finished, this,
        [this] {
            m_worker->wait(); // finished is said just before the thread is done
            pump();
        },
        Qt::QueuedConnection);
    m_worker->start();
    // The caret stops blinking after a while without input (the desktop's rule too), so that a
    // window nobody uses does not wake twice a second; a key or the mouse starts it again.
    m_caretFlashMs = QApplication::cursorFlashTime();
    m_caretRest.setSingleShot(true);
    m_caretRest.setInterval(kCaretRestMs);
    connect(&m_caretRest, &QTimer::timeout, this, [] { QApplication::setCursorFlashTime(0); });
    m_caretRest.start();
    m_form.operations.receiveChoice->setFocus();
}

MainWindow::~MainWindow()
{
    qApp->removeEventFilter(this);
    if (m_caretFlashMs > 0)
        QApplication::setCursorFlashTime(m_caretFlashMs); // as it was for whatever comes next
    // The panels go before the controls: a control losing the focus while it is destroyed must
    // not reach into a window whose members are already gone.
    delete m_sections;
    m_sections = nullptr;
    delete m_operations;
    m_operations = nullptr;
    delete m_params;
    m_params = nullptr;
    for (const ShownGrid& grid : m_grids)
        grid.model->attach(nullptr);
    m_worker->requestStop();
    m_worker->wait();
}

void MainWindow::buildMenu()
{
    QMenuBar* bar = menuBar();
    bar->setObjectName(names::of(names::mainMenu));
    QMenu* search = bar->addMenu(texts::kSearchMenu);
    m_searchMenu = search->menuAction();
    m_searchMenu->setObjectName(names::of(names::searchMenu));
    m_searchMenu->setEnabled(false);
    m_searchItem = addItem(search, names::searchItem, texts::kSearchMenu);
    m_searchItem->setShortcut(Qt::Key_F2);
    m_searchItem->setEnabled(false); // F2 works only while "Поиск" is enabled
    addAction(m_searchItem);
    connect(m_searchItem, &QAction::triggered, this, &MainWindow::searchGoods);

    QAction* version = bar->addAction(texts::kVersionMenu);
    version->setObjectName(names::of(names::versionItem));
    connect(version, &QAction::triggered, this, [this] {
        showAbout(this);
        activateWindow();
    });

    QMenu* reports = bar->addMenu(texts::kReportsMenu);
    m_reportsMenu = reports->menuAction();
    m_reportsMenu->setObjectName(names::of(names::reportsMenu));
    m_reportsMenu->setEnabled(false);
    for (const auto& [name, number] : {std::pair{names::report501Item, "501"}, std::pair{names::report502Item, "502"},
                                       std::pair{names::report503Item, "503"}, std::pair{names::report510Item, "510"}}) {
        const QString report = QLatin1StringView(number);
        connect(addItem(reports, name, report), &QAction::triggered, this, [this, report] { issueReport(report); });
    }

    QMenu* errors = bar->addMenu(texts::kErrorsMenu);
    errors->menuAction()->setObjectName(names::of(names::errorsMenu));
    errors->menuAction()->setEnabled(false);
    QAction* view = addItem(errors, names::errorsViewItem, texts::kErrorsView);
    view->setShortcut(Qt::Key_F4);
    addAction(view);
    connect(view, &QAction::triggered, this, &MainWindow::showWriteErrors);

    QAction* exit = bar->addAction(texts::kExitMenu);
    exit->setObjectName(names::of(names::exitItem));
    connect(exit, &QAction::triggered, this, &QWidget::close);

    m_csvMenu = new CsvMenu(*this, bar);
}

void MainWindow::buildGrids()
{
    m_goodsModel = new GoodsTableModel(this);
    m_deptModel = new DeptTableModel(this);
    QTableView* goodsGrid = m_form.grids.goodsGrid;
    QTableView* deptGrid = m_form.grids.departmentsGrid;
    for (const auto& [grid, model] : {std::pair{goodsGrid, m_goodsModel}, std::pair{deptGrid, m_deptModel}}) {
        grid->setModel(model);
        grid->setItemDelegate(new CellEditing(grid));
        QFont titles = grid->horizontalHeader()->font();
        titles.setPointSize(7);
        grid->horizontalHeader()->setFont(titles);
        for (int c = 0; c < int(model->columns().size()); ++c)
            if (model->columns()[size_t(c)].width > 0)
                grid->setColumnWidth(c, model->columns()[size_t(c)].width);
        model->onRefused = [this](const QString& message) { m_boxes.inform(this, QString(), message); };
    }
    auto* goodsBehaviour = new GoodsGrid(*this, goodsGrid, m_goodsModel, m_searchMenu);
    m_sections->setHooks(
        goodsGrid, [goodsBehaviour] { goodsBehaviour->entered(); }, [goodsBehaviour] { goodsBehaviour->left(); });
    auto* deptBehaviour = m_deptGrid = new DeptGrid(*this, deptGrid, m_deptModel);
    m_sections->setHooks(
        deptGrid, [deptBehaviour] { deptBehaviour->entered(); }, [deptBehaviour] { deptBehaviour->left(); });
    // Right click on the columns that can be searched: "Поиск по значению" (F2).
    goodsGrid->setContextMenuPolicy(Qt::CustomContextMenu);
    auto* byValue = new QMenu(goodsGrid);
    QAction* n1 = byValue->addAction(texts::kSearchByValue);
    n1->setObjectName(names::of(names::searchByValueItem));
    n1->setShortcut(Qt::Key_F2); // shown in the menu; the window's "Поиск" answers the key
    n1->setShortcutContext(Qt::WidgetShortcut);
    connect(n1, &QAction::triggered, this, &MainWindow::searchGoods);
    // F2 and "Поиск по значению" follow "Поиск": only in the goods grid's searchable columns.
    connect(m_searchMenu, &QAction::enabledChanged, this, [this, n1](bool enabled) {
        m_searchItem->setEnabled(enabled);
        n1->setEnabled(enabled);
    });
    n1->setEnabled(m_searchMenu->isEnabled());
    connect(goodsGrid, &QWidget::customContextMenuRequested, this, [goodsGrid, byValue](const QPoint& at) {
        const QModelIndex cell = goodsGrid->indexAt(at);
        if (cell.isValid() && cell.column() <= GoodsTableModel::F_ODIN) {
            goodsGrid->setCurrentIndex(cell);
            byValue->popup(goodsGrid->viewport()->mapToGlobal(at));
        }
    });
}

void MainWindow::searchGoods()
{
    store::Table* goods = m_goodsModel->table();
    if (!goods)
        return; // no goods: nothing to find
    QTableView* grid = m_form.grids.goodsGrid;
    const QModelIndex current = grid->currentIndex();
    const int column = current.isValid() ? current.column() : 0;
    const auto moveTo = [this, grid, column](int row) {
        if (row >= 0 && row < m_goodsModel->rowCount())
            grid->setCurrentIndex(m_goodsModel->index(row, column));
    };
    const int row = searchGoodsInDialog(this, *goods, QLatin1StringView(m_goodsModel->columns()[size_t(column)].field),
                                        current.isValid() ? current.row() : 0, store::decimalSeparator(), m_boxes,
                                        moveTo);
    moveTo(row);
    activateWindow();
    grid->setFocus();
}

void MainWindow::attachGrids()
{
    const bool working = busy();
    store::WorkingTables* tables = m_closing ? nullptr : m_worker->tablesBetweenJobs();
    for (const ShownGrid& grid : m_grids) {
        const bool owned = working && m_jobClaims.owns(grid.table);
        // Read-only first: an added row still untouched is dropped before a job sees the table.
        grid.model->setReadOnly(working || m_closing);
        store::Table* shown =
            tables && !owned && m_shown.tables.of(grid.table) ? &tableOf(*tables, grid.table) : nullptr;
        // A grid whose table stays its own keeps its rows, cursor and scrolling.
        if (grid.model->table() != shown)
            grid.model->attach(shown);
        grid.note->showFor(owned && !m_closing ? m_jobClaims.of(grid.table) : TableUse::None);
    }
}

void MainWindow::finishCellEditing()
{
    // The editor hands its value to the grid when it loses the focus (Ctrl+D starts a job
    // from inside a cell editor, with no click that would move the focus first).
    QWidget* focused = QApplication::focusWidget();
    for (const ShownGrid& grid : m_grids) {
        if (focused && grid.view->viewport()->isAncestorOf(focused))
            grid.view->setFocus();
    }
}

void MainWindow::centreOnScreen()
{
    if (QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

bool MainWindow::busy() const
{
    return m_postedJobs > m_shown.finishedJobs;
}

bool MainWindow::runJob(RegisterWorker::Job job, TableClaims claims)
{
    if (m_closing || busy())
        return false;
    // The window shows itself busy before the job is posted: the tables the job owns go to the
    // register's thread with it, so their grids let go of them first and every grid stops
    // taking edits; and what the controls being locked changes (a focused button disabled
    // moves the focus, which clears the status line) comes before the job, never after what the
    // job says when it ends.
    finishCellEditing();
    ++m_postedJobs;
    m_jobClaims = claims;
    showSnapshot();
    if (!m_worker->post(std::move(job), claims)) {
        --m_postedJobs;
        m_jobClaims = TableClaims::none();
        showSnapshot();
        return false;
    }
    return true;
}

void MainWindow::edit(RegisterWorker::Edit change)
{
    const quint64 number = ++m_edits;
    change(m_shown.window);
    m_pendingEdits.emplace_back(number, change);
    m_worker->postEdit(number, std::move(change));
    showSnapshot();
}

void MainWindow::pump()
{
    if (m_answering) {
        // A question is on screen and its modal loop delivered a notice: looked at as soon as
        // the question is answered (the notice is taken then, or nothing would wake us again).
        m_noticeWhileAnswering = true;
        return;
    }
    GuiContext context{this, &m_boxes, [this](const TableClaims& claims) {
                           m_jobClaims = claims;
                           attachGrids();
                       }};
    do {
        m_noticeWhileAnswering = false;
        m_worker->takeNotice(); // before looking: what comes while it looks wakes it again
        m_answering = true;
        m_worker->answerPendingQuestion(context);
        m_answering = false;

        WindowSnapshot next;
        if (m_worker->snapshotSince(m_fromWorker.sequence, next)) {
            m_fromWorker = std::move(next);
            while (!m_pendingEdits.empty() && m_pendingEdits.front().first <= m_fromWorker.editsApplied)
                m_pendingEdits.pop_front();
            m_shown = m_fromWorker;
            for (auto& [number, change] : m_pendingEdits)
                change(m_shown.window);
            showSnapshot();
        }
    } while (m_noticeWhileAnswering);
    if (m_closing && m_worker->isFinished()) {
        m_worker->wait();
        if (const Status closed = m_worker->closeStatus(); !closed)
            m_boxes.inform(this, QString(), closed.message());
        close();
    }
}

void MainWindow::showSnapshot()
{
    // A control shown or hidden may move the focus, whose handlers edit the state again.
    if (m_showing)
        return;
    m_showing = true;
    const bool working = busy();
    // The connect instructions give way to the operation's caption and progress while one runs.
    exchange::WindowState looks = m_shown.window;
    if (working)
        looks.link.connectHint.visible = false;
    m_binder->show(looks);
    m_inputLock->setLocked(working);
    if (m_operations)
        m_operations->setBusy(working);
    m_form.link.connectButton->setEnabled(m_shown.window.link.connectButton.enabled && !working);
    m_reportsMenu->setEnabled(m_shown.window.link.reportsMenu.enabled && !working);
    m_csvMenu->setBusy(working);
    attachGrids();
    m_deptGrid->showSalesColumns(m_shown.window.link.deptSalesColumnsVisible);
    m_showing = false;
}

void MainWindow::connectRegister()
{
    const QStringList arguments = m_worker->portArguments();
    // New limits from the register take the tables they change as they come.
    runJob([arguments](exchange::EcrSession& s) { (void)s.connect(arguments); }, TableClaims::none());
}

void MainWindow::askDateAndVersion()
{
    runJob([](exchange::EcrSession& s) { link::Identification(s.exchange, s.state, s.window.link).readDateAndVersion(); },
           TableClaims::none());
}

void MainWindow::issueReport(const QString& number)
{
    runJob([number](exchange::EcrSession& s) { exchange::issueMenuReport(s, number); }, TableClaims::none());
}

void MainWindow::showWriteErrors()
{
    edit([](exchange::WindowState& s) {
        const exchange::WriteErrors& e = s.diagnostics.errors;
        if (e.goodsFailed)
            s.diagnostics.goodsPanel.show();
        if (e.departmentsFailed)
            s.diagnostics.departmentsPanel.show();
        if (e.parametersFailed)
            s.diagnostics.parametersPanel.show();
        if (e.messagesFailed || e.cashiersFailed)
            s.diagnostics.listsPanel.show();
    });
}

void MainWindow::minimizeClicked(int panel)
{
    edit([panel](exchange::WindowState& s) {
        exchange::DiagnosticsPanel& p = panelOf(s, panel);
        const bool wasHome = p.home;
        p.inFront = !wasHome;
        p.home = !(wasHome && panelFlag(s, panel));
    });
}

void MainWindow::wakeCaret()
{
    if (m_caretFlashMs > 0 && QApplication::cursorFlashTime() != m_caretFlashMs)
        QApplication::setCursorFlashTime(m_caretFlashMs);
    m_caretRest.start();
}

void MainWindow::setCaretRestMs(int ms)
{
    m_caretRest.setInterval(ms);
    wakeCaret();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
    case QEvent::Wheel:
        wakeCaret();
        break;
    default:
        break;
    }
    if (m_inputLock && m_inputLock->swallows(watched, event))
        return true; // an operation runs: what feeds it takes no input
    // Keyboard preview: the window sees every key before the focused control, once.
    if (event->type() != QEvent::KeyPress || watched != QApplication::focusWidget() || m_answering)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this || QApplication::activeModalWidget())
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    const Qt::KeyboardModifiers modifiers = key->modifiers() & ~Qt::KeypadModifier;
    if (key->key() == Qt::Key_D && modifiers == Qt::ControlModifier) {
        askDateAndVersion();
        return true; // the window's key: a text field does not delete a character for it
    }
    if (key->key() == Qt::Key_F3)
        m_sections->nextSection();
    // Alt with a letter is no text: a field would take Alt+D as "d". (Ctrl+Alt is AltGr on
    // some keyboards, which types real characters.)
    if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier) && !key->text().isEmpty()
        && key->text().at(0).isPrint())
        return true;
    return false;
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (m_worker->isFinished()) {
        event->accept();
        return;
    }
    // The operation running stops at its next safe point; the tables and the port are closed
    // on the register's thread, and the window closes when that is done.
    event->ignore();
    if (!m_closing) {
        m_closing = true;
        attachGrids(); // the register's thread closes the tables
        m_worker->requestStop();
        edit([](exchange::WindowState& s) { s.frame().setStatus(texts::kClosingWhileBusy); });
    }
}

} // namespace tw::ui
