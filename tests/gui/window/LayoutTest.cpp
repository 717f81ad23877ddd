// The window's frame: its size and buttons, and where its regions lie (client coordinates).

#include "MainWindowOnEmulator.h"
#include "ui/window/FormLayout.h"

namespace tw::ui::testing {

using Layout = MainWindowOnEmulator;

// Opens the window with no register and compares each listed widget's rectangle with a fixed place
// in ClientArea. It then checks the frame: only a minimise button, a fixed size and the title
// text.
TEST_F(Layout, TheRegionsLieWhereTheWindowPlacesThem)
{
    openWindowOnly();
    QWidget* client = widget("ClientArea");
    ASSERT_EQ(client->size(), QSize(kClientWidth, kClientHeight));
    struct Place
    {
        const char* name;
        QRect rect; // in client coordinates
    };
    // Each rectangle is x, y, width, height. Places may overlap: Panel14 covers nearly the same
    // area as DBGrid1, and ProgressBar1 (x 424 to 441) lies inside DBGrid1's right edge.
    const Place places[] = {
        {"Panel5", {7, 7, 436, 154}},       {"GroupBox6", {11, 8, 180, 150}},
        {"GroupBox7", {250, 8, 190, 150}},  {"Label6", {199, 21, 56, 140}},
        {"Edit7", {330, 181, 31, 19}},      {"Edit8", {403, 181, 31, 19}},
        {"DBGrid1", {6, 206, 436, 271}},    {"ProgressBar1", {424, 223, 18, 254}},
        {"Panel14", {6, 208, 434, 272}},    {"GroupBox1", {452, 9, 126, 140}},
        {"GroupBox2", {578, 8, 202, 141}},  {"Panel21", {451, 20, 328, 157}},
        {"Panel8", {452, 146, 171, 41}},    {"Panel9", {619, 146, 162, 41}},
        {"RadioGroup5", {453, 170, 327, 38}}, {"Panel20", {453, 208, 324, 134}},
        {"DBGrid2", {452, 365, 327, 137}},  {"Panel19", {454, 365, 323, 135}},
        {"BitBtn1", {344, 486, 99, 19}},    {"StatusBar1", {0, 506, 786, 21}},
    };
    for (const Place& p : places) {
        QWidget* w = widget(p.name);
        // mapTo adds up the offsets of every parent between the widget and client, so widgets
        // nested in group boxes or panels are compared in the same frame as top-level ones.
        const QRect onClient(w->mapTo(client, QPoint(0, 0)), w->size());
        EXPECT_EQ(onClient, p.rect) << p.name;
    }
    EXPECT_FALSE(m_window->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(m_window->windowFlags() & Qt::WindowMinimizeButtonHint);
    // A window whose minimum and maximum sizes are equal cannot be resized by the user.
    EXPECT_EQ(m_window->minimumSize(), m_window->maximumSize()) << "the window keeps its size";
    EXPECT_EQ(m_window->windowTitle(), QStringLiteral("Программирование ЭККА  VELT-500.xx / VELT-600.xx    "
                                                      "( версия  2004.4.02 от 16.09.2013)"));
}

} // namespace tw::ui::testing
