/*
 * Prints results on standard output, flushed after each line so they appear at once, and passes
 * messages to printError.
 */
#include "cli/RunOutput.h"

#include <cstdio>

#include "cli/CliOperator.h"

namespace tw::cli {

void StandardStreams::result(const QString& line)
{
    // Written as UTF-8.
    std::printf("%s\n", line.toUtf8().constData());
    std::fflush(stdout);
}

void StandardStreams::message(const QString& text)
{
    printError(text);
}

RunOutput& standardStreams()
{
    static StandardStreams streams; // keeps nothing: safe to share
    return streams;
}

} // namespace tw::cli
