// tillwright-cli: the register engine without a window, for scripts and batch work.

#include <QCoreApplication>
#include <QGuiApplication>
#include <memory>

#include "cli/CliOptions.h"
#include "cli/CommandLine.h"
#include "link/SerialLine.h"

using namespace tw;

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    const cli::ParsedOptions parsed = cli::parseOptions(arguments);
    // The listings need fonts, which only a Gui application has; no screen is needed for a file.
    const bool rendering = parsed.error.isEmpty() && parsed.output.isEmpty() && parsed.options.command == u"print";
    if (rendering && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app(rendering ? new QGuiApplication(argc, argv)
                                                          : new QCoreApplication(argc, argv));
    // A serial line of its own for each register, made on the thread that talks to it.
    const cli::LineFactory serialLine = [](const QString&) { return std::make_shared<link::SerialLine>(); };
    return cli::runCommandLine(parsed, serialLine, QCoreApplication::applicationDirPath());
}
