/*
 * Checks formatPicture against a table of value, picture and decimal separator cases, printing the
 * value and picture of any case whose text differs.
 */
#include <gtest/gtest.h>

#include "store/PictureFormat.h"

using tw::store::formatPicture;

TEST(PictureFormat, FormatsLikeTheGrids)
{
    struct Case
    {
        double value;
        const char* picture;
        QChar separator;
        const char* shown;
    };
    // A zero under an all-'#' picture gives empty text, 0.5 keeps only its separator and digit
    // (",5"), and -0.001 rounds to "0,00" with no sign.
    const Case cases[] = {
        {12.5, "######0.00", u',', "12,50"},
        {0, "######0.00", u'.', "0.00"},
        {3.25, "###0.000", u',', "3,250"},
        {1234, "#####", u',', "1234"},
        {0, "#####", u',', ""},
        {0, "#######.##", u',', ""},
        {0.5, "#######.##", u',', ",5"},
        {120.1, "#######.##", u'.', "120.1"},
        {-1.5, "######0.00", u',', "-1,50"},
        {-0.001, "######0.00", u',', "0,00"},
        {7, "##", u',', "7"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(formatPicture(c.value, QString::fromLatin1(c.picture), c.separator), QString::fromLatin1(c.shown))
            << c.value << " " << c.picture;
}
