// The test runner of window tests: widgets need an application object (offscreen platform).

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The programs these tests start speak Russian, whatever the machine's language; a test of
    // another language sets it for its own process.
    qputenv("TILLWRIGHT_LANG", "ru");
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
