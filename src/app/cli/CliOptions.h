#pragma once

#include <QString>
#include <QStringList>

namespace tw::cli {

// The command line of tillwright-cli:
//   tillwright-cli [GLOBAL OPTIONS] COMMAND [ARGS] [COMMAND OPTIONS]
struct CliOptions
{
    QString port;         // as given; checked by the connection like the program's argument
    QStringList ports;    // --port's comma-separated entries or --ports FILE's; two or more: as many registers
    int jobs = 0;         // registers served at a time; 0: all of them
    int giveUpAfter = 3;  // the K-th "no answer from the register" question is answered No
    bool yes = false;     // answer Yes to every confirmation
    bool verbose = false; // progress and status lines on standard error
    QString trace;        // the protocol trace file; empty: none (TILLWRIGHT_TRACE may name one)
    bool oem = false;      // read: save the data set in the OEM code page
    QStringList only;      // read, write, print: "goods", "departments", "params"; empty means all
    int rangeFirst = 0;    // write: goods range; 0 means the loaded bounds
    int rangeLast = 0;
    bool changedOnly = false; // write: program only the goods and departments that differ
    QString pdf;           // print: the PDF file to write
    QString goodsCsv;      // export, import: the goods CSV file
    QString departmentsCsv; // export, import: the departments CSV file
    QString command;
    QStringList arguments;
};

struct ParsedOptions
{
    CliOptions options;
    QString error;  // one line; empty when the command line is usable
    QString output; // --help or --version: the text to show, and nothing is run
};

// `args` without the program's name.
ParsedOptions parseOptions(const QStringList& args);

} // namespace tw::cli
