/*
 * Keeps one progress row per port under one mutex, written by the registers' threads and read by a
 * display thread. started, changed and finished each change a row and call publish, which raises
 * the version and wakes every waiter. waitForChange hands back a copy of all rows with the version
 * it saw, so the reader passes that version back and sleeps until something newer. changed takes
 * the number, step and percent from the window state through takeProgress, and wakes nobody unless
 * the row really differs.
 */
#include "cli/ProgressBoard.h"

#include <algorithm>

#include "exchange/session/WindowState.h"

namespace tw::cli {

namespace {

// Gives -1 for a hidden bar or one without a range. Otherwise it gives the position's share of the
// range, worked in 64 bits so the product by 100 cannot overflow, and clamped to 0..100. Example:
// minimum 10, maximum 60, position 35 gives 25*100/50 = 50.
int percentOf(const link::ProgressState& bar)
{
    if (!bar.visible || bar.maximum <= bar.minimum)
        return -1;
    return std::clamp(int((qint64(bar.position) - bar.minimum) * 100 / (qint64(bar.maximum) - bar.minimum)), 0, 100);
}

} // namespace

void takeProgress(RegisterProgress& progress, const exchange::WindowState& window)
{
    const link::FrameView& frame = window.link.frame;
    // A blank number leaves the one already known in place.
    if (!window.link.factoryNumber.trimmed().isEmpty())
        progress.number = window.link.factoryNumber.trimmed();
    // A step without a caption of its own keeps the last one shown.
    const QString phase = !frame.processCaption.isEmpty() ? frame.processCaption
                          : frame.statusOn                ? frame.statusText
                                                          : QString();
    if (!phase.isEmpty())
        progress.phase = phase.simplified();
    // The goods' bar is the finest; the verification's and the frame's come next.
    progress.percent = percentOf(frame.goodsProgress);
    // A bar that shows nothing (-1) passes the choice on to the next one.
    if (progress.percent < 0)
        progress.percent = percentOf(window.grids.verificationProgress);
    if (progress.percent < 0)
        progress.percent = percentOf(frame.progress);
}

ProgressBoard::ProgressBoard(const QStringList& ports)
{
    for (const QString& port : ports) {
        RegisterProgress row;
        row.port = port;
        m_rows.push_back(row);
    }
}

void ProgressBoard::publish()
{
    ++m_version;
    m_changed.notify_all();
}

void ProgressBoard::started(int index)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // index must be a position in the ports given to the constructor; it is not checked.
    m_rows[index].stage = RegisterProgress::Stage::Running;
    publish();
}

void ProgressBoard::changed(int index, const exchange::WindowState& window)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    // A copy is worked on so it can be compared with the stored row first.
    RegisterProgress now = m_rows[index];
    takeProgress(now, window);
    if (now == m_rows[index])
        return; // most changes of the window state are not the progress line's
    m_rows[index] = now;
    publish();
}

void ProgressBoard::finished(int index, const QString& number, const QString& outcome, qint64 elapsedMs)
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    RegisterProgress& row = m_rows[index];
    row.stage = RegisterProgress::Stage::Finished;
    if (!number.isEmpty())
        row.number = number;
    // A finished row shows no bar, so the last percent is dropped.
    row.percent = -1;
    row.outcome = outcome;
    row.elapsedMs = elapsedMs;
    publish();
}

ProgressBoard::View ProgressBoard::waitForChange(unsigned long long seen,
                                                 std::optional<std::chrono::steady_clock::time_point> until)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    // The predicate also covers spurious wake-ups, and returns at once when the version has
    // already moved past `seen`. With `until`, the call may return with nothing new, in which case
    // version still equals `seen`.
    const auto differs = [&] { return m_version != seen; };
    if (until)
        m_changed.wait_until(lock, *until, differs);
    else
        m_changed.wait(lock, differs);
    View view;
    view.rows = m_rows;
    view.version = m_version;
    // Also true for a board without rows.
    view.allFinished = std::all_of(m_rows.begin(), m_rows.end(), [](const RegisterProgress& r) {
        return r.stage == RegisterProgress::Stage::Finished;
    });
    return view;
}

} // namespace tw::cli
