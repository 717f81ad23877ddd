#pragma once

#include <QStringList>
#include <QThread>
#include <condition_variable>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <vector>

#include "store/Status.h"
#include "ui/worker/TableClaims.h"
#include "ui/worker/WindowSnapshot.h"

class QWidget;

namespace tw::exchange {
class EcrSession;
}
namespace tw::store {
class Table;
struct WorkingTables;
}
namespace tw::link {
class RegisterLine;
}

namespace tw::ui {

class MessageBoxes;

// What a question of the register's thread may use on the window's thread.
struct GuiContext
{
    QWidget* window = nullptr;
    MessageBoxes* boxes = nullptr;
    // The running job needs more of the tables than it claimed: the window lets go of them.
    std::function<void(const TableClaims&)> giveUpTables;
};

// The one thread that owns the serial port, the session and its working tables. Between
// operations it keeps the link alive (the supervision loop); an operation is a job posted to it
// and run on it, one at a time. The window only shows snapshots of the state and answers the
// questions the thread hands over; both cross under one lock, never through shared fields.
class RegisterWorker : public QThread
{
public:
    using Job = std::function<void(exchange::EcrSession&)>;

    // workingDir: the prepared working folder; portArguments: the program's port argument;
    // line: what the register is reached through (the serial line when none is given).
    RegisterWorker(QString workingDir, QStringList portArguments, std::shared_ptr<link::RegisterLine> line = {});
    ~RegisterWorker() override;

    const QStringList& portArguments() const { return m_portArguments; }

    // Called on the register's thread when there is something new for the window (a state to
    // show, a question to answer): once, until the window has taken what is new. Set before
    // start().
    void setChangeListener(std::function<void()> listener) { m_changeListener = std::move(listener); }

    // Posts an operation with the shown tables it reads or changes; it touches no other (one it
    // comes to change all the same is first asked of the window, see GuiContext::giveUpTables).
    // False (nothing posted) while another one is waiting or running, or once the worker is
    // stopping.
    bool post(Job job, TableClaims claims);
    // Number of jobs posted so far: a job is over once the snapshot's finishedJobs reaches it.
    quint64 postedJobs() const;

    // A change the operator made to the window state (a panel moved to the front, a folder
    // chosen). Applied on the register's thread before its next step; edits carry increasing
    // numbers, and a snapshot says up to which number it holds them. While a job runs, what an
    // edit changes of the job's inputs (parameters, taxes, cashier count, article bounds) waits
    // until the job has ended: a job works from the values it started with.
    using Edit = std::function<void(exchange::WindowState&)>;
    void postEdit(quint64 number, Edit edit);

    // The cancel button: the running goods read or write stops at its next record.
    void requestCancel();
    // Closing the window: the running job is asked to stop at its next safe point, every
    // question from now on is answered No, then the tables and the port are closed and the
    // thread ends.
    void requestStop();
    // What closing the tables and the port said (after the thread ended).
    Status closeStatus() const;

    // The working tables, for the grids. A table is the window's between jobs; while a job runs,
    // the window may only read the tables the job does not own (TableClaims::owns), and change
    // none. Null before the thread has started.
    store::WorkingTables* tablesBetweenJobs() const;

    // The window has woken for what it was told and looks at the question and the snapshot
    // now: whatever comes after this is told again.
    void takeNotice();
    // The newest snapshot when it is newer than `sequence`.
    bool snapshotSince(quint64 sequence, WindowSnapshot& out) const;

    // A question of the register's thread waiting for the window: runs it (on the window's
    // thread) and releases the worker. False when none waits.
    bool answerPendingQuestion(GuiContext& context);

    // Called on the register's thread: asks the window and waits for the answer. When the
    // worker is stopping, the question is not shown and `whenStopping` is returned.
    template <class R>
    R ask(std::function<R(GuiContext&)> question, R whenStopping)
    {
        R result = whenStopping;
        const bool asked = askAndWait([&](GuiContext& context) { result = question(context); });
        return asked ? result : whenStopping;
    }

    // Called on the register's thread: copies the state for the window.
    void publish();

protected:
    void run() override;

private:
    bool askAndWait(std::function<void(GuiContext&)> question);
    void publishLocked(bool jobRunning);
    void applyEditsLocked(quint64 upTo = std::numeric_limits<quint64>::max());
    void applyHeldInputEditsLocked();
    void tellWindowLocked();
    // Called on the register's thread before the running job closes or changes a table.
    void claimForChange(exchange::EcrSession& session, store::Table& table);

    const QString m_workingDir;
    const QStringList m_portArguments;
    const std::shared_ptr<link::RegisterLine> m_line;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    Job m_pendingJob;
    TableClaims m_pendingClaims;
    TableClaims m_jobClaims; // of the running job, with what it came to change besides
    std::vector<std::pair<quint64, Edit>> m_edits;
    std::vector<Edit> m_heldInputEdits; // edits made during a job, for what the job works from
    quint64 m_editsApplied = 0;
    quint64 m_lastEditPosted = 0;
    quint64 m_editsBeforePendingJob = 0; // the edits the window made before it posted the job
    quint64 m_posted = 0;
    quint64 m_finished = 0;
    bool m_jobRunning = false;
    bool m_stopRequested = false;
    exchange::EcrSession* m_session = nullptr; // set while run() lives; used on the worker only,
                                               // and by requestCancel under the lock
    WindowSnapshot m_snapshot;
    OpenTables m_openTables; // taken when a job starts and ends: only jobs open and close tables
    std::function<void(GuiContext&)> m_question;
    bool m_questionTaken = false;    // the window has it on screen
    bool m_questionAnswered = false;
    Status m_closeStatus;
    std::function<void()> m_changeListener;
    bool m_windowTold = false; // the window has been told and has not taken it yet
};

} // namespace tw::ui
