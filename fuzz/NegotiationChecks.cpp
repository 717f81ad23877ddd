/*
 * Turns fuzz input into a scripted Telnet connection and checks the program's ComPortNegotiation
 * three ways. Program wraps one negotiation, gathers its data, replies, notes and line state into
 * an Outcome, and bounds how many trace notes each action may add. runByteByByte feeds the
 * server's bytes one at a time to the program, to a separate TelnetDecoder and, through the
 * decoder's events, to NegotiationModel, and compares data, replies, errors and state after every
 * byte. runInReads replays the script as the server's reads were cut and as joinedReads joins
 * them, and sameAsByteByByte requires the same outcome from both. checkNegotiationFlood separately
 * checks the cap on negotiation commands.
 */
#include "NegotiationChecks.h"

#include <QStringList>
#include <algorithm>
#include <optional>
#include <utility>

#include "FuzzFolder.h"
#include "NegotiationModel.h"
#include "link/EcrScanner.h"
#include "link/network/ComPortNegotiation.h"
#include "resources/LinkTexts.h"

namespace tw::fuzz {

namespace {

using link::ComPortNegotiation;
using link::TelnetDecoder;
using link::TelnetEvent;

int speedFrom(uint8_t b)
{
    // Bit 2 asks for a speed and the low two bits index speeds(): 0x06 gives speeds()[2], while
    // 0x03 gives 0, meaning none.
    return (b & 4) != 0 ? link::EcrScanner::speeds()[b & 3] : 0;
}

// What a connection left behind.
struct Outcome
{
    QByteArray data;
    QByteArray reply;
    QStringList notes;
    QString error;
    QList<std::optional<int>> speedsBeforeAsking; // speedSet() each time the program asked anew
    std::optional<int> speedSet;
    bool comPortAgreed = false;
    bool comPortRefused = false;
};

struct Taken
{
    QByteArray data;
    QByteArray reply;
};

// The program's side of one connection, with what it gave out so far.
class Program
{
public:
    explicit Program(NegotiationModel* model = nullptr) : m_model(model) {}

    void greet(int speed)
    {
        const QByteArray greeting = m_negotiation.greeting();
        if (m_model)
            m_model->greeted(greeting);
        keepNotes(greeting.size() / 3); // one a command
        if (speed != 0)
            ask(speed);
    }

    void ask(int speed)
    {
        // The speed set before each request is recorded, so runs cut differently can be compared
        // on how the speed changed over time.
        m_out.speedsBeforeAsking << m_negotiation.speedSet();
        const QByteArray request = m_negotiation.lineSettings(speed);
        if (m_model)
            m_model->askedForLine(speed, request);
        keepNotes(1);
    }

    Taken take(QByteArrayView fromServer)
    {
        // Taken before take, so the check below can require that an already failed negotiation
        // gives no data, no reply and no notes.
        const bool failedBefore = m_negotiation.failed();
        Taken taken;
        const bool kept = m_negotiation.take(fromServer, taken.data, taken.reply);
        // take returns whether the negotiation goes on, which must be the opposite of failed().
        if (kept == m_negotiation.failed())
            fail("take()'s result and failed() disagree");
        // Each command takes two bytes at least and brings two notes at most.
        const qsizetype notes = keepNotes(fromServer.size() + 2);
        if (failedBefore && (!taken.data.isEmpty() || !taken.reply.isEmpty() || notes > 0))
            fail("a failed negotiation went on");
        m_out.data += taken.data;
        m_out.reply += taken.reply;
        return taken;
    }

    const ComPortNegotiation& negotiation() const { return m_negotiation; }

    Outcome finish()
    {
        m_out.error = m_negotiation.error();
        m_out.speedSet = m_negotiation.speedSet();
        m_out.comPortAgreed = m_negotiation.comPortAgreed();
        m_out.comPortRefused = m_negotiation.comPortRefused();
        // Moves the gathered outcome out, after which m_out is left moved-from.
        return std::move(m_out);
    }

private:
    qsizetype keepNotes(qsizetype most)
    {
        const QStringList notes = m_negotiation.takeNotes();
        // Each action brings a bounded number of trace notes: for a single server byte, at most
        // three.
        if (notes.size() > most)
            fail("the trace notes grow faster than what happens");
        m_out.notes += notes;
        return notes.size();
    }

