#pragma once

#include <QMainWindow>
#include <QTimer>
#include <deque>
#include <memory>

#include "ui/window/FormHost.h"
#include "ui/window/FormWidgets.h"
#include "ui/window/StateBinder.h"

class QAction;
class QMenu;
class QTableView;

namespace tw::ui {

class OperationsPanel;
class ParamPanel;
class SectionNavigator;
class TableModel;
class DeptGrid;
class ListsPanel;
class CsvMenu;
class InputLock;
class GridBusyNote;

// The main window. It shows the window state the register's thread publishes, takes the
// operator's input, and posts every operation that talks to the register to that thread; it
// never waits for the register itself.
class MainWindow : public QMainWindow, public FormHost
{
public:
    // workingDir: the prepared working folder; portArguments: the program's port argument;
    // line: what the register is reached through (the serial line when none is given).
    MainWindow(const QString& workingDir, const QStringList& portArguments, MessageBoxes& boxes,
           std::shared_ptr<link::RegisterLine> line = {});
    ~MainWindow() override;

    // FormHost
    bool runJob(RegisterWorker::Job job, TableClaims claims) override;
    void edit(RegisterWorker::Edit edit) override;
    const WindowSnapshot& shown() const override { return m_shown; }
    MessageBoxes& boxes() override { return m_boxes; }
    QWidget* form() override { return this; }
    RegisterWorker& worker() override { return *m_worker; }

    // True while an operation posted from the window has not ended.
    bool busy() const;
    SectionNavigator& sections() { return *m_sections; }
    // Takes the newest state from the register's thread and answers its question, if any.
    void pump();

    // connectRegister, askDateAndVersion, the report items, showWriteErrors (the error view), a panel's
    // "Minimize" button.
    void connectRegister();
    void askDateAndVersion();
    void issueReport(const QString& number);
    void showWriteErrors();
    // "Поиск" (F2) and the goods grid's "Поиск по значению": the goods search over the column
    // under the cursor.
    void searchGoods();
    void minimizeClicked(int panel);
    // How long without a key or the mouse before the caret stops blinking.
    void setCaretRestMs(int ms);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void buildMenu();
    void buildGrids();
    void showSnapshot();
    // Each grid shows its table unless the running job owns it; while a job runs, no grid
    // changes its table.
    void attachGrids();
    void centreOnScreen();
    // A value being typed into a grid cell is stored (the cell editor closed) now.
    void finishCellEditing();
    void wakeCaret();

    MessageBoxes& m_boxes;
    std::unique_ptr<RegisterWorker> m_worker;
    FormWidgets m_form;
    WindowSnapshot m_shown;        // the newest snapshot with the operator's pending edits
    WindowSnapshot m_fromWorker;   // the newest snapshot as the worker published it
    std::deque<std::pair<quint64, RegisterWorker::Edit>> m_pendingEdits;
    quint64 m_edits = 0;
    quint64 m_postedJobs = 0;
    std::unique_ptr<StateBinder> m_binder;
    OperationsPanel* m_operations = nullptr;
    ParamPanel* m_params = nullptr;
    SectionNavigator* m_sections = nullptr;
    bool m_answering = false;
    bool m_noticeWhileAnswering = false; // a notice came while a question was on screen
    bool m_showing = false;
    bool m_closing = false;
    QAction* m_searchMenu = nullptr; // "Поиск" on the menu bar
    QAction* m_searchItem = nullptr; // its item (F2)
    QAction* m_reportsMenu = nullptr;
    TableModel* m_goodsModel = nullptr;
    TableModel* m_deptModel = nullptr;
    DeptGrid* m_deptGrid = nullptr;
    ListsPanel* m_lists = nullptr; // messages, cashiers, factory settings
    CsvMenu* m_csvMenu = nullptr;  // "Файл": goods and departments to and from CSV
    std::unique_ptr<InputLock> m_inputLock;
    QTimer m_caretRest;
    int m_caretFlashMs = 0; // the caret's blink as the desktop set it
    // The grids over the shown tables.
    struct ShownGrid
    {
        ShownTable table;
        TableModel* model;
        QTableView* view;
        GridBusyNote* note;
    };
    std::vector<ShownGrid> m_grids;
    TableClaims m_jobClaims; // of the job posted last, while it runs
};

} // namespace tw::ui
