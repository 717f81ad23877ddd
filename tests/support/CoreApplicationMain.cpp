// The test runner of tests that use the real serial port: Qt's port needs an application object
// for its notifiers.

#include <QCoreApplication>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    // The programs these tests start speak Russian, whatever the machine's language; a test of
    // another language sets it for its own process.
    qputenv("TILLWRIGHT_LANG", "ru");
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
