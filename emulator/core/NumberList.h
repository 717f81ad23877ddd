#pragma once

#include <QString>

#include <optional>
#include <set>

namespace tw::emu {

// "3,5-9,12": whole numbers and inclusive ranges within lo..hi. Empty when the text is not
// such a list; an empty text is an empty list.
std::optional<std::set<int>> parseNumberList(const QString& text, int lo, int hi);

} // namespace tw::emu
