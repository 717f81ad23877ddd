#pragma once

#include <QString>

namespace tw::link {

// The person at the register: every question and message of the engine goes through here. The
// GUI shows dialogs, the command line asks on the terminal or answers from its flags, tests
// answer from a script. What the window shows (status line, captions, progress) is window
// state; the engine only says here when it has changed.
class Operator
{
public:
    virtual ~Operator() = default;

    // System-modal Yes/No question with No as the default button; true for Yes.
    virtual bool askYesNo(const QString& caption, const QString& text) = 0;
    // Plain message with an OK button.
    virtual void inform(const QString& caption, const QString& text) = 0;
    // The lost-link notice. Returns true when the operator closes it with OK to wait for the
    // register again, false when the operator chooses to stop waiting and drop the link.
    virtual bool confirmLinkLost(const QString& caption, const QString& text) = 0;

    // The window state has changed and should be shown now.
    virtual void stateChanged() {}
};

} // namespace tw::link
