#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <functional>

#include "link/Operator.h"

namespace tw::test {

// Answers the engine's questions from a script and records everything it was told. With the
// script used up it answers No and stops waiting for a lost link, so no test can hang.
class ScriptedOperator : public link::Operator
{
public:
    void answerYesNo(std::initializer_list<bool> answers) { m_yesNo.append(answers); }
    void answerLinkLost(std::initializer_list<bool> answers) { m_linkLost.append(answers); }

    bool askYesNo(const QString& caption, const QString& text) override;
    void inform(const QString& caption, const QString& text) override;
    bool confirmLinkLost(const QString& caption, const QString& text) override;
    void stateChanged() override
    {
        ++stateChanges;
        if (onStateChanged)
            onStateChanged();
    }

    QList<QPair<QString, QString>> questions;
    QList<QPair<QString, QString>> messages;
    QList<QPair<QString, QString>> linkLostNotices;
    int stateChanges = 0;
    // Lets a test watch the window state at every change (captions that come and go).
    std::function<void()> onStateChanged;

private:
    QList<bool> m_yesNo;
    QList<bool> m_linkLost;
};

} // namespace tw::test
