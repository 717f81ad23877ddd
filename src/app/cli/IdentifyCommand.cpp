/*
 * Connects a command-line session to a register and prints what it is. connectRegister validates
 * the port argument, connects, and accepts only an established link to a register of known
 * version; it returns 0, 1 when the register stopped answering, or 2 otherwise. runIdentify prints
 * the lines from identityLines, fully or in part depending on that code and on whether a link was
 * established.
 */
#include "cli/IdentifyCommand.h"

#include "cli/CliOperator.h"
#include "exchange/session/EcrSession.h"
#include "link/PortArgument.h"
#include "link/VersionGroups.h"
#include "resources/CliTexts.h"
#include "resources/LinkTexts.h"

namespace tw::cli {

QStringList identityLines(const exchange::EcrSession& session)
{
    const link::ConnectionState& s = session.state;
    QStringList due;
    // Owed reports are listed in the fixed order 501, 502, 503, 510; with none, the line is
    // trimmed to "due:".
    if (s.Due501)
        due << QStringLiteral("501");
    if (s.Due502)
        due << QStringLiteral("502");
    if (s.Due503)
        due << QStringLiteral("503");
    if (s.Due510)
        due << QStringLiteral("510");
    // runIdentify relies on the first three lines being port, speed and version.
    return {
        QStringLiteral("port: ") + s.EcrPort,
        QStringLiteral("speed: ") + s.EcrSpeed,
        QStringLiteral("version: ") + s.EcrVersion,
        QStringLiteral("model: ") + s.EcrModel,
        QStringLiteral("number: ") + s.EcrNumber.trimmed(),
        QStringLiteral("fiscalized: ") + (s.Fiscalized ? QStringLiteral("yes") : QStringLiteral("no")),
        (QStringLiteral("due: ") + due.join(u' ')).trimmed(),
    };
}

int connectRegister(exchange::EcrSession& session, CliOperator& op, const QStringList& portArgument)
{
    // The port argument is checked before anything is opened.
    const link::PortChoice choice = link::choosePorts(portArgument);
    if (!choice.status) {
        op.say(choice.status.message());
        return 2; // nothing was opened
    }
    const bool connected = session.connect(portArgument);
    // The found port is said in verbose mode before the outcome is judged.
    if (session.state.established() && op.verbose())
        op.say(texts::kFound + session.state.EcrPort + u' ' + session.state.EcrSpeed);

    if (!connected || !session.state.established()) {
        // Giving up during connection means the register stopped answering (1); otherwise no
        // register was found (2).
        if (op.gaveUp()) {
            op.say(texts::kStoppedAnswering);
            return 1;
        }
        op.say(texts::kNoRegister);
        return 2;
    }
    // An established register whose version is unknown still gives 2.
    if (!link::isKnownVersion(session.state.EcrVersion)) {
        op.say(link::texts::UnknownVersion + QStringLiteral(": ") + session.state.EcrVersion);
        return 2;
    }
    // Giving up after identification also fails the connection.
    if (op.gaveUp()) {
        op.say(texts::kStoppedAnsweringIdentifying);
        return 1;
    }
    return 0;
}

int runIdentify(exchange::EcrSession& session, CliOperator& op, const QStringList& portArgument)
{
    const int connected = connectRegister(session, op, portArgument);
    const QStringList lines = identityLines(session);
    // With code 2 and a link established, only port, speed and version are printed.
    if (connected == 2 && session.state.established()) {
        // A register of an unknown version: what is known of it.
        for (const QString& line : lines.mid(0, 3))
            op.print(line);
    } else if (connected == 0 || (connected == 1 && session.state.established())) {
        for (const QString& line : lines)
            op.print(line);
    }
    // Only a fully successful connection answers the extra poll.
    if (connected == 0) {
        // Answer one more poll so a register that is asked again right away is ready to talk.
        session.supervisor.tick();
    }
    return connected;
}

} // namespace tw::cli
