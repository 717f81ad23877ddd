#pragma once

#include <array>
#include <optional>

#include "link/ParameterRecord.h"

namespace tw::exchange {

// The register's parameters and taxes as values: what its parameter record (923) and service
// code say, rates in hundredths of a percent. The read shows them in the window and stores them
// in the working parameter table, the write's read-back compares the window with them, and the
// parameter record of a saved data set gives them back. The window's fields hold the operator's
// texts as typed (a rate being typed is not a value yet) and turn into and from these values in
// ParamFieldValues.
struct Parameters
{
    std::array<bool, 5> headerDoubleHeight{}; // receipt header lines 1..5 the register has
    bool finalDoubleHeight = false;           // the final messages, when the register has some
    bool copyToPc = false;
    bool printerOff = false;
    bool powerSaving = false;
    bool shortestInterval = false;
    bool messagesToJournal = false;
    bool discountsForbidden = false;
    bool markupsForbidden = false;
    int taxKind = link::VatIncluded;
    // The extended firmware's options; 0 and off elsewhere.
    int salesMode = 0;
    bool onlineEvents = false;
    bool discountsInGoodsReport = false;
    int activeFinal = 0;
    int cashiersSetUp = 0;
    int cashierNumber = 0;
    int discountRate = 0;
    int markupRate = 0;
    // The tax groups with a rate (T - 1, at most four); levy rates are 0 unless levies apply.
    int rateGroups = 0;
    std::array<int, 4> taxRates{};
    std::array<int, 4> levyRates{};
    bool ownServiceCode = false;
    // The service code; none when a saved data set keeps no code.
    std::optional<int> serviceCode;

    bool operator==(const Parameters&) const = default;
};

// The values of a decoded parameter record: only the header lines and final messages the
// configuration has, the extended options on extended firmware only, the levy rates only where
// `levies`. The service code is the register's default until asked for.
Parameters parametersOf(const link::ParameterValues& record, const link::EcrConfigRecord& config, bool extended,
                        bool levies);

} // namespace tw::exchange
