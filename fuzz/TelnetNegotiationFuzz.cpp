// Plays a network serial server against the program's side of an RFC 2217 connection. The input
// is the server's stream as it arrives in reads, with the program's requests for a new speed
// between them (NegotiationChecks.h says how it is read). The program's side must answer as
// RFC 1143 and its own rules say, the same however the stream is cut, and stop for good, with a
// message, at what breaks the protocol or floods it. The same input, read otherwise, also makes
// the Telnet decoder's cases: escaped data with commands between, and an endless subnegotiation.

#include <cstdint>

#include "FuzzInput.h"
#include "NegotiationChecks.h"
#include "TelnetDecoderChecks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using namespace tw::fuzz;
    FuzzInput in(data, size);
    const NegotiationScript script = readScript(in);
    QList<QByteArray> reads;
    for (const ScriptStep& step : script.steps)
        reads << step.fromServer;
    checkDecoderCuts(reads);
    checkNegotiation(script);
    checkEscapedData(FuzzInput(data, size));
    checkEndlessSubnegotiation(FuzzInput(data, size));
    checkNegotiationFlood(FuzzInput(data, size));
    return 0;
}
