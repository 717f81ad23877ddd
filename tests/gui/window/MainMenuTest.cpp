// The main menu's own commands: "Выход", "Версия" with its About box, and the report item "510"
// that some models of the register do not have.

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "MainWindowOnEmulator.h"
#include "ui/dialogs/AboutDialog.h"

namespace tw::ui::testing {

using MainMenu = MainWindowOnEmulator;

TEST_F(MainMenu, ExitClosesTheWindow)
{
    openWindowOnly();
    m_window->findChild<QAction*>(QStringLiteral("N9"))->trigger();
    EXPECT_TRUE(QTest::qWaitFor([&] { return !m_window->isVisible(); }, 15000));
}

TEST_F(MainMenu, VersionShowsTheAboutBoxModallyAndOkClosesIt)
{
    openWindowOnly();
    bool modal = false;
    QString title;
    // The step is registered before the trigger because the trigger returns only once the box is
    // closed; while the box is up, the step records whether it is modal and active, then clicks
    // OK.
    whenModal<AboutDialog>([&](AboutDialog& about) {
        modal = about.isModal() && QApplication::activeModalWidget() == &about;
        title = about.windowTitle();
        QTest::mouseClick(about.findChild<QPushButton*>(QStringLiteral("okButton")), Qt::LeftButton);
    });
    m_window->findChild<QAction*>(QStringLiteral("N4"))->trigger(); // returns once the box is closed
    EXPECT_TRUE(modal);
    EXPECT_EQ(title, QStringLiteral("Версия программы"));
    // After OK, no modal widget may remain and no AboutDialog may be left as a child of the
    // window.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_TRUE(m_window->findChildren<AboutDialog*>().isEmpty()) << "freed when closed";
    EXPECT_TRUE(m_window->isVisible());
}

namespace {

struct ModelCase
{
    const char* letter; // the model letter in the register's firmware
    const char* model;
    // Whether the menu item N5101 stays enabled once the register of this model is connected.
    bool report510;
};

// gtest calls this to print a parameter, so failures name the model rather than dumping raw bytes.
void PrintTo(const ModelCase& c, std::ostream* os)
{
    *os << c.model;
}

class MenuOfModel : public MainWindowOnEmulator, public ::testing::WithParamInterface<ModelCase>
{
};

} // namespace

TEST_P(MenuOfModel, Report510IsOfferedUnlessTheModelHasNone)
{
    const ModelCase& c = GetParam();
    // The model letter goes to the emulator through its profile.
    open({QStringLiteral("--profile"), profile({QStringLiteral("model_letter = ") + QLatin1StringView(c.letter)})});
    auto* report510 = m_window->findChild<QAction*>(QStringLiteral("N5101"));
    ASSERT_NE(report510, nullptr);
    // Every model starts with the item enabled; only connecting can disable it.
    EXPECT_TRUE(report510->isEnabled()) << "before a connection";
    connectRegister();
    // Label4 must end with the model, so the model was read before the menu is judged.
    ASSERT_TRUE(widget<QLabel>("Label4")->text().endsWith(QLatin1StringView(c.model)))
        << widget<QLabel>("Label4")->text().toStdString();
    EXPECT_EQ(report510->isEnabled(), c.report510);
}

// Of the five models, only 600.01 and 600.04 expect report 510 to be disabled.
INSTANTIATE_TEST_SUITE_P(MainMenu, MenuOfModel,
                         ::testing::Values(ModelCase{"E", "600.01", false}, ModelCase{"8", "600.04", false},
                                           ModelCase{"H", "600.05", true}, ModelCase{"3", "500.03", true},
                                           ModelCase{"2", "500.02", true}),
                         [](const ::testing::TestParamInfo<ModelCase>& info) {
                             // For example, "600.01" becomes "Model60001": the dots are removed
                             // because gtest test names allow only letters, digits and
                             // underscores.
                             std::string name = std::string("Model") + info.param.model;
                             name.erase(std::remove(name.begin(), name.end(), '.'), name.end());
                             return name;
                         });

} // namespace tw::ui::testing
