#pragma once

#include "exchange/goods/ArticleRange.h"
#include "link/Operator.h"

namespace tw::ui {

class RegisterWorker;

// The operator as the register's thread sees it: every question and message becomes a modal
// box on the window's thread, and the thread waits for the answer. While the window closes,
// questions are answered No and messages are not shown.
class WorkerOperator : public link::Operator
{
public:
    explicit WorkerOperator(RegisterWorker& worker) : m_worker(worker) {}

    bool askYesNo(const QString& caption, const QString& text) override;
    void inform(const QString& caption, const QString& text) override;
    bool confirmLinkLost(const QString& caption, const QString& text) override;
    void stateChanged() override;

private:
    RegisterWorker& m_worker;
};

// The article range asked in the dialog "Диапазон артикулов" on the window's thread.
class DialogRangeChooser : public exchange::ArticleRangeChooser
{
public:
    explicit DialogRangeChooser(RegisterWorker& worker) : m_worker(worker) {}
    std::optional<exchange::ArticleRange> chooseArticleRange(exchange::EcrSession& session,
                                                             exchange::ArticleRangePurpose purpose) override;
    exchange::WriteScope chosenScope() const override { return m_scope; }

private:
    RegisterWorker& m_worker;
    exchange::WriteScope m_scope = exchange::WriteScope::All;
};

} // namespace tw::ui
