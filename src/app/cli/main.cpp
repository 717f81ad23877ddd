// tillwright-cli: the register engine without a window, for scripts and batch work.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QTextStream>
#include <memory>

#include "cli/CliOptions.h"
#include "cli/CommandLine.h"
#include "link/SerialLine.h"
#include "resources/CliTexts.h"
#include "resources/Language.h"

using namespace tw;

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 1; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    // Parsed once to know which application the command needs, and again once the language is
    // installed, so that the help and the errors are in it.
    cli::ParsedOptions parsed = cli::parseOptions(arguments);
    // The listings need fonts, which only a Gui application has; no screen is needed for a file.
    const bool rendering = parsed.error.isEmpty() && parsed.output.isEmpty() && parsed.options.command == u"print";
    if (rendering && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    const std::unique_ptr<QCoreApplication> app(rendering ? new QGuiApplication(argc, argv)
                                                          : new QCoreApplication(argc, argv));

    QStringList languageArguments = arguments;
    const LanguageChoice language = installLanguageAtStart(takeLanguageOption(languageArguments));
    parsed = cli::parseOptions(arguments);
    // A wrong --lang is the parser's error; a wrong variable is only said.
    if (language.rejectedFrom == QString::fromLatin1(kLanguageVariable))
        QTextStream(stderr) << cli::texts::kProgramPrefix << cli::texts::kBadLanguageVariable.arg(language.rejectedCode)
                            << Qt::endl;

    // A serial line of its own for each register, made on the thread that talks to it.
    const cli::LineFactory serialLine = [](const QString&) { return std::make_shared<link::SerialLine>(); };
    return cli::runCommandLine(parsed, serialLine, QCoreApplication::applicationDirPath());
}
