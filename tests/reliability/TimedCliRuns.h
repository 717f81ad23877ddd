#pragma once

#include <QJsonObject>
#include <QList>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <vector>

namespace tw::test {

// The seed of the kill moments; TILLWRIGHT_KILL_SEED replays another run's.
unsigned killSeed();

// How a run of the command line went, run to its end with --verbose (which shows its status
// lines): when it ended and when its standard error first showed each of the marks it was
// given, in ms from its start (-1: never).
struct Timing
{
    int exitCode = -1;
    QList<qint64> marks;
    qint64 endMs = 0;
    QString err;

    QJsonObject toJson() const;
    static Timing fromJson(const QJsonObject& o);
};

// Runs tillwright-cli --verbose ARGS to its end and times it.
Timing timeRun(const QStringList& args, const QProcessEnvironment& env, const QStringList& marks);

// Starts tillwright-cli ARGS and kills it (SIGKILL) delayMs after it was started, counted as
// timeRun() counts; false when it had ended by itself.
bool killAfter(const QStringList& args, const QProcessEnvironment& env, int delayMs);

// `count` kill moments: a third over the whole run, the rest over the phase that matters, with
// `margin` ms on both sides of it.
std::vector<int> killMoments(int count, qint64 runMs, qint64 phaseFrom, qint64 phaseTo, qint64 margin);

} // namespace tw::test
