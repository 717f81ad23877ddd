#pragma once

#include "EcrMemory.h"

#include <QString>

#include <optional>

namespace tw::emu {

// Receipt texts and cashiers in the profile and state files, one line each:
//   header.N = text               (N = 1..INITIAL_STR_QNT)
//   registration.N = text         (N = 1..REG_STR_QNT)
//   final.M.L = text              (message M = 1..FINAL_QNT, line L = 1..FINAL_STR_QNT)
//   cashier.N = password,name     (N = 1..CASHIERS_QNT, password 0..16777215)

// Handles a key of this form: nothing when `name` is no such key, else the error text
// (empty when the line was stored).
std::optional<QString> parseMessageCashierKey(const QString& name, const QString& value, EcrMemory& m);

// The lines for every non-blank receipt text and cashier.
QString messageCashierLines(const EcrMemory& m);

// Texts and cashiers outside the configuration or longer than their field.
QStringList checkMessagesAndCashiers(const EcrMemory& m);

} // namespace tw::emu
