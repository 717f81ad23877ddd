#pragma once

#include <QString>
#include <QStringList>

namespace tw::cli {

// The command line of tillwright-cli:
//   tillwright-cli [--port N] [--give-up-after K] [--yes] [--verbose] COMMAND [ARGS...]
struct CliOptions
{
    QString port;         // as given; checked by the connection like the program's argument
    int giveUpAfter = 3;  // the K-th "no answer from the register" question is answered No
    bool yes = false;     // answer Yes to every confirmation
    bool verbose = false; // progress and status lines on standard error
    bool help = false;
    bool oem = false;      // read: save the data set in the OEM code page
    QStringList only;      // write, print: "goods", "departments", "params"; empty means all
    QString pdf;           // print: the PDF file to write
    int rangeFirst = 0;    // write: goods range; 0 means the loaded bounds
    int rangeLast = 0;
    QString command;
    QStringList arguments;
};

struct ParsedOptions
{
    CliOptions options;
    QString error; // empty when the command line is usable
};

ParsedOptions parseOptions(const QStringList& args);

QString usageText();

} // namespace tw::cli
