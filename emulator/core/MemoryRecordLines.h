#pragma once

#include "EcrMemory.h"

#include <QString>

#include <optional>

namespace tw::emu {

// Goods and departments in the profile and state files, one compact line per record:
//   article.N = price,stock,department,single,flag5,barcode,sold amount,sold quantity,
//               paid amount,paid quantity,name
//   department.N = tax group (1 = first),single,price,sold amount,paid amount,name
// Amounts in hundredths, quantities in thousandths; the name is last and may hold commas.

// Handles a key of this form: nothing when `name` is no record key, else the error text
// (empty when the record was stored).
std::optional<QString> parseRecordKey(const QString& name, const QString& value, EcrMemory& m);

// The lines for every programmed article and department.
QString recordLines(const EcrMemory& m);

// "article.12" -> 12 when `name` has the prefix; 0 when it has it with a bad number.
std::optional<int> recordNumber(const QString& name, QLatin1String prefix);

// A record line's value as written: in quotes when it has outer spaces to keep.
QString recordValue(const QString& line);

// Fills articles 1..count with sample goods (names, prices, stock, bar codes).
void seedGoods(EcrMemory& m, int count);

} // namespace tw::emu
