#pragma once

#include "EmulatorCore.h"
#include "LineFaults.h"

#include <QString>
#include <QStringList>

namespace tw::emu {

struct EmulatorOptions
{
    QString linkPath;
    int speed = 19200;
    QString profilePath;
    QString statePath;
    QString writeProfilePath;
    bool pace = false;
    bool startSilent = false;
    bool verbose = false;
    LineFaults faults;
    ProgrammingFaults programmingFaults;
    CoreTiming timing;
};

struct ParsedCommandLine
{
    enum class Action
    {
        Run,
        ShowHelp,
        WriteProfile,
        Fail,
    };
    Action action = Action::Fail;
    EmulatorOptions options;
    QString error;
};

// Reads the command line (arguments()[0] is the program); every value is checked.
ParsedCommandLine parseCommandLine(const QStringList& arguments);

QString helpText();

// The line speeds the register can be set to.
const QList<int>& supportedSpeeds();

} // namespace tw::emu
