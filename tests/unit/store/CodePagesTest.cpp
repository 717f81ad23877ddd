#include <gtest/gtest.h>

#include "store/CodePages.h"

using namespace tw::store;

TEST(CodePages, Windows1251RoundTripsEveryDefinedByte)
{
    for (int b = 0; b < 256; ++b) {
        if (b == 0x98)
            continue; // the one byte the page leaves undefined
        const QByteArray one(1, char(b));
        EXPECT_EQ(toCp1251(fromCp1251(one)), one) << b;
    }
    EXPECT_EQ(fromCp1251(QByteArray("\xc0\xff\xb2\xb3\xaa\xaf\xa5\xb9")), QString::fromUtf8("АяІіЄЇҐ№"));
    EXPECT_EQ(toCp1251(QString::fromUtf8("€日")), QByteArray("\x88?"));
}

TEST(CodePages, OemMappingOfTheUkrainianLetters)
{
    // Хліб becomes the OEM form of Хлiб, with a Latin small i.
    EXPECT_EQ(windowsToOem(toCp1251(QString::fromUtf8("Хліб"))), toCp866(QString::fromUtf8("Хлiб")));
    EXPECT_EQ(windowsToOem(toCp1251(QString::fromUtf8("Ірпінь"))), toCp866(QString::fromUtf8("Iрпiнь")));
    EXPECT_EQ(toCp866(QString::fromUtf8("Хлiб")), QByteArray("\x95\xab" "i\xa1"));
    // Letters the OEM page has keep their meaning; Ґ gets its look-alike.
    EXPECT_EQ(fromCp866(windowsToOem(toCp1251(QString::fromUtf8("ЄЇєїЁё №Ґ")))), QString::fromUtf8("ЄЇєїЁё №Г"));
    EXPECT_EQ(windowsToOem(QByteArray("4820000000017")), QByteArray("4820000000017"));
    EXPECT_EQ(windowsToOem(QByteArray()), QByteArray());
}

TEST(CodePages, OemToWindowsNeverRestoresTheUkrainianI)
{
    const QByteArray oem = windowsToOem(toCp1251(QString::fromUtf8("Хліб")));
    EXPECT_EQ(fromCp1251(oemToWindows(oem)), QString::fromUtf8("Хлiб"));
    // Box drawing has no Windows form.
    EXPECT_EQ(oemToWindows(QByteArray("\xc4")), QByteArray("?"));
}
