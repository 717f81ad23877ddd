// How the program's language is chosen, and the translations built into it.

#include <QCoreApplication>
#include <gtest/gtest.h>

#include "resources/CliTexts.h"
#include "resources/DialogTexts.h"
#include "resources/Language.h"
#include "resources/WindowTexts.h"

using namespace tw;

namespace {

// System locales given to chooseLanguage. In the table below, Ukrainian and English map to their
// own languages, while German, like QLocale::c(), is expected to fall back to Russian.
const QLocale kUkrainian(QLocale::Ukrainian, QLocale::Ukraine);
const QLocale kEnglish(QLocale::English, QLocale::UnitedKingdom);
const QLocale kGerman(QLocale::German, QLocale::Germany);
const QLocale kRussian(QLocale::Russian, QLocale::Russia);

} // namespace

// Each case gives the --lang value, the variable and the system locale, and expects the chosen
// language and any rejected source. Trace: option "xx" and variable "uk" means the option is
// rejected and the variable decides Ukrainian. " UK " is matched regardless of case and
// surrounding spaces, while a blank variable counts as absent. With "xx" and "yy", only the
// option's code is reported and the system's English decides.
TEST(LanguageChoice, TheOptionWinsOverTheVariableAndTheVariableOverTheSystem)
{
    struct Case
    {
        // std::nullopt means --lang was not given, while an empty QString means it was given with
        // no value, which the last case expects to be rejected.
        std::optional<QString> option;
        QString variable;
        QLocale system;
        Language chosen;
        // rejectedCode and rejectedFrom hold the refused code and the name of its source, which is
        // one of the two strings below; both stay empty when nothing was refused.
        QString rejectedCode;
        QString rejectedFrom;
    };
    const QString option = QStringLiteral("--lang");
    const QString variable = QStringLiteral("TILLWRIGHT_LANG");
    const Case cases[] = {
        {std::nullopt, {}, kUkrainian, Language::Ukrainian, {}, {}},
        {std::nullopt, {}, kEnglish, Language::English, {}, {}},
        {std::nullopt, {}, kGerman, Language::Russian, {}, {}},
        {std::nullopt, {}, QLocale::c(), Language::Russian, {}, {}},
        {std::nullopt, QStringLiteral("en"), kUkrainian, Language::English, {}, {}},
        {std::nullopt, QStringLiteral(" UK "), kRussian, Language::Ukrainian, {}, {}},
        {std::nullopt, QStringLiteral("  "), kEnglish, Language::English, {}, {}},
        {QStringLiteral("ru"), QStringLiteral("en"), kUkrainian, Language::Russian, {}, {}},
        {QStringLiteral("En"), QStringLiteral("uk"), kRussian, Language::English, {}, {}},
        // A code that names no language is said, and the next source decides.
        {std::nullopt, QStringLiteral("de"), kEnglish, Language::English, QStringLiteral("de"), variable},
        {QStringLiteral("xx"), QStringLiteral("uk"), kEnglish, Language::Ukrainian, QStringLiteral("xx"), option},
        {QStringLiteral("xx"), QStringLiteral("yy"), kEnglish, Language::English, QStringLiteral("xx"), option},
        {QString(), {}, kUkrainian, Language::Ukrainian, QString(), option},
    };
    for (const Case& c : cases) {
        const LanguageChoice choice = chooseLanguage(c.option, c.variable, c.system);
        // Labels each failure as option|variable|locale, with "(none)" when no option was given.
        const std::string where = (c.option.value_or(QStringLiteral("(none)")) + u'|' + c.variable + u'|' + c.system.name()).toStdString();
        EXPECT_EQ(choice.language, c.chosen) << where;
        EXPECT_EQ(choice.rejectedCode, c.rejectedCode) << where;
        EXPECT_EQ(choice.rejectedFrom, c.rejectedFrom) << where;
        // A notice is expected exactly when a source was refused, including the empty --lang whose
        // refused code is itself empty.
        EXPECT_EQ(rejectedLanguageMessage(choice).isEmpty(), c.rejectedFrom.isEmpty()) << where;
    }
}

