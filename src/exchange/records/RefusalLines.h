#pragma once

#include <QString>
#include <QStringList>

namespace tw::exchange {

// The diagnostics lines of a record whose table refused something: the record ("Артикул = 7",
// "№ отд. = 2", "Кассир № 1"), what was refused, the table's reasons one per line, and a blank
// line. The goods, department and parameter memos list every such refusal through it.
QStringList refusalLines(const QString& record, const QString& refused, const QString& reasons);

} // namespace tw::exchange
