#pragma once

#include <functional>

#include "link/Operator.h"

namespace tw::cli {

// Answers the engine's questions on behalf of a script: the "no answer from the register"
// question from --give-up-after, confirmations from --yes (or on the terminal when there is
// one, else No). Messages go to standard error.
class CliOperator : public link::Operator
{
public:
    CliOperator(int giveUpAfter, bool yes, bool verbose);

    bool askYesNo(const QString& caption, const QString& text) override;
    void inform(const QString& caption, const QString& text) override;
    bool confirmLinkLost(const QString& caption, const QString& text) override;
    void stateChanged() override;

    // Called whenever the window state changed, for progress lines (see StateEcho).
    std::function<void()> onStateChanged;

    // True once a "no answer" question was answered No: the register stopped answering.
    bool gaveUp() const { return m_gaveUp; }
    bool verbose() const { return m_verbose; }
    // True once a confirmation (other than "go on?") was answered No: a part was not written.
    bool declined() const { return m_declined; }

private:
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
