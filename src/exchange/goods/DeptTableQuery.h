#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace tw::exchange {

class EcrSession;

// The department table query "K920=47163=" as the department read and its verification make
// it: maximum table length + 3 bytes, every reply acknowledged, asked again while fewer than
// the table length arrived. Nothing when the operator gave up.
std::optional<QByteArray> queryDeptTable(EcrSession& session, const QString& routine);

} // namespace tw::exchange
