/*
 * Each prompt is recorded before it is answered from the front of its own script. An empty script
 * answers false.
 */
#include "ScriptedOperator.h"

namespace tw::test {

bool ScriptedOperator::askYesNo(const QString& caption, const QString& text)
{
    questions.append({caption, text});
    return m_yesNo.isEmpty() ? false : m_yesNo.takeFirst();
}

void ScriptedOperator::inform(const QString& caption, const QString& text)
{
    messages.append({caption, text});
}

bool ScriptedOperator::confirmLinkLost(const QString& caption, const QString& text)
{
    linkLostNotices.append({caption, text});
    return m_linkLost.isEmpty() ? false : m_linkLost.takeFirst();
}

} // namespace tw::test
