/*
 * Runs each operator question and message on the window's thread by handing a lambda to the
 * worker's ask, which calls it with a GuiContext holding the window and message boxes and passes
 * its answer back to the register's thread. The article range chooser works the same way and keeps
 * the chosen scope for a later chosenScope call.
 */
#include "ui/worker/WorkerOperator.h"

#include "exchange/session/EcrSession.h"
#include "ui/dialogs/ArticleRangeDialog.h"
#include "ui/dialogs/MessageBoxes.h"
#include "ui/worker/RegisterWorker.h"

namespace tw::ui {

bool WorkerOperator::askYesNo(const QString& caption, const QString& text)
{
    // Caption and text are captured by value, so the lambda holds its own copies when it runs on
    // the other thread.
    return m_worker.ask<bool>(
        [caption, text](GuiContext& c) { return c.boxes->askYesNo(c.window, caption, text); }, false);
}

void WorkerOperator::inform(const QString& caption, const QString& text)
{
    m_worker.ask<bool>(
        [caption, text](GuiContext& c) {
            c.boxes->inform(c.window, caption, text);
            return true;
        },
        false);
}

bool WorkerOperator::confirmLinkLost(const QString& caption, const QString& text)
{
    return m_worker.ask<bool>(
        [caption, text](GuiContext& c) { return c.boxes->confirmLinkLost(c.window, caption, text); }, false);
}

void WorkerOperator::stateChanged()
{
    m_worker.publish();
}

std::optional<exchange::ArticleRange> DialogRangeChooser::chooseArticleRange(exchange::EcrSession& session,
                                                                             exchange::ArticleRangePurpose purpose)
{
    const exchange::ArticleRangeProposal proposal = exchange::openArticleRange(session, purpose);
    const int artQnt = session.state.EcrConfig.artQnt;
    const RangeChoice choice = m_worker.ask<RangeChoice>(
        [proposal, artQnt](GuiContext& c) { return chooseRangeInDialog(c.window, proposal, artQnt, *c.boxes); },
        RangeChoice{});
    m_scope = choice.scope;
    return choice.range;
}

} // namespace tw::ui
