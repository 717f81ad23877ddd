/*
 * Answers the link engine's questions for a scripted run: each question and notice becomes a line
 * on the run's output through say(). Answers come from the options, and only an ordinary
 * confirmation may be read from a terminal. Two flags gather the outcome for the caller: m_gaveUp
 * once a go-on question or a lost link gets No, and m_declined once any other confirmation does.
 */
#include "cli/CliOperator.h"

#include <QTextStream>
#include <cstdio>
#include <unistd.h>

#include "cli/RunOutput.h"
#include "resources/CliTexts.h"
#include "resources/LineBreaks.h"
#include "resources/LinkTexts.h"

namespace tw::cli {

QString forTerminal(const QString& text)
{
    return withLineBreaks(text);
}

void printError(const QString& text)
{
    std::fputs(forTerminal(text).toUtf8().constData(), stderr);
    std::fputc('\n', stderr);
    std::fflush(stderr);
}

CliOperator::CliOperator(RunOutput& output, int giveUpAfter, bool yes, bool verbose, Questions questions)
    : m_output(output)
    , m_questions(questions)
    , m_giveUpAfter(giveUpAfter)
    , m_yes(yes)
    , m_verbose(verbose)
{
}

bool CliOperator::askYesNo(const QString& caption, const QString& text)
{
    // Go-on questions are counted: with giveUpAfter 3 the counter reaches 1 and 2 for Yes, then 3,
    // which is not below 3, so the third returns No.
    if (caption.endsWith(link::texts::EcrGoCaptionTail)) {
        // Once given up, every later question of the run gets the same answer.
        const bool goOn = !m_gaveUp && ++m_noAnswerQuestions < m_giveUpAfter;
        if (!goOn)
            m_gaveUp = true;
        say(QStringLiteral("%1: %2 -> %3")
                       .arg(caption, forTerminal(text).simplified(), goOn ? texts::kAnswerYes : texts::kAnswerNo));
        return goOn;
    }
    say(caption + QStringLiteral(": ") + forTerminal(text));
    if (m_yes) {
        say(texts::kYesByOption);
        return true;
    }
    // With several registers running at once, no confirmation is asked and each is answered No.
    if (m_questions == Questions::NotAsked) {
        say(texts::kNoQuestionWithManyPorts);
        m_declined = true;
        return false;
    }
    // Without a terminal on standard input nobody could answer, so the answer is No rather than a
    // read that waits.
    if (!::isatty(STDIN_FILENO)) {
        say(texts::kNoWithoutTerminal);
        m_declined = true;
        return false;
    }
    // The prompt goes to standard error, so standard output carries only results.
    QTextStream(stderr) << texts::kAskYesNo << Qt::flush;
    QTextStream in(stdin);
    const QString answer = in.readLine().trimmed().toLower();
    // Yes in any of the program's languages.
    const bool yes = answer == u"y" || answer == u"yes" || answer == u"д" || answer == u"да" || answer == u"т"
                     || answer == u"так";
    // Once set, m_declined stays true for the rest of the run.
    m_declined = m_declined || !yes;
    return yes;
}

void CliOperator::inform(const QString& caption, const QString& text)
{
    say(caption.isEmpty() ? forTerminal(text) : caption + QStringLiteral(": ") + forTerminal(text));
}

bool CliOperator::confirmLinkLost(const QString& caption, const QString& text)
{
    say(caption + QStringLiteral(": ") + forTerminal(text).simplified());
    // A lost link counts as given up, like a No to the go-on question.
    m_gaveUp = true;
    return false; // a script does not wait for a pulled cable
}

void CliOperator::say(const QString& text)
{
    m_output.message(text);
}

void CliOperator::print(const QString& line)
{
    m_output.result(line);
}

void CliOperator::stateChanged()
{
    // Without a callback, a state change is ignored.
    if (onStateChanged)
        onStateChanged();
}

} // namespace tw::cli
