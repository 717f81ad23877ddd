#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <optional>

namespace tw::exchange {

class EcrSession;

// The queries that read the counters, parameter, service-code, message, password and cashier
// records. Every successful try is acknowledged at once; each gives nothing when the operator
// gave the routine up (askToGoOn, named after `routine`).
namespace param_queries {

std::optional<QByteArray> counters(EcrSession& s, const QString& routine);          // K926
std::optional<QByteArray> parameters(EcrSession& s, const QString& routine);        // K923
std::optional<int> serviceCode(EcrSession& s, const QString& routine);              // K918 256..272
// K922; `threeK` gives the "KKK922" form the message reader uses.
std::optional<QByteArray> messageBlock(EcrSession& s, const QString& routine, bool threeK);
std::optional<QList<int>> passwords(EcrSession& s, const QString& routine, bool pauseAfterSend); // K918 259..
// K921, joined from as many framed pieces as the register sends. A piece that does not come
// within a few reads asks the operator whether to send the command again.
std::optional<QByteArray> cashierRecords(EcrSession& s, const QString& routine, bool pauseAfterSend);

// Reads that find nothing before the 921 reply counts as stalled.
inline constexpr int MaxSilentPieceReads = 3;
inline constexpr int MaxPieceLength = 1000;

} // namespace param_queries
} // namespace tw::exchange
