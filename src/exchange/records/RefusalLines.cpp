/*
 * Builds one refusal block: the record, what was refused, the reasons split at carriage returns
 * (as RefusedValues joins them), and a one-space line as the separator.
 */
#include "exchange/records/RefusalLines.h"

namespace tw::exchange {

QStringList refusalLines(const QString& record, const QString& refused, const QString& reasons)
{
    return QStringList{record, refused} + reasons.split(QLatin1Char('\r')) + QStringList{QStringLiteral(" ")};
}

} // namespace tw::exchange
