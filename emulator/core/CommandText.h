#pragma once

#include <QByteArray>

#include <optional>
#include <vector>

namespace tw::emu {

// A command line received from the PC, without its closing CR.
struct ReceivedCommand
{
    enum class Kind
    {
        Query,       // "K" or "KKK", number, "=", access code, "=", arguments each with "="
        Programming, // "KK..." or "KKK..." other than a query
        Control,     // "KK", "KKX", "@"
    };
    Kind kind = Kind::Control;
    int number = 0;
    QByteArray accessCode;
    std::vector<long long> arguments;
    QByteArray text;
};

// Reads a command line; empty when the bytes are no command of the register.
std::optional<ReceivedCommand> parseCommand(const QByteArray& line);

// A field of one or more decimal digits, as every number of a command travels.
bool allDigits(const QByteArray& field);

inline constexpr const char* kQueryAccessCode = "47163";

} // namespace tw::emu
