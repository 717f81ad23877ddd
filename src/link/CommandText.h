#pragma once

#include <QByteArray>
#include <initializer_list>

namespace tw::link {

// The fixed access code that stands as the second field of every query.
inline constexpr char QueryAccessCode[] = "47163";

// "K<nnn>=47163=" followed by each argument and "=", e.g. queryText(925, {1, 16}) is
// "K925=47163=1=16=".
QByteArray queryText(int command, std::initializer_list<int> arguments = {});

} // namespace tw::link
