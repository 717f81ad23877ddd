#pragma once

#include "resources/Text.h"

// Texts about the program's own language.
namespace tw::texts {

// The name of the language the program speaks, in that language.
inline constexpr Text kLanguageName = TW_TEXT("Language", "русский");
// A language asked for that the program does not speak: %1 what was asked, %2 where (the
// option or the variable), %3 the language the program speaks instead, named in itself.
inline constexpr Text kUnknownLanguage =
    TW_TEXT("Language", "Неизвестный язык \"%1\" (%2): допустимы ru, uk и en.\rЯзык программы: %3.");

} // namespace tw::texts
