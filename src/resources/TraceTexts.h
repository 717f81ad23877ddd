#pragma once

#include "resources/Text.h"

#include <QString>

// Texts of the line trace that the operator sees (our own wording). Line breaks inside messages
// are single carriage returns.
namespace tw::link::texts {

// A trace file that cannot be opened or written: %1 the file, %2 the system's reason. The
// program goes on without a trace.
inline constexpr Text TraceFileFailed = TW_TEXT("LineTrace", "Протокол обмена с ЭККА не ведется: файл \"%1\"\r"
    "не удалось открыть для записи (%2).\r"
    "Работа продолжается без протокола.");

} // namespace tw::link::texts
