#pragma once

#include <QString>

// Texts of the exchange operations, exactly as the operator sees them. Line breaks inside a
// message are single carriage returns.

namespace tw::exchange::texts {

inline const QString kNoLinkForRead = QStringLiteral("Прежде чем считать из ЭККА данные");
inline const QString kNoLinkForWrite = QStringLiteral("Прежде чем записать в ЭККА данные");
inline const QString kNoLinkHint = QStringLiteral("установите с ЭККА связь");

} // namespace tw::exchange::texts
