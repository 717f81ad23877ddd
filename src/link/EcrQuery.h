#pragma once

#include <QByteArray>
#include <QString>

namespace tw::link {

// How many bytes a query reply needs (header, payload and closing CR included).
struct Acceptance
{
    int count = 2;
    bool exact = false;

    static Acceptance atLeast(int n) { return {n, false}; }
    static Acceptance moreThan(int n) { return {n + 1, false}; }
    static Acceptance exactly(int n) { return {n, true}; }
    bool accepts(int n) const { return exact ? n == count : n >= count; }
};

// When the program answers a query reply with a CR.
enum class AckMode
{
    None,     // never; the next readiness check answers whatever the register sends
    Once,     // after the tries, when the last read got a reply
    EveryTry, // after every read that got a reply
};

// One query exchange: the routine's name for the operator, the command, and how the reply is
// read and judged.
struct QuerySpec
{
    QString routine;
    QByteArray text;   // Windows-1251; converted to the register's characters when sent
    bool send = true;  // false: only listen for a line the register sends by itself
    int tolerance = 0; // time-outs the readiness check tolerates beyond the first
    int maxLength = 60;
    Acceptance accept;
    bool frameCheck = false; // replies must start with "|"; each miss waits 170 ms longer
    AckMode ack = AckMode::Once;
    bool pauseBeforeEachTry = false;
    bool stopAtFirstTimeout = false;
    int settleMs = 0; // pause after sending, before the first read
};

} // namespace tw::link
