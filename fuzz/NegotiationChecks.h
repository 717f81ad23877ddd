#pragma once

#include <QByteArray>
#include <QList>

#include "FuzzInput.h"

namespace tw::fuzz {

// What the server sends in one read, then what the program does next.
struct ScriptStep
{
    QByteArray fromServer;
    int speedAfter = 0; // the line settings the program asks for next (0: none)
};

// A connection as the program sees it: its greeting, maybe with the line settings, then the
// server's reads with the program's new speeds between them.
struct NegotiationScript
{
    int firstSpeed = 0;
    QList<ScriptStep> steps;
};

// One byte for the first speed, then steps of (a length byte, that many bytes from the server, a
// byte for the speed asked after them). A speed byte with bit 2 set asks for one of the register's
// speeds (its low two bits pick it), any other asks for none.
NegotiationScript readScript(FuzzInput& in);

// Runs the program's side over the script byte by byte against the model, then as the server's
// reads were cut and with them joined between the program's actions: all three must agree.
void checkNegotiation(const NegotiationScript& script);

// After the greeting, negotiation commands read from the input: the bound's worth is taken, the
// next one ends the connection with a message.
void checkNegotiationFlood(FuzzInput in);

} // namespace tw::fuzz
