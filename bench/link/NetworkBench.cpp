// The goods read of 2,000 articles at 38400 baud, the emulator pacing the wire, side by side
// through the pseudo-terminal and through ser2net (RFC 2217) on the loopback address in front of
// it, in alternate rounds of one session (goal: the network within 1.05x of the pseudo-terminal).

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdio>

#include "PacedRegister.h"
#include "RecordingPort.h"
#include "ScriptedOperator.h"
#include "SerialServerProcess.h"
#include "SwitchedPort.h"
#include "exchange/goods/ReadGoods.h"
#include "exchange/session/EcrSession.h"
#include "link/SerialPort.h"
#include "link/LinkSupervisor.h"
#include "link/SystemClock.h"
#include "link/network/NetworkPort.h"

using namespace tw;

namespace {

// The register must be identified at this speed, the network line is opened at it, and the
// wire-time estimate for each read is computed from it.
constexpr int kSpeed = 38400;
constexpr int kArticles = 2000;
// Each round reads once over the pseudo-terminal and then once through ser2net, so three rounds
// make six reads, summed per line.
constexpr int kRounds = 3;
// Only printed beside the ratio at the end; the exit code does not depend on it.
constexpr double kGoal = 1.05;

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (!test::SerialServerProcess::available()) {
        std::fprintf(stderr, "ser2net is not installed (scripts/setup-deps installs it)\n");
        return 1;
    }
    bench::PacedRegister paced;
    if (!paced.start(kSpeed))
        return 1;
    const QString link = paced.link();
    test::SerialServerProcess server;
    if (!server.start(link, {test::SerialServerProcess::Protocol::Rfc2217, 19200, false})) {
        std::fprintf(stderr, "ser2net did not start: %s\n", qPrintable(server.output()));
        return 1;
    }
    link::SerialPort serial;
    link::NetworkPort network;
    bench::SwitchedPort switched(serial);
    test::RecordingPort port(switched);
    link::SystemClock clock;
    test::ScriptedOperator op;
    exchange::EcrSession session(port, clock, op, paced.workingDir());
    session.operatorPauses = false;
    // A register that answers at any other speed also ends the run, because both lines are
    // compared at kSpeed.
    if (!session.connect({QStringLiteral("1")}) || session.state.EcrSpeedValue != kSpeed) {
        std::fprintf(stderr, "the register was not identified at %d baud\n", kSpeed);
        return 1;
    }
    // One supervision tick runs before the reads; supervision is then held by the pause object,
    // which lives until main returns.
    session.supervisor.tick();
    link::SupervisionPause pause(session.supervisor);

    // One line at a time: the pseudo-terminal is closed while the server holds it, and the
    // server's connection is closed while the pseudo-terminal is read directly.
    const auto useNetwork = [&](bool overNetwork) {
        if (overNetwork) {
            serial.close();
            if (!network.open(server.address(), kSpeed))
                return false;
            switched.switchTo(network);
        } else {
            network.close();
            if (!serial.open(link, kSpeed))
                return false;
            switched.switchTo(serial);
        }
        return true;
    };
    const auto timedRead = [&](qint64& wallMs, qint64& bytes) {
        // Clearing the recording port first makes the byte count cover this read only.
        port.clear();
        QElapsedTimer wall;
        wall.start();
        const bool read = exchange::readGoodsRange(session, 1, kArticles);
        wallMs = wall.elapsed();
        // Bytes in both directions are counted, since the wire carries both.
        bytes = port.bytesWritten() + port.bytesRead();
        return read;
    };

    qint64 ptyMs = 0;
    qint64 networkMs = 0;
    for (int round = 0; round < kRounds; ++round) {
        for (const bool overNetwork : {false, true}) {
            qint64 wallMs = 0;
            qint64 bytes = 0;
            // A failed switch or read ends the run; the message carries the network port's open
            // failure and line fault even when the pseudo-terminal was the line in use.
            if (!useNetwork(overNetwork) || !timedRead(wallMs, bytes)) {
                std::fprintf(stderr, "the read %s failed: %s\n", overNetwork ? "through ser2net" : "over the pseudo-terminal",
                             qPrintable(network.lastOpenFailure().reason + network.lineFault()));
                return 1;
            }
            (overNetwork ? networkMs : ptyMs) += wallMs;
            // The wire estimate takes ten bit times per byte: 3,840 bytes at 38400 baud give 3840
            // × 10 × 1000 / 38400 = 1000 ms.
            std::printf("round %d, %s: %lld ms, %lld bytes (wire at %d baud: %.0f ms)\n", round + 1,
                        overNetwork ? "ser2net RFC 2217" : "pseudo-terminal", static_cast<long long>(wallMs),
                        static_cast<long long>(bytes), kSpeed, double(bytes) * 10.0 * 1000.0 / kSpeed);
        }
    }
    // The ratio is networkMs / ptyMs over all rounds; 1.03 would be within the goal, but the
    // program returns 0 either way.
    std::printf("reading %d articles at %d baud, %d rounds each, alternately: %lld ms over the pseudo-terminal, "
                "%lld ms through ser2net on loopback, ratio %.3f (goal: within %.2fx)\n",
                kArticles, kSpeed, kRounds, static_cast<long long>(ptyMs), static_cast<long long>(networkMs),
                double(networkMs) / double(ptyMs), kGoal);
    return 0;
}
