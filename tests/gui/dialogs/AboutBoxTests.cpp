// The About box: its texts, its fixed size and its place over the main window.

#include "DialogTestSupport.h"
#include "resources/Language.h"
#include "ui/dialogs/AboutDialog.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

namespace tw::ui {
namespace {

using testing::child;
using testing::whenModalShown;

// The test first checks the texts and the title font through the widgets' object names, and only
// then shows the box, because the size and the window flags are compared in their shown state.
TEST(AboutBox, ShowsTheProgramAndItsVersionInAFixedBoxWithoutTitleBarButtons)
{
    AboutDialog about(nullptr);
    EXPECT_EQ(about.windowTitle(), QStringLiteral("Версия программы"));
    auto* program = child<QLabel>(about, QStringLiteral("programLabel"));
    EXPECT_EQ(program->text(), QStringLiteral("Программирование ЭККА VELT-500.xx / VELT-600.xx"));
    EXPECT_TRUE(program->font().bold());
    EXPECT_TRUE(program->wordWrap());
    EXPECT_TRUE(program->alignment().testFlag(Qt::AlignHCenter));
    EXPECT_EQ(child<QLabel>(about, QStringLiteral("versionLabel"))->text(),
              QStringLiteral("версия  2004.4.02  от 16.09.2013"));
    EXPECT_EQ(child<QPushButton>(about, QStringLiteral("okButton"))->text(), QStringLiteral("Ok"));

    about.show();
    // A minimum size equal to the maximum size is what keeps the 250x218 box from being resized.
    EXPECT_EQ(about.size(), QSize(250, 218));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    EXPECT_FALSE(about.windowFlags().testFlag(Qt::WindowMinMaxButtonsHint));
    // With CustomizeWindowHint set and the close and minimize/maximize hints cleared, Qt draws a
    // title bar without those buttons.
    EXPECT_TRUE(about.windowFlags().testFlag(Qt::CustomizeWindowHint));
}

TEST(AboutBox, NamesTheLanguageTheProgramSpeaksInThatLanguage)
{
    struct Case
    {
        Language language;
        QString title;
        QString said;
    };
    const Case cases[] = {
        {Language::Russian, QStringLiteral("Версия программы"), QStringLiteral("Язык: русский")},
        {Language::Ukrainian, QStringLiteral("Версія програми"), QStringLiteral("Мова: українська")},
        {Language::English, QStringLiteral("Program version"), QStringLiteral("Language: English")},
    };
    for (const Case& c : cases) {
        // installLanguage switches the texts for the whole process, so each dialog is built after
        // the switch, and the assert stops the test if a language cannot be installed.
        ASSERT_TRUE(installLanguage(c.language));
        AboutDialog about(nullptr);
        EXPECT_EQ(about.windowTitle(), c.title);
        EXPECT_EQ(child<QLabel>(about, QStringLiteral("languageLabel"))->text(), c.said);
    }
    // Russian is put back at the end because the other tests expect the Russian texts.
    installLanguage(Language::Russian);
}

TEST(AboutBox, StandsWithItsBottomOnTheMainWindowsMiddleLine)
{
    // Main window 100,50 800x601: top = 50 + 300.5 - 218 = 132.5, rounded up; left = 100 + 400 - 125.
    QWidget main;
    main.setGeometry(100, 50, 800, 601);
    AboutDialog about(&main);
    // The position is checked before show and again after it, so the dialog must be placed when it
    // is constructed, and show must not move it.
    EXPECT_EQ(about.pos(), QPoint(375, 133));
    about.show();
    EXPECT_EQ(about.pos(), QPoint(375, 133));
}

TEST(AboutBox, OkCloses)
{
    QWidget main;
    bool clicked = false;
    // whenModalShown queues the step on the event loop, and showAbout runs the box modally, so the
    // Ok click happens inside that loop and showAbout returns once the box closes; clicked proves
    // that the step ran at all.
    whenModalShown([&clicked](QDialog& dialog) {
        clicked = true;
        QTest::mouseClick(child<QPushButton>(dialog, QStringLiteral("okButton")), Qt::LeftButton);
    });
    showAbout(&main);
    EXPECT_TRUE(clicked);
}

} // namespace
} // namespace tw::ui
