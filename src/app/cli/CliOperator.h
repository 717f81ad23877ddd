#pragma once

#include <functional>

#include "link/Operator.h"

namespace tw::cli {

class RunOutput;

// Answers the engine's questions on behalf of a script: the "no answer from the register"
// question from --give-up-after, confirmations from --yes (or on the terminal when there is
// one, else No). Messages go to the run's output (standard error for one register).
class CliOperator : public link::Operator
{
public:
    // Whether a confirmation may be asked on the terminal: not when several registers run at
    // once, whose questions one person could not tell apart.
    enum class Questions
    {
        OnTerminal,
        NotAsked,
    };

    CliOperator(RunOutput& output, int giveUpAfter, bool yes, bool verbose, Questions questions = Questions::OnTerminal);

    bool askYesNo(const QString& caption, const QString& text) override;
    void inform(const QString& caption, const QString& text) override;
    bool confirmLinkLost(const QString& caption, const QString& text) override;
    void stateChanged() override;

    // A message for the operator (standard error with one register).
    void say(const QString& text);
    // A line of the command's result (standard output with one register).
    void print(const QString& line);
    RunOutput& output() { return m_output; }

    // Called whenever the window state changed, for progress lines (see StateEcho).
    std::function<void()> onStateChanged;

    // True once a "no answer" question was answered No: the register stopped answering.
    bool gaveUp() const { return m_gaveUp; }
    bool verbose() const { return m_verbose; }
    // True once a confirmation (other than "go on?") was answered No: a part was not written.
    bool declined() const { return m_declined; }

private:
    RunOutput& m_output;
    Questions m_questions;
    int m_giveUpAfter;
    bool m_yes;
    bool m_verbose;
    int m_noAnswerQuestions = 0;
    bool m_gaveUp = false;
    bool m_declined = false;
};

// A message of the program for the terminal: its line breaks are single carriage returns.
QString forTerminal(const QString& text);
void printError(const QString& text);

} // namespace tw::cli
