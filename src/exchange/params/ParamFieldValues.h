#pragma once

#include <QString>
#include <array>
#include <variant>

#include "exchange/session/Parameters.h"

namespace tw::exchange {

class EcrSession;
struct ParamFields;

// The window's parameter and tax fields turned into values and back: the one place that knows
// which field holds which value and how a rate is written in a field.

// Shows the values in the window: the switches, the kind of taxation (with the levy fields
// enabled to match on levy firmware), the number of cashiers, the rates (of the groups the
// values have) and the service code (empty when there is none). The extended firmware's options
// are left to the caller, who knows which of them it has.
void showParameters(EcrSession& session, const Parameters& values);

// A field whose text is not a number: its name as the operator knows it, and the text.
struct UnreadableField
{
    QString name;
    QString text;
};

// The values the fields hold, for the first `groups` tax groups (named `groupNames` in a
// complaint) and their levy rates where `levies`. An empty service code is none, an empty number
// of cashiers 0; no kind of taxation chosen is the first kind.
std::variant<Parameters, UnreadableField> parametersOfFields(const ParamFields& fields, int groups, bool levies,
                                                             const std::array<QString, 4>& groupNames);

} // namespace tw::exchange
