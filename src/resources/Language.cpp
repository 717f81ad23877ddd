/*
 * Chooses the program's language from --lang, TILLWRIGHT_LANG and the system locale, and installs
 * the matching Qt translators on the running application. One process-wide Installed record owns
 * the translators currently installed and the language they give. installLanguage removes both
 * translators before loading new ones, so calling it again replaces them rather than stacking
 * them. rejectedLanguageMessage reads languageName, so it names whichever language is installed
 * when it is called.
 */
#include "resources/Language.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include <memory>

#include "resources/LanguageTexts.h"

namespace tw {

namespace {

struct Installed
{
    // Stays Russian unless the program's own translation loaded.
    Language language = Language::Russian;
    // Owned here because QCoreApplication keeps only the pointer; remove unregisters a translator
    // before deleting it.
    std::unique_ptr<QTranslator> program;
    std::unique_ptr<QTranslator> qt;
};

Installed& installed()
{
    static Installed state;
    return state;
}

// Unregisters first so that the application never holds a deleted translator; an empty pointer is
// only reset.
void remove(std::unique_ptr<QTranslator>& translator)
{
    if (translator)
        QCoreApplication::removeTranslator(translator.get());
    translator.reset();
}

// Returns null when the file does not load or installation fails, and the new translator is then
// destroyed.
std::unique_ptr<QTranslator> load(const QString& file, const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(file, folder) || !QCoreApplication::installTranslator(translator.get()))
        return nullptr;
    return translator;
}

} // namespace

QString languageCode(Language language)
{
    switch (language) {
    case Language::Ukrainian: return QStringLiteral("uk");
    case Language::English: return QStringLiteral("en");
    case Language::Russian: break;
    }
    return QStringLiteral("ru");
}

// Trims the code and ignores case, so " EN " gives English; anything else gives std::nullopt.
std::optional<Language> languageOfCode(const QString& code)
{
    for (const Language language : {Language::Russian, Language::Ukrainian, Language::English})
        if (code.trimmed().compare(languageCode(language), Qt::CaseInsensitive) == 0)
            return language;
    return std::nullopt;
}

Language languageOfLocale(const QLocale& locale)
{
    switch (locale.language()) {
    case QLocale::Ukrainian: return Language::Ukrainian;
    case QLocale::English: return Language::English;
    default: return Language::Russian;
    }
}

LanguageChoice chooseLanguage(const std::optional<QString>& fromOption, const QString& fromVariable,
                              const QLocale& system)
{
    LanguageChoice choice;
    choice.language = languageOfLocale(system);
    // Records only the first rejected code, so a bad option is the one reported even when the
    // variable is bad too.
    const auto take = [&choice](const QString& code, const char* source) {
        if (const std::optional<Language> language = languageOfCode(code)) {
            choice.language = *language;
            return true;
        }
        if (choice.rejectedFrom.isEmpty()) {
            choice.rejectedCode = code;
            choice.rejectedFrom = QString::fromLatin1(source);
        }
        return false;
    };
    // A valid option ends the search and an invalid one falls through. For example, --lang xx with
    // TILLWRIGHT_LANG=uk gives Ukrainian and reports "xx" from --lang.
    if (fromOption && take(*fromOption, kLanguageOption))
        return choice;
    if (!fromVariable.trimmed().isEmpty())
        take(fromVariable, kLanguageVariable);
    return choice;
}

QString rejectedLanguageMessage(const LanguageChoice& choice)
{
    return choice.rejectedFrom.isEmpty()
               ? QString()
               : texts::kUnknownLanguage.arg(choice.rejectedCode, choice.rejectedFrom, languageName());
}

std::optional<QString> takeLanguageOption(QStringList& arguments)
{
    const QString option = QString::fromLatin1(kLanguageOption);
    std::optional<QString> code;
    // i advances only past kept entries, and a repeated option overwrites code so the last one
    // wins. ["COM1", "--lang", "uk"] leaves ["COM1"] and returns "uk".
    for (qsizetype i = 0; i < arguments.size();) {
        if (arguments[i] == option) {
            // A trailing --lang gives an empty code and removes only itself.
            code = i + 1 < arguments.size() ? arguments[i + 1] : QString();
            arguments.remove(i, i + 1 < arguments.size() ? 2 : 1);
        } else if (arguments[i].startsWith(option + u'=')) {
            code = arguments[i].mid(option.size() + 1);
            arguments.remove(i);
        } else {
            ++i;
        }
    }
    return code;
}

bool installLanguage(Language language)
{
    Installed& state = installed();
    remove(state.program);
    remove(state.qt);
    // Reset before loading, so a failed program translation leaves the state at Russian.
    state.language = Language::Russian;
    const QString code = languageCode(language);
    // Qt's own texts: where Debian's translations are installed; without them the standard
    // buttons stay in English.
    state.qt = load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath));
    if (language == Language::Russian)
        return true;
    // The program's translation comes from Qt resources. A missing Qt translation only leaves
    // state.qt null and does not fail the call.
    state.program = load(QStringLiteral("tillwright_") + code, QStringLiteral(":/translations"));
    if (!state.program)
        return false;
    state.language = language;
    return true;
}

LanguageChoice installLanguageAtStart(const std::optional<QString>& fromOption)
{
    const LanguageChoice choice = chooseLanguage(fromOption, qEnvironmentVariable(kLanguageVariable), QLocale::system());
    // The result is ignored: after a failed load installedLanguage reports Russian.
    installLanguage(choice.language);
    return choice;
}

Language installedLanguage()
{
    return installed().language;
}

QString languageName()
{
    // A translated text, so it yields the installed language's name in that language.
    return texts::kLanguageName;
}

} // namespace tw
