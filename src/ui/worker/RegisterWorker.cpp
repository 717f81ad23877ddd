#include "ui/worker/RegisterWorker.h"

#include <chrono>

#include "exchange/session/EcrSession.h"
#include "link/SerialLine.h"
#include "link/TracingPort.h"
#include "ui/worker/WorkerOperator.h"

namespace tw::ui {

namespace {

// Which tables are open, looking only at those the job owned: the others may be the window's
// to read meanwhile, and a job that did not own them left them as they were.
OpenTables openTables(exchange::EcrSession& session, OpenTables before, const TableClaims& owned)
{
    for (int i = 0; i < kShownTables; ++i) {
        const auto table = ShownTable(i);
        if (owned.owns(table))
            before.of(table) = tableOf(session.tables, table).isOpen();
    }
    return before;
}

} // namespace

RegisterWorker::RegisterWorker(QString workingDir, QStringList portArguments,
                               std::shared_ptr<link::RegisterLine> line)
    : m_workingDir(std::move(workingDir)), m_portArguments(std::move(portArguments)),
      m_line(line ? std::move(line) : std::make_shared<link::SerialLine>())
{
}

RegisterWorker::~RegisterWorker()
{
    requestStop();
    wait();
    // The thread's last writes were made under the lock; taking it once more orders them before
    // the members go, in a way every checker of thread use can see (QThread::wait is not one).
    std::lock_guard lock(m_mutex);
}

bool RegisterWorker::post(Job job, TableClaims claims)
{
    {
        std::lock_guard lock(m_mutex);
        if (m_stopRequested || m_pendingJob || m_jobRunning)
            return false;
        m_pendingJob = std::move(job);
        m_pendingClaims = claims;
        m_editsBeforePendingJob = m_lastEditPosted;
        ++m_posted;
    }
    m_wake.notify_all();
    return true;
}

quint64 RegisterWorker::postedJobs() const
{
    std::lock_guard lock(m_mutex);
    return m_posted;
}

void RegisterWorker::postEdit(quint64 number, Edit edit)
{
    {
        std::lock_guard lock(m_mutex);
        m_edits.emplace_back(number, std::move(edit));
        m_lastEditPosted = number;
    }
    m_wake.notify_all();
}

namespace {

constexpr std::chrono::hours kLongestIdleWait(1);

// What a job works from, besides its arguments: the parameters, taxes and cashier count as
// shown, and the article bounds its range dialog proposes.
void takeJobInputs(exchange::WindowState& to, const exchange::WindowState& from)
{
    to.params = from.params;
    to.grids.lowestArticle = from.grids.lowestArticle;
    to.grids.highestArticle = from.grids.highestArticle;
    to.grids.firstArticleText = from.grids.firstArticleText;
    to.grids.lastArticleText = from.grids.lastArticleText;
}

} // namespace

void RegisterWorker::applyEditsLocked(quint64 upTo)
{
    std::vector<std::pair<quint64, Edit>> later;
    for (auto& [number, edit] : m_edits) {
        if (number > upTo) {
            later.emplace_back(number, std::move(edit));
            continue;
        }
        if (m_jobRunning) {
            // The job keeps working from the values it started with: only the rest of the
            // change shows now (a panel moved, the status line); its inputs wait for the end.
            exchange::WindowState changed = m_session->window;
            edit(changed);
            takeJobInputs(changed, m_session->window);
            m_session->window = std::move(changed);
            m_heldInputEdits.push_back(edit);
        } else {
            edit(m_session->window);
        }
        m_editsApplied = number;
    }
    m_edits = std::move(later);
}

void RegisterWorker::applyHeldInputEditsLocked()
{
    for (const Edit& edit : m_heldInputEdits) {
        exchange::WindowState changed = m_session->window;
        edit(changed);
        takeJobInputs(m_session->window, changed);
    }
    m_heldInputEdits.clear();
}

void RegisterWorker::requestCancel()
{
    std::lock_guard lock(m_mutex);
    if (m_session)
        m_session->CancelRequested = true;
}

void RegisterWorker::requestStop()
{
    {
        std::lock_guard lock(m_mutex);
        m_stopRequested = true;
        if (m_session)
            m_session->CancelRequested = true;
    }
    m_wake.notify_all();
}

store::WorkingTables* RegisterWorker::tablesBetweenJobs() const
{
    std::lock_guard lock(m_mutex);
    return m_session ? &m_session->tables : nullptr;
}

Status RegisterWorker::closeStatus() const
{
    std::lock_guard lock(m_mutex);
    return m_closeStatus;
}

void RegisterWorker::tellWindowLocked()
{
    if (m_windowTold || !m_changeListener)
        return;
    m_windowTold = true;
    m_changeListener();
}

void RegisterWorker::takeNotice()
{
    std::lock_guard lock(m_mutex);
    m_windowTold = false;
}

bool RegisterWorker::snapshotSince(quint64 sequence, WindowSnapshot& out) const
{
    std::lock_guard lock(m_mutex);
    if (m_snapshot.sequence <= sequence)
        return false;
    out = m_snapshot;
    return true;
}

bool RegisterWorker::answerPendingQuestion(GuiContext& context)
{
    std::function<void(GuiContext&)> question;
    {
        std::lock_guard lock(m_mutex);
        if (!m_question || m_questionTaken || m_stopRequested)
            return false;
        m_questionTaken = true;
        question = m_question;
    }
    question(context); // modal: the worker waits meanwhile
    {
        std::lock_guard lock(m_mutex);
        m_questionAnswered = true;
    }
    m_wake.notify_all();
    return true;
}

bool RegisterWorker::askAndWait(std::function<void(GuiContext&)> question)
{
    publish(); // the window shows what led to the question before it asks
    std::unique_lock lock(m_mutex);
    if (m_stopRequested)
        return false;
    m_question = std::move(question);
    m_questionTaken = false;
    m_questionAnswered = false;
    tellWindowLocked();
    // A question already on screen is answered even when the window starts closing meanwhile;
    // one not yet shown is withdrawn.
    m_wake.wait(lock, [this] { return m_questionAnswered || (m_stopRequested && !m_questionTaken); });
    m_question = nullptr;
    return m_questionAnswered;
}

void RegisterWorker::claimForChange(exchange::EcrSession& session, store::Table& table)
{
    const std::optional<ShownTable> shown = shownTableOf(session.tables, table);
    if (!shown)
        return; // the control tables are never shown
    TableClaims claims;
    {
        std::lock_guard lock(m_mutex);
        if (!m_jobRunning || m_jobClaims.owns(*shown))
            return;
        m_jobClaims.use[size_t(*shown)] = TableUse::Change;
        claims = m_jobClaims;
    }
    // The window drops the table from its grid before this thread goes on; a window that is
    // closing has let go of every table already.
    askAndWait([claims](GuiContext& context) {
        if (context.giveUpTables)
            context.giveUpTables(claims);
    });
}

void RegisterWorker::publish()
{
    std::lock_guard lock(m_mutex);
    publishLocked(m_jobRunning);
}

void RegisterWorker::publishLocked(bool jobRunning)
{
    if (!m_session)
        return;
    // With a job waiting to start, the edits the window made after posting it wait for it.
    applyEditsLocked(m_pendingJob && !m_jobRunning ? m_editsBeforePendingJob : std::numeric_limits<quint64>::max());
    // Nothing new (most supervision polls change nothing the window shows): the window sleeps.
    if (m_snapshot.sequence > 0 && m_snapshot.editsApplied == m_editsApplied && m_snapshot.finishedJobs == m_finished
        && m_snapshot.jobRunning == jobRunning && m_snapshot.tables == m_openTables
        && m_snapshot.window == m_session->window && m_snapshot.connection == m_session->state)
        return;
    m_snapshot.editsApplied = m_editsApplied;
    m_snapshot.window = m_session->window;
    m_snapshot.connection = m_session->state;
    m_snapshot.tables = m_openTables;
    m_snapshot.finishedJobs = m_finished;
    m_snapshot.jobRunning = jobRunning;
    ++m_snapshot.sequence;
    tellWindowLocked();
}

void RegisterWorker::run()
{
    // The port is created here: it belongs to this thread. TILLWRIGHT_TRACE records the line.
    QString traceWarning;
    const std::unique_ptr<link::Port> port = link::tracedPortFromEnvironment(m_line->newPort(), &traceWarning);
    WorkerOperator op(*this);
    exchange::EcrSession session(*port, m_line->clock(), op, m_workingDir);
    session.tables.beforeChange = [this, &session](store::Table& table) { claimForChange(session, table); };
    {
        std::lock_guard lock(m_mutex);
        m_session = &session;
        m_openTables = openTables(session, OpenTables(), TableClaims::all(TableUse::Change));
        publishLocked(false);
    }
    if (!traceWarning.isEmpty())
        op.inform(QString(), traceWarning);

    for (;;) {
        Job job;
        const bool supervising = session.state.established() && !session.supervisor.suspended();
        {
            std::unique_lock lock(m_mutex);
            // Without a link to keep, nothing to do until the window asks for something. (The
            // wait is timed, far beyond any idle spell, so that no missed wake-up could leave
            // the thread asleep for good.)
            if (!supervising)
                m_wake.wait_for(lock, kLongestIdleWait,
                                [this] { return m_pendingJob || m_stopRequested || !m_edits.empty(); });
            if (!m_edits.empty())
                publishLocked(m_jobRunning);
            if (m_stopRequested)
                break;
            if (m_pendingJob) {
                // What the window changed before it posted the job is there when the job starts;
                // what it changed since is a change during the job.
                applyEditsLocked(m_editsBeforePendingJob);
                job = std::move(m_pendingJob);
                m_pendingJob = nullptr;
                m_jobClaims = m_pendingClaims;
                m_jobRunning = true;
                session.CancelRequested = false;
                publishLocked(true);
            }
        }
        if (job) {
            job(session);
            std::lock_guard lock(m_mutex);
            m_openTables = openTables(session, m_openTables, m_jobClaims);
            m_jobClaims = TableClaims::none();
            m_jobRunning = false;
            applyHeldInputEditsLocked(); // what the operator changed meanwhile, after the job's own
            ++m_finished;
            publishLocked(false);
            continue;
        }
        if (supervising) {
            session.supervisor.tick(); // waits for the register's next idle poll
            publish();
            if (const int restMs = m_line->idleRestMs(); restMs > 0) {
                std::unique_lock lock(m_mutex);
                m_wake.wait_for(lock, std::chrono::milliseconds(restMs),
                                [this] { return m_pendingJob || m_stopRequested || !m_edits.empty(); });
            }
        }
    }

    const Status closed = session.close();
    std::lock_guard lock(m_mutex);
    m_closeStatus = closed;
    m_openTables = OpenTables();
    publishLocked(false);
    m_session = nullptr;
}

} // namespace tw::ui
