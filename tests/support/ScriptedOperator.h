#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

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
    void setStatusText(const QString& text) override { statusTexts.append(text); }
    void setProcessCaption(const QString& text) override { processCaptions.append(text); }
    void setProgress(int position, int maximum) override { progress.append({position, maximum}); }
    void refresh() override { ++refreshes; }

    QList<QPair<QString, QString>> questions;
    QList<QPair<QString, QString>> messages;
    QList<QPair<QString, QString>> linkLostNotices;
    QStringList statusTexts;
    QStringList processCaptions;
    QList<QPair<int, int>> progress;
    int refreshes = 0;

private:
    QList<bool> m_yesNo;
    QList<bool> m_linkLost;
};

} // namespace tw::test