    ComPortNegotiation m_negotiation;
    NegotiationModel* m_model;
    Outcome m_out;
};

void agreesWithModel(const ComPortNegotiation& negotiation, const NegotiationModel& model)
{
    if (negotiation.failed() != model.failed())
        fail(model.failed() ? "the program did not stop at what must stop it"
                            : "the program stopped for nothing");
    if (negotiation.comPortAgreed() != model.comPortAgreed() ||
        negotiation.comPortRefused() != model.comPortRefused())
        fail("COM-PORT-OPTION's state is not what the server said");
    if (negotiation.speedSet() != model.speedSet())
        fail("the speed set is not the speed last asked, as the server answered it");
}

// Byte by byte, each byte's answer and state checked against the model.
Outcome runByteByByte(const NegotiationScript& script)
{
    NegotiationModel model;
    Program program(&model);
    // This decoder yields the data and events that the program's own handling of each byte must
    // match.
    TelnetDecoder stream; // the same stream read beside the program, for the commands in it
    program.greet(script.firstSpeed);
    for (const ScriptStep& step : script.steps) {
        for (const char byte : step.fromServer) {
            // Once the model has failed, each byte is still fed and the state must still agree,
            // but data and replies are no longer compared.
            const bool failedBefore = model.failed();
            QByteArray data;
            QList<TelnetEvent> events;
            const bool streamKept = stream.feed(QByteArrayView(&byte, 1), data, events);
            QByteArray answer;
            for (const TelnetEvent& e : events)
                if (!model.failed())
                    answer += model.serverSaid(e);
            // The decoder refused this byte while the model was still live. The model is marked
            // failed, and the program's error must equal the decoder's.
            const bool brokenHere = !streamKept && !model.failed();
            if (brokenHere)
                model.streamBroken();

            const Taken taken = program.take(QByteArrayView(&byte, 1));
            agreesWithModel(program.negotiation(), model);
            if (failedBefore)
                continue;
            if (taken.data != data)
                fail("the line's data is not what the stream holds");
            if (taken.reply != answer)
                fail("the program's answer is not the one RFC 1143 asks for");
            if (brokenHere && program.negotiation().error() != stream.error())
                fail("a broken stream is reported otherwise than the decoder says");
        }
        if (step.speedAfter != 0)
            program.ask(step.speedAfter);
        agreesWithModel(program.negotiation(), model);
    }
    Outcome out = program.finish();
    // Each answer is one three-byte command, and only negotiations up to the cap get one, so the
    // reply holds at most 3 × min(count, cap) bytes.
    if (out.reply.size() > 3 * qsizetype(std::min(model.negotiations(), ComPortNegotiation::MaxNegotiations)))
        fail("more answers than negotiation commands received");
    return out;
}

Outcome runInReads(const NegotiationScript& script)
{
    Program program;
    program.greet(script.firstSpeed);
    for (const ScriptStep& step : script.steps) {
        program.take(step.fromServer);
        if (step.speedAfter != 0)
            program.ask(step.speedAfter);
    }
    return program.finish();
}

// The server's reads joined up to each action of the program.
NegotiationScript joinedReads(const NegotiationScript& script)
{
    // Reads are joined until each new speed: steps (A,0), (B,5), (C,0) become (AB,5), (C,0). The
    // last pending step is kept even when it is empty.
    NegotiationScript joined{script.firstSpeed, {}};
    ScriptStep pending;
    for (const ScriptStep& step : script.steps) {
        pending.fromServer += step.fromServer;
        if (step.speedAfter != 0) {
            pending.speedAfter = step.speedAfter;
            joined.steps << std::exchange(pending, {});
        }
    }
    joined.steps << pending;
    return joined;
}

// The same connection cut otherwise: all the same, except that the data of a read in which the
// server broke the protocol may go on past the byte that broke it.
void sameAsByteByByte(const Outcome& byByte, const Outcome& other)
{
    if (other.reply != byByte.reply || other.notes != byByte.notes || other.error != byByte.error)
        fail("cutting the stream otherwise changes the answers, the notes or the failure");
    if (other.speedsBeforeAsking != byByte.speedsBeforeAsking || other.speedSet != byByte.speedSet ||
        other.comPortAgreed != byByte.comPortAgreed || other.comPortRefused != byByte.comPortRefused)
        fail("cutting the stream otherwise changes the state of the line");
    // Without an error the data must match exactly. With one, a larger read may carry data past
    // the breaking byte, so only a prefix is required.
    if (byByte.error.isEmpty() ? other.data != byByte.data : !other.data.startsWith(byByte.data))
        fail("cutting the stream otherwise changes the line's data");
}

} // namespace

NegotiationScript readScript(FuzzInput& in)
{
    NegotiationScript script;
    // After the first speed byte, each loop reads a length byte, up to 255 bytes and a speed byte.
    // Reads past the end give zeros, so a cut-off step simply asks for no speed.
    script.firstSpeed = speedFrom(in.byte());
    while (!in.atEnd()) {
        ScriptStep step;
        step.fromServer = in.bytes(255);
        step.speedAfter = speedFrom(in.byte());
        script.steps << step;
    }
    return script;
}

void checkNegotiation(const NegotiationScript& script)
{
    const Outcome byByte = runByteByByte(script);
    // The same script is replayed as the reads were cut and as they are joined between speeds.
    // Both must match the byte-by-byte run.
    sameAsByteByByte(byByte, runInReads(script));
    sameAsByteByByte(byByte, runInReads(joinedReads(script)));
}

void checkNegotiationFlood(FuzzInput in)
{
    constexpr int kBound = ComPortNegotiation::MaxNegotiations;
    QByteArray storm;
    for (int i = 0; i <= kBound; ++i) {
        // kBound + 1 commands, each with one of the four verbs from WILL on (WILL, WONT, DO, DONT)
        // and an option byte from the input.
        const auto verb = static_cast<unsigned char>(link::telnet::WILL + in.byte() % 4);
        storm += link::telnetNegotiation(verb, in.byte());
    }
    ComPortNegotiation negotiation;
    // The greeting is produced first so the negotiation is in its normal state. Its bytes are not
    // needed here.
    negotiation.greeting();
    QByteArray data;
    QByteArray reply;
    const QByteArrayView last = QByteArrayView(storm).last(3);
    // All commands but the last, exactly kBound of them, must be taken. The last one must end the
    // connection with the flood message carrying the bound.
    if (!negotiation.take(QByteArrayView(storm).chopped(3), data, reply))
        fail("negotiation commands within the bound stopped the connection");
    if (negotiation.take(last, data, reply) ||
        negotiation.error() != link::texts::TelnetNegotiationFlood.arg(kBound))
        fail("a negotiation flood went on");
    // At most one three-byte answer per taken command.
    if (reply.size() > 3 * kBound)
        fail("a negotiation flood was answered more than once a command");
}

} // namespace tw::fuzz
