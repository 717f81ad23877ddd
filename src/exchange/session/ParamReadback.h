#pragma once

#include <QString>
#include <array>

namespace tw::exchange {

// What the last parameter read-back (readParametersBack) found in the register; kept until the next one.
// Rates are hundredths of a percent.
struct ParamReadback
{
    std::array<QString, 5> headerMarks; // "v" or empty, double height of header lines 1..5
    QString finalMark;                  // "v" or empty, double height of the final messages
    bool copyToPc = false;
    bool printerOff = false;
    bool powerSaving = false;
    bool discountsOff = false;
    bool markupsOff = false;
    int taxKind = 0;
    bool discountsInGoodsReport = false;
    bool onlineEvents = false;
    int salesMode = 0;
    int activeFinal = 0;
    int cashiersSetUp = 0;
    int discountRate = 0;
    int markupRate = 0;
    std::array<int, 4> taxRates{0, 0, 0, 0};
    std::array<int, 4> levyRates{0, 0, 0, 0};
    int serviceCode = 0;
};

} // namespace tw::exchange
