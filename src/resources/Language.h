#pragma once

#include <QLocale>
#include <QString>
#include <QStringList>

#include <optional>

namespace tw {

// The languages the program speaks. Its texts are written in Russian, which needs no
// translation; the command line's are written in English and translated the same way.
enum class Language { Russian, Ukrainian, English };

// "ru", "uk", "en": how --lang and TILLWRIGHT_LANG name a language.
QString languageCode(Language language);
std::optional<Language> languageOfCode(const QString& code);
// Ukrainian and English systems get their language, every other one Russian.
Language languageOfLocale(const QLocale& locale);

// The option on both programs' command lines and the variable that choose the language.
inline constexpr char kLanguageOption[] = "--lang";
inline constexpr char kLanguageVariable[] = "TILLWRIGHT_LANG";

struct LanguageChoice
{
    Language language = Language::Russian;
    // A code that names no language, and where it was given (kLanguageOption or
    // kLanguageVariable): the operator is told, and the choice goes on to the next source.
    QString rejectedCode;
    QString rejectedFrom;
};

// The option wins over the variable, the variable over the system's locale. An unset or empty
// variable is passed over.
LanguageChoice chooseLanguage(const std::optional<QString>& fromOption, const QString& fromVariable,
                              const QLocale& system);

// Takes "--lang CODE" or "--lang=CODE" out of the window's start arguments (the rest are the
// port). std::nullopt when there is none; an empty code when the option has no value.
std::optional<QString> takeLanguageOption(QStringList& arguments);

// What the window tells the operator of a rejected code, naming the language installed
// instead; empty when there is none.
QString rejectedLanguageMessage(const LanguageChoice& choice);

// Installs the program's translation into the language and Qt's own (its standard buttons and
// dialogs) on the running application; Russian needs only Qt's. False when the program's
// translation could not be loaded: the program then speaks Russian.
bool installLanguage(Language language);

// A program's start: the language chosen from its option (std::nullopt when it has none),
// TILLWRIGHT_LANG and the system's locale, installed.
LanguageChoice installLanguageAtStart(const std::optional<QString>& fromOption);

// The language installed last (Russian until one is installed), and its name in itself.
Language installedLanguage();
QString languageName();

} // namespace tw