// takeLanguageOption is expected to remove "--lang X" or "--lang=X" and leave everything else,
// such as a port number or an rfc2217 address. A bare trailing "--lang" yields an empty code. When
// the option is repeated, the last value wins and both pairs are removed.
TEST(LanguageChoice, TheWindowsOptionIsTakenOutOfItsArgumentsAndThePortStays)
{
    struct Case
    {
        QStringList arguments;
        std::optional<QString> code;
        QStringList rest;
    };
    const Case cases[] = {
        {{QStringLiteral("3")}, std::nullopt, {QStringLiteral("3")}},
        {{QStringLiteral("--lang"), QStringLiteral("uk"), QStringLiteral("3")}, QStringLiteral("uk"), {QStringLiteral("3")}},
        {{QStringLiteral("rfc2217://h:1"), QStringLiteral("--lang=en")}, QStringLiteral("en"), {QStringLiteral("rfc2217://h:1")}},
        {{QStringLiteral("--lang")}, QString(), {}},
        {{QStringLiteral("--lang"), QStringLiteral("uk"), QStringLiteral("--lang"), QStringLiteral("en")}, QStringLiteral("en"), {}},
        {{}, std::nullopt, {}},
    };
    for (const Case& c : cases) {
        // A copy is made because takeLanguageOption edits the list it is given.
        QStringList arguments = c.arguments;
        const std::optional<QString> code = takeLanguageOption(arguments);
        EXPECT_EQ(code, c.code) << c.arguments.join(u' ').toStdString();
        EXPECT_EQ(arguments, c.rest) << c.arguments.join(u' ').toStdString();
    }
}

// Reinstalls Russian after each test, so the language a test installed does not carry into the
// next one.
class InstalledLanguage : public ::testing::Test
{
protected:
    void TearDown() override { installLanguage(Language::Russian); }
};

// Installs each language in turn and reads texts from two sets: a window text with a Russian
// source and a command-line text with an English source. With Russian installed, the command-line
// text is expected to stay in its English source.
TEST_F(InstalledLanguage, EveryTextSpeaksTheLanguageInstalledLast)
{
    struct Case
    {
        Language language;
        QString receive;     // a Russian source text
        QString noRegister;  // an English source text of the command line
        QString name;
        QString about;
    };
    const Case cases[] = {
        {Language::Ukrainian, QStringLiteral("Прийом"), QStringLiteral("ЕККА не знайдено."), QStringLiteral("українська"),
         QStringLiteral("Мова: українська")},
        {Language::English, QStringLiteral("Receive"), QStringLiteral("No register found."), QStringLiteral("English"),
         QStringLiteral("Language: English")},
        {Language::Russian, QStringLiteral("Прием"), QStringLiteral("No register found."), QStringLiteral("русский"),
         QStringLiteral("Язык: русский")},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(installLanguage(c.language)) << languageCode(c.language).toStdString();
        EXPECT_EQ(installedLanguage(), c.language);
        EXPECT_EQ(ui::texts::kReceive.toString(), c.receive);
        EXPECT_EQ(cli::texts::kNoRegister.toString(), c.noRegister);
        EXPECT_EQ(languageName(), c.name);
        // kAboutLanguage holds a placeholder that languageName() fills, so the sentence and the
        // name change together.
        EXPECT_EQ(ui::texts::kAboutLanguage.arg(languageName()), c.about);
    }
    // What is no text of the program stays as it is in every language.
    ASSERT_TRUE(installLanguage(Language::English));
    // The tax rate input mask, with its comma, must come through unchanged even with English
    // installed.
    EXPECT_EQ(ui::texts::kTaxRateMask, QStringLiteral("!99,99;1; "));
    // In the FactorySettings context, ownTextShown is expected to pass through a text it has no
    // translation for, but to translate a known Russian one.
    EXPECT_EQ(ownTextShown("FactorySettings", QStringLiteral("ХЛІБ")), QStringLiteral("ХЛІБ"));
    EXPECT_EQ(ownTextShown("FactorySettings", QStringLiteral("Электронный журнал")), QStringLiteral("Electronic journal"));
}

// The window's notice of a rejected code names the language the program speaks instead, whichever
// source chose it.
TEST_F(InstalledLanguage, ARejectedCodeIsToldWithTheLanguageChosenInstead)
{
    struct Case
    {
        std::optional<QString> option;
        QString variable;
        QLocale system;
        QString notice;
    };
    // Each notice has two parts joined by a carriage return: the refused code with its source,
    // then the language chosen instead, written in that same language. In the last case both codes
    // are refused, yet only "xx" is named, and the system's Russian decides.
    const Case cases[] = {
        {QStringLiteral("xx"), QStringLiteral("uk"), kEnglish,
         QString::fromUtf8("Невідома мова \"xx\" (--lang): допустимі ru, uk та en.\rМова програми: українська.")},
        {std::nullopt, QStringLiteral("de"), kEnglish,
         QStringLiteral("Unknown language \"de\" (TILLWRIGHT_LANG): ru, uk and en are allowed.\rThe program speaks English.")},
        {QStringLiteral("xx"), QStringLiteral("yy"), kRussian,
         QString::fromUtf8("Неизвестный язык \"xx\" (--lang): допустимы ru, uk и en.\rЯзык программы: русский.")},
    };
    for (const Case& c : cases) {
        const LanguageChoice choice = chooseLanguage(c.option, c.variable, c.system);
        // The language is installed before the notice is built, because the notice is expected in
        // the language that was chosen.
        ASSERT_TRUE(installLanguage(choice.language));
        EXPECT_EQ(rejectedLanguageMessage(choice), c.notice);
    }
}
